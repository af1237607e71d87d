#include <gtest/gtest.h>

#include "model/GameState.h"
#include "model/Score.h"

namespace quintrel {
namespace {

struct ScoreCase {
  const char* what;
  int level;  // 0: passed out
  TStrain strain;
  int doubling;
  TSeat declarer;
  int tricks;
  bool vulnerable;
  std::int32_t expected;
};

TEST(ScoreContract, DuplicateScoringTable) {
  const ScoreCase cases[] = {
      {"passed out", 0, 0, 0, North, 0, false, 0},
      {"3NT made", 3, NoTrump, 0, South, 9, false, 400},
      {"3NT +1", 3, NoTrump, 0, South, 10, false, 430},
      {"4H made vul", 4, Hearts, 0, North, 10, true, 620},
      {"1C +2", 1, Clubs, 0, South, 9, false, 110},
      {"2S X made", 2, Spades, 1, South, 8, false, 470},
      {"1NT XX made vul", 1, NoTrump, 2, South, 7, true, 760},
      {"6S made vul", 6, Spades, 0, South, 12, true, 1430},
      {"7NT made vul", 7, NoTrump, 0, South, 13, true, 2220},
      {"4S X -3", 4, Spades, 1, South, 7, false, -500},
      {"4S X -3 vul", 4, Spades, 1, South, 7, true, -800},
      {"4S XX -1 vul", 4, Spades, 2, South, 9, true, -400},
      {"3NT -1", 3, NoTrump, 0, South, 8, false, -50},
      {"East 4S made", 4, Spades, 0, East, 10, false, -420},
      // Beyond the examples: each rule that the examples leave untouched.
      {"1C X made: part score plus insult", 1, Clubs, 1, South, 7, false, 140},
      {"2D made: minor part score", 2, Diamonds, 0, North, 8, true, 90},
      {"5D made vul: minor game", 5, Diamonds, 0, South, 11, true, 600},
      {"2S X +1 vul: doubled overtrick", 2, Spades, 1, South, 9, true, 870},
      {"1NT XX +1: redoubled overtrick", 1, NoTrump, 2, South, 8, false, 760},
      {"6NT made", 6, NoTrump, 0, South, 12, false, 990},
      {"7C X made", 7, Clubs, 1, South, 13, false, 1630},
      {"3H -2 vul undoubled", 3, Hearts, 0, South, 7, true, -200},
      {"4S X -1", 4, Spades, 1, South, 9, false, -100},
      {"4S X -2", 4, Spades, 1, South, 8, false, -300},
      {"4S X -4", 4, Spades, 1, South, 6, false, -800},
      {"4S X -5", 4, Spades, 1, South, 5, false, -1100},
      {"4S X -1 vul", 4, Spades, 1, South, 9, true, -200},
      {"4S X -2 vul", 4, Spades, 1, South, 8, true, -500},
      {"4S X -4 vul", 4, Spades, 1, South, 6, true, -1100},
      {"4S XX -4", 4, Spades, 2, South, 6, false, -1600},
      {"7NT XX no trick vul", 7, NoTrump, 2, North, 0, true, -7600},
      {"West 3NT -2 vul", 3, NoTrump, 0, West, 7, true, 200},
      {"West 6H X made vul", 6, Hearts, 1, West, 12, true, -1660},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(c.what);
    TBidCode contract = c.level == 0 ? CallPass : MakeBid(c.level, c.strain);
    EXPECT_EQ(ScoreContract(contract, c.doubling, c.declarer, c.tricks, c.vulnerable), c.expected);
  }
}

TEST(ScoreContract, PassedOutBoardClearsHandScore) {
  ResetGameState();
  Game.HandScore = 620;
  EXPECT_EQ(ScoreContract(CallPass, 0, South, 0, true), 0);
  EXPECT_EQ(Game.HandScore, 0);
  ResetGameState();
}

}  // namespace
}  // namespace quintrel
