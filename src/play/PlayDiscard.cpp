#include "play/PlayDiscard.h"

#include <algorithm>

#include "model/GameState.h"
#include "model/HandData.h"
#include "play/PlayGlob.h"
#include "play/PlayPC.h"
#include "play/PlaySuit.h"
#include "play/SuitAnalysis.h"
#include "play/ViewValues.h"

namespace quintrel::play {

TPlayDiscard PlayDiscard;

void ResetPlayDiscard() { PlayDiscard = TPlayDiscard{}; }

int BestDiscardScore(const TCandidates& candidates) {
  return std::int16_t(candidates[4]);
}

void SetBestDiscardScore(TCandidates& candidates, int score) {
  candidates[4] = TCardCode(std::uint16_t(std::int16_t(score)));
}

namespace {

// A best discard score from which the ruff is still worth comparing with
// the discard.
constexpr int GoodDiscard = 15;
// A best score this far above the runner-up leaves one discard.
constexpr int ClearlyBest = 40;

TSuitView& View() { return *PlayGlob.SuitView; }
TSuitView& MyView(TSuit suit) { return Game.CurrentHand->SuitViews[suit & 3]; }

// The cards the mover still holds.
int CardsInHand() { return (55 - Game.CardsPlayed) / 4; }

bool IHoldTrumps() { return SuitContract() && MyTrumpLen(View()) > 0; }

// The discard score of a side suit from its table; best is the best score
// so far (case A looks at it).
int SideSuitScore(TSuit suit, int best) {
  const TSuitView& v = View();
  const TSuitNotation n = Notation();
  const int TT = v.TopTricks;
  const TSeat me = Game.PlayerToPlay;
  const int low = LowestRank(n.M);

  // A. My singleton is the top card.
  if (n.m == 1 && 0 < n.T && n.T < n.M && n.P < n.T) {
    if (best != 2) return 2;
    if ((Game.WinningSeat == RHO(me) && 0 < n.R && n.R < n.M) ||
        (Game.WinningSeat == LHO(me) && 0 < n.L && n.L < n.M) || Game.WinningSeat == Partner(me))
      return 1;
    return 3;
  }
  // B. My top card lies between their top and second cards.
  if (n.m == 2 && n.T2 < n.M && n.M < n.T) {
    if (n.T < n.P) {
      if (IHoldTrumps()) {
        AnalyseSuit(suit);
        return View().LeadFrom > 0 ? 12 : 75;
      }
      return 30;
    }
    if (n.tmax == 1) return 50;
    if ((n.R | n.L2) < n.P && n.p > 1) return 9;
    if (NoTrumpContract() || PlaySuit.OurMaxTrumpLen == 0) return 5;
    if (MyTrumpLen(v) > 0) return 20;
    if (n.p == 0) return 10;
    return 2;
  }
  // C.
  if (n.m == 3 && n.T3 < n.M && n.M < n.T && n.tmax >= 3)
    return (SuitContract() && n.p < 3 && PartnerTrumpLen(v) > 0) ? 20 : 8;
  // D. I am longer than both opponents.
  if (n.tmax < n.m) {
    if (n.T < n.O) return ScoreDiscardShort();
    if (n.O2 < n.T2) return n.L < n.M ? 40 : 80;
    return n.T2 < n.Mlow ? 10 : 16;
  }
  // E. My top card beats all of theirs.
  if (n.m == 2 && n.T < n.M) {
    if (PlayDiscard.TheirTrumpsLeft < PlayDiscard.OurTrumpsLeft && n.p > 1 &&
        MyTrumpLen(v) > 0) {
      AnalyseSuit(suit);
      return 20 * View().LeadFrom + 35;
    }
    if (((n.L | n.R2) < n.M2 && PlaySuit.LHOEntryCount > 0) ||
        ((n.R | n.L2) < n.P && PlaySuit.RHOEntryCount > 0))
      return 7;
    if (((n.R | n.L2) < n.P && n.p > 1) || (n.r == 0 && n.L2 < n.M2) ||
        (n.m == n.tmax && n.p < n.m))
      return 10;
    return 35;
  }
  // F.
  if (n.m == 1 && n.M < n.T && IHoldTrumps() && n.p > 1) return (n.R | n.L2) < n.P ? 20 : 85;
  // G.
  if (IHoldTrumps() && TT >= n.m) return TT == n.m ? 5 : 60;
  // H.
  if (n.m > n.p && TT >= n.omax) return (NoTrumpContract() && n.T < n.Mlow) ? n.m : 5;
  if (n.m == 1 && v.SureTricks > 0) return 5;
  int score = 20 - low;
  if (IHoldTrumps() && n.p >= n.m) {
    if (n.m == 1 && n.M < n.T) {
      score = 90;
    } else if (n.m - TT == 1) {
      if (n.m - 1 < n.tmax) score = PartnerTrumpLen(v) > MyTrumpLen(v) ? 90 : 70;
    } else if (score > 10) {
      score = ScoreDiscardSuit();
    }
  }
  return score;
}

// The card ChooseDiscard takes from the suit of the current view when the
// suit rates best.
TCardCode BestCardOf(TSuit suit) {
  const TSuitView& v = View();
  const TSuitNotation n = Notation();
  if (n.m == 1) return TCardCode(n.M | suit);
  TCardCode card = 0;
  if (ChooseSignal(suit, card)) return card;
  const THolding aboveLowest = NthHighestCard(n.m - 1, n.M);
  if (v.TopTricks >= n.tmax && n.m > 1 && n.T < n.P && n.m <= n.p && n.P < aboveLowest)
    return TCardCode(aboveLowest | suit);
  return TCardCode(n.Mlow | suit);
}

}  // namespace

void TrickStatus(bool& partnerWins, bool& partnerTops) {
  const TSuitView& v = View();
  const TSuitNotation n = Notation();
  const TSeat partner = Partner(Game.PlayerToPlay);
  partnerWins = false;
  partnerTops = false;
  switch (Game.PositionInTrick) {
    case 2:
      partnerTops = n.X < n.P;
      partnerWins = partnerTops && !v.LHOCanRuff;
      break;
    case 3:
      partnerWins = Game.WinningSeat == partner && n.L < n.W && !v.LHOCanRuff;
      break;
    case 4:
      partnerWins = Game.WinningSeat == partner;
      break;
    default:
      break;
  }
}

void RuffOrDiscard() {
  bool partnerWins = false, partnerTops = false;
  TrickStatus(partnerWins, partnerTops);
  const int position = Game.PositionInTrick;
  const bool beforeLHO = position == 2 || position == 3;  // LHO still to play
  const bool lhoRuffs = position < 4 && View().LHOCanRuff;
  const bool partnerRuffs = position < 4 && View().PartnerCanRuff;
  const TSuit trump = Game.Trump;

  // From here on the holdings are the trump holdings.
  SetSuitView(Game.PlayerToPlay, trump);
  const TSuitNotation n = Notation();
  const bool oneTrumpMore = n.m - PlaySuit.TheirMaxTrumpLen == 1;
  bool tryBoth = PlayGlob.ThinkLevel >= 5 && !partnerWins;
  bool ruffWanted = false;
  const bool trickRuffed = Game.WinningSuit == trump;

  if (n.m == CardsInHand()) {
    ruffWanted = true;
  } else if (trickRuffed && n.M < n.W) {
    ruffWanted = false;
    tryBoth = false;
  } else if (position == 2) {
    tryBoth = true;
    if (partnerRuffs && n.p <= n.m)
      ruffWanted = LowestCard(n.P) > n.T;
    else
      ruffWanted = !partnerTops;
  } else if (position == 4) {
    ruffWanted = !partnerWins;
    tryBoth = n.T > 0 && n.M > n.T;
  } else {
    ruffWanted = !partnerWins;
  }
  if (beforeLHO && ruffWanted && n.l == 13 - Game.TricksPlayed) ruffWanted = false;
  if (!ruffWanted && !tryBoth) {
    ChooseDiscard();
    return;
  }

  // The trump to ruff with. When my top trump reaches the card to beat the
  // ruff is my cheapest trump that does; otherwise there is none.
  std::uint32_t toBeat = trickRuffed ? n.W : 4;
  if (beforeLHO && lhoRuffs) toBeat |= n.L;
  if (n.M < toBeat && ((!partnerWins && !partnerRuffs) || n.l <= n.m))
    toBeat = (n.M < LowestCard(n.L) || n.M == Bit2) ? 4 : LHOBelowMyTop();
  PlayGlob.CardToBeat = std::int32_t(toBeat);
  const TCardCode ruff = n.M >= toBeat ? TCardCode(LowestCardAtLeast(toBeat) | trump) : 0;

  TCandidates& c = PlayGlob.Candidates;
  if (ruff == 0 || lhoRuffs || tryBoth) {
    const bool belowLHO = n.M < n.L;
    ChooseDiscard();
    const TCardCode discard = c[0];
    if (BestDiscardScore(c) >= GoodDiscard || ruff == 0 || tryBoth) {
      if (partnerWins || (position == 3 && Game.WinningSeat == Partner(Game.PlayerToPlay) &&
                          lhoRuffs && belowLHO)) {
        c[1] = ruff;
      } else if (tryBoth && ruff != 0) {
        c[1] = discard;
        c[0] = ruff;
      } else if (ruff == 0) {
        c[1] = 0;
      } else if (oneTrumpMore) {
        c[1] = ruff;
      } else {
        c[1] = discard;
        c[0] = ruff;
      }
    } else {
      c[0] = ruff;
      c[1] = 0;
    }
  } else {
    c[0] = ruff;
    c[1] = 0;
  }
  if (c[1] == c[0]) c[1] = 0;
}

void ChooseDiscard() {
  TPlayDiscard& d = PlayDiscard;
  TCandidates& c = PlayGlob.Candidates;
  int best = -100, second = -100;
  int partnerTrumpsLeft = 0;
  d.TheirTrumpsLeft = 0;
  d.OurTrumpsLeft = 0;
  c[0] = 0;
  const int position = Game.PositionInTrick;

  TSuit s = SuitContract() ? Game.Trump : Clubs;
  for (int i = 0; i < 4; ++i, s = NextSuit(s)) {
    const bool trumpSuit = SuitContract() && s == Game.Trump;
    if (Game.CurrentHand->Suits[s].Count == 0 && !trumpSuit) continue;
    SetSuitView(Game.PlayerToPlay, s);
    CountTopTricks();
    const TSuitNotation n = Notation();
    if (n.m == CardsInHand()) {
      c[0] = TCardCode(n.Mlow | s);  // every card I hold is in this suit
      return;
    }
    d.RatedSuit = s;
    if (trumpSuit) {
      d.DiscardScore = -1;
      int lhoTrumpsLeft;
      if (Game.LedSuit == Game.Trump) {
        partnerTrumpsLeft = position == 2 ? n.p - 1 : n.p;
        lhoTrumpsLeft = position == 2 ? n.l - 1 : n.l;
      } else {
        lhoTrumpsLeft = n.l;
      }
      d.TheirTrumpsLeft = std::max(lhoTrumpsLeft, n.r);
      d.OurTrumpsLeft = std::max(partnerTrumpsLeft, n.m);
    } else {
      d.DiscardScore = SideSuitScore(s, best);
    }
    PlayGlob.SuitView = &MyView(s);
    if (n.m == 0) continue;
    if (d.DiscardScore > best) {
      second = best;
      best = d.DiscardScore;
      c[1] = c[0];
      c[0] = BestCardOf(s);
    } else if (d.DiscardScore > second) {
      second = d.DiscardScore;
      c[1] = TCardCode(n.Mlow | s);
    }
  }
  SetBestDiscardScore(c, best);
  if (best - second > ClearlyBest) c[1] = 0;
}

void CountTopTricks() {
  TSuitView& v = View();
  const THolding O = v.OurCards, T = v.TheirCards;
  const bool ours = O > T;
  const THolding counted = ours ? O : T, stop = ours ? T : O;
  int count = 0;
  for (THolding bit = BitAce; bit >= Bit2; bit >>= 1) {
    if (stop & bit) break;
    if (counted & bit) ++count;
  }
  v.TopTricks = ours ? std::min(v.OurMaxLen, count) : -std::min(v.TheirMaxLen, count);
}

int ScoreDiscardShort() {
  TPlayDiscard& d = PlayDiscard;
  const TSuit suit = d.RatedSuit;
  AnalyseSuit(suit);
  const TSuitView& v = View();
  const TSuitNotation n = Notation();
  const int TT = v.TopTricks;
  int score;
  if (n.omax == v.SureTricks && v.SureTricks == n.m) {
    if (DefenderToPlay() && PlaySuit.TheirMaxTrumpLen > 0)
      score = 20;
    else if (HasEntryAnySuit(Game.PlayerToPlay, suit))
      score = n.p < n.m ? 4 : 30;
    else
      score = 25;
  } else if (n.T == 0 && SuitContract() && MyTrumpLen(v) == 0 &&
             !HasEntryAnySuit(Game.PlayerToPlay, suit)) {
    score = 60;
  } else if (TT > 0 && TT == n.tmax) {
    score = 5;
  } else if (n.tmax < TT) {
    const bool lastTrumpBeingDrawn = SuitContract() && Game.LedSuit == Game.Trump &&
                                     PlayPC.PartnerWinning && d.TheirTrumpsLeft == 1;
    score = (d.TheirTrumpsLeft > d.OurTrumpsLeft && !lastTrumpBeingDrawn) ? 40 : 15;
  } else if (PlaySuit.PartnerEntryCount > 1) {
    score = 14;
  } else {
    score = 30;
  }
  PlayGlob.SuitView = &MyView(suit);
  d.DiscardScore = score;
  return score;
}

int ScoreDiscardSuit() {
  const TSuitView& v = View();
  const TSuitNotation n = Notation();
  int score;
  if (n.T < n.M2)
    score = 12;
  else if (n.m < n.p && NthHighestCard(n.m - 1, n.M) < n.P)
    score = n.m + 25;
  else if (LHOTrumpLen(v) > 0 || RHOTrumpLen(v) > 0)
    score = 4 * n.m + 15 - Game.CurrentHand->Suits[PlayDiscard.RatedSuit].HoldingHCP();
  else if (n.T < n.P)
    score = 15;
  else
    score = 30;
  PlayDiscard.DiscardScore = score;
  return score;
}

}  // namespace quintrel::play
