#include <gtest/gtest.h>

#include <string>

#include "model/Common.h"
#include "model/DealText.h"
#include "model/GameState.h"
#include "model/HandData.h"
#include "model/HandDisplay.h"

namespace quintrel {
namespace {

THolding Ranks(std::string_view ranks) {
  THolding h = 0;
  for (char c : ranks) h |= RankBitOfChar(c);
  return h;
}

TSuitData Suit(std::string_view ranks) {
  TSuitData data = TSuitData::Create(Spades);
  data.Holding = Ranks(ranks);
  data.Count = HoldingLength(data.Holding);
  return data;
}

// North AKQ2 543 876 JT9, East JT9 AKQ2 543 876, South 876 JT9 AKQ2 543,
// West 543 876 JT9 AKQ2 (spades, hearts, diamonds, clubs).
const char* const Plain =
    "N:AKQ2.543.876.JT9 JT9.AKQ2.543.876 876.JT9.AKQ2.543 543.876.JT9.AKQ2";
// East and South are void in clubs, South in diamonds too.
const char* const Voids =
    "N:A.2.32.JT9876543 T98.76.AKQJT987. 765432.AKQJT98.. KQJ.543.654.AKQ2";

class HandData : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    ResetGameState();
    ResetHandDisplay();
  }
  // The table's new board: the deal into every hand's Dealt, then RestoreDeal.
  static void Deal(const char* deal) {
    ASSERT_TRUE(ParseDeal(deal));
    for (TSeat seat = 0; seat < 4; ++seat) {
      Game.Hands[seat].Create(seat);
      for (TSuit suit = 0; suit < 4; ++suit)
        Game.Hands[seat].Suits[suit].Dealt = Game.Holdings[seat][suit];
    }
    RestoreDeal();
  }
};

TEST_F(HandData, SuitRecordOperations) {
  struct Row {
    const char* ranks;
    int hcp;
    TRank lowest;
    bool tenace;
    TRank first, second, third;
    double honours;
  };
  const Row rows[] = {
      {"AQ", 6, 12, true, 14, 12, 2, 2.0},        // a gap of one card
      {"KJ", 4, 11, true, 13, 11, 2, 2.0},
      {"K4", 3, 4, true, 13, 4, 2, 1.0},          // king without ace and queen
      {"KQ", 5, 12, false, 13, 12, 2, 2.0},
      {"AK", 7, 13, false, 14, 13, 2, 2.0},
      {"AJ3", 5, 3, false, 14, 11, 3, 2.0},       // a gap of two cards
      {"Q", 2, 12, false, 12, 2, 2, 1.0},         // a singleton has no tenace
      {"AKQJT", 10, 10, false, 14, 13, 12, 4.5},
      {"T98", 0, 8, false, 10, 9, 8, 0.5},
      {"642", 0, 2, true, 6, 4, 2, 0.0},          // 6 - 4 = 2
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.ranks);
    const TSuitData s = Suit(row.ranks);
    EXPECT_EQ(s.HoldingHCP(), row.hcp);
    EXPECT_EQ(s.LowestRank(), row.lowest);
    EXPECT_EQ(s.LowestCard(), THolding(1) << row.lowest);
    EXPECT_EQ(s.HasTenace(), row.tenace);
    EXPECT_EQ(s.NthHighestRank(1), row.first);
    EXPECT_EQ(s.NthHighestRank(2), row.second);
    EXPECT_EQ(s.NthHighestRank(3), row.third);
    EXPECT_EQ(s.NthHighestRank(0), 14);
    EXPECT_DOUBLE_EQ(s.HonourValue(), row.honours);
    EXPECT_EQ(s.HoldingLength(), s.Count);
    EXPECT_TRUE(s.HoldsRank(row.first));
    EXPECT_FALSE(s.HoldsRank(TRank(row.lowest - 1)));
  }
  const TSuitData empty = TSuitData::Create(Hearts);
  EXPECT_EQ(empty.SuitIndex, Hearts);
  EXPECT_EQ(empty.LowestCard(), 0u);
  EXPECT_EQ(empty.NthHighestRank(1), 2);
  EXPECT_FALSE(empty.HasTenace());
  EXPECT_FALSE(empty.HoldsRank(0));
  EXPECT_FALSE(empty.HoldsRank(200));
}

