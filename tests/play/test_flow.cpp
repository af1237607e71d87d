// The play flow around each card: the start of play, the bookkeeping
// before each card, playing a card at the table, the hint, taking back a
// card, Fast Claim, and reading an auction's outcome.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Position.h"
#include "PlayTestSupport.h"
#include "test_search_support.h"
#include "board/BoardState.h"
#include "board/PlayFlow.h"
#include "board/ProgramState.h"
#include "model/Common.h"
#include "model/GameState.h"
#include "model/HandData.h"
#include "model/HandDisplay.h"
#include "play/PlayGlob.h"
#include "play/PlayTag.h"

namespace quintrel::play::test {
namespace {

using namespace board::flow;

// What the flow asked of the table.
struct TTableLog : TPlayTable {
  int Ends = 0, HintShown = 0;
  void EndOfHand() override {
    ++Ends;
    Game.GameState = PhaseHandOver;
    Game.ClaimFlag = 0;
  }
  void PlayButtonsChanged() override { HintShown += board::Board.Buttons.PlayHint; }
};

class Flow : public ::testing::Test {
 protected:
  void TearDown() override {
    SetPlayTable(nullptr);
    board::ResetProgramState();
  }
  // A board after its auction: contract by declarer in first seat and
  // three passes; the learner plays the seats in humanSeats.
  void Load(const char* deal, TBidCode contract, TSeat declarer, TSeatMask humanSeats = 0,
            int think = 4) {
    board::ResetProgramState();
    board::TTableBoard board;
    board.Deal = deal;
    board.Dealer = declarer;
    ASSERT_TRUE(ReadAuction({contract, CallPass, CallPass, CallPass}, declarer, declarer,
                            board.Auction));
    Game.HumanSeats = humanSeats;
    Game.FaceUpSeats = 30;
    Game.Options.ThinkTime = std::uint8_t(think);
    ASSERT_TRUE(LoadPlayBoard(board));
    SetPlayTable(&log);
  }
  // The program plays every seat to the end of the board from here.
  void PlayToTheEnd() {
    while (Game.GameState == PhasePlay && Game.TableFull) ClearPlay();
  }
  TTableLog log;
};

TEST_F(Flow, StartPlayBindsTheViewsAndTheEffortLimits) {
  // 4H by South; East and South are void in clubs, West leads.
  Load(Voids, MakeBid(4, Hearts), South, SeatBit(South) | SeatBit(West), 7);
  StartPlay();
  EXPECT_EQ(Game.GameState, PhasePlay);
  EXPECT_EQ(Game.CardsPlayed, 0);  // West is the learner's: nothing played
  EXPECT_EQ(Game.PlayerToPlay, West);
  EXPECT_EQ(Game.Dummy, North);
  EXPECT_EQ(PlayGlob.ThinkLevel, 7);
  EXPECT_EQ(Game.ThinkSeconds, 7.0);
  EXPECT_EQ(PlayGlob.TestChoice, 3);
  EXPECT_EQ(Game.RealCardsPlayed, 0);
  EXPECT_EQ(Game.ClaimMode, 0);
  EXPECT_EQ(PlayGlob.PositionCards, std::string(52, '1'));
  // The ruff flags of the clubs as at the start of play.
  const TSuitView& eastClubs = Game.Hands[East].SuitViews[Clubs];
  EXPECT_TRUE(eastClubs.ICanRuff);
  EXPECT_TRUE(eastClubs.PartnerCanRuff == 0 && eastClubs.LHOCanRuff == 1);
  EXPECT_EQ(eastClubs.MyTrumps, &Game.Hands[East].Suits[Hearts].Holding);
  EXPECT_EQ(Game.Hands[East].Suits[Hearts].StartCount, 2);

  // With the opening leader the program's, it plays up to the learner,
  // who as declarer plays dummy's cards too.
  Load(Voids, MakeBid(4, Hearts), South, SeatBit(South));
  StartPlay();
  EXPECT_EQ(Game.CardsPlayed, 1);
  EXPECT_EQ(Game.PlayerToPlay, North);
  EXPECT_TRUE(Game.Hands[North].HumanControlled);

  // A passed-out board ends at once.
  Load(Plain, CallPass, South);
  StartPlay();
  EXPECT_EQ(log.Ends, 1);
  EXPECT_EQ(Game.CardsPlayed, 0);
  EXPECT_NE(Game.GameState, PhasePlay);
}

// At a trick's start TestChoice is 2 after much simulated play and 3
// otherwise; above thinking time 4 the count starts afresh each trick.
TEST_F(Flow, BeforeEachPlaySetsTheSearchForTheTrick) {
  struct {
    int think, totplay;
    bool lead;
    int totplayAfter, testChoice;
  } rows[] = {
      {4, 20001, true, 20001, 2}, {4, 20000, true, 20000, 3}, {5, 90000, true, 0, 3},
      {10, 1, true, 0, 3},        {4, 20001, false, 20001, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.think * 100000 + r.totplay);
    Load(Plain, MakeBid(3, NoTrump), South, SeatBit(South) | SeatBit(West) | SeatBit(North) |
                                                SeatBit(East));
    StartPlay();
    if (!r.lead) {
      Game.ChosenCard = Card("2C");
      SelectCard();
    }
    PlayGlob.ThinkLevel = std::uint8_t(r.think);
    PlayGlob.TestChoice = 0;
    Game.Totplay = r.totplay;
    BeforeEachPlay();
    EXPECT_EQ(Game.Totplay, r.totplayAfter);
    EXPECT_EQ(PlayGlob.TestChoice, r.testChoice);
  }
}

// A whole board by the program: every card at the table keeps the play
// record's leader entries, RealCardsPlayed and the full table right.
TEST_F(Flow, MakePlayKeepsThePlayRecordAndTheTable) {
  Load(Plain, MakeBid(4, Spades), North);
  struct TEachCard : TTableLog {
    int cards = 0;
    void ComputerCardChosen() override { ++cards; }
  } table;
  SetPlayTable(&table);
  StartPlay();
  while (Game.GameState == PhasePlay) {
    ASSERT_TRUE(Game.TableFull);
    ASSERT_EQ(Game.RealCardsPlayed, Game.CardsPlayed);
    ASSERT_EQ(Game.CardsPlayed % 4, 0);
    // The four cards of the trick lie on the table.
    int onTable = 0;
    for (const THands& hand : Game.Hands) onTable += hand.TableCard != 0;
    EXPECT_EQ(onTable, 4);
    ClearPlay();
  }
  EXPECT_EQ(table.cards, 52);
  EXPECT_EQ(table.Ends, 1);
  TReferee referee;
  referee.Declarer = North;
  referee.Trump = Spades;
  referee.Leader = East;
  for (TSeat seat = 0; seat < 4; ++seat)
    for (TSuit suit = 0; suit < 4; ++suit) referee.Hold[seat][suit] = Game.Hands[seat].Suits[suit].Dealt;
  for (int i = 0; i < 52; ++i) {
    ASSERT_EQ(Game.PlayHistory[i].Seat, referee.ToPlay()) << i;
    const int winner = referee.Play(Game.PlayHistory[i].Card);
    if (winner >= 0) {
      EXPECT_EQ(Game.PlayHistory[i + 1].Seat, winner) << i;
    }
  }
  EXPECT_EQ(Game.DeclarerTricks, referee.DeclarerTricks);
}

// Taking back the last card, whoever played it.
TEST_F(Flow, TakeBackRemovesExactlyTheLastCard) {
  struct {
    const char* what;
    int cards;  // played before the take-back
    bool tableFull;
    int onTable;
  } rows[] = {
      {"the opening lead", 1, false, 0},
      {"inside a trick", 6, false, 1},
      {"the card that completed a trick", 8, false, 3},
      {"the lead of the next trick", 9, true, 4},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    Load(Plain, MakeBid(3, NoTrump), South, 30);  // the learner plays every seat
    StartPlay();
    std::vector<TPlayEntry> record;
    while (Game.CardsPlayed < r.cards) {
      if (Game.TableFull) CleanTable();
      Game.ChosenCard = LegalCards().back();
      SelectCard();
    }
    record.assign(Game.PlayHistory, Game.PlayHistory + 53);
    const TCardCode last = Game.PlayHistory[r.cards - 1].Card;
    const TSeat lastSeat = Game.PlayHistory[r.cards - 1].Seat;
    const int declarerTricks = Game.DeclarerTricks;
    const TPlaySnapshot before = TPlaySnapshot::Take();

    TakeBackCard();
    EXPECT_EQ(Game.CardsPlayed, r.cards - 1);
    EXPECT_EQ(Game.RealCardsPlayed, r.cards - 1);
    EXPECT_EQ(Game.PlayerToPlay, lastSeat);
    EXPECT_EQ(Game.ChosenCard, last);
    EXPECT_EQ(Game.TableFull, r.tableFull);
    int onTable = 0;
    for (const THands& hand : Game.Hands) onTable += hand.TableCard != 0;
    EXPECT_EQ(onTable, r.onTable);
    EXPECT_TRUE(Game.Hands[lastSeat].Suits[CardSuit(last)].Holding & CardBit(last));
    EXPECT_TRUE(PlayStateIsOk());

    // Played again, the card leaves everything as it was.
    if (Game.TableFull) CleanTable();
    SelectCard();
    EXPECT_TRUE(TPlaySnapshot::Take() == before);
    EXPECT_EQ(Game.DeclarerTricks, declarerTricks);
    for (int i = 0; i < 53; ++i) {
      EXPECT_EQ(Game.PlayHistory[i].Card, record[i].Card) << i;
      EXPECT_EQ(Game.PlayHistory[i].Seat, record[i].Seat) << i;
    }
  }
  // Before the first card nothing is taken back.
  Load(Plain, MakeBid(3, NoTrump), South, 30);
  StartPlay();
  TakeBackCard();
  EXPECT_EQ(Game.CardsPlayed, 0);
}

// The hint always searches afresh: it is the card ChooseCard gives on an
// empty cache, and a hint while a trick waits on the table is the card of
// the trick's winner, who leads next.
TEST_F(Flow, TheHintIsTheEngineCardOnAnEmptyCache) {
  Load(Plain, MakeBid(4, Hearts), West, 30);
  StartPlay();
  int hints = 0;
  while (Game.CardsPlayed < 52) {
    if (Game.TableFull) {
      GiveHint();
      ++hints;
      EXPECT_TRUE(Game.Hands[Game.TrickLeader].Suits[CardSuit(Game.ChosenCard)].Holding &
                  CardBit(Game.ChosenCard));
      CleanTable();
    }
    Game.Totplay = 777;
    GiveHint();
    ++hints;
    const TCardCode hint = Game.ChosenCard;
    EXPECT_LE(PlayGlob.SearchCache.Count(), 1u);
    EXPECT_EQ(log.HintShown, hints);
    ClearSearchCache();
    EXPECT_EQ(ChooseCard(), hint) << Game.CardsPlayed;
    Game.ChosenCard = hint;
    SelectCard();
  }
  GiveHint();  // nothing left to hint
  EXPECT_EQ(log.HintShown, hints);
}

// Fast Claim: the program plays the rest at once for all four seats,
// without laying the cards on the table, and the hand ends.
TEST_F(Flow, FastClaimPlaysTheRestAtOnce) {
  for (const int played : {0, 5, 8}) {
    SCOPED_TRACE(played);
    Load(Plain, MakeBid(3, NoTrump), South, 30);
    StartPlay();
    while (Game.CardsPlayed < played) {
      if (Game.TableFull) CleanTable();
      Game.ChosenCard = LegalCards()[0];
      SelectCard();
    }
    const std::vector<TPlayEntry> before(Game.PlayHistory, Game.PlayHistory + played);
    FastClaim();
    EXPECT_EQ(log.Ends, 1);
    EXPECT_EQ(Game.CardsPlayed, 52);
    EXPECT_EQ(Game.RealCardsPlayed, 52);
    EXPECT_EQ(Game.ClaimMode, 2);
    EXPECT_TRUE(Game.ShowAllHands);
    EXPECT_TRUE(PlayStateIsOk());
    for (const THands& hand : Game.Hands) {
      EXPECT_FALSE(hand.HumanControlled);
      EXPECT_EQ(hand.TableCard, 0);
    }
    for (int i = 0; i < played; ++i) EXPECT_EQ(Game.PlayHistory[i].Card, before[i].Card) << i;
    log.Ends = 0;
  }
}

// F12: the card for the seat to play is decided afresh with every
// play-out shown, and is not played; the rest of the board keeps
// searching afresh.
TEST_F(Flow, TestPlayDecidesAfreshAndPlaysNothing) {
  struct TCount : TTestPlayObserver {
    int shown = 0;
    bool ShowPlayOut() override { return ++shown, true; }
  } observer;
  TScriptedCandidates::Install();
  Load(Plain, MakeBid(3, NoTrump), South, 30);
  StartPlay();
  Game.ChosenCard = Card("2C");
  SelectCard();
  ChooseCard();  // searched and cached
  ASSERT_EQ(PlayTag.RealSearches, 1);
  PlayTag.TestPlay = &observer;
  TestPlayCard();
  EXPECT_EQ(observer.shown, 2);
  EXPECT_EQ(PlayTag.RealSearches, 2);
  EXPECT_EQ(Game.CardsPlayed, 1);
  EXPECT_EQ(Game.GameState, PhaseTestPlay);
  EXPECT_EQ(PlayTag.DebugNode, 0);
  EXPECT_EQ(ChooseCard(), Game.ChosenCard);  // no window now, but a fresh search
  EXPECT_EQ(observer.shown, 2);
  EXPECT_EQ(PlayTag.RealSearches, 3);
  PlayTag.TestPlay = nullptr;
  TScriptedCandidates::Remove();
}

TEST_F(Flow, AnAuctionGivesContractDeclarerAndCalls) {
  const TBidCode P = CallPass, X = CallDouble, XX = CallRedouble;
  const TBidCode C1 = MakeBid(1, Clubs), H1 = MakeBid(1, Hearts), S1 = MakeBid(1, Spades),
                 H2 = MakeBid(2, Hearts), H4 = MakeBid(4, Hearts), S2 = MakeBid(2, Spades);
  struct {
    const char* what;
    std::vector<TBidCode> calls;
    TBidCode last;
    int doubled;
    TSeat declarer;
    int bidCount;
  } rows[] = {
      {"one club and three passes", {C1, P, P, P}, C1, 0, North, 4},
      {"the opener named hearts first", {H1, P, S1, P, H2, P, H4, P, P, P}, H4, 0, North, 10},
      {"responder named hearts first", {C1, P, H1, P, H2, P, H4, P, P, P}, H4, 0, South, 10},
      {"passed out", {P, P, P, P}, P, 0, West, 4},
      {"doubled and redoubled", {S1, X, XX, P, P, P}, S1, 2, North, 6},
      {"a new bid after a double", {S1, X, S2, P, P, P}, S2, 0, North, 6},
      {"the list runs out", {P, S1}, S1, 0, East, 5},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.what);
    board::TAuctionOutcome out;
    ASSERT_TRUE(ReadAuction(r.calls, North, West, out));
    EXPECT_EQ(out.LastCall, r.last);
    EXPECT_EQ(out.Doubled, r.doubled);
    EXPECT_EQ(out.Declarer, r.declarer);
    EXPECT_EQ(out.BidCount, r.bidCount);
  }
  board::TAuctionOutcome out;
  std::string error;
  EXPECT_FALSE(ReadAuction({C1, NoCall}, North, North, out, &error));
  EXPECT_EQ(error, "call 2 is no call");

