// Whole boards played by the program on all four seats through the play
// flow, over thousands of seeded deals in every strain and with every
// declarer: every card is legal by an independent referee (held, follows
// suit), the referee agrees on every trick's winner and on declarer's
// tricks, ChooseCard leaves the position as it found it, and take-backs
// in the middle of a board change nothing of the play. The same board
// gives the same play whatever was played before it and however fast the
// machine is.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "PlayTestSupport.h"
#include "test_search_support.h"
#include "board/PlayFlow.h"
#include "board/ProgramState.h"
#include "model/Clock.h"
#include "model/Common.h"
#include "model/DealText.h"
#include "model/GameState.h"
#include "model/HandDisplay.h"
#include "play/PlayGlob.h"
#include "play/PlayPC.h"
#include "play/PlayTag.h"

namespace quintrel::play::test {
namespace {

using namespace board::flow;

struct TBoard {
  std::string Deal;
  TBidCode Contract = CallPass;
  int Doubled = 0;
  TSeat Declarer = 0;
  int Think = 4;
  std::string Lead;
  std::uint8_t System = 0;
};

std::string Describe(const TBoard& b) {
  std::ostringstream out;
  out << b.Deal << " " << CallShortText(b.Contract) << std::string(b.Doubled, 'X') << " by "
      << SeatLetters[b.Declarer] << " think " << b.Think << " after " << int(Game.CardsPlayed)
      << " cards:";
  for (int i = 0; i < Game.CardsPlayed; ++i) out << " " << CardText(Game.PlayHistory[i].Card);
  return out.str();
}

// The referee watching every card the program plays, and the position
// before and after each choice.
struct TWatchingTable : TPlayTable {
  TReferee Referee;
  TPlaySnapshot Before;
  int LedSuit = 0, WinningCard = 0, WinningSeat = 0;
  std::string Fault;
  int Ends = 0;

