#include "play/PlayLead.h"

#include <algorithm>

#include "model/GameState.h"
#include "model/HandData.h"
#include "play/PlayGlob.h"
#include "play/PlayPC.h"
#include "play/PlaySuit.h"
#include "play/SuitAnalysis.h"
#include "play/ViewValues.h"

namespace quintrel::play {

TPlayLead PlayLead;

void ResetPlayLead() { PlayLead = TPlayLead{}; }

namespace {

constexpr int SuitsOffered = 3;
constexpr int SixthTrickCards = 20;  // RealCardsPlayed from the sixth trick on

TSuitView& MyView(TSuit suit) { return Game.CurrentHand->SuitViews[suit & 3]; }
TSuitView& View() { return *PlayGlob.SuitView; }
// The top card of a holding; 0 when it is empty.
THolding TopOf(THolding h) { return NthHighestCard(1, h); }

// Points the current view at my view of suit again after a predicate
// that moves it.
void BackTo(TSuit suit) { PlayGlob.SuitView = &MyView(suit); }

// An opponent's singleton tops the holding.
bool OpponentSingletonTops(const TSuitNotation& n, THolding h) {
  return (n.l == 1 && n.L > h) || (n.r == 1 && n.R > h);
}

// My second-lowest card (my top card with two cards).
THolding SecondLowest(const TSuitNotation& n) { return NthHighestCard(n.m - 1, n.M); }

// The suit-preference choice of step 5.4 between the two other side suits:
// A is the highest-numbered of them in which neither opponent can ruff and
// I can win the return, B the highest-numbered of the others; -1 for none.
bool PreferHigherSuit(TSuit suit) {
  int a = -1, b = -1;
  for (TSuit s = 0; s < 4; ++s) {
    if (s == suit || s == Game.Trump) continue;
    SetSuitView(Game.PlayerToPlay, s);
    const TSuitView& w = View();
    const bool winsReturn =
        !w.LHOCanRuff && !w.RHOCanRuff && (MyHolding(w) > w.TheirCards || w.ICanRuff);
    if (winsReturn)
      a = s;
    else
      b = s;
  }
  BackTo(suit);
  return a > b;
}

}  // namespace

void LeadCandidates() {
  RateSuits();
  const std::array<TSuitScore, 4>& sorted = SortSuits();
  TCandidates& c = PlayGlob.Candidates;
  int count = 0;
  c[4] = 0;
  bool allowAlternative = !(DefenderToPlay() && Game.TricksPlayed <= 2);
  for (int i = 0; i < SuitsOffered; ++i) {
    allowAlternative =
        allowAlternative && (i == 0 || (i == 1 && Game.RealCardsPlayed >= SixthTrickCards));
    const TLeadCards cards = CardToLead(sorted[i].Suit, allowAlternative);
    c[count] = cards.MainCard;
    if (allowAlternative && cards.AltCard != 0) {
      count += 1;
      c[count] = cards.AltCard;
    }
    count += 1;
    if (count > 4 || i == SuitsOffered - 1 || StopAddingSuits(count, sorted[i + 1].Score)) break;
  }
  // The best suit's alternative goes behind the other suits' main cards.
  if (c[2] != 0 && c[1] != 0 && CardSuit(c[1]) == sorted[0].Suit) {
    const TCardCode old1 = c[1], old2 = c[2], old3 = c[3];
    c[1] = old2;
    if (old3 != 0) {
      c[2] = old3;
      c[3] = old1;
    } else {
      c[2] = old1;
    }
  }
}

const std::array<TSuitScore, 4>& SortSuits() {
  std::array<TSuitScore, 4>& list = PlayLead.SortedSuits;
  int n = 0;
  for (int suit = Spades; suit >= Clubs; --suit) {
    TSuitScore entry{MyView(TSuit(suit)).LeadScore, TSuit(suit)};
    int j = n;
    while (j > 0 && entry.Score > list[j - 1].Score) {
      list[j] = list[j - 1];
      --j;
    }
    list[j] = entry;
    ++n;
  }
  return list;
}

bool StopAddingSuits(int count, int nextScore) {
  if (nextScore < 1) return true;
  if (Game.RealCardsPlayed >= SixthTrickCards) return false;
  if (nextScore < 3 || (count > 1 && nextScore < 80)) return true;
  if (nextScore >= 250) return false;
  return PlayLead.SortedSuits[0].Score - nextScore > 50 * PlayGlob.ThinkLevel;
}

TLeadCards CardToLead(TSuit suit, bool allowAlternative) {
  const TPlaySuit& t = PlaySuit;
  SetSuitView(Game.PlayerToPlay, suit);
  const TSuitView& v = View();
  const TSuitNotation n = Notation();
  std::uint8_t& lowLead = PlayGlob.LeadLow;
  bool& noAlt = PlayLead.NoAlternative;
  THolding& top = PlayLead.TopCard;
  const TSeat partner = Game.CurrentHand->PartnerSeat;
  noAlt = false;
  top = TopOf(n.M);
  TLeadCards out;

  // 2. Forced cases.
  if (n.m == 1 || n.p + n.tmax == 0) {
    out.MainCard = TCardCode(suit | top);
    return out;
  }
  if (v.PartnerLowest > n.M) {
    out.MainCard = TCardCode(suit | ((n.p > 1 && DefenderEvenCount()) ? top : n.Mlow));
    return out;
  }

  // 3. The first value of LeadLow.
  if (n.m == 2 && n.p > 2) {
    lowLead = false;
  } else if (v.SuitRuns && n.p == 1 &&
             (n.tmax == 0 || n.T > n.P || NthHighestCard(n.tmax, n.M) > n.T)) {
    lowLead = n.P > n.T && WinnerWherePartnerVoid(partner, suit);
    BackTo(suit);
  } else {
    lowLead = !(n.M2 > n.T && !(n.P > n.T));
  }

  // 4. The first case that applies.
  if (v.LeadFrom == -1 && v.PartnerHasTop && n.T > n.M) {
    noAlt = true;
  } else if (v.HonourLeadFrom == 1) {
    noAlt = true;
    lowLead = false;
  } else if (v.SuitRuns) {
    if (v.PartnerHasTop && n.T > n.M) {
      if (n.m < n.p &&
          ((n.tmax <= 1 && n.M > n.P2) || n.M > NthHighestCard(n.m, n.P)))
        lowLead = false;
      noAlt = true;
    } else if (v.PartnerHasTop && suit == Game.Trump && SuitContract()) {
      if (n.p < n.m && t.PartnerEntryCount <= 1 && n.tmax == 1 && n.p > 1)
        lowLead = false;
      else if (n.m < n.p && t.MyEntryCount <= 1)
        lowLead = n.tmax == 2;
      else if (t.ShortHandRuff)
        lowLead = false;
    } else if (v.PartnerHasTop) {
      if (n.m < n.p) {
        lowLead = false;
      } else if (!t.WantPartnerLead && !LeadFromPartnerElsewhere(suit)) {
        LowLeadTest();
      }
    } else {
      lowLead = false;
    }
    if (!lowLead && !t.ShortHandRuff) noAlt = true;
  } else if (v.SureTricks > 0) {
    if (n.T > n.P) lowLead = false;
    if (!(n.P > n.R) && !(n.P > n.L2))
      lowLead = (n.T > n.M || LeadFromPartnerElsewhere(suit)) ? bool(v.PartnerHasTop) : false;
    if (lowLead && n.T > n.M) {
      if (OpponentSingletonTops(n, n.M)) {
        noAlt = true;
      } else if (n.m == 2 && n.M > n.T2 && n.T > n.O) {
        lowLead = false;
      } else {
        noAlt = true;
        if (v.LeadFrom == 1 && n.p > 1 && n.l > 2 && n.M > n.R &&
            (n.M > n.T2 || n.M2 > NthHighestCard(3, n.L)))
          lowLead = false;
      }
    }
    if (v.LeadFrom < 0 && n.m > 2 && v.PartnerHasTop) lowLead = true;
    if (n.p <= v.SureTricks && !v.PartnerCanRuff && !lowLead && !t.SplitTops &&
        (!(n.P > n.T2) || n.p <= 1))
      noAlt = true;
  } else {
    const THolding theirLowest = std::max(LowestCard(n.L), LowestCard(n.R));
    if ((v.LHOCanRuff || v.RHOCanRuff) && n.T > n.P && v.LeadFrom >= 0 && n.p > 1 &&
        !v.PartnerCanRuff) {
      lowLead = false;
    } else if (theirLowest > n.M) {
      LowLeadTest();
      noAlt = true;
    } else if (Game.CardsPlayed < 8 && n.M < Bit9) {
      lowLead = false;
    }
  }

  // 5.1 An opponent's singleton tops partner's cards but not mine.
  if ((n.l == 1 && n.L > n.P && n.M > n.L) || (n.r == 1 && n.R > n.P && n.M > n.R)) {
    lowLead = false;
    noAlt = true;
  }

  // 5.2
  if (v.LeadFrom == -1 && n.T2 > n.M2) {
    noAlt = true;
  } else if (lowLead && n.T > n.O && n.T2 > n.P && n.O2 > n.T2 && !v.PartnerCanRuff) {
    lowLead = false;
  } else if (n.T > n.M && SuitContract() && v.PartnerCanRuff) {
    if (n.M2 > n.T2) {
      if (OpponentSingletonTops(n, n.O))
        lowLead = true;
      else if (n.L > n.M)
        lowLead = false;
      noAlt = false;
    } else {
      lowLead = true;
      noAlt = true;
    }
  } else if (n.p == 1 && n.m > 2 && !v.SuitRuns && t.OurSureTricks < t.TricksStillNeeded &&
             n.tmax > 1 && n.P > NthHighestCard(2, n.T)) {
    if (SuitContract() && MyTrumpLen(v) == 0) {
      const THolding withoutRTop = n.T & ~TopOf(n.R) & ~LowestCard(n.L);
      const THolding withoutLTop = n.T & ~TopOf(n.L) & ~LowestCard(n.R);
      if ((n.R > n.P && n.M2 > withoutRTop) || (n.L > n.P && n.M2 > withoutLTop)) {
        lowLead = true;
        noAlt = false;
      }
    }
  } else if (n.m == 2 && !(n.p == 1 && n.P > n.T)) {
    if (OpponentSingletonTops(n, n.M)) {
      lowLead = true;
    } else if (n.p > 2 &&
               (n.M > n.T || (n.P > n.L && n.R > n.P && n.M > n.R2 && n.R2 > n.P2))) {
      lowLead = false;
    } else if (t.PartnerEntryCount == 0 && n.M > n.P && n.P2 > n.T2) {
      lowLead = false;
    } else if (n.tmax == 1 || n.M2 > n.T2 ||
               (n.m >= n.tmax && n.P2 > n.T2 && n.M > n.T2)) {
      lowLead = false;
      noAlt = true;
    }
  }

  // 5.3
  if (ControlledRuffThreat()) {
    lowLead = false;
    noAlt = false;
  }

  // 5.4
  if (lowLead && !noAlt && n.M2 > n.P) {
    if ((v.LHOCanRuff || v.RHOCanRuff) && n.omax >= n.tmax) {
      if (NthHighestCard(n.tmax, n.M) > n.T) {
        lowLead = false;
        noAlt = true;
      } else if (!v.PartnerCanRuff) {
        lowLead = false;
      }
    } else if (v.PartnerCanRuff && DefenderToPlay()) {
      if (n.L > (n.R | n.M) && n.M2 > n.T2) {
        noAlt = true;
        lowLead = false;
      } else {
        if (PreferHigherSuit(suit)) lowLead = false;
        noAlt = true;
      }
    } else if (n.M > n.L && n.r > 2 && n.m > 2 && n.M2 > NthHighestCard(3, n.R) &&
               !v.PartnerCanRuff) {
      lowLead = false;
    } else if (n.M2 > n.T &&
               !((n.p == 1 && n.P > n.T) || OpponentSingletonTops(n, n.M) ||
                 n.P > (n.R | n.L2) || v.PartnerCanRuff)) {
      lowLead = false;
    }
  }

  // 5.5
  if (n.m != 2 && n.p != 1 && !noAlt && v.HonourLeadFrom != 1 &&
      NoTheirCardBetween(top, n.P, n.T)) {
    lowLead = true;
    noAlt = true;
  } else if (!allowAlternative) {
    noAlt = true;
  } else if (lowLead && n.Mlow > n.T) {
    noAlt = true;
  } else if (n.M2 > n.T2 && v.LeadFrom == 1 &&
             ((n.l <= 2 && n.L > n.T3) || (n.r <= 2 && n.R > n.T3))) {
    noAlt = true;
  } else if (!noAlt && n.P > (n.R | n.L2) && n.L > n.P && n.L2 > n.M2 && n.T > n.M) {
    noAlt = true;
  }

  // 5.6 A card above an opponent's singleton.
  if (lowLead && !noAlt && v.HonourLeadFrom < 1) {
    if (n.r == 1 && n.l > 1 && n.T2 > n.P)
      top = CardAboveSingleton(n.R);
    else if (n.l == 1 && n.M > n.R)
      top = CardAboveSingleton(n.L);
  }

  // 5.7
  if (lowLead && n.M2 > NthHighestCard(2, n.T)) noAlt = false;

  // 6. The low card.
  THolding low = 0;
  if (!(noAlt && !lowLead)) {
    if (DefenderEvenCount()) {
      low = (n.p < 3 || n.M >= BitTen) ? THolding(n.Mlow) : SecondLowest(n);
      if (low >= BitTen && (n.l == 1 || n.r == 1)) low = n.Mlow;
    } else if (n.m > 2 && !t.WantPartnerLead && n.M3 * 4 == top) {
      low = top;
    } else if (n.m <= 2 || t.WantPartnerLead) {
      low = n.Mlow;
    } else if (n.M3 > NthHighestCard(3, n.L) && n.M3 > NthHighestCard(3, n.R)) {
      low = n.M3;
    } else {
      low = n.Mlow;
    }
  }

  // 7. Partner will ruff: a suit-preference card.
  if (v.PartnerCanRuff && noAlt && DefenderToPlay()) {
    out.MainCard = SuitPreferenceLead(suit);
    return out;
  }

  // 8. The high card.
  THolding high = top;
  if (lowLead && noAlt) {
    const THolding secondLowest = SecondLowest(n);
    const bool keepLow = n.m >= n.p || !(n.P > TheirGuardedCards()) || n.P > secondLowest ||
                         HasEntryOtherSuit(partner, suit);
    BackTo(suit);
    if (keepLow) {
      out.MainCard = TCardCode(suit | RaiseToTopOfRun(low, n.M));
      return out;
    }
    lowLead = false;
    noAlt = false;
    if (secondLowest * 2 != top) high = secondLowest;
  } else if (lowLead && v.SureTricks < 0 && v.NextTricks == 0) {
    noAlt = true;
  } else if (v.HonourLeadFrom == 1 && lowLead && n.M > n.L && n.l > 1 && t.MyEntryCount > 0) {
    high = n.M2;
  } else if (v.HonourLeadFrom == 1 && n.P > n.T && n.m > 2 && n.O2 > (n.R | n.L2)) {
    if (!(n.L > n.M)) high = (n.M2 * 2 == top) ? top : n.M2;
  } else if ((n.M & BitAce) && (n.M & BitQueen) && !(n.M & BitKing) &&
             MyDealt(v) >= (BitAce | BitKing | BitQueen)) {
    high = BitQueen;
  }

  // 9. A defender leads the king from ace-king.
  if (high == BitAce && DefenderToPlay() && n.M2 == BitKing) high = BitKing;

  // 10.
  if (low != 0) {
    low = RaiseToTopOfRun(low, n.M);
    if (high == low) noAlt = true;
  }

  // 11, 12.
  out.MainCard = TCardCode(suit | (lowLead ? low : high));
  const THolding other = lowLead ? high : low;
  if (!noAlt && allowAlternative && other != 0 && !(n.M2 > n.T) && !(n.P2 > n.T))
    out.AltCard = TCardCode(suit | other);
  return out;
}

void LowLeadTest() {
  const TSuitNotation n = Notation();
  std::uint8_t& lowLead = PlayGlob.LeadLow;
  if (OpponentSingletonTops(n, n.O)) {
    lowLead = !(n.m == 2 && n.p > 2 && n.P > TheirGuardedCards());
  } else if (View().PartnerLowest > n.M) {
    lowLead = true;
  } else if (n.p > n.m && n.M > n.T) {
    lowLead = false;
  } else if (n.m == 2) {
    if (n.p > 2)
      lowLead = false;
    else if (n.p == 2)
      lowLead = n.P > n.T;
    else if (n.p == 1)
      lowLead = !(n.tmax <= 1 && n.M > (n.P | n.T));
    else
      lowLead = true;
  } else if (n.p == 1 && NthHighestCard(n.tmax, n.M) >= n.T) {
    lowLead = false;
  } else if (n.T2 > n.O) {
    lowLead = true;
  } else if (n.T > n.M && n.P > n.R) {
    lowLead = true;
  } else {
    lowLead = n.P > n.T;
  }
}

THolding CardAboveSingleton(THolding card) {
  const TSuitView& v = View();
  const THolding M = MyHolding(v);
  if (card <= M && card >= v.PartnerLowest && v.LHOSecond > (M | v.PartnerSecond)) {
    PlayGlob.LeadLow = false;
    return TopOfSequence(LowestCardAtLeast(card));
  }
  PlayLead.NoAlternative = true;
  return v.MyLowest;
}

THolding RaiseToTopOfRun(THolding card, THolding holding) {
  while (card != 0 && card < BitAce && (holding & (card << 1))) card <<= 1;
  return card;
}

bool DefenderEvenCount() { return DefenderToPlay() && MyLen(View()) % 2 == 0; }

TCardCode SuitPreferenceLead(TSuit suit) {
  const TSuitNotation n = Notation();
  const THolding top = PlayLead.TopCard;
  if (!PlayGlob.LeadLow) return TCardCode(suit | top);
  TSuit lowSuit = 0;
  for (TSuit s = 0; s < 4; ++s) {
    if (s == suit || s == Game.Trump) continue;
    lowSuit = s;
    break;
  }
  const bool entry = HasEntryInSuit(Game.PlayerToPlay, lowSuit);
  BackTo(suit);
  if (entry) return TCardCode(suit | n.Mlow);
  if (n.M >= BitTen) return TCardCode(suit | n.M2);
  return TCardCode(suit | top);
}

bool LeadFromPartnerElsewhere(TSuit suit) {
  if (NoTrumpContract() || DefenderToPlay() || suit == Game.Trump) return false;
  for (TSuit s = 0; s < 4; ++s) {
    if (s == suit) continue;
    const TSuitView& w = MyView(s);
    if (w.HonourLeadFrom == -1 || w.LeadFrom == -1) return true;
  }
  return false;
}

}  // namespace quintrel::play
