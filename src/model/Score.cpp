#include "model/Score.h"

#include "model/GameState.h"

namespace quintrel {

namespace {

constexpr int TrickValue[5] = {20, 20, 30, 30, 30};  // clubs .. no trump
constexpr int DoubledOvertrick[2] = {100, 200};    // [not vulnerable, vulnerable]
constexpr int SmallSlamBonus[2] = {500, 750};
constexpr int GrandSlamBonus[2] = {1000, 1500};
constexpr int GameBonus[2] = {300, 500};
constexpr int BelowGameBonus = 50;
constexpr int DoubledMadeBonus = 50;  // per doubling level

}  // namespace

std::int32_t ScoreContract(TBidCode Contract, int Doubling, TSeat Declarer, int Tricks,
                           bool Vulnerable) {
  // A passed-out board; any other call that is not a bid cannot end an
  // auction and scores nothing as well.
  if (!IsContractBid(Contract)) {
    Game.HandScore = 0;
    return 0;
  }
  int level = BidLevel(Contract);
  TStrain strain = BidStrain(Contract);
  int shortfall = Tricks - level - 6;
  std::int32_t score = shortfall < 0
                           ? UndertrickScore(shortfall, Doubling, Vulnerable)
                           : MadeContractScore(level, strain, Tricks - 6, Doubling, Vulnerable);
  return SideOf(Declarer) == 2 ? -score : score;
}

std::int32_t UndertrickScore(int Shortfall, int Doubling, bool Vulnerable) {
  int u = -Shortfall;
  int k = Doubling;
  if (k == 0) return -(Vulnerable ? 100 : 50) * u;
  if (Vulnerable) return -k * (200 * u + 100 * PositiveDiff(u, 1));
  return -k * (100 * u + 100 * PositiveDiff(u, 1) + 100 * PositiveDiff(u, 3));
}

std::int32_t MadeContractScore(int Level, TStrain Strain, int OddTricks, int Doubling,
                               bool Vulnerable) {
  int v = Vulnerable ? 1 : 0;
  int k = Doubling;
  int over = OddTricks - Level;
  int tv = TrickValue[Strain];
  int contractPoints = Level * tv + (Strain == NoTrump ? 10 : 0);
  int bonus;
  if (k > 0) {
    contractPoints *= 2 * k;
    bonus = k * (over * DoubledOvertrick[v] + DoubledMadeBonus);
  } else {
    bonus = over * tv;
  }
  if (Level == 6) bonus += SmallSlamBonus[v];
  if (Level == 7) bonus += GrandSlamBonus[v];
  bonus += contractPoints >= 100 ? GameBonus[v] : BelowGameBonus;
  return bonus + contractPoints;
}

}  // namespace quintrel
