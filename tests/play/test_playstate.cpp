#include <gtest/gtest.h>

#include <map>

#include "Position.h"
#include "PlayTestSupport.h"
#include "board/PlayFlow.h"
#include "board/ProgramState.h"
#include "model/Clock.h"
#include "model/Common.h"
#include "model/HandData.h"
#include "model/Services.h"
#include "play/PlayGlob.h"
#include "play/PlaySuit.h"

namespace quintrel::play::test {
namespace {

class PlayState : public ::testing::Test {
 protected:
  void TearDown() override {
    PlayGlob.Clock = nullptr;
    board::ResetProgramState();
  }
};

struct TTrickCase {
  const char* deal;
  const char* contract;
  const char* cards;
  TSeat winner;
  int declarerTricks;
};

TEST_F(PlayState, TheFourthCardCompletesTheTrickForItsWinner) {
  const TTrickCase cases[] = {
      {Plain, "4S", "AC 9C 6C 3C", West, 0},   // the led suit's highest card
      {Plain, "3N", "3S AS 9S 6S", North, 1},  // won by dummy for declarer's side
      {Voids, "4H", "AC 3C 6H 8H", South, 1},  // a ruff overruffed
      {Voids, "4H", "AC 3C 6H 2S", East, 0},   // a ruff, and a discard that never wins
      {Voids, "4H", "AC 3C 7D 8H", South, 1},  // a discard, then the ruff
      {Voids, "3N", "AC 3C 6H 2S", West, 0},   // in no trump a heart is a discard
  };
  for (const TTrickCase& c : cases) {
    SCOPED_TRACE(std::string(c.contract) + " " + c.cards);
    ASSERT_TRUE(SetUpPosition(c.deal, c.contract, 'S'));
    ASSERT_TRUE(PlayCards(c.cards));
    EXPECT_EQ(Game.PlayerToPlay, c.winner);
    EXPECT_EQ(Game.TrickLeader, c.winner);
    EXPECT_EQ(Game.CurrentHand, &Game.Hands[c.winner]);
    EXPECT_EQ(Game.PositionInTrick, 1);
    EXPECT_EQ(Game.TricksPlayed, 1);
    EXPECT_EQ(Game.DeclarerTricks, c.declarerTricks);
    EXPECT_EQ(Game.Totplay, 1);
    EXPECT_TRUE(PlayStateIsOk());
  }
}

TEST_F(PlayState, ACardInsideTheTrickMovesTheTurnAndTheWinner) {
  ASSERT_TRUE(SetUpPosition(Voids, "4H", 'S', "AC 3C 6H"));
  EXPECT_EQ(Game.PlayerToPlay, South);
  EXPECT_EQ(Game.PositionInTrick, 4);
  EXPECT_EQ(Game.TrickLeader, West);
  EXPECT_EQ(Game.LedSuit, Clubs);
  EXPECT_EQ(Game.WinningCard, Card("6H"));
  EXPECT_EQ(Game.WinningSeat, East);
  EXPECT_EQ(Game.WinningSuit, Hearts);
  EXPECT_EQ(Game.Hands[East].Suits[Hearts].Holding, Ranks("7"));
  EXPECT_EQ(Game.Hands[East].Suits[Hearts].Count, 1);
  EXPECT_EQ(Game.PlayHistory[2].Card, Card("6H"));
  EXPECT_EQ(Game.PlayHistory[2].Seat, East);
}

TEST_F(PlayState, ThePositionStringMarksEachCardPlayed) {
  // West, the opening leader against South, holds the two of clubs and
  // North the ace of spades.
  ASSERT_TRUE(SetUpPosition(Voids, "4H", 'S'));
  EXPECT_EQ(PlayGlob.PositionCards, std::string(52, '1'));
  ASSERT_TRUE(PlayCards("2C"));
  EXPECT_EQ(PlayGlob.PositionCards, "0" + std::string(51, '1'));
  ASSERT_TRUE(PlayCards("3C 6H 8H 2S QS AS"));
  EXPECT_EQ(PlayGlob.PositionCards.back(), '0');
  EXPECT_EQ(PlayGlob.PositionCards[3 * 13 + 2 - 2], '0');
  EXPECT_EQ(std::count(PlayGlob.PositionCards.begin(), PlayGlob.PositionCards.end(), '0'), 7);
}

TEST_F(PlayState, TakingBackACompletedTrickRestoresItAndDeclarersTrick) {
  ASSERT_TRUE(SetUpPosition(Voids, "4H", 'S'));
  const TPlaySnapshot start = TPlaySnapshot::Take();
  ASSERT_TRUE(PlayCards("AC 3C 6H 8H"));  // South overruffs
  ASSERT_EQ(Game.DeclarerTricks, 1);
  TakeBackTrick();
  EXPECT_TRUE(TPlaySnapshot::Take() == start);
  EXPECT_EQ(Game.DeclarerTricks, 0);
  EXPECT_EQ(Game.PlayerToPlay, West);
  EXPECT_EQ(Game.Totplay, 1);  // the effort counter is not taken back
}

TEST_F(PlayState, TakingBackInsideATrickTakesOnlyThatTricksCards) {
  ASSERT_TRUE(SetUpPosition(Voids, "4H", 'S', "AC 3C 6H 8H"));
  const TPlaySnapshot afterFirst = TPlaySnapshot::Take();
  ASSERT_TRUE(PlayCards("9H 3H"));  // South leads trumps, West follows
  TakeBackTrick();
  EXPECT_TRUE(TPlaySnapshot::Take() == afterFirst);
  EXPECT_EQ(Game.DeclarerTricks, 1);
  EXPECT_EQ(Game.PlayerToPlay, South);
}

TEST_F(PlayState, TakingBackShowsTheCardsInTheirHandsWhenAsked) {
  ASSERT_TRUE(SetUpPosition(Plain, "3N", 'S', "3S AS"));
  Game.Hands[North].TableCard = 1;
  board::flow::TakeBackShownTrick();
  EXPECT_EQ(Game.Hands[North].TableCard, 0);
  EXPECT_EQ(Game.CardsPlayed, 0);
}

TEST_F(PlayState, ThePlayRecordNamesEveryTricksWinner) {
  TRandom random(2024);
  ASSERT_TRUE(SetUpPosition(RandomDeal(random), "4S", 'E'));
  std::vector<TSeat> winners;
  while (Game.CardsPlayed < 52) {
    const std::vector<TCardCode> cards = LegalCards();
    ASSERT_TRUE(PlayCards(CardText(cards[random.RandomInt(std::uint32_t(cards.size()))])));
    if (Game.PositionInTrick == 1) winners.push_back(Game.TrickLeader);
  }
  ASSERT_EQ(winners.size(), 13u);
  for (int k = 0; k < 13; ++k) EXPECT_EQ(Game.PlayHistory[4 * (k + 1)].Seat, winners[k]) << k;
  EXPECT_EQ(Game.TricksPlayed, 13);
  EXPECT_TRUE(PlayStateIsOk());
}

TEST_F(PlayState, ReplayRebuildsThePlayFromTheRecord) {
  ASSERT_TRUE(SetUpPosition(Voids, "4H", 'S', "AC 3C 6H 8H 9H 3H 2H 7H AH 4H 2D 7D 2S JS"));
  const TPlaySnapshot played = TPlaySnapshot::Take();

  ReplayPlay(0);
  EXPECT_EQ(Game.CardsPlayed, 0);
  EXPECT_EQ(Game.PlayerToPlay, West);  // the seat after declarer
  EXPECT_EQ(Game.PositionInTrick, 1);

  // Fast Claim: every hand gets its deal back, then the record is replayed.
  RestoreDeal();
  ReplayPlay(14);
  EXPECT_TRUE(TPlaySnapshot::Take() == played);
  EXPECT_TRUE(PlayStateIsOk());
}

class RecordingServices : public TServices {
 public:
  void ShowMessage(const TMessage& message) override {
    fprintf(stderr, "%s\n", MessageDump(message).c_str());
  }
};

TEST_F(PlayState, ACardNotHeldEndsTheProgramWithTheLogicError) {
  ASSERT_TRUE(SetUpPosition(Plain, "4S", 'S', "2C"));
  Game.HandNumberText = "1234";
  Game.Totplay = 7;
  EXPECT_EQ(MessageDump(LogicErrorMessage()), "LogicError(7, 1, \"1234\")");
  RecordingServices services;
  SetServices(&services);
  // North holds no ace of clubs; card word 0 is no card at all.
  EXPECT_EXIT(PlayCard(Card("AC")), ::testing::ExitedWithCode(EXIT_FAILURE),
              "LogicError\\(7, 1, \"1234\"\\)");
  EXPECT_EXIT(CheckCardHeld(AllRanks, 0), ::testing::ExitedWithCode(EXIT_FAILURE), "LogicError\\(");
  SetServices(nullptr);
  CheckCardHeld(Ranks("AK"), Card("KS"));  // a held card returns
}

TEST_F(PlayState, TheTimeIsCheckedOnlyEvery1024Tricks) {
  TManualClock clock;
  PlayGlob.Clock = &clock;
  Game.ThinkSeconds = 2;
  PlayGlob.SearchStart = clock.Now();
  PlayGlob.TestChoice = 4;
  Game.Totplay = 1022;
  clock.Advance(5);
  CountSimTrick();  // 1023: no look at the clock
  EXPECT_EQ(PlayGlob.TestChoice, 4);
  PlayGlob.SearchStart = clock.Now() - 1;
  CountSimTrick();  // 1024, one second gone
  EXPECT_EQ(PlayGlob.TestChoice, 4);
  Game.Totplay = 2047;
  clock.Advance(1.5);
  CountSimTrick();  // 2048, 2.5 seconds gone
  EXPECT_EQ(PlayGlob.TestChoice, 0);
  EXPECT_EQ(Game.TotplayTotal, 3);
}

TEST_F(PlayState, ClearingTheCacheReadiesANewSearch) {
  auto node = std::make_unique<TSearchNode>();
  node->Key = "NKEY";
  PlayGlob.SearchCache.Insert(0, std::move(node));
  Game.Totplay = 99;
  PlayGlob.TestChoice = 0;
  ClearSearchCache();
  EXPECT_EQ(PlayGlob.SearchCache.Count(), 0u);
  EXPECT_EQ(PlayGlob.SearchCache.Capacity(), 40000u);
  EXPECT_EQ(Game.Totplay, 0);
  EXPECT_EQ(PlayGlob.TestChoice, 4);
}

TEST_F(PlayState, TheProgramPlaysForSeatsTheLearnerDoesNotControl) {
  ASSERT_TRUE(SetUpPosition(Plain, "4S", 'N'));  // East leads
  Game.HumanSeats = SeatBit(South);
  ApplySeatMasks();
  EXPECT_TRUE(ComputerToPlay());
  ASSERT_TRUE(PlayCards("2H"));
  EXPECT_FALSE(ComputerToPlay());  // South
  ASSERT_TRUE(PlayCards("JH"));
  EXPECT_TRUE(ComputerToPlay());  // West
  Game.RealCardsPlayed = 52;
  EXPECT_FALSE(ComputerToPlay());
}

// A board must play the same whatever board came before it.
TEST_F(PlayState, TheStartOfPlayClearsWhatTheRulesLeftBehind) {
  ASSERT_TRUE(SetUpPosition(Plain, "4S", 'S'));
  PlaySuit.TheirMaxTrumpLen = 5;
  PlaySuit.PartnerEntryCount = 3;
  PlaySuit.ShortHandRuff = true;
  PlayGlob.CardToBeat = 4;
  PlayGlob.SignalGiven = 1;
  PlayGlob.Candidates[0] = Card("AS");
  ASSERT_TRUE(StartBoard(Voids, "4H", 'S'));
  EXPECT_EQ(PlaySuit.TheirMaxTrumpLen, 0);
  EXPECT_EQ(PlaySuit.PartnerEntryCount, 0);
  EXPECT_FALSE(PlaySuit.ShortHandRuff);
  EXPECT_EQ(PlaySuit.MyShortLoserLen, 13);
  EXPECT_EQ(PlayGlob.CardToBeat, 0);
  EXPECT_EQ(PlayGlob.SignalGiven, 0);
  EXPECT_EQ(PlayGlob.Candidates[0], 0);
}

TEST_F(PlayState, TheConsistencyCheckCatchesABrokenPosition) {
  ASSERT_TRUE(SetUpPosition(Voids, "4H", 'S', "AC 3C 6H"));
  ASSERT_TRUE(PlayStateIsOk());
  Game.Hands[North].Suits[Spades].Count += 1;  // a count off by one
  EXPECT_FALSE(PlayStateIsOk());
  Game.Hands[North].Suits[Spades].Count -= 1;
  Game.Hands[South].Suits[Spades].Holding |= Ranks("A");  // the ace in two hands
  EXPECT_FALSE(PlayStateIsOk());
  Game.Hands[South].Suits[Spades].Holding &= ~Ranks("A");
  Game.WinningSeat = North;  // a winner the trick's cards deny
  EXPECT_FALSE(PlayStateIsOk());
  Game.WinningSeat = East;
  Game.DeclarerTricks = 1;
  EXPECT_FALSE(PlayStateIsOk());
  Game.DeclarerTricks = 0;
  PlayGlob.PositionCards[12] = '1';  // the ace of clubs played but marked unplayed
  EXPECT_FALSE(PlayStateIsOk());
  PlayGlob.PositionCards[12] = '0';
  EXPECT_TRUE(PlayStateIsOk());
}

// Any legal play taken back trick by trick comes back exactly, and playing
// the same cards again gives the same record.
TEST_F(PlayState, PlayAndTakeBackAreExactInversesOverRandomBoards) {
  const char* const contracts[] = {"3N", "4S", "2H", "5C", "6D"};
  TRandom random(7);
  for (int board = 0; board < 150; ++board) {
    SCOPED_TRACE(board);
    const std::string deal = RandomDeal(random);
    ASSERT_TRUE(SetUpPosition(deal, contracts[board % 5], "NESW"[board % 4]));
    std::map<int, TPlaySnapshot> atTrickStart{{0, TPlaySnapshot::Take()}};
    for (int step = 0; step < 160 && Game.CardsPlayed < 52; ++step) {
      if (Game.CardsPlayed > 0 && random.RandomInt(5) == 0) {
        const TPlaySnapshot before = TPlaySnapshot::Take();
        TakeBackTrick();
        ASSERT_TRUE(atTrickStart.count(Game.CardsPlayed));
        ASSERT_TRUE(TPlaySnapshot::Take() == atTrickStart[Game.CardsPlayed]) << Game.CardsPlayed;
        if (random.RandomInt(2) == 0) {
          // The same cards again.
          while (Game.CardsPlayed < before.CardsPlayed)
            PlayCard(before.History[Game.CardsPlayed].first);
          ASSERT_TRUE(TPlaySnapshot::Take() == before);
        }
        continue;
      }
      const std::vector<TCardCode> cards = LegalCards();
      PlayCard(cards[random.RandomInt(std::uint32_t(cards.size()))]);
      ASSERT_TRUE(PlayStateIsOk());
      if (Game.PositionInTrick == 1) atTrickStart[Game.CardsPlayed] = TPlaySnapshot::Take();
    }
  }
}

}  // namespace
}  // namespace quintrel::play::test
