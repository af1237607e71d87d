#include "play/SuitAnalysis.h"

#include "model/GameState.h"
#include "model/HandData.h"
#include "play/PlayGlob.h"
#include "play/PlaySuit.h"
#include "play/ViewValues.h"

namespace quintrel::play {

namespace {

// No simulation of one suit lasts more rounds than a suit has cards; the
// bound holds even if a length and its holding ever disagreed.
constexpr int MaxRounds = 13;

TSuitView& CurrentView() { return *PlayGlob.SuitView; }
THolding NH(int n, THolding h) { return NthHighestCard(n, h); }
THolding TopOf(THolding h) { return NthHighestCard(1, h); }

void PlayCardFrom(THolding& holding, int& length, THolding card) {
  if (length <= 0) return;
  holding &= ~card;
  length -= 1;
}

void PointAtMoversView(TSuit suit) {
  PlayGlob.SuitView = &Game.CurrentHand->SuitViews[suit & 3];
}

}  // namespace

void SetSuitView(TSeat seat, TSuit suit) {
  TSuitView& v = Game.Hands[seat & 3].SuitViews[suit & 3];
  PlayGlob.SuitView = &v;

  if (SuitContract()) {
    v.ICanRuff = MyLen(v) == 0 && MyTrumps(v) != 0;
    v.PartnerCanRuff = PartnerLen(v) == 0 && PartnerTrumps(v) != 0;
    v.LHOCanRuff = LHOLen(v) == 0 && LHOTrumps(v) != 0;
    v.RHOCanRuff = RHOLen(v) == 0 && RHOTrumps(v) != 0;
    if ((Game.PositionInTrick == 2 || Game.PositionInTrick == 3) &&
        Game.LedSuit == Game.NoRuffSuit && LHOTrumpLen(v) == 1)
      v.LHOCanRuff = 0;
    v.TheyCanRuff = v.LHOCanRuff | v.RHOCanRuff;
    v.AllTrumps = MyTrumps(v) | PartnerTrumps(v) | LHOTrumps(v) | RHOTrumps(v);
  }

  const THolding M = MyHolding(v), P = PartnerHolding(v), L = LHOHolding(v), R = RHOHolding(v);
  if ((M | P | L | R) == v.AllCards) return;
  const int m = MyLen(v), p = PartnerLen(v), l = LHOLen(v), r = RHOLen(v);
  v.OurCards = M | P;
  v.TheirCards = L | R;
  v.AllCards = M | P | L | R;
  v.OurMaxLen = IMax(m, p);
  v.TheirMaxLen = IMax(l, r);
  v.MyLowest = std::uint16_t(LowestCard(M));
  v.MySecond = std::uint16_t(NH(2, M));
  v.PartnerSecond = NH(2, P);
  v.OurSecond = p == 1 ? NH(2, M) : m == 1 ? NH(2, P) : NH(2, v.OurCards);
  v.RHOSecond = NH(2, R);
  v.LHOSecond = NH(2, L);
  v.TheirSecond = l == 1 ? NH(2, R) : r == 1 ? NH(2, L) : NH(2, v.TheirCards);
}

void PlayLowestCard(THolding& holding, int& length) {
  PlayCardFrom(holding, length, LowestCard(holding));
}

void PlayHighestCard(THolding& holding, int& length) {
  PlayCardFrom(holding, length, TopOf(holding));
}

int CashTopTricks(TSuit suit, THolding& a, int& aLen, THolding& b, int& bLen, THolding& c,
                  int& cLen, THolding& d, int& dLen, bool oursCash) {
  const TSuitView& v = CurrentView();
  const bool ruffsStop = SuitContract() && SideSuit(suit);
  const int cTrumps = oursCash ? LHOTrumpLen(v) : MyTrumpLen(v);
  const int dTrumps = oursCash ? RHOTrumpLen(v) : PartnerTrumpLen(v);
  int count = 0;
  for (int round = 0; round < MaxRounds && (a | b) > (c | d); ++round) {
    if (ruffsStop && ((cLen == 0 && cTrumps > 0) || (dLen == 0 && dTrumps > 0))) break;
    if (bLen == 1 && b > (c | d)) {
      PlayHighestCard(b, bLen);
      PlayLowestCard(a, aLen);
    } else if (a > b || (aLen == 1 && a > (c | d))) {
      PlayHighestCard(a, aLen);
      PlayLowestCard(b, bLen);
    } else {
      PlayHighestCard(b, bLen);
      PlayLowestCard(a, aLen);
    }
    PlayLowestCard(c, cLen);
    PlayLowestCard(d, dLen);
    ++count;
  }
  return count;
}

int CountSuitTricks(TSuit suit, int lead, TSimHoldings& s) {
  TSuitView& v = CurrentView();
  const bool ruffsStop = SuitContract() && SideSuit(suit);
  const bool following = Game.PositionInTrick != 1;
  const THolding P2 = v.PartnerSecond, P3 = v.PartnerThird;
  bool lhoHigh = false, rhoHigh = false;
  THolding theirs = s.L | s.R;
  int count = 0;
  for (int round = 0; round < MaxRounds && theirs < (s.M | s.P); ++round) {
    if (ruffsStop && ((s.l == 0 && LHOTrumpLen(v) > 0) || (s.r == 0 && RHOTrumpLen(v) > 0)))
      break;
    if (s.p < s.m && theirs < s.P) {
      // Partner, the shorter hand, holds the top: a finesse toward partner
      // on the first round when the suit is led from my hand.
      THolding card = TopOf(s.P);
      if (lead > 0 && s.R < P2) card = s.R < P3 ? P3 : P2;
      lhoHigh = following && card > s.R;
      PlayCardFrom(s.P, s.p, card);
      if (s.m > 0) v.PartnerEntries += 1;
      PlayLowestCard(s.M, s.m);
    } else if (theirs < s.M || s.M > s.P) {
      const THolding card = TopOf(s.M);
      rhoHigh = following && card > s.L;
      PlayHighestCard(s.M, s.m);
      if (card > theirs) v.MyEntries += 1;
      PlayLowestCard(s.P, s.p);
    } else {
      const THolding card = (lead > 0 && s.R < P2) ? P2 : TopOf(s.P);
      PlayCardFrom(s.P, s.p, card);
      if (s.m > 0) v.PartnerEntries += 1;
      PlayLowestCard(s.M, s.m);
    }
    if (lhoHigh) PlayHighestCard(s.L, s.l); else PlayLowestCard(s.L, s.l);
    if (rhoHigh) PlayHighestCard(s.R, s.r); else PlayLowestCard(s.R, s.r);
    ++count;
    theirs = s.L | s.R;
    lead = 0;
  }
  return count;
}

void AnalyseSuit(TSuit suit) {
  SetSuitView(Game.PlayerToPlay, suit);
  TSuitView& v = CurrentView();
  const THolding OC = v.OurCards, TC = v.TheirCards;
  if ((OC | TC) == v.AnalysedCards && v.AllTrumps == v.AnalysedTrumps) return;

  const THolding M = MyHolding(v), P = PartnerHolding(v), L = LHOHolding(v), R = RHOHolding(v);
  const int m = MyLen(v);
  const int OL = v.OurMaxLen, TL = v.TheirMaxLen;
  const THolding T2 = v.TheirSecond;

  v.AnalysedTrumps = v.AllTrumps;
  v.AnalysedCards = OC | TC;
  v.SureTricks = 0;
  v.PartnerEntries = v.MyEntries = v.LHOEntries = v.RHOEntries = 0;
  v.PartnerHasTop = P > TC;
  v.PartnerLowest = LowestCard(P);
  v.TheirThird = NH(3, TC);
  v.MyThird = NH(3, M);
  v.PartnerThird = NH(3, P);
  v.LeadFrom = WhoLeadsSuit();
  v.HonourLeadFrom = HonourLeadRule();
  v.NextTricks = 0;
  v.LastTricks = 0;

  if (v.TheyCanRuff && TC > OC) {
    // A: an opponent ruffs while the other holds the top card.
    v.SureTricks = T2 > OC ? -2 : -1;
    if (v.RHOCanRuff) v.RHOEntries = -v.SureTricks; else v.LHOEntries = -v.SureTricks;
  } else if (SuitContract() && (TL == 0 || (TL == 1 && OC > TC && !v.TheyCanRuff))) {
    // B: the opponents hold no card of the suit, or one below our top.
    if (PlaySuit.TheirMaxTrumpLen == 0) {
      v.SureTricks = OL;
      if (P > v.MyLowest) v.PartnerEntries = 1;
      if (M > v.PartnerLowest) v.MyEntries = 1;
    } else {
      if (RHOTrumps(v) != 0) v.SureTricks = RHOLen(v);
      if (LHOTrumps(v) != 0) v.SureTricks = IMin(v.SureTricks, LHOLen(v));
    }
  } else if (OL == 0 || (OL == 1 && OC < TC)) {
    // C1: we hold nothing, or one card below their top.
    v.SureTricks = -TL;
    if (R > L) v.RHOEntries += 1; else v.LHOEntries += 1;
    if (v.RHOSecond > v.LHOSecond) v.RHOEntries += TL - 1; else v.LHOEntries += TL - 1;
  } else {
    TSimHoldings s{M, P, L, R, m, PartnerLen(v), LHOLen(v), RHOLen(v)};
    auto ourRun = [&] { return CashTopTricks(suit, s.M, s.m, s.P, s.p, s.L, s.l, s.R, s.r, true); };
    auto theirRun = [&] {
      return CashTopTricks(suit, s.L, s.l, s.R, s.r, s.M, s.m, s.P, s.p, false);
    };
    if (v.LeadFrom > 0 && s.L > s.P) {
      // C2: led from my hand, LHO wins the first round.
      PlayLowestCard(s.P, s.p);
      PlayLowestCard(s.M, s.m);
      PlayHighestCard(s.L, s.l);
      PlayLowestCard(s.R, s.r);
      v.SureTricks = -1;
      v.RHOEntries += 1;
      v.NextTricks = ourRun();
      v.LastTricks = -theirRun();
    } else if ((s.L | s.R) < OC) {
      // C3: our top card is the highest.
      v.SureTricks = CountSuitTricks(suit, v.LeadFrom, s);
      if (M > P) v.MyEntries = v.SureTricks; else v.PartnerEntries = v.SureTricks;
      if ((s.l > 0 || RHOEntryElsewhere(suit)) && (s.r > 0 || LHOEntryElsewhere(suit))) {
        v.NextTricks = -theirRun();
        v.LastTricks = ourRun();
      }
      if (Game.PositionInTrick != 1 && M > R && L < v.MySecond && v.SureTricks - v.NextTricks < m) {
        v.NextTricks -= 1;
        v.LastTricks += 1;
      }
    } else {
      // C4: their top card is the highest.
      v.SureTricks = -theirRun();
      v.NextTricks = ourRun();
      if (R > L) v.RHOEntries = v.SureTricks; else v.LHOEntries = v.SureTricks;
      if (v.NextTricks > 0 && v.SureTricks == -1) {
        if (M > T2) v.MyEntries += 1;
        if (P > T2) v.PartnerEntries += 1;
      }
      v.LastTricks = -theirRun();
    }
  }

  v.NetTricks = v.SureTricks + v.NextTricks + v.LastTricks;
  if (v.TheyCanRuff && v.SureTricks > 0) v.SureTricks = 0;
  v.SuitRuns = v.SureTricks >= OL;
}

int WhoLeadsSuit() {
  const TSuitView& v = CurrentView();
  const THolding M = MyHolding(v), P = PartnerHolding(v), L = LHOHolding(v), R = RHOHolding(v);
  const int m = MyLen(v), p = PartnerLen(v), l = LHOLen(v), r = RHOLen(v);
  const THolding OC = v.OurCards, TC = v.TheirCards;
  const int OL = v.OurMaxLen, TL = v.TheirMaxLen;
  const THolding M2 = v.MySecond, P2 = v.PartnerSecond, L2 = v.LHOSecond, R2 = v.RHOSecond;
  const THolding O2 = v.OurSecond, T2 = v.TheirSecond;
  const THolding M3 = v.MyThird, P3 = v.PartnerThird, T3 = v.TheirThird;

  if (TL <= 1 || OL <= 1) return 0;                                         // 1
  if (TC < NH(IMin(OL, TL), OC)) return 0;                                  // 2
  if (OC < NH(IMin(OL, TL), TC)) return 0;                                  // 3
  if ((R | T2) < P2 && P2 < L && L < P) return 1;                           // 4
  if (TC < P && T2 < P2 && P2 < R && M < TC) return -1;                     // 5
  if ((R | T2) < M2 && M2 < L && L < M && l >= 2 && P < TC) return -1;      // 6
  if (m >= 3 && OC < T2 && T3 < O2) return T2 < NH(3, OC) ? 0 : -1;         // 7
  if ((L | P) < M && M <= R && m >= 2 && r >= 2 && P < T2 && 2 * M2 < M / 2) return -2;  // 8
  if ((L | T2) < M2 && M2 < R && R < M && r >= 2) return TC < P ? 0 : -1;   // 9
  if (M < TC && (R | T2) < P && P < L && p >= 2 && l >= 2) return 1;        // 10
  if ((L | T2) < M && M < R && P < R2 && O2 < T2 && m >= 2 && r >= 2) return -1;  // 11
  if (T2 < M && R < M && M < L && l >= 2) {                                 // 12
    if (T2 < M2 && TC < P) return 1;
    if (T2 < O2 && (O2 & P) != 0 && (O2 < L || TC < P)) return 1;
    if (TC < P && m >= 2) return -1;
    if (T2 < P) return 0;
    if (r == 1) return 0;
    return -1;
  }
  if (L < P && P < R && r >= 2 && M2 < T2 &&                                // 13
      ((P2 < R2 && p >= 2) || (T2 < P && l >= 2 && P2 < T2))) {
    if ((L2 | R2) < P2) return 1;
    if ((L2 | R2) < M && (L2 | R2) < M2) return 1;
    if (TC < M && m == 1) return 0;
    if (OC < T2 && (TL < 3 || NH(4, TC) < O2)) return 0;
    if (T2 < O2) return 0;
    return -1;
  }
  if (p >= 3 && TC < P2 && (R | P3) < L && m >= 1 && R < P3) return 1;     // 14
  if (m >= 3 && TC < M2 && r >= 3 && (L | M3) < R && p >= 1 && P < TC && L < M3) return -1;  // 15
  if (p >= 3 && (((M | TC) < P && (M | R) < P2 && P2 < L2) ||               // 16
                 ((R | T2) < P && M < TC && T3 < M2)))
    return 1;
  if ((R | P) < M && OC < L && l >= 2) {                                    // 17
    if (OC < NH(OL, L)) return 0;
    if (T2 < (P | M2)) return 0;
    if (OC < L2 && (TL < 3 || T3 < (M3 | P2))) return 0;
    if (M < NH(m, TC)) return 0;
    return -1;
  }
  if ((OC < R && (L | R2) < P && T2 < P2) || (v.LHOCanRuff && R < P)) return 1;  // 18
  if ((L | R2) < M && M < R && r >= 2 && M2 < R2) return -1;                // 19
  if (TL >= 3 && m >= 3 && OC < T2 && P < M2) return (T3 < M && (T3 & L) != 0) ? -1 : 0;  // 20
  if ((M & BitAce) && (M & BitKing) && (L & BitQueen) && (P & BitJack) && m >= 4 && l >= 3 &&
      p >= 2)
    return 1;                                                               // 21
  if (M < TC && p >= 3 && P < L && P < R && T2 < P)                         // 22
    return (NH(3, R) < P2 && R2 < P2) ? 1 : -1;
  if (R < M && m >= 4 && P2 < R && L < P2) return -1;                       // 23
  return 0;                                                                 // 24
}

int HonourLeadRule() {
  const TSuitView& v = CurrentView();
  const THolding M = MyHolding(v), P = PartnerHolding(v), L = LHOHolding(v), R = RHOHolding(v);
  const int p = PartnerLen(v), l = LHOLen(v), r = RHOLen(v);
  const THolding OC = v.OurCards, TC = v.TheirCards;
  const int OL = v.OurMaxLen, TL = v.TheirMaxLen;
  const THolding M2 = v.MySecond, P2 = v.PartnerSecond, L2 = v.LHOSecond;
  const THolding O2 = v.OurSecond, T2 = v.TheirSecond;

  if (TC < O2) return 0;                                                    // 1
  if (p < 2) return 0;                                                      // 2
  if (p == 2 && AdjacentRanks(P2, HighestCard(M))) return 0;                // 3
  if (TC < NH(OL, OC)) return 0;                                            // 4
  if (TL <= OL && TC < NH(TL, OC)) return 0;                                // 5
  if ((r == 1 && OC < R) || (l == 1 && OC < L)) return 0;                   // 6
  if ((TC < P || v.PartnerCanRuff) && M2 < L && T2 < M2 && (l >= 3 || (l == 2 && P2 < L)))
    return 1;                                                               // 7
  if ((TC < M || v.ICanRuff) && P2 < R && T2 < P2 && (r >= 3 || (r == 2 && M2 < R)))
    return -1;                                                              // 8
  if ((R | L2) < M2 && L < P) return 1;                                     // 9
  return 0;                                                                 // 10
}

THolding LowestCardAtLeast(std::uint32_t x) {
  const THolding M = MyHolding(CurrentView());
  const THolding lowest = LowestCard(M);
  if (lowest >= x) return lowest;
  for (std::uint32_t bit = x ? std::uint32_t(1) << (std::bit_width(x) - 1) : 1; bit <= BitAce;
       bit <<= 1)
    if (M & bit) return bit;
  return lowest;
}

THolding TopOfSequence(THolding c) {
  const THolding M = MyHolding(CurrentView());
  while (c != 0 && c < BitAce && (M & (c << 1))) c <<= 1;
  return c;
}

bool ChooseSignal(TSuit suit, TCardCode& card) {
  const TSuitView& v = CurrentView();
  const THolding M = MyHolding(v), P = PartnerHolding(v), L = LHOHolding(v), R = RHOHolding(v);
  const int m = MyLen(v), p = PartnerLen(v), l = LHOLen(v), r = RHOLen(v);
  const THolding TC = v.TheirCards, T2 = v.TheirSecond, M2 = v.MySecond, P2 = v.PartnerSecond;
  const int TL = v.TheirMaxLen;
  const int position = Game.PositionInTrick;
  const TSeat partner = Game.CurrentHand ? Game.CurrentHand->PartnerSeat : Partner(Game.PlayerToPlay);

  const bool want = DefenderToPlay() && SideSuit(suit) && (m == 2 || M > TC || (M > T2 && P < TC));
  const int startCount = v.SuitSlot ? v.SuitSlot->StartCount : m;
  bool result = want && m > startCount - 2;
  if (result && m == 2 && (M > TC || (M > T2 && T2 > P2))) result = false;

  if (result) {
    int n = (suit == Game.LedSuit && (position == 2 || position == 3)) ? IMax(r, l - 1) : TL;
    if (n < m)
      n += 1;
    else
      n = (m >= 5 && v.MyThird < BitTen) ? 3 : m - 1;
    n = IMin(m - 1, n);
    if (n == 1 && p == 1 && P > M2) n = 2;
    THolding chosen = NH(n, M);

    const THolding winningRank = CardBit(TCardCode(Game.WinningCard));
    if (chosen > THolding(Game.WinningCard) && Game.WinningSeat == partner &&
        (position == 4 || (position == 3 && THolding(Game.WinningCard) > L))) {
      result = false;  // no signal over partner's winning card
    } else if (chosen > BitJack && m % 2 == 0 && M != (BitQueen | BitJack) &&
               M != (BitKing | BitQueen) && TL >= 3) {
      result = false;
    } else if (m == 3 && chosen >= Bit8) {
      result = false;
    } else if (m == 2 && chosen == BitJack) {
      result = position == 3 && winningRank > BitJack &&
               (Game.WinningSeat == partner || R > BitJack || L > BitJack);
    } else if (m > p && M <= TC) {
      if ((position == 4 && m == TL + 1) || (position < 4 && IMax(l, r + 1) == m)) result = false;
    }
    card = TCardCode(TopOfSequence(chosen));
  }
  card = TCardCode(card | suit);
  PlayGlob.SignalGiven = result;
  return result;
}

int TricksNeeded() {
  if (DefenderToPlay()) return 8 - Game.ContractLevel - MoverSideTricks();
  return Game.ContractLevel + 6 - Game.DeclarerTricks;
}

int MoverSideTricks() {
  return DefenderToPlay() ? Game.TricksPlayed - Game.DeclarerTricks : Game.DeclarerTricks;
}

int CardsLeftInSuit() {
  const TSuitView& v = CurrentView();
  return MyLen(v) + PartnerLen(v) + LHOLen(v) + RHOLen(v);
}

int TheirShorterLen() {
  const TSuitView& v = CurrentView();
  return IMin(LHOLen(v), RHOLen(v));
}

THolding TheirGuardedCards() {
  const TSuitView& v = CurrentView();
  return (LHOLen(v) >= 2 ? LHOHolding(v) : 0) | (RHOLen(v) >= 2 ? RHOHolding(v) : 0);
}

THolding LHOBelowMyTop() {
  const TSuitView& v = CurrentView();
  const THolding top = TopOf(MyHolding(v));
  if (top <= Bit2) return Bit2;
  const THolding below = LHOHolding(v) & (top - 1);
  return below ? TopOf(below) : Bit2;
}

THolding OurTrumps() {
  const TSuitView& v = CurrentView();
  return MyTrumps(v) | PartnerTrumps(v);
}

THolding TheirTrumps() {
  const TSuitView& v = CurrentView();
  return LHOTrumps(v) | RHOTrumps(v);
}

bool RHOTrumpControl() {
  const TSuitView& v = CurrentView();
  return PlaySuit.OurMaxTrumpLen < RHOTrumpLen(v) || OurTrumps() < RHOTrumps(v) ||
         RHOTrumpLen(v) == PlaySuit.TheirTrumpTricks;
}

bool LHOTrumpControl() {
  const TSuitView& v = CurrentView();
  return PlaySuit.OurMaxTrumpLen < LHOTrumpLen(v) || OurTrumps() < LHOTrumps(v) ||
         LHOTrumpLen(v) == PlaySuit.TheirTrumpTricks;
}

bool ControlledRuffThreat() {
  const TSuitView& v = CurrentView();
  if (!SuitContract() || PlaySuit.OurMaxTrumpLen <= 0) return false;
  return (v.RHOCanRuff && RHOTrumpControl() && !v.LHOCanRuff) ||
         (v.LHOCanRuff && LHOTrumpControl() && !v.RHOCanRuff);
}

bool CanLeadForPartnerRuff() {
  if (!SuitContract() || PartnerTrumps(CurrentView()) == 0) return false;
  for (TSuit s = NextSuit(Game.Trump); s != Game.Trump; s = NextSuit(s)) {
    const TSuitView& mine = Game.CurrentHand->SuitViews[s];
    if (PartnerLen(mine) == 0 && MyLen(mine) > 0) return true;
  }
  return false;
}

bool HasEntryInSuit(TSeat seat, TSuit suit) {
  SetSuitView(seat, suit);
  const TSuitView& v = CurrentView();
  const THolding M = MyHolding(v), L = LHOHolding(v);
  const int p = PartnerLen(v);
  return p > 0 && (v.ICanRuff || M > (LowestCard(PartnerHolding(v)) | v.TheirCards) ||
                   (v.TheirSecond < v.MySecond && L < M && p >= 2));
}

bool HasEntryAnySuit(TSeat seat, TSuit suit) {
  bool found = false;
  TSuit s = suit;
  for (int i = 0; i < 4 && !found; ++i, s = NextSuit(s)) found = HasEntryInSuit(seat, s);
  PointAtMoversView(suit);
  return found;
}

bool HasEntryOtherSuit(TSeat seat, TSuit suit) {
  bool found = false;
  TSuit s = NextSuit(suit);
  for (int i = 0; i < 3 && !found; ++i, s = NextSuit(s)) found = HasEntryInSuit(seat, s);
  PointAtMoversView(suit);
  return found;
}

bool WinnerWherePartnerVoid(TSeat seat, TSuit suit) {
  bool found = false;
  if (!HasEntryOtherSuit(seat, suit)) {
    TSuit s = NextSuit(suit);
    for (int i = 0; i < 3 && !found; ++i, s = NextSuit(s)) {
      SetSuitView(seat, s);
      const TSuitView& v = CurrentView();
      found = PartnerLen(v) == 0 && MyHolding(v) > v.TheirCards;
    }
  }
  PointAtMoversView(suit);
  return found;
}

namespace {

// In one of the three other suits, seen from the mover, the opponent's
// holding tops ours while the other opponent holds two cards to lead it.
bool OpponentEntryElsewhere(TSuit suit, bool rho) {
  TSuitView* const saved = PlayGlob.SuitView;
  bool found = false;
  TSuit s = NextSuit(suit);
  for (int i = 0; i < 3 && !found; ++i, s = NextSuit(s)) {
    SetSuitView(Game.PlayerToPlay, s);
    const TSuitView& v = CurrentView();
    found = rho ? (v.OurCards < RHOHolding(v) && LHOLen(v) >= 2)
                : (v.OurCards < LHOHolding(v) && RHOLen(v) >= 2);
  }
  PlayGlob.SuitView = saved;
  return found;
}

}  // namespace

bool RHOEntryElsewhere(TSuit suit) { return OpponentEntryElsewhere(suit, true); }
bool LHOEntryElsewhere(TSuit suit) { return OpponentEntryElsewhere(suit, false); }

bool NoTheirCardBetween(THolding topCard, THolding low, THolding theirs) {
  THolding rank = topCard >> 1;
  while (rank >= Bit2 && rank > low && !(theirs & rank)) rank >>= 1;
  return rank < Bit2 || !(theirs & rank);
}

}  // namespace quintrel::play