  // The expected auction as the sequence files write it.
  EXPECT_EQ(ReadCallList("1S,P, 4s  P,\"P\",P"),
            (std::vector<TBidCode>{S1, P, MakeBid(4, Spades), P, P, P}));
  // Two commas hold an empty item, which reads as a pass; "Q" is no call.
  EXPECT_EQ(ReadCallList("1S,,Q,"), (std::vector<TBidCode>{S1, P, NoCall, P}));

  // What the opening lead reads of the board.
  board::TTableBoard board;
  board.Deal = Plain;
  board.LeadDirector = "HSDCx";
  ASSERT_TRUE(ReadAuction({H1, P, S1, P, H2, P, H4, P, P, P}, East, East, board.Auction));
  ASSERT_TRUE(LoadPlayBoard(board));
  EXPECT_EQ(Game.BidCount, 10);
  EXPECT_EQ(Game.LeadCode, "HSDC");
  EXPECT_EQ(Game.Trump, Hearts);
  EXPECT_EQ(Game.ContractLevel, 4);
  EXPECT_EQ(Game.Declarer, East);
  EXPECT_EQ(Game.GameState, PhaseAuctionOver);
  board.Deal = "N:AKQ2.543.876.JT9";
  std::string dealError;
  EXPECT_FALSE(LoadPlayBoard(board, &dealError));
  EXPECT_FALSE(dealError.empty());
}

}  // namespace
}  // namespace quintrel::play::test
