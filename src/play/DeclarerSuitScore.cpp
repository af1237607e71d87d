// Lead scores when declarer or dummy is to lead: the trump suit's own
// rules, the side suits' decisions about cashing, ruffing in the short
// hand, drawing trumps and the opponents' ruffs, and the steps common to
// every suit.
#include "model/GameState.h"
#include "model/HandData.h"
#include "play/PlaySuit.h"
#include "play/RatingTerms.h"
#include "play/SuitAnalysis.h"

namespace quintrel::play {

namespace {

TSeat Me() { return Game.CurrentHand->Seat; }
TSeat PartnerOfMe() { return Game.CurrentHand->PartnerSeat; }

// DiscardSuitAvailable with suit's own LeadFrom taken as 0, so that the
// suit itself can count.
bool DiscardSuitAvailableCountingThis(TSuitView& v) {
  const int saved = v.LeadFrom;
  v.LeadFrom = 0;
  const bool result = DiscardSuitAvailable();
  v.LeadFrom = saved;
  return result;
}

// A side suit with sure tricks that no opponent can ruff. Sets done when
// the score is final at once.
int SafeSideSuitBase(TSuit suit, const TTerms& x, bool& done) {
  const TPlaySuit& t = PlaySuit;
  int b;
  if (x.m > x.Sure && x.PT != 0 && (x.LT == 0 || x.l > x.p) && (x.RT == 0 || x.r > x.p)) {
    if (x.p <= x.Sure && x.pt < x.mt && x.pt < t.TheirMaxTrumpLen) {
      const int k = t.TheirMaxTrumpLen;
      if (NthHighestCard(k, TheirTrumps()) > x.PT || (x.mt >= k && NthHighestCard(k, x.MT) > TheirTrumps())) {
        if (x.LF == -1) {
          done = true;
          return 540;
        }
        b = 600 + 540 * x.LF;
      } else {
        b = 200 + 150 * x.LF;
      }
    } else if (CashThenRuffShort(suit) && HasEntryOtherSuit(Me(), suit)) {
      b = (t.SomeLeadFromMe && x.LF < 1) ? 200 : 480;
    } else {
      b = 200 + 100 * (x.Sure - IMin(x.m, x.p)) + 300 * x.LF;
    }
  } else if ((x.p < x.Sure && x.p < TheirShorterLen()) || (x.m < x.Sure && x.m < TheirShorterLen())) {
    if (t.TheirMaxTrumpLen == 0)
      b = (x.p == 0 && !HasEntryOtherSuit(Me(), suit)) ? 500 : 450;
    else if (t.OurMaxTrumpLen < t.TheirMaxTrumpLen)
      b = 400;
    else if (ShortTrumpHandCanRuff() || t.MyEntryCount == 0)
      b = x.m < x.Sure ? 600 : 400;
    else
      b = 200;
  } else if (CashThenRuffShort(suit)) {
    b = 500;
  } else if (x.LF < 0 && x.Sure == 1 && x.Net > 2) {
    b = 250;
  } else if (x.P > x.TC && DiscardSuitAvailable()) {
    b = 300;
  } else if (x.P > x.TC && (x.L2 > x.M || (x.L > x.M && x.R > x.M))) {
    b = 100 + 200 * x.LF;
  } else if (x.Sure == 1 && x.Next < 0) {
    b = 175 + 200 * x.LF;
  } else {
    b = 275 + 200 * x.LF;
  }

  if (t.OurSureTricks + Game.TricksPlayed + t.TheirSureTricks > 13) b += 200;
  if (b < 300 && t.TheirMaxTrumpLen > 1 && t.OurMaxTrumpLen >= t.TheirMaxTrumpLen &&
      (x.l == 1 || x.r == 1) && x.mt > 0 && !DiscardSuitAvailable())
    b /= 2;
  else if (b > 100 && x.Next < 0)
    b += 25 * x.Next;
  return b;
}

// Every other side suit of a suit contract.
int OtherSideSuitBase(TSuit suit, const TTerms& x, TSuitView& v) {
  const TPlaySuit& t = PlaySuit;
  if (t.OurSureTricks >= 12 - Game.TricksPlayed && t.TheirMaxTrumpLen == 0) {
    if ((x.m == 1 && x.M > x.TC) || (x.p == 1 && x.P > x.TC)) return 350 + x.Sure;
    if (x.l == 0 && x.r == 0) return 320 + x.Sure;
    if (x.Sure > 0) return 300 + x.Sure;
    if (v.PartnerCanRuff) {
      if (x.pt < x.mt) return 300;
      if ((x.TL < x.OL && x.TL <= x.pt) || x.M2 > x.T2) return 250;
      return 3;
    }
    return 3;
  }
  if (v.TheyCanRuff) {
    if (v.LHOCanRuff && v.RHOCanRuff) return 10;
    if (ControlledRuffThreat()) return t.MyEntryCount == 0 ? 450 : 350;
    if (v.PartnerCanRuff)
      return ((v.RHOCanRuff && x.PT > x.RT) || (v.LHOCanRuff && x.PT > LowestCard(x.LT)))
                 ? AdjustForRuff(100)
                 : 1;
    if (t.TheirMaxTrumpLen < t.OurMaxTrumpLen) return 1;
    if (t.OurMaxTrumpLen == 1) return 50;
    return 10;
  }
  if (x.Sure >= t.PartnerShortLoserLen &&
      (PartnerShortHere(suit) || x.Sure - x.m >= t.MyShortLoserLen) &&
      IMin(x.l, x.r) > IMin(x.m, x.p))
    return t.TheirMaxTrumpLen > 0 ? 350 : 400;
  if (v.SuitRuns && x.LF != -1) {
    if (x.m > 1 && x.p > 1 &&
        ((x.lt == 1 && OurTrumps() > x.LT) || (x.rt == 1 && OurTrumps() > x.RT)))
      return 150;
    if (t.TheirMaxTrumpLen == 0) return 400;
    return DiscardSuitAvailable() ? 500 : 180;
  }
  if (x.LF == 1) {
    if (x.P > x.TC) return 380;
    return DiscardSuitAvailableCountingThis(v) ? 390 : 200;
  }
  if (v.PartnerCanRuff) {
    if (x.mt > x.pt) return 540;
    if (x.mt == x.pt) return 330;
    if (x.Next > 0) return 400;
    if (t.ShortHandRuff) return 200;
    if (t.OurMaxTrumpLen > t.TheirMaxTrumpLen) return 50;
    return 100 * (x.pt - t.TheirMaxTrumpLen);
  }
  if ((x.l + x.Sure <= 0 && 0 < x.lt && x.lt <= t.OurMaxTrumpLen) ||
      (x.r + x.Sure <= 0 && 0 < x.rt && x.rt <= t.OurMaxTrumpLen))
    return 50;
  if (RuffInPartnersHand()) {
    int b;
    if (x.p <= x.Sure) {
      b = AdjustForRuff(250);
    } else if (t.MyEntryCount > x.TL && x.TL <= x.pt) {
      b = AdjustForRuff(350);
    } else if (TricksNeededLess1() >= x.p - x.Sure) {
      b = AdjustForRuff(200);
    } else if (x.pt < x.mt) {
      b = AdjustForRuff(Game.CurrentHand->SuitViews[Game.Trump].SuitRuns ? 400 : 350);
      if (x.p > 1) b -= 200;
    } else if (x.M > (x.L | x.R2)) {
      if (t.MyEntryCount == 0 && x.mt <= t.TheirMaxTrumpLen)
        b = AdjustForRuff(300);
      else if (t.MyEntryCount < 2 && x.Net > 2)
        b = AdjustForRuff(200 + 40 * x.Net);
      else
        b = 160 + 50 * x.LF;
    } else if (t.MyEntryCount + x.mt > 0 && (x.m > x.TL || x.M2 > x.T2)) {
      b = AdjustForRuff(300);
    } else if (t.MyEntryCount < 2 && x.Net > 2) {
      b = AdjustForRuff(200 + 40 * x.Net);
    } else {
      b = AdjustForRuff(120);
    }
    if (x.p == 1 && x.LF < 0) b = IMax(b, 30);
    return b;
  }
  if (RuffInMyHand()) {
    if (x.m <= x.Sure) return AdjustForRuff(x.mt < x.pt ? 400 : 250);
    if (TricksNeededLess1() >= x.m - x.Sure) return AdjustForRuff(x.mt < x.pt ? 350 : 160);
    return 0;
  }
  return 0;
}

// The scores of a suit that no rule above has scored.
int FallbackScore(TSuit suit, const TTerms& x) {
  const TPlaySuit& t = PlaySuit;
  const TSuitView& v = x.v;
  const bool nt = NoTrumpContract();
  if (x.m == 1 && x.p == 1 && x.Sure == 1) return 200;
  if (t.MyEntryCount == x.Sure && x.p == 0)
    return (x.Next == 0 || (SuitContract() && x.pt > 0)) ? 700 : 400;
  if (x.Sure == x.OL && x.Sure > 0 && (nt || !v.TheyCanRuff)) {
    if ((SuitContract() || x.OL >= x.TL) && x.LF >= 0 && UnblockFirst()) return 900;
    if (x.LF < 0) return 100;
    int b = 240 + 100 * x.LF;
    if (x.Sure == x.Net) b += 200;
    if (nt && x.Sure != x.Net && !v.SuitRuns) b += 200 * x.Net;
    if (x.p == 0) b += 50;
    return b;
  }
  if (SuitContract() && x.Sure > 0 && x.Sure >= t.PartnerShortLoserLen &&
      (PartnerShortHere(suit) || x.Sure - x.m >= t.MyShortLoserLen))
    return 275;
  if (x.Next > 0 && x.LF >= 0) {
    int b;
    if (x.l == 1 && x.r == 1)
      b = 350;
    else if (x.LF > 0 && x.Sure == -1 && t.OurSureTricks + t.TheirSureTricks < 13 - Game.TricksPlayed)
      b = 300;
    else
      b = nt ? 165 + 180 * IMin(2, x.Net) : 150 + 100 * IMin(2, x.Next);
    if (!nt && x.LF == 0 && t.TheirMaxTrumpLen > 0) b -= 100;
    if (nt && x.OL > x.TL) b += 100;
    if (13 - Game.TricksPlayed - t.TricksStillNeeded < t.TheirSureTricks) b /= 10;
    return b;
  }
  int b = GeneralSuitScore(suit);
  if (x.Sure < 1 || nt)
    b += 7 * x.Next;
  else if (v.SuitRuns)
    b += 15;
  return b;
}

}  // namespace

int DeclarerSuitScore(TSuit suit) {
  TSuitView& v = *PlayGlob.SuitView;
  TTerms x(v);
  const TPlaySuit& t = PlaySuit;
  const bool nt = NoTrumpContract();

  // 1. The base score.
  int b = 0;
  if (nt) {
    b = 0;
  } else if (suit == Game.Trump) {
    b = DeclarerTrumpScore();
  } else if (x.Sure > 0 && !v.TheyCanRuff) {
    bool done = false;
    b = SafeSideSuitBase(suit, x, done);
    if (done) return b;
  } else if (x.Sure > 0 && v.TheyCanRuff && ((x.LT != 0) != (x.RT != 0))) {
    if (x.LT != 0)
      b = (x.p == 0 || x.LT > OurTrumps()) ? 400 : x.lt > t.OurMaxTrumpLen ? 300 : 1;
    else
      b = x.RT > OurTrumps() ? 250 : 1;
  } else {
    b = OtherSideSuitBase(suit, x, v);
  }
  PlayGlob.SuitView = &v;

  // 2. Winners stranded in a suit I am void in.
  if (SideSuit(suit) && t.StrandedTricks > 0) {
    if (x.Sure > 0) {
      if (Game.TricksPlayed <= 3 && x.OL > x.TL && nt)
        b = 400 + 100 * (x.OL - x.TL);
      else
        b = IMax(400, b + 100);
      if (x.Next < -1) b += 75 * x.Next;
    } else if (x.Next > 0) {
      const bool reach = (x.M > x.T2 && (x.p > 1 || HasEntryOtherSuit(Me(), suit))) ||
                         (x.P > x.T2 && (x.m > 1 || HasEntryOtherSuit(PartnerOfMe(), suit)));
      b = reach ? IMax(350, b + 100) : 40;
    }
  }

  // 3. A suit no rule has scored yet.
  if (b == 0) b = FallbackScore(suit, x);
  PlayGlob.SuitView = &v;

  // 4. Final corrections.
  if (x.LF < 0 && !v.PartnerCanRuff && x.Net < x.Sure)
    b = t.MyEntryCount == 0 ? IMin(b, 300) : IMin(b / 2, 100);
  if (t.LeadToPartnerSuit && x.LF > 0) b += 100;
  return b;
}

int DeclarerTrumpScore() {
  TSuitView& v = *PlayGlob.SuitView;
  const TTerms x(v);
  const TPlaySuit& t = PlaySuit;
  const int lenAdv = x.OL - x.TL;

  int a;
  if (x.TC == 0) {
    a = (t.WantPartnerLead && x.P > LowestCard(x.M) && !CanLeadForPartnerRuff() &&
         !HasEntryOtherSuit(PartnerOfMe(), Game.Trump))
            ? 500
            : 2;
  } else if (x.TL == 1 && x.TC > x.OC && x.OL > 1) {
    a = (x.l == 1 && x.r == 1) ? 300 : 50;
  } else if (v.SuitRuns && t.OurSureTricks >= 12 - Game.TricksPlayed) {
    a = ((x.LF < 0 && x.p > 0) || t.ShortHandRuff) ? 50 : 405;
  } else if (x.m < x.p && t.ShortHandRuff && HasEntryOtherSuit(PartnerOfMe(), Game.Trump)) {
    a = 100;
  } else if (lenAdv < 0) {
    a = (x.l > 0 && x.r > 0) ? 100 : -100;
  } else if (lenAdv > 0) {
    if (v.SuitRuns && (x.HLF == 1 || x.LF == 1))
      a = 300;
    else if (x.LF == -2)
      a = 30;
    else if (x.HLF == -1 || x.LF == -1)
      a = BothOpponentsFollow() ? 180 : 70;
    else if (x.L > x.OC && x.P > x.R)
      a = 280;
    else if (x.R > x.M2)
      a = 260 + 20 * lenAdv;
    else if (x.OC > x.TC)
      a = 230 + 40 * x.Sure;
    else
      a = 280;
    if (BothOpponentsFollow()) a += 30;
  } else if (v.SuitRuns) {
    a = (x.TL == 1 && x.OL == 1) ? 60 : 300;
  } else {
    a = BothOpponentsFollow() ? 200 : 10;
  }
  PlayGlob.SuitView = &v;

  if (t.RuffThreat && a > 100) {
    a += 50;
  } else if (a >= 0) {
    if (x.LF < 0)
      a = IMin(a - 10, 50);
    else if (a > 150 && t.OurSureTricks == t.TricksStillNeeded && (x.LF > 0 || !t.LeadToPartnerSuit) &&
             t.TheirMaxTrumpLen > 0)
      a = x.Sure >= x.TL ? IMax(a + 150, 450) : a + 100;
    else if (x.LF > 0)
      a += 150;
  }
  if (!t.ShortHandRuff && lenAdv > 0 && x.TL > 0) return x.Sure >= x.TL ? IMax(a + 100, 450) : a + 100;
  if (x.TC > x.OC && DiscardSuitAvailable()) return 50;
  if (t.ShortHandRuff && x.pt <= x.mt) return IMin(a - 50, 300);
  return a;
}

int AdjustForRuff(int score) {
  const TTerms x = CurrentTerms();
  if (x.pt < x.mt)
    score += 150;
  else if (x.pt < PlaySuit.TheirMaxTrumpLen)
    score += 50;
  else if (x.M > x.TC && x.RT == 0 && x.lt > 1 && x.pt > 1 && x.LT > NthHighestCard(2, x.PT))
    score += 300;
  else
    score -= 150;
  if (x.pt == 1) score -= 10;
  return score + 10;
}

bool RuffInPartnersHand() {
  const TTerms x = CurrentTerms();
  if (!(x.pt > 0 && 0 < x.p && x.p < 3 && x.p < x.m)) return false;
  bool result;
  if (TheirShorterLen() > x.p || PlaySuit.TheirMaxTrumpLen == 0)
    result = true;
  else if (x.p >= x.l && x.LT != 0 && !LHOTrumpControl() && x.LT > x.PT)
    return false;
  else
    result = x.p < x.r || x.RT == 0 || RHOTrumpControl() || x.PT > x.RT;
  if (result && PlaySuit.TheirMaxTrumpLen >= x.pt)
    result = PlaySuit.PartnerTrumpHigh || PlaySuit.MyTrumpHigh;
  return result;
}

bool RuffInMyHand() {
  const TTerms x = CurrentTerms();
  bool result = SuitContract() && x.pt <= x.mt && x.mt > 0 && x.m < 3 && x.p > x.m &&
                (x.m < x.r || x.RT == 0) && (x.m < x.l || x.LT == 0);
  if (result && PlaySuit.TheirMaxTrumpLen >= x.pt)
    result = PlaySuit.PartnerTrumpHigh || PlaySuit.MyTrumpHigh;
  return result;
}

bool PartnerShortHere(TSuit suit) {
  const TTerms x = CurrentTerms();
  return suit != Game.Trump &&
         (x.p == 0 || (x.p == 1 && x.Sure > 1 && x.l > 2 && x.r > 2));
}

// The side suits are read in that hand's own views: their lengths are
// current, their SureTricks as that hand's last analysis left them.
bool ShortTrumpHandCanRuff() {
  const TTerms x = CurrentTerms();
  const THands* hand = nullptr;
  if (0 < x.pt && x.pt < x.mt)
    hand = &Game.Hands[Game.CurrentHand->PartnerSeat];
  else if (0 < x.mt && x.mt < x.pt)
    hand = Game.CurrentHand;
  if (!hand) return false;
  for (TSuit s = Clubs; s <= Spades; ++s) {
    if (!SideSuit(s)) continue;
    const TSuitView& w = hand->SuitViews[s];
    if (PartnerLen(w) > MyLen(w) && w.SureTricks < PartnerLen(w)) return true;
  }
  return false;
}

}  // namespace quintrel::play
