#include "play/PlayOpen.h"

#include <cctype>
#include <cmath>

#include "model/Common.h"
#include "model/GameState.h"
#include "model/HandData.h"
#include "play/SuitAnalysis.h"
#include "play/ViewValues.h"

namespace quintrel::play {

TPlayOpen PlayOpen;

void ResetPlayOpen() { PlayOpen = TPlayOpen{}; }

namespace {

// The stock of the system whose fourth-highest leads the rules follow.
constexpr int FourthHighestSystem = 6;

// The values of the suit being rated: the ranks of the top three cards
// (2 where there is no such card), the lowest rank, the length and the
// high-card points.
struct TLeadSuit {
  int m = 0, T = 2, S = 2, U = 2, W = 2, hcp = 0;
};

const TSuitData& LeaderSuit(TSuit suit) { return Game.CurrentHand->Suits[suit & 3]; }

TLeadSuit ReadSuit(TSuit suit) {
  const TSuitData& data = LeaderSuit(suit);
  TLeadSuit s;
  s.m = data.Count;
  s.T = data.NthHighestRank(1);
  s.S = data.NthHighestRank(2);
  s.U = data.NthHighestRank(3);
  s.W = data.LowestRank();
  s.hcp = data.HoldingHCP();
  return s;
}

bool SevenWithAce(const TLeadSuit& s) { return Game.ContractLevel == 7 && s.T == 14; }

// In no trump, or in a suit contract in which the leader holds no trump.
bool NoTrumpsToRuff() {
  return NoTrumpContract() || LeaderSuit(Game.Trump).Count == 0;
}

struct TScores {
  int active = 0, passive = 0;
};

TScores ThreeCardScores(const TLeadSuit& s) {
  const int T = s.T, S = s.S, W = s.W;
  if (T < 10) return {2, 8};
  if (T <= 13 && S == T - 1 && W >= S - 2) return {T, T};
  switch (T) {
    case 10: return {3, 5};
    case 11: return {1, 0};
    case 12: return {6, 6};
    case 13: return {10, 5};
    default: break;
  }
  if (S <= 10) return {4, 1};
  if ((S == 11 || S == 12) && SuitContract()) return {10, 1};
  if (S == 11) return {3, 1};
  if (S == 12) return {4, 1};
  return {15, 12};  // A K x
}

TScores NoTrumpLongScores(const TLeadSuit& s) {
  const int T = s.T, S = s.S, U = s.U, m = s.m;
  const int B = 2 * m + 2;
  if (T == 14 && (S == 11 || S == 10) && U == S - 1) return {B, B - 5};
  if (T == 14 && S == 12 && U == 11) return {B, B - 2};
  if (T == 14 && S == 13 && U == 12) return {4 * m, 5 * m};
  if (S == T - 1 && U == S - 1) return {4 * m, 5 * m};
  int w = 2 * m + 3 + s.hcp;
  if ((T == 14 && S == 12) || (T == 13 && S == 11)) w -= 3;
  return {w, w + 4};
}

// The long-suit table; bonus receives the 12 that the top-sequence row adds
// to the suit's final score.
TScores SuitLongScores(const TLeadSuit& s, TSuit suit, int& bonus) {
  const int T = s.T, S = s.S, U = s.U, m = s.m;
  int w = 4 * IMax(m - 4, 0) + s.hcp;
  if (T - S == 2) w = s.hcp + 1;
  bonus = 0;
  if (T < 10) return {5, 5};
  if (T <= 13 && S == T - 1 && U >= S - 2) {
    bonus = 12;
    return {T + 4, T};
  }
  if ((T >= 12 && S == 10 && U == 9) || (T == 13 && S == 11 && U == 10)) return {15, 1};
  if (T == 13 && S == 12) return {13, 2};
  switch (T) {
    case 11: return {w + 1, w + 1};
    case 12: return {w + 5, w + 1};
    case 13: return {w + 4, w + 2};
    case 10: return suit == Game.Trump ? TScores{w + 4, w + 8} : TScores{w + 2, w + 8};
    default: break;
  }
  if (S == 13 && (U == 12 || Game.ContractLevel > 3)) return {25, 18};
  if (S == 13) return {2 * m - 2, 2 * m - 3};
  if (S == 12) return {3, 0};
  return {7, 1};
}

// The card of the suit with the given rank, as a card word.
TCardCode CardOfRank(TSuit suit, int rank) { return MakeCard(TRank(rank), suit); }

}  // namespace

int RoundHalfEven(int num, int den) {
  int q = num / den, r = num % den;
  if (r < 0) {
    q -= 1;
    r += den;
  }
  if (2 * r > den || (2 * r == den && (q & 1) != 0)) q += 1;
  return q;
}

void ChooseOpeningLead() {
  const THands& leader = *Game.CurrentHand;
  const int f = (Game.BidCount < 12 && Game.ContractLevel >= 4) ? 1 : 0;
  const int x = f - 3 - leader.HCP / 4;
  PlayOpen.LeadActivityTenths = 5 + IMax(x, -5);
  PlayOpen.LeadActivity = 0.5 + 0.1 * IMax(x, -5);

  int best = -101;
  TSuit chosen = 0;
  for (TSuit suit = 0; suit < 4; ++suit) {
    if (leader.Suits[suit].Count == 0) continue;
    const int score = RateOpeningLeadSuit(suit);
    if (score >= best) {  // a later suit wins a tie
      best = score;
      chosen = suit;
    }
  }
  const TSuitData& data = leader.Suits[chosen];
  if (Game.ContractLevel > 5 && data.HoldsRank(14) && !data.HoldsRank(13))
    Game.ChosenCard = CardOfRank(chosen, 14);
  else
    DefaultLeadCard(chosen);
}

int RateOpeningLeadSuit(TSuit suit) {
  SetSuitView(Game.PlayerToPlay, suit);
  const TLeadSuit s = ReadSuit(suit);
  if (s.m <= 2) {
    int v = 0;
    if (s.m == 1) {
      v = s.T == 14 ? 4 : s.T <= 11 ? 9 : 14 - s.T;
      if (NoTrumpsToRuff()) v -= 4;
    } else {
      const TSuitData& data = LeaderSuit(suit);
      v = data.HoldsRank(14) ? 3 : data.HoldsRank(13) ? 0 : 14 - s.T;
    }
    if (NoTrumpsToRuff()) v = IMax(1, v - 6);
    return ScoreOpeningLead(suit, v + 4, v);
  }
  if (SevenWithAce(s)) return ScoreOpeningLead(suit, 25 - s.m, 25 - s.m);
  if (s.m == 3) {
    const TScores t = ThreeCardScores(s);
    return ScoreOpeningLead(suit, t.active, t.passive);
  }
  if (NoTrumpContract()) {
    const TScores t = NoTrumpLongScores(s);
    return ScoreOpeningLead(suit, t.active, t.passive);
  }
  int bonus = 0;
  const TScores t = SuitLongScores(s, suit, bonus);
  return ScoreOpeningLead(suit, t.active, t.passive) + bonus;
}

int ScoreOpeningLead(TSuit suit, int active, int passive) {
  const TLeadSuit s = ReadSuit(suit);
  if (SevenWithAce(s)) return 50;
  const TSuitData& data = LeaderSuit(suit);

  // (active - passive) x tenths / 10 + passive, exactly.
  int score = RoundHalfEven((active - passive) * PlayOpen.LeadActivityTenths + 10 * passive, 10);

  if (SuitContract() && suit == Game.Trump) {
    if (s.T <= 11 || s.T == 14) {
      if (s.m >= 3)
        score += 3 - s.m;
      else if (s.S >= 11)
        score = 1;
      else
        score = IMax(score, passive + 3);
    } else {
      score = -10;
    }
  } else if (s.S != 13 && data.HasTenace()) {
    score -= 9;
  }
  if (s.T == 11 && s.m >= 3) score -= 3;
  score += 3;

  if (NoTrumpContract()) {
    if ((3 * Game.ContractLevel + 26) / 2 < Game.CurrentHand->HCP) score += 1;
    if (s.m > 4) {
      // Three times the honour value, rounded; the value is a whole number
      // of halves (ten 1, each higher honour 2), so this is exact.
      const int halves = int(std::lround(data.HonourValue() * 2));
      score += 2 * s.m + RoundHalfEven(3 * halves, 2);
    }
  }

  // The lead director: the first letter of the suit in LeadCode, either
  // case, decides how much it adds.
  const char letter = StrainLetter(suit);
  for (char c : Game.LeadCode) {
    if (std::toupper(static_cast<unsigned char>(c)) != letter) continue;
    score += (c == letter) ? 20 : 10;
    break;
  }
  return score;
}

void DefaultLeadCard(TSuit suit) {
  const TLeadSuit s = ReadSuit(suit);
  const TSuitData& data = LeaderSuit(suit);
  int rank;
  if (s.m <= 2 || s.T < 10 || (SuitContract() && (s.T == 14 || s.T == s.S + 1)) ||
      (s.m == 3 && s.T == s.S + 1) || TopSequence(suit))
    rank = s.T;
  else if (InteriorSequence(suit))
    rank = s.S;
  else if (Game.BiddingSystem == FourthHighestSystem && s.m > 4)
    rank = data.NthHighestRank(4);
  else
    rank = s.W;
  Game.ChosenCard = CardOfRank(suit, rank);
}

bool TopSequence(TSuit suit) {
  const TLeadSuit s = ReadSuit(suit);
  if (s.m < 3) return true;
  return s.T >= 10 && s.S == s.T - 1 && s.U >= s.S - 2;
}

bool InteriorSequence(TSuit suit) {
  const TLeadSuit s = ReadSuit(suit);
  if (s.m < 3) return false;
  return s.T >= 12 && s.S == s.T - 2 && s.U == s.S - 1;
}

}  // namespace quintrel::play