  void Check(bool ok, const std::string& what) {
    if (!ok && Fault.empty()) Fault = what;
  }
  void ComputerCardStarts() override {
    // The referee's position is the game's: the same cards, the same seat
    // to play (so the same trick winners), the same tricks won.
    for (TSeat seat = 0; seat < 4; ++seat)
      for (TSuit suit = 0; suit < 4; ++suit)
        Check(Referee.Hold[seat][suit] == Game.Hands[seat].Suits[suit].Holding, "holdings differ");
    Check(Referee.ToPlay() == Game.PlayerToPlay, "another seat to play");
    Check(Referee.DeclarerTricks == Game.DeclarerTricks, "declarer's tricks differ");
    Before = TPlaySnapshot::Take();
    LedSuit = Game.LedSuit;
    WinningCard = Game.WinningCard;
    WinningSeat = Game.WinningSeat;
  }
  void ComputerCardChosen() override {
    Check(TPlaySnapshot::Take() == Before, "ChooseCard moved the position");
    if (Game.PositionInTrick != 1)
      Check(Game.LedSuit == LedSuit && Game.WinningCard == WinningCard &&
                Game.WinningSeat == WinningSeat,
            "ChooseCard moved the trick's winner");
    Check(Referee.Legal(Game.ChosenCard), "card " + CardText(Game.ChosenCard) + " may not be played");
    if (Fault.empty()) Referee.Play(Game.ChosenCard);
  }
  void EndOfHand() override {
    ++Ends;
    Game.GameState = PhaseHandOver;
    Game.ClaimFlag = 0;
  }
  // The referee again from the deal and the cards on the table (after a
  // take-back).
  void Rebuild() {
    TReferee r;
    r.Trump = Game.Trump;
    r.Declarer = Game.Declarer;
    r.Leader = LHO(Game.Declarer);
    for (TSeat seat = 0; seat < 4; ++seat)
      for (TSuit suit = 0; suit < 4; ++suit) r.Hold[seat][suit] = Game.Hands[seat].Suits[suit].Dealt;
    for (int i = 0; i < Game.CardsPlayed; ++i) r.Play(Game.PlayHistory[i].Card);
    Referee = r;
  }
};

// Plays the board through the flow. takeBackAt: after so many cards the
// last card is taken back and played again (none when 0).
std::vector<TCardCode> PlayBoard(const TBoard& b, TWatchingTable& table, int takeBackAt = 0) {
  board::TTableBoard board;
  board.Deal = b.Deal;
  board.LeadDirector = b.Lead;
  std::vector<TBidCode> calls{b.Contract};
  if (b.Doubled >= 1) calls.push_back(CallDouble);
  if (b.Doubled == 2) calls.push_back(CallRedouble);
  EXPECT_TRUE(ReadAuction(calls, b.Declarer, b.Declarer, board.Auction));
  Game.HumanSeats = 0;
  Game.FaceUpSeats = 8;
  Game.Options.ThinkTime = std::uint8_t(b.Think);
  Game.BiddingSystem = b.System;
  EXPECT_TRUE(LoadPlayBoard(board));
  table.Rebuild();
  SetPlayTable(&table);
  StartPlay();
  bool tookBack = false;
  for (int trick = 0; Game.GameState == PhasePlay && trick < 20; ++trick) {
    if (!tookBack && takeBackAt > 0 && Game.CardsPlayed >= takeBackAt) {
      // The learner takes back the last card and plays it again; the
      // program then plays on from the cache.
      tookBack = true;
      TakeBackCard();
      table.Rebuild();
      if (Game.TableFull) CleanTable();
      SelectCard();
      table.Rebuild();
      continue;
    }
    if (!Game.TableFull) break;
    ClearPlay();
  }
  SetPlayTable(nullptr);
  std::vector<TCardCode> cards;
  for (int i = 0; i < Game.CardsPlayed; ++i) cards.push_back(Game.PlayHistory[i].Card);
  return cards;
}

class SelfPlay : public ::testing::Test {
 protected:
  void SetUp() override { Fresh(); }
  void TearDown() override {
    SetPlayTable(nullptr);
    PlayGlob.Clock = nullptr;
    board::ResetProgramState();
  }
  void Fresh() {
    board::ResetProgramState();
    PlayGlob.Clock = &stopped;
  }
  TManualClock stopped;
};

TEST_F(SelfPlay, EveryCardIsLegalOverSeededBoards) {
  TRandom random;
  random.Seed = 31337;
  int boards = 0, searched = 0;
  for (int n = 0; n < 2000; ++n) {
    TBoard b;
    b.Deal = RandomDeal(random);
    b.Contract = MakeBid(1 + int(random.RandomInt(7)), TStrain(n % 5));
    b.Declarer = TSeat((n / 5) % 4);
    b.Doubled = int(random.RandomInt(3));
    b.Think = 1 + int(random.RandomInt(10));
    b.System = std::uint8_t(random.RandomInt(7));
    if (random.RandomInt(3) == 0) b.Lead = std::string(1, "CDHS"[random.RandomInt(4)]);
    const int takeBackAt = random.RandomInt(2) ? 1 + int(random.RandomInt(51)) : 0;
    Fresh();
    TWatchingTable table;
    std::vector<TCardCode> cards;
    try {
      cards = PlayBoard(b, table, takeBackAt);
    } catch (const TEngineFault& fault) {
      FAIL() << fault.what() << "\n" << Describe(b);
    }
    ASSERT_EQ(table.Fault, "") << Describe(b);
    ASSERT_EQ(cards.size(), 52u) << Describe(b);
    ASSERT_EQ(table.Ends, 1) << Describe(b);
    ASSERT_TRUE(PlayStateIsOk()) << Describe(b);
    table.Rebuild();
    ASSERT_EQ(table.Referee.DeclarerTricks, Game.DeclarerTricks) << Describe(b);
    ++boards;
    searched += PlayTag.RealSearches;
  }
  EXPECT_EQ(boards, 2000);
  EXPECT_GT(searched, 2000 * 5);  // the look-ahead did run
}

// The same board gives the same play: after other boards, late in a long
// session, after a take-back, and on a clock that moves (well inside the
// time limit).
TEST_F(SelfPlay, TheSameBoardGivesTheSamePlay) {
  TRandom random;
  random.Seed = 4711;
  struct TMovingClock : TClock {
    mutable double now = 0;
    double Now() const override { return now += 0.001; }
  } moving;
  for (int n = 0; n < 20; ++n) {
    TBoard b;
    b.Deal = RandomDeal(random);
    b.Contract = MakeBid(3, TStrain(n % 5));
    b.Declarer = TSeat(n % 4);
    TWatchingTable table;
    Fresh();
    const std::vector<TCardCode> first = PlayBoard(b, table);
    ASSERT_EQ(first.size(), 52u);

    // In one engine state with another board before it, as at the table.
    TBoard other = b;
    other.Deal = RandomDeal(random);
    PlayBoard(other, table);
    EXPECT_EQ(PlayBoard(b, table), first) << Describe(b) << " after another board";

    // Late in a long evening: far more tricks simulated on earlier boards
    // than one board's budget.
    Game.TotplayTotal = 50'000'000;
    EXPECT_EQ(PlayBoard(b, table), first) << Describe(b) << " after a long session";

    Fresh();
    EXPECT_EQ(PlayBoard(b, table, 1 + n * 2), first) << Describe(b) << " with a take-back";

    Fresh();
    PlayGlob.Clock = &moving;
    EXPECT_EQ(PlayBoard(b, table), first) << Describe(b) << " on a moving clock";
  }
}

}  // namespace
}  // namespace quintrel::play::test