TEST_F(HandData, RecountGivesCountsPointsAndDistribution) {
  struct Row {
    const char* suits[4];  // clubs to spades
    int hcp, distPoints;
    TSuit shortest;
  };
  const Row rows[] = {
      {{"AKQJ2", "5432", "5432", ""}, 10, 2, Spades},    // 5-4-4-0: the void lifts 1 to 2
      {{"AKQJT9", "65432", "32", ""}, 10, 3, Spades},    // 6-5-2-0
      {{"AKQJT", "65432", "32", "2"}, 10, 2, Spades},    // 5-5-2-1
      {{"AKQJ", "6543", "432", "32"}, 10, 0, Spades},    // 4-4-3-2
      {{"AKQJT98", "765432", "", ""}, 10, 5, Hearts},    // 7-6-0-0: the lower void
      {{"AKQJ", "432", "432", "432"}, 10, 0, Diamonds},  // 4-3-3-3
      {{"432", "432", "432", "AKQJ"}, 10, 0, Clubs},     // 3-3-3-4
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.suits[0]) + "." + row.suits[1]);
    THands hand;
    hand.Create(South);
    for (TSuit suit = 0; suit < 4; ++suit) hand.Suits[suit].Holding = Ranks(row.suits[suit]);
    hand.RecountHand();
    EXPECT_EQ(hand.HCP, row.hcp);
    EXPECT_EQ(hand.DistPoints, row.distPoints);
    EXPECT_EQ(hand.ShortestSuit(), row.shortest);
    for (TSuit suit = 0; suit < 4; ++suit)
      EXPECT_EQ(hand.Suits[suit].Count, HoldingLength(Ranks(row.suits[suit])));
    EXPECT_EQ(hand.CardCount(), 13);
  }
  THands empty;
  EXPECT_EQ(empty.ShortestSuit(), Clubs);
  EXPECT_EQ(empty.SuitsHeld(), 0);
}

TEST_F(HandData, CreateSetsTheSeatRelationsAndTheTablePlace) {
  const int left[4] = {84, 160, 84, 8}, top[4] = {5, 50, 103, 50};
  for (TSeat seat = 0; seat < 4; ++seat) {
    THands hand;
    hand.HumanControlled = hand.FaceUp = true;
    hand.TableCard = 3;
    hand.Suits[Hearts].Holding = AllRanks;
    hand.Create(seat, true, 100, 200);
    EXPECT_EQ(hand.Seat, seat);
    EXPECT_EQ(hand.PartnerSeat, (seat + 2) % 4);
    EXPECT_EQ(hand.LHOSeat, (seat + 1) % 4);
    EXPECT_EQ(hand.RHOSeat, (seat + 3) % 4);
    EXPECT_EQ(hand.SeatName, SeatNames[seat]);
    EXPECT_EQ(hand.Side, seat % 2 ? 2 : 1);
    EXPECT_EQ(hand.TableLeft, 100 + left[seat]);
    EXPECT_EQ(hand.TableTop, 200 + top[seat]);
    EXPECT_FALSE(hand.HumanControlled);
    EXPECT_FALSE(hand.FaceUp);
    EXPECT_EQ(hand.TableCard, 0);
    for (TSuit suit = 0; suit < 4; ++suit) {
      EXPECT_EQ(hand.Suits[suit].SuitIndex, suit);
      EXPECT_EQ(hand.Suits[suit].Holding, 0u);
    }
  }
  THands hidden;
  hidden.Create(East);  // no image: no table place
  EXPECT_EQ(hidden.TableLeft, 0);
  EXPECT_EQ(hidden.TableTop, 0);
}

