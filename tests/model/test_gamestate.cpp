#include <gtest/gtest.h>

#include "model/GameState.h"

namespace quintrel {
namespace {

TEST(GameState, ResetGivesTheStartValues) {
  Game.GameState = PhasePlay;
  Game.LastCall = 17;
  Game.BidDelay = 0;
  Game.HumanSeats = 30;
  Game.FaceUpSeats = 30;
  Game.StopLightChar = 'G';
  Game.CardsPlayed = 52;
  Game.PlayHistory[52] = {MakeCard(14, Spades), West, 0};
  Game.AuctionSoFar = {"1N", "P"};
  Game.Holdings[3][2] = AllRanks;
  ResetGameState();

  EXPECT_EQ(Game.GameState, 9);
  EXPECT_EQ(Game.LastCall, CallPass);
  EXPECT_EQ(Game.BidDelay, 1.5);
  EXPECT_EQ(Game.HumanSeats, 8);
  EXPECT_EQ(Game.FaceUpSeats, 8);
  EXPECT_EQ(Game.StopLightChar, '0');
  EXPECT_EQ(Game.CardsPlayed, 0);
  EXPECT_EQ(Game.Trump, 0);
  EXPECT_EQ(Game.ContractLevel, 0);
  EXPECT_EQ(Game.Doubled, 0);
  EXPECT_EQ(Game.BoardNo, 0);
  EXPECT_TRUE(Game.AuctionSoFar.empty());
  EXPECT_FALSE(Game.ShowAllHands);
  for (const TPlayEntry& entry : Game.PlayHistory) {
    EXPECT_EQ(entry.Card, 0);
    EXPECT_EQ(entry.Seat, 0);
  }
  for (const auto& hand : Game.Holdings)
    for (THolding h : hand) EXPECT_EQ(h, 0u);
}

}  // namespace
}  // namespace quintrel
