#include "play/PlaySuit.h"

#include <cstdlib>

#include "model/GameState.h"
#include "model/HandData.h"
#include "play/PlayGlob.h"
#include "play/SuitAnalysis.h"
#include "play/ViewValues.h"

namespace quintrel::play {

TPlaySuit PlaySuit;

namespace {

TSuitView& CurrentView() { return *PlayGlob.SuitView; }
TSuitView& MyView(TSuit suit) { return Game.CurrentHand->SuitViews[suit & 3]; }
// The suits in rating order: trumps first, from clubs in no trump.
TSuit FirstSuit() { return SuitContract() ? Game.Trump : Clubs; }
int RemainingTricks() { return 13 - Game.TricksPlayed; }

// Pass 1: analyse each suit and count entries, ruffing suits and the net
// tricks of suits in which I am void.
void CountEntries() {
  TPlaySuit& t = PlaySuit;
  TSuit s = FirstSuit();
  for (int i = 0; i < 4; ++i, s = NextSuit(s)) {
    AnalyseSuit(s);
    TSuitView& v = CurrentView();
    if (!t.SplitTops) t.SplitTops = OneTopToKnockOut();
    Game.Hands[Game.CurrentHand->PartnerSeat].SuitViews[s].SuitRuns = v.SuitRuns;
    t.MyEntryCount += IMin(PartnerLen(v), v.MyEntries);
    t.PartnerEntryCount += IMin(MyLen(v), v.PartnerEntries);
    t.RHOEntryCount += IMin(LHOLen(v), v.RHOEntries);
    t.LHOEntryCount += IMin(RHOLen(v), v.LHOEntries);
    if (v.NetTricks > 0 && SideSuit(s) && MyLen(v) == 0) t.StrandedTricks += v.NetTricks;
    if (v.PartnerCanRuff) {
      t.PartnerEntryCount += 1;
      t.PartnerRuffSuitCount += 1;
    }
    if (v.ICanRuff) {
      t.MyEntryCount += 1;
      t.MyRuffSuitCount += 1;
    }
  }
}

// Pass 2: the corrections of the sure tricks and the position flags.
void CorrectSureTricks() {
  TPlaySuit& t = PlaySuit;
  TSuit s = FirstSuit();
  for (int i = 0; i < 4; ++i, s = NextSuit(s)) {
    TSuitView& v = MyView(s);
    PlayGlob.SuitView = &v;
    const int m = MyLen(v), p = PartnerLen(v), l = LHOLen(v), r = RHOLen(v);

    if (t.StrandedTricks > 0 && m == 0 && v.NetTricks > 0) {
      if (v.SureTricks > 0 && v.SureTricks < v.NetTricks &&
          std::abs(v.NextTricks) >= t.PartnerEntryCount)
        t.StrandedTricks -= v.LastTricks;
      else if (v.SureTricks <= 0 && std::abs(v.SureTricks) >= t.PartnerEntryCount)
        t.StrandedTricks = 0;
    }
    if (v.LeadFrom > 0) t.SomeLeadFromMe = true;
    if (v.SureTricks > 0) {
      if (m == 0 && t.PartnerEntryCount == 0 && SuitContract() && PartnerTrumps(v) == 0)
        v.SureTricks = 0;  // partner's winners cannot be reached
      else if (v.LeadFrom == 1 && v.SureTricks < v.OurMaxLen &&
               PartnerHolding(v) > v.TheirCards && m > 1)
        t.LeadToPartnerSuit = true;
      t.OurSureTricks += v.SureTricks;
      if (SideSuit(s)) t.SideSureTricks += v.SureTricks;
    }
    if (v.SureTricks < 0) {
      if (SuitContract() && SideSuit(s)) {
        if (PartnerTrumpLen(v) > 0) v.SureTricks = IMax(v.SureTricks, -p);
        if (MyTrumpLen(v) > 0) v.SureTricks = IMax(v.SureTricks, -m);
      }
      t.TheirSureTricks += -v.SureTricks;
    }
    if (s == Game.Trump) {
      t.MyTrumpHigh = MyHolding(v) > (RHOHolding(v) | v.LHOSecond);
      t.PartnerTrumpHigh = PartnerHolding(v) > (LHOHolding(v) | v.RHOSecond);
      t.TheirTrumpTricks = -v.SureTricks;
    }
    if (!t.WantPartnerLead)
      t.WantPartnerLead =
          (v.LeadFrom < 0 && MyHolding(v) > LHOHolding(v)) ||
          (m == 0 && ((PartnerHolding(v) > v.TheirCards && SideSuit(s)) ||
                      (SuitContract() && MyTrumpLen(v) > 0 && !CrossRuffPossible())));
    if (s == Game.Trump) {
      t.TheirMaxTrumpLen = IMax(LHOTrumpLen(v), RHOTrumpLen(v));
      t.OurMaxTrumpLen = IMax(MyTrumpLen(v), PartnerTrumpLen(v));
      continue;
    }

    // A side suit.
    if (0 < p && p < t.PartnerShortLoserLen && v.TheirCards > v.PartnerLowest)
      t.PartnerShortLoserLen = p;
    if (v.SuitRuns || r <= v.SureTricks || l <= v.SureTricks || NoTrumpContract()) {
      t.ShortHandRuff = false;
      t.RuffThreat = false;
    } else {
      const int mt = MyTrumpLen(v), pt = PartnerTrumpLen(v);
      if ((mt > 0 && m < p && v.SureTricks < p && (DefenderToPlay() || mt <= pt) &&
           (t.TheirMaxTrumpLen == 0 || TheirShorterLen() > m)) ||
          (pt > 0 && p < m && v.SureTricks < m && (DefenderToPlay() || pt <= mt)))
        t.ShortHandRuff = true;
    }
    if (SuitContract()) {
      if (v.LHOCanRuff || (v.RHOCanRuff && (!v.ICanRuff || RHOTrumps(v) > MyTrumps(v)))) {
        t.RuffThreat = true;
      } else if (!t.RuffThreat) {
        const int lt = LHOTrumpLen(v), rt = RHOTrumpLen(v);
        if ((r == 1 && rt > 0 && l > 1 && HoldsTopOrEntry(Game.CurrentHand->LHOSeat, s)) ||
            (l == 1 && lt > 0 && r > 1 && HoldsTopOrEntry(Game.CurrentHand->RHOSeat, s))) {
          if (DefenderToPlay())
            t.RuffThreat = (l == 1 && lt < rt) || (r == 1 && rt < lt);
          else
            t.RuffThreat = v.TheirCards > v.OurCards;
        }
      }
    }
    if (0 < m && m < t.MyShortLoserLen && v.TheirCards > v.MyLowest) t.MyShortLoserLen = m;
  }
}

// Pass 3: each suit's score and its corrections. Returns whether a void
// suit of mine can be ruffed to good purpose (pass 4 reads it).
bool ScoreSuits() {
  TPlaySuit& t = PlaySuit;
  bool ruffFlag = false;
  TSuit s = FirstSuit();
  for (int i = 0; i < 4; ++i, s = NextSuit(s)) {
    TSuitView& v = MyView(s);
    PlayGlob.SuitView = &v;
    if (MyLen(v) == 0) {
      v.LeadScore = -1000;
      if (SuitContract() && MyTrumpLen(v) > 0) {
        if (DefenderToPlay() ||
            (PartnerTrumpLen(v) >= MyTrumpLen(v) && MyTrumpLen(v) < t.TheirMaxTrumpLen))
          ruffFlag = true;
      }
      continue;
    }
    if (s == Game.Trump && v.SureTricks < 0 && t.OurMaxTrumpLen > t.TheirMaxTrumpLen) {
      t.OurSureTricks += v.NextTricks;
      t.ShortHandRuff = t.ShortHandRuff && t.OurSureTricks < t.TricksStillNeeded;
    }
    int score = DefenderToPlay() ? DefenderSuitScore(s) : DeclarerSuitScore(s);
    PlayGlob.SuitView = &v;
    if (v.SureTricks > 0 && PartnerHolding(v) > v.TheirCards &&
        t.PartnerEntryCount < t.MyEntryCount && v.TheirCards > MyHolding(v) && score > 200)
      score -= 100;
    if (t.TheirSureTricks >= RemainingTricks() && t.SideSureTricks > 0)
      score += (v.SureTricks > 0 || v.PartnerCanRuff) ? 200 : -100;
    else if (NoTrumpContract() && DefenceSpareTricks() >= t.TheirSureTricks && v.NextTricks > 0 &&
             v.LeadFrom >= 0 && v.SureTricks > 0)
      score += 100 * v.NextTricks;
    else if (s == Game.Trump && v.SureTricks == 12 - Game.TricksPlayed)
      score += 200;
    else if (DefenderToPlay() && Game.LastCall >= MakeBid(3, NoTrump) && v.SureTricks > 0 &&
             v.SureTricks >= t.TricksStillNeeded && score > 150)
      score += 300;
    v.LeadScore = IMax(1, score);
  }
  return ruffFlag;
}

// Pass 4, when the opponents hold no trumps: the race to cash winners.
void RaceForTricks(bool ruffFlag) {
  const TPlaySuit& t = PlaySuit;
  for (TSuit s = Clubs; s <= Spades; ++s) {
    TSuitView& v = MyView(s);
    PlayGlob.SuitView = &v;
    if (v.LeadScore <= 0 || v.LeadFrom < 0) continue;
    if (SideSuit(s) && t.OurSureTricks >= 12 - Game.TricksPlayed &&
        (NoTrumpContract() || !v.PartnerCanRuff) && v.SureTricks < 1 && Game.CardsPlayed < 20)
      v.LeadScore = 1;
    if (t.SplitTops && t.MyEntryCount == 0 && MyHolding(v) > PartnerHolding(v)) {
      v.LeadScore += v.SureTricks + 200;
    } else if (SideSuit(s) && v.LeadScore > 1) {
      if (t.MyEntryCount == 0 && v.SureTricks > 0 && MyHolding(v) > v.TheirCards)
        v.LeadScore += 220;
      else if (v.SureTricks > 0 && t.OurSureTricks >= t.TricksStillNeeded &&
               (v.LeadFrom > 0 || !t.LeadToPartnerSuit))
        v.LeadScore += 200;
      else if (t.OurSureTricks == t.TricksStillNeeded - 1 && v.NextTricks > 0 &&
               t.OurSureTricks - v.SureTricks < 13)
        v.LeadScore += 50;
      if (ruffFlag && v.PartnerHasTop) v.LeadScore += 150;
    }
    v.LeadScore = IMax(1, v.LeadScore);
  }
}

}  // namespace

void RateSuits() {
  PlaySuit = TPlaySuit{};
  PlaySuit.TricksStillNeeded = TricksNeeded();
  CountEntries();
  CorrectSureTricks();
  TPlaySuit& t = PlaySuit;
  if (t.OurSureTricks >= RemainingTricks()) t.ShortHandRuff = false;
  const bool ruffFlag = ScoreSuits();
  t.SplitTops = t.SplitTops && t.OurSureTricks > t.TheirSureTricks &&
                t.OurSureTricks < RemainingTricks() &&
                t.OurSureTricks + t.TheirSureTricks >= RemainingTricks();
  if (t.TheirMaxTrumpLen == 0) RaceForTricks(ruffFlag);
}

// --- Shared predicates ---------------------------------------------------

bool BothOpponentsFollow() {
  const TSuitView& v = CurrentView();
  return LHOLen(v) > 0 && RHOLen(v) > 0;
}

bool OneTopToKnockOut() {
  const TSuitView& v = CurrentView();
  return v.TheirCards > v.OurSecond && v.OurSecond > v.TheirSecond;
}

bool CrossRuffPossible() { return PlaySuit.MyRuffSuitCount > 0 && PlaySuit.PartnerRuffSuitCount > 0; }

bool HoldsTopOrEntry(TSeat seat, TSuit suit) {
  TSuitView* const saved = PlayGlob.SuitView;
  SetSuitView(seat, suit);
  const TSuitView& v = CurrentView();
  bool result = MyHolding(v) > (PartnerHolding(v) | v.TheirCards);
  if (!result) result = HasEntryOtherSuit(seat, suit);
  PlayGlob.SuitView = saved;
  return result;
}

int DefenceSpareTricks() {
  return 7 - Game.ContractLevel - (Game.TricksPlayed - Game.DeclarerTricks);
}

int TricksNeededLess1() { return TricksNeeded() - 1; }

bool SingletonDrops() {
  const TSuitView& v = CurrentView();
  if (!(v.OurCards > v.TheirCards)) return false;
  return (LHOLen(v) == 1 && LHOHolding(v) > v.OurSecond && v.OurSecond > v.RHOSecond) ||
         (RHOLen(v) == 1 && RHOHolding(v) > v.OurSecond && v.OurSecond > v.LHOSecond);
}

bool UnblockFirst() {
  const TSuitView& v = CurrentView();
  if (!(v.SureTricks >= 2 && v.SuitRuns)) return false;
  const THolding M = MyHolding(v), P = PartnerHolding(v);
  if (MyLen(v) == 1)
    return PlaySuit.PartnerEntryCount < 2 && M > (LowestCard(P) | v.TheirCards);
  return PartnerLen(v) == 1 && PlaySuit.MyEntryCount < 2 && P > v.TheirCards;
}

bool OpponentDiscardsFirst() {
  const TSuitView& v = CurrentView();
  const int shorter = IMin(MyLen(v), PartnerLen(v));
  return (shorter >= LHOLen(v) && LHOTrumpLen(v) == 0) ||
         (shorter >= RHOLen(v) && RHOTrumpLen(v) == 0);
}

bool OpponentRuffsBy(int n) {
  const TSuitView& v = CurrentView();
  return (RHOTrumpLen(v) > 0 && n >= RHOLen(v)) || (LHOTrumpLen(v) > 0 && n >= LHOLen(v));
}

bool DiscardSuitAvailable() {
  if (NoTrumpContract()) return false;
  for (TSuit b = NextSuit(Game.Trump); b != Game.Trump; b = NextSuit(b)) {
    const TSuitView& w = MyView(b);
    if (w.LeadFrom == 1) continue;
    const int m = MyLen(w), p = PartnerLen(w);
    if (p <= w.SureTricks && p < m) {
      if (!OpponentRuffsBy(p)) return true;
    } else if (m <= w.SureTricks && m < p) {
      if (!OpponentRuffsBy(m)) return true;
    }
  }
  return false;
}

bool CashThenRuffShort(TSuit suit) {
  if (NoTrumpContract()) return false;
  const TSuitView& v = CurrentView();
  const int m = MyLen(v), p = PartnerLen(v), mt = MyTrumpLen(v), pt = PartnerTrumpLen(v);
  if (IMin(m, p) > v.SureTricks) return false;
  if (p < m)
    return pt > 0 && (mt >= pt || mt == 0) &&
           (p < TheirShorterLen() || OpponentDiscardsFirst() || ControlledRuffThreat());
  if (m < p) {
    if (!(PartnerHolding(v) > v.TheirCards) &&
        !HasEntryOtherSuit(Game.CurrentHand->PartnerSeat, suit))
      return false;
    return mt > 0 && (m < TheirShorterLen() || OpponentDiscardsFirst());
  }
  return false;
}

}  // namespace quintrel::play
