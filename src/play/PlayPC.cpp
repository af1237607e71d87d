#include "play/PlayPC.h"

#include <algorithm>
#include <cstdlib>

#include "model/Common.h"
#include "model/GameState.h"
#include "model/HandData.h"
#include "model/Services.h"
#include "play/PlayDiscard.h"
#include "play/PlayGlob.h"
#include "play/PlayLead.h"
#include "play/PlayOpen.h"
#include "play/PlaySuit.h"
#include "play/SuitAnalysis.h"
#include "play/ViewValues.h"

namespace quintrel::play {

TPlayPC PlayPC;

void ResetPlayPC() { PlayPC = TPlayPC{}; }

void ResetCardChoice() {
  ResetPlayLead();
  ResetPlayOpen();
  ResetPlayDiscard();
  ResetPlayPC();
}

namespace {

// The threshold that means "no card to beat": my lowest card, or a signal.
constexpr std::uint32_t Low = 4;
constexpr std::uint32_t JackOrHigher = 2047;  // W above it: the jack or higher

TSuitView& View() { return *PlayGlob.SuitView; }
TSuitView& LedView() { return Game.CurrentHand->SuitViews[Game.LedSuit & 3]; }
// Points the current view back at the mover's view of the led suit.
void BackToLed() { PlayGlob.SuitView = &LedView(); }

THolding TopOf(THolding h) { return NthHighestCard(1, h); }
THolding Nth(int k, THolding h) { return NthHighestCard(k, h); }
// The highest rank bit of a threshold, card word or holding.
THolding TopBit(std::uint32_t x) { return TopOf(THolding(x) & AllRanks); }
bool HoldsBit(THolding h, THolding bit) { return (h & bit) != 0; }

std::int32_t& CardToBeat() { return PlayGlob.CardToBeat; }
std::int32_t& Alternative() { return PlayGlob.Alternative; }
void SetBeat(std::uint32_t value) { PlayGlob.CardToBeat = std::int32_t(value); }
void SetAlt(std::uint32_t value) { PlayGlob.Alternative = std::int32_t(value); }
std::uint32_t Beat() { return std::uint32_t(PlayGlob.CardToBeat); }

TSeat Mover() { return Game.PlayerToPlay; }
bool IsDummy(TSeat seat) { return seat == Game.Dummy; }

// HasEntryOtherSuit seen from a seat, the current view put back after.
bool EntryElsewhere(TSeat seat) {
  const bool entry = HasEntryOtherSuit(seat, Game.LedSuit);
  BackToLed();
  return entry;
}

// The card of ChooseSignal for the led suit, or 0 when it gives none.
TCardCode SignalCard() {
  TCardCode card = 0;
  const bool signal = ChooseSignal(Game.LedSuit, card);
  BackToLed();
  return signal ? card : 0;
}

TCardCode SignalOrLowest() {
  const TCardCode signal = SignalCard();
  return signal ? signal : TCardCode(View().MyLowest);
}

}  // namespace

// --- Notation and shared tests --------------------------------------------

TSuitNotation Notation() {
  const TSuitView& v = View();
  TSuitNotation n;
  n.M = MyHolding(v);
  n.P = PartnerHolding(v);
  n.L = LHOHolding(v);
  n.R = RHOHolding(v);
  n.m = MyLen(v);
  n.p = PartnerLen(v);
  n.l = LHOLen(v);
  n.r = RHOLen(v);
  n.O = v.OurCards;
  n.T = v.TheirCards;
  n.M2 = v.MySecond;
  n.M3 = v.MyThird;
  n.Mlow = v.MyLowest;
  n.P2 = v.PartnerSecond;
  n.L2 = v.LHOSecond;
  n.R2 = v.RHOSecond;
  n.O2 = v.OurSecond;
  n.T2 = v.TheirSecond;
  n.T3 = v.TheirThird;
  n.omax = v.OurMaxLen;
  n.tmax = v.TheirMaxLen;
  n.W = std::uint32_t(Game.WinningCard);
  n.X = n.L | n.W;
  return n;
}

bool EquivalentCards(TCardCode a, TCardCode b) {
  const TSuitNotation n = Notation();
  THolding lo = CardBit(a), hi = CardBit(b);
  if (lo > hi) std::swap(lo, hi);
  const THolding between = (hi - 1) & ~((lo << 1) - 1);
  return ((n.T | n.P | CardBit(TCardCode(n.W))) & between) == 0;
}

THolding NextLowerCard(THolding holding, std::uint32_t card) {
  const THolding top = TopBit(card);
  if (top == 0) return 0;
  return TopOf(holding & (top - 1));
}

bool StrongTopPair() {
  const TSuitNotation n = Notation();
  if (n.m > 2 && n.M2 > (n.P | n.L2)) return true;
  return HoldsBit(n.M, n.M2 << 1) && n.M2 != 0 &&
         (n.M2 >= BitTen || (n.P < n.W && n.W < n.M2 && n.r <= 1));
}

bool NoCardBetween(THolding a, THolding b, THolding holding) {
  THolding x = TopOf(a), y = TopOf(b);
  if (AdjacentRanks(x, y)) return true;
  if (x > y) std::swap(x, y);
  if (x == 0) return (holding & (y - 1)) == 0;
  const THolding between = (y - 1) & ~((x << 1) - 1);
  return (holding & between) == 0;
}

bool PartnerOutOfSuitAndTrumps() {
  const TSuitView& v = View();
  return SuitContract() && LHOTrumps(v) != 0 && RHOTrumps(v) != 0 && PartnerTrumps(v) == 0 &&
         PartnerLen(v) == 0;
}

bool CanRuffSideSuit(TSeat seat) {
  if (!SuitContract()) return false;
  const TSuit trump = Game.Trump;
  const THands& hand = Game.Hands[seat & 3];
  const THands& lho = Game.Hands[LHO(seat)];
  if (hand.Suits[trump].Holding == 0) return false;
  for (TSuit s = 0; s < 4; ++s) {
    if (s == trump || hand.Suits[s].Count != 0) continue;
    if (lho.Suits[s].Count > 0 || lho.Suits[trump].Holding < hand.Suits[trump].Holding)
      return true;
  }
  return false;
}

bool RHOSecondBetween() {
  const TSuitNotation n = Notation();
  return !IsDummy(RHO(Mover())) && n.L < n.R2 && n.W < n.R2 && n.R2 < n.M;
}

bool ICanDrawSuit() {
  const TSuitNotation n = Notation();
  return n.m >= n.l && n.r <= n.m - 1 && (n.l == 0 || n.L < Nth(n.l, n.M)) &&
         (n.r == 0 || n.R < Nth(n.r, n.M));
}

bool PartnerDrawsSuit() {
  const TSuitNotation n = Notation();
  return (n.r == 0 || n.R < Nth(n.r, n.P)) && (n.l <= 1 || n.L < Nth(n.l - 1, n.P));
}

int SureTricksTotal() {
  TSuitView* const saved = PlayGlob.SuitView;
  int total = 0;
  for (TSuit s = 0; s < 4; ++s) {
    AnalyseSuit(s);
    total += std::max(0, View().SureTricks);
  }
  PlayGlob.SuitView = saved;
  return total;
}

// --- Following suit ---------------------------------------------------------

void FollowSuit() {
  TCandidates& c = PlayGlob.Candidates;
  const TSuit suit = Game.LedSuit;
  PlayGlob.SignalGiven = 0;
  BackToLed();
  const TSuitNotation n = Notation();

  if (n.m == 1) {
    c[0] = TCardCode(n.M | suit);
    return;
  }
  if (Game.WinningSuit == suit && n.W <= n.M) {
    PlayGlob.OpponentWinning = (Game.WinningSeat + Mover()) & 1;
    SetBeat(Low);
    SetAlt(Low);
    switch (Game.PositionInTrick) {
      case 2: SecondHandPlay(); break;
      case 3: ThirdHandPlay(); break;
      default: FourthHandPlay(); break;
    }
    BackToLed();
    const TCardCode signal = Beat() == Low ? SignalCard() : TCardCode(0);
    if (signal != 0) {
      c[0] = signal;
    } else {
      c[0] = TCardCode(LowestCardAtLeast(Beat()));
      // A defender's lower card of two touching cards shows the doubleton.
      if (n.m == 2 && DefenderToPlay() && CardBit(c[0]) == n.M2 && AdjacentRanks(n.M2, n.M ^ n.M2))
        PlayGlob.SignalGiven = 1;
    }
    const std::int32_t alt = Alternative();
    if (alt < std::int32_t(Low) || alt == CardToBeat()) {
      c[1] = 0;
    } else {
      const TCardCode altSignal = alt == std::int32_t(Low) ? SignalCard() : TCardCode(0);
      c[1] = altSignal ? altSignal : TCardCode(LowestCardAtLeast(std::uint32_t(alt)));
    }
  } else if (Game.CardsPlayed == 2 && NoTrumpContract()) {
    c[0] = SignalOrLowest();
  } else if (View().SuitRuns && Game.PositionInTrick == 3 && n.p >= std::max(n.tmax, n.m) &&
             Nth(n.m, n.P) < n.M && PartnerDrawsSuit()) {
    c[0] = TCardCode(Nth(n.m - 1, n.M));  // unblock for partner
  } else {
    c[0] = SignalOrLowest();
  }

  c[0] = NormalizeCard(c[0]);
  if (c[1] != 0) {
    c[1] = NormalizeCard(c[1]);
    MergeEquivalent();
  }
  if (c[2] != 0) {
    c[2] = NormalizeCard(c[2]);
    if (c[2] == c[1] || c[2] == c[0]) c[2] = 0;
  }
}

TCardCode NormalizeCard(TCardCode card) {
  const THolding M = MyHolding(LedView());
  THolding c = CardBit(card);
  if (PlayGlob.SignalGiven) {
    if (c < BitAce && HoldsBit(M, c << 1)) c <<= 1;
  } else if (DefenderToPlay()) {
    while (c > Bit2 && HoldsBit(M, c >> 1)) c >>= 1;
  } else {
    while (c < BitAce && HoldsBit(M, c << 1)) c <<= 1;
  }
  return TCardCode(c | Game.LedSuit);
}

void MergeEquivalent() {
  TCandidates& c = PlayGlob.Candidates;
  if (c[1] == c[0]) {
    c[1] = 0;
  } else if (EquivalentCards(c[0], c[1])) {
    c[0] = DefenderToPlay() ? std::min(c[0], c[1]) : std::max(c[0], c[1]);
    c[1] = 0;
  }
}

// --- Second hand ------------------------------------------------------------

void SecondHandPlay() {
  const TSuitNotation n = Notation();
  const TSeat rho = RHO(Mover());

  if (n.M < LowestCard(n.P)) {  // 1
    SetAlt(0);
    return;
  }
  if (n.p == 1 && n.X < n.P) {  // 2: partner's singleton wins
    if (n.P < n.M && (n.T - n.L2) < n.M2)
      SetAlt(n.P);
    else
      SetAlt(EntryElsewhere(Mover()) ? 0 : n.X);
    return;
  }
  if (n.M < n.L) {  // 3: LHO can beat every card of mine
    if (n.l == 1) {
      SetAlt(0);
    } else if (n.p == 1 && n.W < n.P) {
      if (n.m > 2 && std::min(n.L2, n.P) < n.M2)
        SetBeat(n.M2);
      else
        SetAlt(0);
    } else if (n.m == 2) {
      if (n.T3 < n.M) {
        SetAlt(n.W);
      } else {
        SetBeat(n.W);
        if (!(n.l == 2 && n.r >= 2 && n.P < n.R)) SetAlt(0);
      }
    } else if (n.W >= BitTen) {
      THolding k = NextLowerCard(n.T, n.W);
      if (k < n.M2 || (n.p > 1 && k < n.P)) {
        SetBeat(n.W);
      } else {
        k = NextLowerCard(n.T, k);
        if (k < n.M2 || (n.p > 2 && k < n.P)) {
          SetBeat(n.W);
        } else {
          SetAlt(n.W);
          SetBeat(Low);
        }
      }
    } else if (n.M < LowestCard(n.L) || (n.l >= n.m && n.M < Nth(n.m, n.L)) ||
               (n.m == 2 && n.l > 1 && n.M2 < n.R2)) {
      SetAlt(0);
    } else if (StrongTopPair() && HoldsBit(n.M, n.M2 << 1) && !NoCardBetween(n.M, n.P, n.L)) {
      SetBeat(LHOBelowMyTop() | n.W);
      if (n.m > 2 && n.P < n.M3) SetAlt(0);
    } else if (StrongTopPair()) {
      if (n.M2 * 2 == CardBit(TCardCode(n.W))) {
        SetBeat(n.W);
      } else if ((n.R | n.L2) < n.P) {
        SetBeat(n.W);
        SetAlt(0);
      } else {
        SetAlt(LHOBelowMyTop() | n.W);
      }
    } else if (n.M < n.T2) {
      SecondHandBelowTheirSecond();
    } else if (n.W < n.P && NoCardBetween(n.M, n.P, n.L)) {
      SetAlt(0);
    } else if (n.L2 < n.M2) {
      SetBeat(n.W | n.L2);
      if (CardsLeftInSuit() == 12 && (n.R | n.L2) < Nth(3, n.O)) {
        SetAlt(n.W | n.L2);
        SetBeat(n.R);
      } else if (n.m == 2 || n.T2 < (n.P | n.M2)) {
        SetAlt(0);
      }
    } else if (n.L2 < n.M && n.l > 2 && Nth(3, n.L) < n.M2) {
      SetBeat(std::max<std::uint32_t>(n.W, Nth(3, n.L)));
    } else if (n.L2 < n.P && n.W < n.P) {
      SetAlt(n.L < n.P ? n.W : 0);
    } else if (n.m < n.tmax && n.M < Nth(n.m, n.L | n.R)) {
      SetAlt(0);
    } else if (n.P < n.W && n.W < n.M && n.p > 2 && n.l > 2 && (Nth(3, n.L) | n.R) < n.P) {
      SetBeat(n.W);
      SetAlt(0);
    } else if (n.P < n.W || (n.p > 1 && n.P / n.M > 2) || (n.L < n.P && n.W > JackOrHigher)) {
      if (n.p > 0)
        SecondHandDuck();
      else
        SetBeat(Low);
    }
    return;
  }

  // 4: my top card beats LHO's.
  if (n.m == 2 && (n.P | n.T) < n.M2) {
    SetBeat(n.X);
    SetAlt(0);
  } else if (View().LHOCanRuff) {
    if (n.W < n.P)
      SetAlt(0);
    else
      SetBeat(n.W);
  } else if (n.P < n.X) {  // partner cannot win the trick
    SetBeat(n.X);
    if (n.O2 < n.R2 && n.l <= n.m && n.l > 1 && (NoTrumpContract() || n.p > 1) &&
        !EntryElsewhere(rho)) {
      SetBeat(Low);
      SetAlt(n.X);
    } else if (n.L < n.M2) {
      if (NoTrumpContract())
        SetAlt((Mover() == Game.Declarer && (n.l == 1 || n.r == 0)) ? 0 : Low);
      else if (n.l < 3 || n.r < 2 || n.m < 3 || Game.CardsPlayed < 21)
        SetAlt(0);
    } else if (n.R < n.M && n.P < n.R && n.p > 1) {
      if (n.X < n.M2) {
        SetAlt(0);
      } else if (!CanRuffSideSuit(rho) && (n.T - n.L2) <= n.M2) {
        SetAlt(0);
      } else if (SureTricksTotal() < TricksNeeded()) {
        const bool lhoRuffsNext = n.l == 1 && SuitContract() && LHOTrumpLen(View()) > 0;
        if (!(lhoRuffsNext || n.L2 < n.M2)) {
          SetAlt(n.X);
          SetBeat(Low);
        }
      } else {
        SetAlt(0);
      }
    } else if (n.P < n.L && (n.R | n.L2) < n.P && n.p > 1 && n.l != 1) {
      if (n.r == 0 || n.P < n.W) {
        SetAlt(0);
      } else if (!(n.m == n.l && n.r <= n.m)) {
        SetBeat(Low);
        SetAlt(n.X);
      }
    } else if (n.r == 1 && !EntryElsewhere(rho)) {
      SetBeat(Low);
      SetAlt(n.X);
    } else if ((n.p == 1 && n.P < n.L2 && SuitContract()) || n.l == 1) {
      SetAlt(0);
    } else if (n.m > 3) {
      SetAlt(n.M3);
    }
  } else {  // partner's top card beats the card led and all of LHO's
    if (n.P < n.T) {
      SetBeat(Low);
      SetAlt(n.X);
    } else if (n.L2 >= n.P2) {
      if (n.p == 2 && n.tmax < n.m && n.T < Nth(n.tmax, n.O))
        SetAlt(0);
      else
        SetBeat(n.X);
    } else if (n.m == 2) {
      SetBeat(n.M2 * 2);
      SetAlt(Low);
    } else if (n.p == 2 && n.m > 2) {
      SetAlt(0);
    } else if (n.m < n.p && n.P < Nth(n.m - 1, n.M)) {
      SetBeat(n.M2);
      SetAlt(0);
    } else {
      SetAlt(n.X);
      PlayGlob.Candidates[2] = TCardCode(n.M2);
    }
  }
}

void SecondHandBelowTheirSecond() {
  const TSuitNotation n = Notation();
  THolding A = Nth(3, n.L);
  if (n.l < 3 || n.M < A) A = Low;

  if (((A | n.R) < n.P && n.m < n.p) || (A | n.R2) < n.M2) {
    SetBeat(n.W);
    SetAlt(0);
    return;
  }
  if (n.r == 0 || n.l < 3) {
    if (n.P < (n.W | n.L2) && n.l > 2 && n.P < A && A < n.M)
      SetBeat(n.r > 0 ? n.W : (A < n.M2 ? A : Low));
    else
      SetBeat(Low);
    SetAlt(0);
    return;
  }
  SetBeat(std::max<std::uint32_t>(A, n.W));
  if ((Beat() < n.P && n.p <= n.m) || TopBit(Beat()) == BitJack) {
    SetBeat(Low);
    SetAlt(0);
    return;
  }
  if (n.M < Beat()) {
    SetBeat((n.m < 3 || n.M3 <= n.W) ? Low : n.W);
    SetAlt(0);
    return;
  }
  if (A < n.M2 && n.P < std::max<std::uint32_t>(n.W, n.L2)) {
    if (n.m < n.l)
      SetAlt(0);
    else if (n.tmax > 2 && n.M < Nth(3, n.T))
      SetAlt(Low);
    else if (n.M < n.T2)
      SetAlt(0);
    else
      SetAlt(Low);
    return;
  }
  const THolding w = CardBit(TCardCode(n.W));
  if (!HoldsBit(n.R, w >> 1) && !HoldsBit(n.R, w << 1)) {
    SetAlt(0);
    if (n.m >= 3) SetBeat(Low);
  } else {
    if (n.m > 2 && A < n.M) SetBeat(Low);
    SetAlt(Beat());
  }
}

void SecondHandDuck() {
  const TSuitNotation n = Notation();
  SetBeat(LHOBelowMyTop() | n.W);
  if (n.r == 0 && n.P < n.L2) {
    SetBeat(Low);
    return;
  }
  if (IsDummy(RHO(Mover())) && n.W > JackOrHigher &&
      AdjacentRanks(CardBit(TCardCode(n.W)), n.R2)) {
    SetAlt(Beat());
    SetBeat(Low);
    return;
  }
  if (n.r == 0 && ((n.P - LowestCard(n.P)) | n.M2) < n.L2) {
    SetAlt(Beat());
    SetBeat(Low);
    return;
  }
  if (n.m == 2 && n.W > JackOrHigher) {
    if (n.r == 0) SetAlt(0);
    return;
  }
  if (n.r < n.l - 1 && (n.P | n.M2) < n.L2) {
    SetAlt(0);
    SetBeat(Low);
    return;
  }
  if ((n.P | n.L2 | n.R) < n.M && (n.p < 3 || n.tmax < 3 || n.P <= n.T3)) {
    SetAlt(Beat());
    SetBeat(Low);
  }
}

// --- Third hand -------------------------------------------------------------

namespace {

// The third-hand steps before the final one. Returns false when the step
// that decided skips the final step.
bool ThirdHandSteps() {
  const TSuitNotation n = Notation();
  const TSuitView& v = View();
  const int c = std::max(n.l, n.r + 1);
  const TSeat me = Mover();
  const bool opponentWinning = PlayGlob.OpponentWinning != 0;
  const bool trumpsLed = SuitContract() && Game.LedSuit == Game.Trump;

  if (n.M < n.L && n.l == 1) {  // 1
    SetAlt(0);
    if (n.m > n.tmax) SetBeat(Nth(n.tmax + 1, n.M));
    return false;
  }
  if (opponentWinning && SuitContract() && n.p == 0 && PartnerTrumps(v) != 0 && n.m >= 2 &&
      n.X < n.M) {  // 2
    SetBeat(n.X);
    SetAlt(0);
    return true;
  }
  if (n.m == 2 && n.p >= std::max(2, n.tmax) && (n.T - LowestCard(n.L)) < n.P) {  // 3
    if (trumpsLed && (n.l == 2 || n.r == 1) && n.X < n.M) {
      SetAlt(n.X);
    } else if (n.X < n.M2 && n.P2 < n.T2) {
      SetBeat(n.M2);
      SetAlt(n.M ^ n.M2);
      return false;
    } else {
      SetBeat(n.M2 * 2);
      SetAlt((n.P2 < n.T && n.X < n.M) ? n.X : 0);
    }
    return true;
  }
  if (!opponentWinning && n.L < n.W && n.Mlow < n.W) {  // 4
    if (v.LHOCanRuff) {
      SetAlt(0);
    } else if (n.p == 0) {
      if (n.T < n.M2 && !EntryElsewhere(me)) {
        SetBeat(n.X);
      } else if (trumpsLed && (n.r > 0 || n.l > 0)) {
        SetAlt(n.W);
      } else if (n.M2 < (n.R | n.L2)) {
        if (PartnerOutOfSuitAndTrumps()) {
          SetAlt(n.W);
        } else {
          const bool entry = EntryElsewhere(me);
          if (n.W < n.M2 && !entry)
            SetBeat(n.W);
          else
            SetAlt(entry ? 0 : n.X);
        }
      } else if (ICanDrawSuit()) {
        SetBeat(n.W);
        SetAlt(0);
      } else {
        SetAlt(EntryElsewhere(me) ? 0 : n.W);
      }
    } else {
      if (n.W < n.M2 && c < 3 && RHOSecondBetween()) {
        SetBeat(n.R2);
      } else if (CanRuffSideSuit(Partner(me))) {
        if (DefenderToPlay() || n.tmax == 0)
          SetBeat(n.W | n.L);
        else
          SetAlt(n.W | n.L);
      } else if (n.M2 < LowestCard(n.P)) {
        SetAlt(n.W | n.L);
      } else if (n.M2 < n.R || c >= n.m) {
        SetAlt(0);
      } else {
        SetBeat(Nth(c + 1, n.M));
      }
    }
    if (Beat() == Low && Alternative() == 0 && CardsLeftInSuit() == 11 && n.p > 1 && n.m > 2 &&
        DefenderToPlay()) {
      SetBeat(n.M2);
      SetAlt(Low);
    }
    return true;
  }
  if (!opponentWinning && n.L >= n.M) {  // 5
    FinesseAgainstLHO();
    if (NoCardBetween(LowestCardAtLeast(Beat()), n.W, n.L)) SetBeat(Low);
    return true;
  }
  if (!opponentWinning) {  // 6: partner winning, LHO below my top card
    if (n.l == 1 || (n.l == 2 && n.M < n.R) || (SuitContract() && n.r == 0)) {
      std::uint32_t beat = n.W | n.L;
      if (c < n.m && Nth(c, n.M) > beat) beat = Nth(c, n.M);
      SetBeat(beat);
      if (NoTrumpContract() && n.p == 1 && std::max(n.l - 1, n.r) == 1) {
        SetAlt(Beat());
        SetBeat(Low);
      } else {
        SetAlt(0);
      }
    } else if (n.tmax == 0) {
      SetBeat(n.p == 0 ? n.W : Low);
    } else if (c < n.m && n.p > 0 && (n.P | n.M2) < n.L2) {
      SetAlt(n.X);
      SetBeat(n.L2 < n.W ? Low : (n.tmax < n.m && NoTrumpContract()) ? Low : n.L2);
      if (n.p < 2 && n.M < n.R && SuitContract() && PartnerTrumps(v) != 0) {
        SetAlt(Beat());
        SetBeat(n.X);
      }
    } else if (n.m == 2 && n.X < n.M2 && n.P < (n.T - LowestCard(n.L))) {
      SetBeat(n.X);
      SetAlt(0);
    } else if (n.m == 2 && (n.X - LowestCard(n.L)) < n.P) {
      SetBeat(n.M - n.M2);
      SetAlt(0);
    } else if (n.L2 < n.W && n.R < n.M && (n.P | n.M2) < n.R) {
      SetBeat(n.X);
    } else if (n.O2 < n.L && n.L2 < n.W && n.R < n.M && n.M2 < n.T) {
      if (n.r == 0 || CanRuffSideSuit(Partner(me)))
        SetBeat(n.X);
      else
        SetAlt(n.X);
    } else if (NoTrumpContract() && n.p > 0 && n.M == MyDealt(v) && n.m > 1) {
      SetBeat(n.X);
    } else {
      SetAlt(0);
      if (c < n.m && n.T < Nth(c, n.M)) {
        SetBeat(Nth(c, n.M));
      } else {
        SetBeat(n.X);
        if (n.R2 < n.M2 && n.P < n.L && n.M2 < n.T) SetAlt(n.L2);
      }
    }
    return true;
  }
  if (n.X < n.M) {  // 7: RHO winning, I can beat it and all of LHO's cards
    SetBeat(n.X);
    if (TricksNeeded() == 1 ||
        (n.X < n.M2 && n.tmax > 1 && n.T < Nth(n.omax, n.O) && !v.LHOCanRuff)) {
      SetAlt(0);
      return false;
    }
    if (CardsLeftInSuit() == 11) {
      const int f = std::max(n.r, n.l - 1);
      if (std::max(n.p, n.m - 1) >= f && n.T < Nth(f + 1, n.O)) {
        SetBeat(std::max<std::uint32_t>(n.X, std::min<std::uint32_t>(n.T, TopOf(n.M))));
        SetAlt(0);
      } else if (SuitContract() && MyTrumpLen(v) > 0 && CanRuffSideSuit(me) &&
                 PlaySuit.PartnerEntryCount > 0 && DefenderToPlay()) {
        SetBeat(n.W);
      } else if (IsDummy(RHO(me)) && n.L < n.M3) {
        SetBeat(std::max<std::uint32_t>(n.M3, n.X));
      } else if (n.P < n.L) {
        SetAlt(n.W | n.L2 | n.M2);
      }
      return false;
    }
    if (n.X < n.M2 || (n.l == 0 && SuitContract()) || n.R <= (n.P | n.M2) || n.M2 <= n.T2)
      SetAlt(0);
    if (Alternative() == 0 && c < n.m) SetBeat(std::max<std::uint32_t>(Beat(), Nth(c, n.M)));
    return true;
  }
  if (n.W < BitJack) {  // 8
    if (n.L2 < n.M2) {
      SetBeat(n.L2 | n.W);
      SetAlt(0);
    } else if (n.M < LowestCard(n.L) || (n.l == 2 && n.O2 < n.L2)) {
      SetAlt(0);
    } else if (n.r < 2 && n.l > 2 && n.P < n.M && n.T3 < n.M) {
      if (n.T3 < n.M2) {
        SetBeat(LHOBelowMyTop() | n.W);
        SetAlt(0);
      } else {
        SetBeat(Low);
        SetAlt(LHOBelowMyTop() | n.W);
      }
    } else {
      SetBeat(LHOBelowMyTop() | n.W);
      SetAlt(0);
    }
    return true;
  }
  SetBeat(n.W);  // 9
  if ((n.R | n.L2) < (n.P | n.M2) || n.R < n.P || n.L < n.P) SetAlt(0);
  return true;
}

}  // namespace

void ThirdHandPlay() {
  if (!ThirdHandSteps()) return;
  BackToLed();
  const TSuitNotation n = Notation();
  if (Alternative() == 0) return;
  if (Beat() <= Low) {
    if (Alternative() == std::int32_t(Low) && n.L < n.M) SetAlt(n.L);
  } else if (n.X < Beat() && n.W < n.L && n.L2 < n.M2) {
    if (n.l == 1) {
      SetAlt(0);
    } else {
      SetAlt(n.M2);
      if (n.m > 2) {
        PlayGlob.Candidates[2] = TCardCode(n.Mlow | Game.LedSuit);
        PlayGlob.Candidates[3] = 0;
      }
    }
  }
}

void FinesseAgainstLHO() {
  const TSuitNotation n = Notation();
  const THolding L3 = Nth(3, n.L);
  SetAlt(0);
  if (n.M < n.L2 && n.l > 2)
    SetBeat(L3 < (n.P | n.M2) ? std::min<THolding>(L3, n.M) : Low);
  else if (n.L2 < (n.P | n.M2) && n.L2 <= n.M)
    SetBeat(n.L2);
  else if (L3 < n.M2)
    SetBeat(n.M2);
  else if (n.p > 1 && L3 < n.P && n.L2 < n.M)
    SetBeat(n.L2);
}

// --- Fourth hand ------------------------------------------------------------

void FourthHandPlay() {
  const TSuitNotation n = Notation();
  const TSuitView& v = View();
  const TSeat me = Mover();

  if (!PlayGlob.OpponentWinning) {  // partner's card is winning
    if (n.m == 2 && n.p > 1 && n.M < n.P && n.T2 < n.P2)
      SetBeat(n.W);
    else if (SuitContract() && PartnerTrumps(v) == 0 &&
             (LHOTrumps(v) | RHOTrumps(v)) < MyTrumps(v))
      SetAlt(n.W);
    else if (n.p == 0 && v.PartnerCanRuff && PartnerTrumpLen(v) < MyTrumpLen(v))
      SetBeat(n.W);
    else if (WinnerWherePartnerVoid(me, Game.LedSuit))
      SetAlt(n.W);
    BackToLed();
    return;
  }

  SetBeat(n.W);
  if (NoTrumpContract() && Game.TricksPlayed < 2 && v.SureTricks < 3) return;
  if (n.p == 0 && SuitContract() && PartnerTrumps(v) != 0) {
    SetAlt(0);
  } else if (n.m == 2 && n.p > 2 && n.tmax <= 2 && n.T < n.P) {
    SetBeat(n.M);
    SetAlt(0);
  } else if (n.W < n.M2 || n.T < n.M2 || n.T < n.P) {
    SetAlt(0);
  } else if (n.O2 < n.T2) {
    if (n.O < n.T || n.O < n.T2) {
      SetAlt(0);
      return;
    }
    const TSeat lho = LHO(me), rho = RHO(me);
    const bool lhoWinning = Game.WinningSeat == lho;
    bool keepLow = (n.l < n.m && n.m <= n.r && !EntryElsewhere(rho)) ||
                   (n.r < n.m && n.m < n.l && !EntryElsewhere(lho));
    if (!keepLow && n.m == 2)
      keepLow = (lhoWinning && n.r < n.l && n.r <= n.m && !EntryElsewhere(lho)) ||
                (!lhoWinning && n.l < n.r && n.l <= n.m && !EntryElsewhere(rho));
    if (!keepLow && n.m != 2) {
      const bool winnerVoid = lhoWinning ? n.l == 0 : n.r == 0;
      if (!winnerVoid)
        keepLow = (NoTrumpContract() && std::max(n.p, n.m - 1) < n.tmax) ||
                  (Nth(3, n.O) < n.T3 && (n.l == 1 || n.r == 1));
    }
    if (!keepLow) SetAlt(0);
  } else if ((n.m == 2 && n.T2 < n.P && n.O < n.L) || (n.tmax < n.omax && SuitContract())) {
    SetAlt(0);
  }
}

// --- Candidate choice -------------------------------------------------------

void ChooseCandidates() {
  TCandidates& c = PlayGlob.Candidates;
  c = {};
  TCandidateKind kind;
  if (Game.PositionInTrick == 1) {
    LeadCandidates();
    kind = TCandidateKind::Lead;
    if (Game.CardsPlayed == 0) {
      // The opening lead has its own rule and one candidate.
      ChooseOpeningLead();
      c[0] = Game.ChosenCard;
      c[1] = 0;
      kind = TCandidateKind::OpeningLead;
    }
  } else {
    SetSuitView(Mover(), Game.LedSuit);
    const TSuitView& v = View();
    if (MyLen(v) > 0) {
      PlaySuit.OurSureTricks = 0;
      FollowSuit();
      kind = TCandidateKind::Follow;
    } else {
      const TSuitNotation n = Notation();
      const TSeat partner = Game.CurrentHand->PartnerSeat;
      switch (Game.PositionInTrick) {
        case 2: PlayPC.PartnerWinning = n.P > n.X; break;
        case 3: PlayPC.PartnerWinning = Game.WinningSeat == partner && n.L < n.W; break;
        default: PlayPC.PartnerWinning = Game.WinningSeat == partner; break;
      }
      if (v.ICanRuff)
        RuffOrDiscard();
      else
        ChooseDiscard();
      kind = TCandidateKind::Discard;
    }
  }
  CheckCandidates(kind);
}

void CheckCandidates(TCandidateKind kind) {
  const TCandidates& c = PlayGlob.Candidates;
  const THands& hand = *Game.CurrentHand;
  const bool following = Game.PositionInTrick != 1;
  const bool mustFollow = following && hand.Suits[Game.LedSuit & 3].Count > 0;
  const int cards = kind == TCandidateKind::OpeningLead ? 1
                    : kind == TCandidateKind::Lead      ? 5
                                                        : 4;
  auto fault = [&](int index, const std::string& why) {
    throw TEngineFault("candidate " + std::to_string(index) + " (" +
                       (c[index] ? CardText(c[index]) : std::string("none")) + ") of " +
                       std::string(SeatNames[Game.PlayerToPlay & 3]) + " after " +
                       std::to_string(Game.CardsPlayed) + " cards " + why);
  };
  if (c[0] == 0) fault(0, "is missing");
  for (int i = 0; i < cards; ++i) {
    const TCardCode card = c[i];
    if (card == 0) continue;
    const unsigned rank = card & AllRanks;
    if (std::popcount(rank) != 1 || (card & ~(AllRanks | 3u)) != 0)
      fault(i, "is no card");
    if ((hand.Suits[CardSuit(card)].Holding & rank) == 0) fault(i, "is not held");
    if (mustFollow && CardSuit(card) != Game.LedSuit) fault(i, "does not follow suit");
    for (int j = 0; j < i; ++j)
      if (c[j] == card) fault(i, "is offered twice");
  }
}

void EndOnEngineFault() {
  Services().ShowMessage(LogicErrorMessage());
  std::_Exit(EXIT_FAILURE);
}

}  // namespace quintrel::play
