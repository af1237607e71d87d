// Lead scores when a defender is to lead: who can ruff and overruff in the
// side suits, whether partner can be given a ruff, and when to lead trumps.
// Seen from the defender, LHO and RHO are declarer and dummy.
#include "model/GameState.h"
#include "model/HandData.h"
#include "play/PlaySuit.h"
#include "play/RatingTerms.h"
#include "play/SuitAnalysis.h"

namespace quintrel::play {

namespace {

bool ShortTrumpOpponentRuffsIn(const TSuitView& v) {
  const int lt = LHOTrumpLen(v), rt = RHOTrumpLen(v);
  if (lt < rt) return v.LHOCanRuff;
  if (rt < lt) return v.RHOCanRuff;
  return false;
}

// The opponent with fewer trumps (and at least one) holds a singleton in
// the suit that our cards top, while the other opponent holds two or more.
bool ShortTrumpOpponentSingletonIn(const TSuitView& v) {
  const int lt = LHOTrumpLen(v), rt = RHOTrumpLen(v);
  return (RHOLen(v) > 1 && LHOLen(v) == 1 && v.OurCards > LHOHolding(v) && 0 < lt && lt < rt) ||
         (LHOLen(v) > 1 && RHOLen(v) == 1 && v.OurCards > RHOHolding(v) && 0 < rt && rt < lt);
}

}  // namespace

int DefenderSuitScore(TSuit suit) {
  TSuitView& v = *PlayGlob.SuitView;
  int score = 0;
  if (SuitContract()) {
    if (SideSuit(suit))
      score = DefenderSideSuitScore(suit);
    else if (v.TheirCards != 0)
      score = DefenderTrumpScore(suit);
    else if (PartnerTrumps(v) != 0)
      score = 1;
    PlayGlob.SuitView = &v;
  }
  if (score == 0) score = GeneralSuitScore(suit);
  if (suit == OpeningLeadSuit() && Game.Declarer == Game.CurrentHand->LHOSeat) score += 10;
  return score;
}

int DefenderSideSuitScore(TSuit suit) {
  TSuitView& v = *PlayGlob.SuitView;
  const TTerms x(v);
  const TPlaySuit& t = PlaySuit;
  const THands& me = *Game.CurrentHand;
  int score;
  if (v.LHOCanRuff && v.RHOCanRuff) {
    score = (v.PartnerCanRuff && x.PT > x.RT && LHOTrumpsOverPartner()) ? 300 : 10;
  } else if (ShortTrumpOpponentRuffs()) {
    if (x.lt < x.rt) {  // LHO ruffs, with fewer trumps than RHO
      if (x.lt == 1 && x.LT > (x.PT | x.RT))
        score = 400;
      else if (v.PartnerCanRuff && LHOTrumpsOverPartner())
        score = 300;
      else if (x.P > x.TC)
        score = 30 + 10 * x.LF;
      else if (v.PartnerCanRuff && x.PT > x.LT)
        score = 350;
      else
        score = 10;
    } else {  // RHO ruffs
      if (v.PartnerCanRuff && x.pt < t.TheirMaxTrumpLen && x.PT > x.RT)
        score = 300;
      else if ((x.OC > x.TC && x.TL == 1) || x.O2 > x.T2)
        score = 150 + 60 * x.LF;
      else
        score = 10;
    }
  } else if (v.PartnerCanRuff && (x.m > 2 || x.TC > x.M) && !v.TheyCanRuff) {
    if (x.M > x.TC && x.Net <= 0)
      score = 400;
    else if (x.PT > TheirTrumps() && x.pt == 1)
      score = 50;
    else
      score = 400;
  } else if (v.PartnerCanRuff && x.TC > x.M) {
    if ((!v.RHOCanRuff || x.PT > x.RT) && (!v.LHOCanRuff || x.PT > x.LT))
      score = 400;
    else
      score = x.pt < t.TheirMaxTrumpLen ? 400 : 300;
  } else if (x.OC > x.TC && v.TheyCanRuff && t.TheirMaxTrumpLen >= t.OurMaxTrumpLen) {
    if (x.T2 > (x.P | x.M2))
      score = 70;
    else if (x.LT == 0 || x.RT == 0)
      score = x.LF < 0 ? 100 : 350;
    else if (v.LHOCanRuff && x.P > x.L)
      score = 100;
    else
      score = 11 + 100 * x.LF;
  } else if ((x.L > x.OC && !HasEntryAnySuit(me.LHOSeat, suit)) ||
             (x.R > x.OC && !HasEntryAnySuit(me.RHOSeat, suit))) {
    score = 10;
  } else if (v.TheyCanRuff) {
    if (ShortTrumpOpponentRuffs())
      score = 10;
    else if (t.OurMaxTrumpLen == t.TheirMaxTrumpLen && x.OC > x.TC)
      score = 150 + 200 * x.LF;
    else if (x.OL == 1 && ((x.r > 1 && HasEntryOtherSuit(me.RHOSeat, suit)) ||
                           (x.l > 1 && HasEntryOtherSuit(me.LHOSeat, suit))))
      score = 20;
    else if ((x.M > x.R && v.LHOCanRuff) || (x.M > x.L && v.RHOCanRuff))
      score = 10;
    else
      score = 150 + 100 * x.LF;
  } else if (x.pt > 0 && x.M > x.TC && x.p == 1 && x.m > 1) {
    score = (x.pt < t.TheirMaxTrumpLen && TheirTrumps() > x.PT) ? 420 : 275;
  } else if (x.Sure >= x.TL) {
    score = 400;
  } else if (x.M > x.TC && x.p == 0 && TheirShorterLen() > 0) {
    score = 400;
  } else if (x.Sure > 1) {
    score = 400;
  } else if (x.mt > 0 && x.P > x.TC && x.m == 1 && x.p > 1) {
    score = 275;
  } else if (LongTrumpOpponentSingleton(suit)) {
    score = 275;
  } else {
    score = 0;
  }
  PlayGlob.SuitView = &v;

  if (t.OurSureTricks >= t.TricksStillNeeded) score += 300;
  if (t.WantPartnerLead && x.P > x.TC)
    score *= 2;
  else if (x.LF < 0 && x.p > 0 && x.Sure < 2)
    score = IMin(60, score / 2);
  return score;
}

int DefenderTrumpScore(TSuit suit) {
  TSuitView& v = *PlayGlob.SuitView;
  const TTerms x(v);
  TPlaySuit& t = PlaySuit;
  int score;
  if (x.l == 0 || x.r == 0) {
    score = 5;
  } else if (x.LF > 0 && x.TL - 1 <= x.OL) {
    score = 200;
  } else if (t.RuffThreat) {
    if (t.ShortHandRuff) {
      score = 1;
    } else if (x.LF < 0) {
      score = x.M > x.R ? 10 : 1;
    } else if (x.OC > x.TC) {
      score = 500;
      t.DefenceTopTrump = true;
    } else if (x.Next > 0) {
      score = 400;
    } else if (x.M > BitQueen) {
      score = 20;
    } else {
      score = 380 + 150 * x.LF;
    }
  } else if (x.LF < 0) {
    score = -100;
  } else if (x.p == 0) {
    if (OpponentSingletonTop())
      score = 300;
    else if (x.m > 1 && x.M2 > x.T2)
      score = 50;
    else if (x.OC > x.TC)
      score = x.TL < 3 ? 350 : 200;
    else
      score = 100 + 100 * PositiveDiff(x.m, x.TL - 1);
    if (BothOpponentsFollow()) score *= 2;
  } else if (x.OC > x.TC && x.O2 > x.T2) {
    score = CardsLeftInSuit() == 13 ? 10 : 100;
  } else {
    score = 50 + 50 * x.LF;
  }

  // The ruff bonus for each side suit the short trump hand can ruff.
  const int lead = x.LF;
  const bool guarded = t.OurMaxTrumpLen < t.TheirMaxTrumpLen || (x.lt > 2 && x.lt < x.rt) ||
                       (x.rt > 2 && x.rt < x.lt);
  if (!guarded) {
    for (TSuit s = NextSuit(suit); s != suit; s = NextSuit(s)) {
      const TSuitView& w = Game.CurrentHand->SuitViews[s];
      if (ShortTrumpOpponentRuffsIn(w))
        score += 300 + 200 * lead;
      else if (ShortTrumpOpponentSingletonIn(w))
        score += 200 + 150 * lead;
    }
  }
  PlayGlob.SuitView = &v;
  return score;
}

bool ShortTrumpOpponentRuffs() { return ShortTrumpOpponentRuffsIn(*PlayGlob.SuitView); }

bool OpponentSingletonTop() {
  const TTerms x = CurrentTerms();
  return (x.r == 1 && x.R > x.L) || (x.l == 1 && x.L > x.R);
}

bool LHOTrumpsOverPartner() {
  const TTerms x = CurrentTerms();
  const int k = x.pt;
  if (x.lt < k || !(NthHighestCard(k, x.LT) > x.PT)) return false;
  return x.lt == k || x.PT > NthHighestCard(k + 1, x.LT);
}

bool LongTrumpOpponentSingleton(TSuit) {
  const TTerms x = CurrentTerms();
  const bool rhoLonger = x.rt > x.lt;
  const int longLen = rhoLonger ? x.r : x.l;
  const int otherTrumps = rhoLonger ? x.lt : x.rt;
  return longLen == 1 && otherTrumps < PlaySuit.OurMaxTrumpLen && x.Sure <= -2;
}

TSuit OpeningLeadSuit() { return CardSuit(Game.PlayHistory[0].Card); }

}  // namespace quintrel::play