TEST_F(HandData, NoTrumpViewsHaveNoTrumpsAndNoRuffs) {
  Deal(Voids);
  Game.Trump = NoTrump;
  for (THands& hand : Game.Hands) hand.BindSuitViews();
  for (const THands& hand : Game.Hands) {
    for (TSuit suit = 0; suit < 4; ++suit) {
      const TSuitView& v = hand.SuitViews[suit];
      EXPECT_EQ(v.MyTrumps, nullptr);
      EXPECT_EQ(v.PartnerTrumps, nullptr);
      EXPECT_EQ(v.LHOTrumps, nullptr);
      EXPECT_EQ(v.RHOTrumps, nullptr);
      EXPECT_EQ(v.MyTrumpLen, nullptr);
      EXPECT_EQ(v.PartnerTrumpLen, nullptr);
      EXPECT_EQ(v.LHOTrumpLen, nullptr);
      EXPECT_EQ(v.RHOTrumpLen, nullptr);
      EXPECT_EQ(v.AllTrumps, 0u);
      EXPECT_EQ(v.ICanRuff | v.PartnerCanRuff | v.LHOCanRuff | v.RHOCanRuff | v.TheyCanRuff, 0);
    }
  }
}

TEST_F(HandData, BoundViewsPointAtTheFourHandsOfTheSuit) {
  Deal(Voids);
  Game.Trump = Hearts;
  Game.Hands[East].SuitViews[Clubs].LeadScore = 77;  // left from the board before
  Game.Hands[East].SuitViews[Clubs].SureTricks = 3;
  Game.Hands[East].SuitViews[Clubs].AnalysedCards = AllRanks;
  for (THands& hand : Game.Hands) hand.BindSuitViews();

  const THands& east = Game.Hands[East];
  const TSuitView& v = east.SuitViews[Clubs];
  EXPECT_EQ(v.SuitSlot, &east.Suits[Clubs]);
  EXPECT_EQ(v.MyHolding, &east.Suits[Clubs].Holding);
  EXPECT_EQ(v.PartnerHolding, &Game.Hands[West].Suits[Clubs].Holding);
  EXPECT_EQ(v.LHOHolding, &Game.Hands[South].Suits[Clubs].Holding);
  EXPECT_EQ(v.RHOHolding, &Game.Hands[North].Suits[Clubs].Holding);
  EXPECT_EQ(v.MyLen, &east.Suits[Clubs].Count);
  EXPECT_EQ(v.PartnerLen, &Game.Hands[West].Suits[Clubs].Count);
  EXPECT_EQ(v.LHOLen, &Game.Hands[South].Suits[Clubs].Count);
  EXPECT_EQ(v.RHOLen, &Game.Hands[North].Suits[Clubs].Count);
  EXPECT_EQ(v.MyDealt, &east.Suits[Clubs].Dealt);
  EXPECT_EQ(v.MyTrumps, &east.Suits[Hearts].Holding);
  EXPECT_EQ(v.PartnerTrumps, &Game.Hands[West].Suits[Hearts].Holding);
  EXPECT_EQ(v.LHOTrumps, &Game.Hands[South].Suits[Hearts].Holding);
  EXPECT_EQ(v.RHOTrumps, &Game.Hands[North].Suits[Hearts].Holding);
  EXPECT_EQ(v.MyTrumpLen, &east.Suits[Hearts].Count);
  EXPECT_EQ(v.PartnerTrumpLen, &Game.Hands[West].Suits[Hearts].Count);
  EXPECT_EQ(v.LHOTrumpLen, &Game.Hands[South].Suits[Hearts].Count);
  EXPECT_EQ(v.RHOTrumpLen, &Game.Hands[North].Suits[Hearts].Count);
  EXPECT_EQ(v.AllTrumps, AllRanks);
  // East and South are void in clubs and hold hearts.
  EXPECT_EQ(v.ICanRuff, 1);
  EXPECT_EQ(v.LHOCanRuff, 1);
  EXPECT_EQ(v.PartnerCanRuff, 0);
  EXPECT_EQ(v.RHOCanRuff, 0);
  EXPECT_EQ(v.TheyCanRuff, 1);
  // Nothing of the board before survives, and the first look recomputes.
  EXPECT_EQ(v.LeadScore, 0);
  EXPECT_EQ(v.SureTricks, 0);
  EXPECT_EQ(v.AllCards, ViewNotYetSeen);
  EXPECT_EQ(v.AnalysedCards, ViewNotYetSeen);
  EXPECT_EQ(east.Suits[Diamonds].StartCount, 8);

  // South, void in diamonds and clubs: its partner North and it can ruff.
  const TSuitView& north = Game.Hands[North].SuitViews[Diamonds];
  EXPECT_EQ(north.PartnerCanRuff, 1);
  EXPECT_EQ(north.TheyCanRuff, 0);
  // No view of the trump suit has a ruff flag.
  for (const THands& hand : Game.Hands) {
    const TSuitView& t = hand.SuitViews[Hearts];
    EXPECT_EQ(t.ICanRuff | t.PartnerCanRuff | t.LHOCanRuff | t.RHOCanRuff | t.TheyCanRuff, 0);
  }
}

