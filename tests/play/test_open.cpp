// The opening lead: the card within a suit, the suit scores with their
// exact roundings, the level rules and the lead director.
#include <gtest/gtest.h>

#include <string>

#include "Position.h"
#include "test_candidates_support.h"
#include "model/GameState.h"
#include "play/PlayOpen.h"
#include "play/PlayPC.h"

namespace quintrel::play::test {
namespace {

// West's hand: the given spades, then small hearts, diamonds and clubs up
// to thirteen cards.
std::string WestWithSpades(std::string_view spades) {
  std::string hand(spades);
  const char* const smalls[3] = {"765432", "65432", "5432"};
  int need = 13 - int(spades.size());
  for (const char* suit : smalls) {
    hand += '.';
    std::string cards(suit);
    const int take = std::min<int>(need, int(cards.size()));
    hand += cards.substr(0, take);
    need -= take;
  }
  return hand;
}

TEST(OpeningLead, RoundsHalvesToTheEvenNumber) {
  struct Row {
    int num, den, expected;
  } rows[] = {{65, 10, 6}, {55, 10, 6}, {45, 10, 4}, {64, 10, 6}, {66, 10, 7},
              {-65, 10, -6}, {-55, 10, -6}, {9, 2, 4}, {3, 2, 2}, {0, 10, 0}};
  for (const Row& r : rows) EXPECT_EQ(RoundHalfEven(r.num, r.den), r.expected) << r.num;
}

TEST(OpeningLead, CardWithinTheSuit) {
  struct Row {
    const char* contract;
    const char* spades;
    int system;
    const char* card;
  } rows[] = {
      {"4H", "KQJ5", 0, "KS"},  {"3N", "KQJ5", 0, "KS"},  {"3N", "KJT5", 0, "JS"},
      {"4H", "KJT5", 0, "JS"},  {"3N", "AQJ4", 0, "QS"},  {"3N", "QT94", 0, "TS"},
      {"3N", "KQT4", 0, "KS"},  {"3N", "KQ94", 0, "4S"},  {"3N", "KQ9", 0, "KS"},
      {"3N", "Q852", 0, "2S"},  {"3N", "Q8652", 0, "2S"}, {"3N", "Q8652", 6, "5S"},
      {"3N", "Q852", 6, "2S"},  {"3N", "95", 0, "9S"},    {"3N", "9853", 0, "9S"},
      {"4H", "A86", 0, "AS"},   {"3N", "A863", 0, "3S"},  {"4H", "K863", 0, "3S"},
  };
  for (const Row& r : rows) {
    ASSERT_TRUE(SetUpPosition(FillDeal("", "", "", WestWithSpades(r.spades)), r.contract, 'S'));
    Game.BiddingSystem = std::uint8_t(r.system);
    DefaultLeadCard(Spades);
    EXPECT_EQ(CardText(Game.ChosenCard), r.card) << r.contract << " " << r.spades;
  }
}

TEST(OpeningLead, ActivityFallsWithTheLeadersPoints) {
  struct Row {
    const char* west;
    const char* contract;
    int bids;
    int tenths;
  } rows[] = {
      {"K32.5432.5432.43", "4S", 4, 3},    // 3 points, game bid quickly: x = -2
      {"K32.5432.5432.43", "4S", 12, 2},   // a long auction
      {"K32.5432.5432.43", "3N", 4, 2},    // below game
      {"KQ2.5432.5432.43", "3N", 4, 1},    // 5 points
      {"AKQ.KQJ2.5432.43", "3N", 4, 0},    // 15 points
  };
  for (const Row& r : rows) {
    ASSERT_TRUE(SetUpPosition(FillDeal("", "", "", r.west), r.contract, 'S'));
    Game.BidCount = r.bids;
    ChooseOpeningLead();
    EXPECT_EQ(PlayOpen.LeadActivityTenths, r.tenths) << r.west << " " << r.contract;
    EXPECT_DOUBLE_EQ(PlayOpen.LeadActivity, 0.1 * r.tenths);
  }
}

TEST(OpeningLead, SuitScores) {
  struct Row {
    const char* west;
    const char* contract;
    TSuit suit;
    int score;
  } rows[] = {
      // K x x at weight 0.3: 5 + 0.3 x 5 = 6.5 rounds to 6, then the tenace
      // (-9) and the +3 of every suit.
      {"K74.5432.5432.32", "4H", Spades, 0},
      // The same suit at weight 0.2: 6 as well, then -9 + 3.
      {"K74.5432.5432.32", "3H", Spades, 0},
      // A side suit without honours, four cards: 5 + 3.
      {"K74.5432.5432.32", "3H", Diamonds, 8},
      // The trump suit: 3 - m is added for four cards.
      {"K74.5432.5432.32", "3H", Hearts, 7},
      // Five cards in no trump: 19 - 9 + 3, then 2m + round(3 x 1.5) = 10 + 4.
      {"KT742.432.432.32", "3N", Spades, 27},
      // A small singleton: v = 9, unreduced with trumps in hand: round(9.8) + 3.
      {"5.A5432.5432.432", "4H", Spades, 13},
      // In no trump the same singleton: v = max(1, 9 - 4 - 6) = 1.
      {"5.A5432.5432.432", "3N", Spades, 4},
      // Trumps headed by the queen score -10 (+3).
      {"Q72.5432.5432.32", "4S", Spades, -7},
      // K Q J x in a suit contract: round(13.8) + 3 + 12 afterwards.
      {"KQJ5.832.964.753", "4H", Spades, 29},
      // The seven level with the ace: 50.
      {"A432.5432.5432.3", "7N", Spades, 50},
  };
  for (const Row& r : rows) {
    ASSERT_TRUE(SetUpPosition(FillDeal("", "", "", r.west), r.contract, 'S'));
    ChooseOpeningLead();  // sets LeadActivity
    EXPECT_EQ(RateOpeningLeadSuit(r.suit), r.score) << r.west << " " << r.contract;
  }
}

TEST(OpeningLead, LeadDirectorAddsTwentyForACapitalTenForASmallLetter) {
  // Spades 7, hearts (trumps) 9, diamonds 9, clubs 0 (a tenace, 7-5).
  ASSERT_TRUE(SetUpPosition(FillDeal("", "", "", "Q852.832.964.753"), "4H", 'S'));
  ChooseOpeningLead();
  EXPECT_EQ(CardText(Game.ChosenCard), "8H");  // equal scores: the later suit
  const int plain = RateOpeningLeadSuit(Clubs);
  EXPECT_EQ(plain, 0);
  const struct {
    const char* code;
    int added;
  } rows[] = {{"C", 20}, {"c", 10}, {"DC", 20}, {"cC", 10}, {"dS", 0}, {"", 0}};
  for (const auto& r : rows) {
    Game.LeadCode = r.code;
    EXPECT_EQ(RateOpeningLeadSuit(Clubs), plain + r.added) << r.code;
  }
  const struct {
    const char* code;
    const char* lead;
  } leads[] = {{"c", "7C"}, {"S", "2S"}, {"h", "8H"}};
  for (const auto& r : leads) {
    Game.LeadCode = r.code;
    ChooseOpeningLead();
    EXPECT_EQ(CardText(Game.ChosenCard), r.lead) << r.code;
  }
}

TEST(OpeningLead, LevelRules) {
  struct Row {
    const char* west;
    const char* contract;
    const char* lead;
  } rows[] = {
      // At the seven level two suits with the ace score 50: the later wins.
      {"2.A432.5432.A432", "7N", "AH"},
      {"2.5432.A5432.A43", "7N", "AD"},
      // At the six level the ace is led from A x x x without the king.
      {"A432.9752.9752.3", "6N", "AS"},
      // With A K the card comes from the card rule: the lowest in no trump.
      {"AK74.9752.432.32", "6N", "4S"},
      // Below the six level the card rule decides.
      {"A432.9752.9752.3", "3N", "2S"},
  };
  for (const Row& r : rows) {
    ASSERT_TRUE(SetUpPosition(FillDeal("", "", "", r.west), r.contract, 'S'));
    ChooseOpeningLead();
    EXPECT_EQ(CardText(Game.ChosenCard), r.lead) << r.west << " " << r.contract;
  }
}

TEST(OpeningLead, IsTheOnlyCandidate) {
  ASSERT_TRUE(SetUpPosition(FillDeal("", "", "", "KQJ5.832.964.753"), "4H", 'S'));
  PlayGlob.ThinkLevel = 10;
  ChooseCandidates();
  EXPECT_EQ(CardText(PlayGlob.Candidates[0]), "KS");
  EXPECT_EQ(PlayGlob.Candidates[1], 0);  // the look-ahead stops here
}

}  // namespace
}  // namespace quintrel::play::test