TEST_F(HandData, SeatToPlayAndDefenders) {
  Game.CardsPlayed = 5;
  Game.PlayerToPlay = West;
  SetCurrentHand();
  EXPECT_EQ(Game.CurrentHand, &Game.Hands[West]);
  EXPECT_EQ(Game.PositionInTrick, 2);
  Game.CardsPlayed = 8;
  SetCurrentHand();
  EXPECT_EQ(Game.PositionInTrick, 1);

  Game.Declarer = South;
  const bool defender[4] = {false, true, false, true};
  for (TSeat seat = 0; seat < 4; ++seat) {
    Game.PlayerToPlay = seat;
    EXPECT_EQ(DefenderToPlay(), defender[seat]) << int(seat);
  }
}

TEST_F(HandData, SeatMasksGiveControlAndFaces) {
  for (TSeat seat = 0; seat < 4; ++seat) Game.Hands[seat].Create(seat);
  Game.HumanSeats = SeatBit(South) | SeatBit(North);
  Game.FaceUpSeats = SeatBit(South) | SeatBit(East);
  ApplySeatMasks();
  const bool human[4] = {true, false, true, false}, faceUp[4] = {false, true, true, false};
  for (TSeat seat = 0; seat < 4; ++seat) {
    EXPECT_EQ(Game.Hands[seat].HumanControlled, human[seat]);
    EXPECT_EQ(Game.Hands[seat].FaceUp, faceUp[seat]);
  }
  EXPECT_TRUE(IsHiddenHuman(North));
  EXPECT_FALSE(IsHiddenHuman(South));
  EXPECT_FALSE(IsHiddenHuman(East));
  AllHandsToComputer();
  for (const THands& hand : Game.Hands) EXPECT_FALSE(hand.HumanControlled);
  EXPECT_FALSE(IsHiddenHuman(North));
}

TEST_F(HandData, RestoreDealGivesBackTheDealtCards) {
  EXPECT_FALSE(DealLoaded());
  Deal(Plain);
  EXPECT_TRUE(DealLoaded());
  THands& north = Game.Hands[North];
  EXPECT_EQ(north.Suits[Spades].Holding, Ranks("AKQ2"));
  EXPECT_EQ(north.Suits[Spades].Count, 4);
  EXPECT_EQ(north.HCP, 10);
  EXPECT_EQ(Game.Hands[West].HCP, 10);

  // Every card played: the board is still loaded, and comes back whole.
  for (THands& hand : Game.Hands)
    for (TSuitData& suit : hand.Suits) suit.Holding = 0, suit.Count = 0;
  EXPECT_TRUE(DealLoaded());
  RestoreDeal();
  EXPECT_EQ(north.Suits[Clubs].Holding, Ranks("JT9"));
  EXPECT_EQ(north.Suits[Clubs].Count, 3);
  EXPECT_EQ(north.CardCount(), 13);
  EXPECT_EQ(north.SuitsHeld(), 4);
}

}  // namespace
}  // namespace quintrel
