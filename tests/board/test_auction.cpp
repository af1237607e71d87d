// The auction at the table without a window: whole auctions bid through
// to their end, the grid, the declarer and the doubling, the bid box's
// double panels, the stop light, refused calls, Help and Make Bid, taking
// calls back, and the pauses of the computer seats.
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardTestSupport.h"
#include "board/BoardTexts.h"
#include "model/Common.h"

namespace quintrel::board::testing {
namespace {

using AuctionTest = BoardTest;

constexpr char Dash = EmDash;
const std::string Dashes = {' ', Dash, Dash};

struct AuctionCase {
  const char* Name;
  TSeat Dealer;
  const char* Bids;
  TBidCode LastCall;
  int Doubled;
  TSeat Declarer;
  int Calls;  // made, closing passes included
};

class WholeAuctions : public BoardTest, public ::testing::WithParamInterface<AuctionCase> {};

TEST_P(WholeAuctions, EndWithTheContractDeclarerAndDoubling) {
  const AuctionCase& c = GetParam();
  StartBoard(SomeDeal, c.Dealer, c.Bids, "", East);
  BidToTheEnd();
  EXPECT_EQ(Game.GameState, c.LastCall == CallPass ? PhaseHandOver : PhaseAuctionOver);
  EXPECT_EQ(int(Game.LastCall), int(c.LastCall));
  EXPECT_EQ(Game.Doubled, c.Doubled);
  EXPECT_EQ(int(Game.Declarer), int(c.Declarer));
  EXPECT_EQ(Game.BidCount, c.Calls);
  EXPECT_EQ(Game.AuctionSoFar.size(), std::size_t(c.Calls));
  // The closing passes were appended to the expected auction.
  EXPECT_EQ(Board.BidList.size(), std::size_t(c.Calls));
  EXPECT_EQ(Table.Steps.back(), c.LastCall == CallPass ? "HandEnded" : "AuctionEnded");
}

INSTANTIATE_TEST_SUITE_P(
    Auctions, WholeAuctions,
    ::testing::Values(
        AuctionCase{"OneClubAndThreePasses", North, "1C,P,P,P", quintrel::MakeBid(1, Clubs), 0, North, 4},
        AuctionCase{"OpenerRebidsHearts", North, "1H,P,1S,P,2H,P,4H", quintrel::MakeBid(4, Hearts), 0,
                    North, 10},
        AuctionCase{"ResponderNamedHeartsFirst", North, "1C,P,1H,P,2H,P,4H", quintrel::MakeBid(4, Hearts),
                    0, South, 10},
        AuctionCase{"FourPasses", West, "P,P,P,P", CallPass, 0, East, 4},
        AuctionCase{"ShortListIsFilledWithPasses", East, "1NT", quintrel::MakeBid(1, NoTrump), 0, East, 4},
        AuctionCase{"DoubledAndRedoubled", South, "1S,X,XX", quintrel::MakeBid(1, Spades), 2, South, 6},
        AuctionCase{"DefendersOvercallTheSameStrain", West, "1D,1S,2D,2S", quintrel::MakeBid(2, Spades), 0,
                    North, 7}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AuctionTest, GridRowsAndDashesFollowTheDealer) {
  struct {
    TSeat Dealer;
    int DashCells;
  } cases[] = {{West, 0}, {North, 1}, {East, 2}, {South, 3}};
  for (const auto& c : cases) {
    SetUp();
    StartBoard(SomeDeal, c.Dealer, "P,P,P,P");
    BidToTheEnd();
    for (int column = 0; column < 4; ++column)
      EXPECT_EQ(Board.Grid.Cells[0][column] == Dashes, column < c.DashCells)
          << "dealer " << int(c.Dealer) << " column " << column;
    EXPECT_EQ(Cell(0, c.Dealer), "Pass");
  }
  // The thirteenth call of an auction with dealer North: row 3, column 1.
  SetUp();
  StartBoard(SomeDeal, North, "1C,1D,1H,1S,1N,2C,2D,2H,2S,2N,3C,3D,3H");
  BidToTheEnd();
  EXPECT_EQ(Board.Grid.Cells[3][1], "3~H");
  EXPECT_EQ(Cell(4, West), "Pass");  // the third closing pass
  EXPECT_EQ(Board.Grid.RowCount, 5);
}

TEST_F(AuctionTest, TheGridWrittenAgainInOtherWordsIsTheGridBidInThem) {
  // The calls made are written again in the new words; everything else of
  // the grid stays as the auction left it: the dashes, the rows, the row a
  // light kept in view.
  const TCallWords german{"Pass", "Kontra", "Rekontra", "&Pass"};
  for (TSeat dealer : {West, North, South}) {
    SCOPED_TRACE(int(dealer));
    auto bid = [&](const TCallWords& words, bool toTheEnd) {
      SetUp();
      Board.Words = words;
      StartBoard(SomeDeal, dealer, "1H,X,XX,P,P,2C,P,P,P", "Y,0,G,0,0,R");
      if (toTheEnd) BidToTheEnd();
    };
    for (bool toTheEnd : {false, true}) {
      bid(german, toTheEnd);
      const TAuctionGrid inGerman = Board.Grid;
      bid(TCallWords{}, toTheEnd);
      Board.Words = german;
      RewordBidGrid();
      EXPECT_EQ(Board.Grid.Cells, inGerman.Cells) << toTheEnd;
      EXPECT_EQ(Board.Grid.RowCount, inGerman.RowCount) << toTheEnd;
      EXPECT_EQ(Board.Grid.CurrentRow, inGerman.CurrentRow) << toTheEnd;
    }
  }
}

TEST_F(AuctionTest, DoublePanelsOnlyForTheOpponentsAndRedoubleOnlyForTheDoubled) {
  StartBoard(SomeDeal, North, "1H,X,XX,P,P,2C,P,P,P");
  struct Step {
    int BidCount;
    bool Double, Redouble;
  } steps[] = {
      {0, false, false},  // nothing to double
      {1, true, false},   // East over North's 1H
      {2, false, true},   // South may redouble partner's doubled heart
      {3, false, false},  // after the redouble neither
      {6, true, false},   // South may double East's 2C
  };
  // Step through by taking back to each point of the auction.
  BidToTheEnd();
  ASSERT_EQ(Game.BidCount, 9);
  for (const Step& step : steps) {
    while (Game.BidCount > step.BidCount) ButTakeBackBidClick();
    EXPECT_EQ(Board.Pad.DoubleEnabled, step.Double) << step.BidCount;
    EXPECT_EQ(Board.Pad.RedoubleEnabled, step.Redouble) << step.BidCount;
    StartBoard(SomeDeal, North, "1H,X,XX,P,P,2C,P,P,P");
    BidToTheEnd();
  }
}

TEST_F(AuctionTest, OnlyBidsAboveTheLastShow) {
  StartBoard(SomeDeal, South, "1S,P,2H");  // South opens, the learner
  for (int strain = 0; strain < 5; ++strain) EXPECT_TRUE(Board.Pad.Shown[strain][1]);
  BidButClick("S1");  // then West passes, North bids 2H and East passes
  ASSERT_EQ(Game.BidCount, 4);
  ASSERT_EQ(int(Game.PlayerToPlay), South);
  for (int strain = 0; strain < 5; ++strain)
    for (int level = 1; level <= 7; ++level)
      EXPECT_EQ(Board.Pad.Shown[strain][level], level > 2 || (level == 2 && strain > Hearts))
          << strain << level;
}

TEST_F(AuctionTest, TheLightShowsTheLastCallThatCarriedOne) {
  StartBoard(SomeDeal, South, "1C,P,1H,P,1S", "Y,0,g,0,0");
  EXPECT_EQ(Game.StopLightChar, '0');  // each auction starts unlit
  BidButClick("C1");  // South 1C (yellow), West pass, North 1H (green), East pass
  EXPECT_EQ(Game.StopLightChar, 'G');
  BidToTheEnd();
  EXPECT_EQ(Game.StopLightChar, 'G');  // "0" lights nothing
  StartBoard(SomeDeal, South, "1C,P,1H,P,1S", "Y");
  EXPECT_EQ(Game.StopLightChar, '0');
}

TEST_F(AuctionTest, OnlyThePrescribedCallIsTaken) {
  StartBoard(SomeDeal, South, "1NT,P,2C,P,2H");
  for (const char* wrong : {"Pa", "XB", "C1", "H1", "N2"}) {
    BidButClick(wrong);
    EXPECT_EQ(Game.BidCount, 0) << wrong;
  }
  EXPECT_EQ(Services.Beeps, std::vector<TBeep>(5, TBeep::Info));
  BidButClick("N1");
  EXPECT_EQ(Game.BidCount, 4);
  EXPECT_EQ(Cell(0, South), "1~N");
  EXPECT_EQ(Cell(1, West), "Pass");
}

TEST_F(AuctionTest, HelpHighlightsThePrescribedCallUntilTheNextCall) {
  StartBoard(SomeDeal, South, "1D,P,1S");
  ButHelpBidClick();
  EXPECT_EQ(int(Board.Pad.Suggested), int(quintrel::MakeBid(1, Diamonds)));
  BidButClick("D1");
  EXPECT_EQ(int(Board.Pad.Suggested), int(NoCall));
  // An item that names no call gives a beep and no highlight.
  StartBoard(SomeDeal, South, "1Z");
  ButHelpBidClick();
  EXPECT_EQ(int(Board.Pad.Suggested), int(NoCall));
  EXPECT_EQ(Services.Beeps.back(), TBeep::Info);
}

TEST_F(AuctionTest, MakeBidPausesEvenInDeveloperModeThenMakesTheCall) {
  StartBoard(SomeDeal, South, "1D,P,1S");
  Clock.Set(10);
  ButMakeBidClick();
  ASSERT_EQ(Table.Waits.size(), 1u);
  EXPECT_DOUBLE_EQ(Table.Waits[0].Start, 10);
  EXPECT_DOUBLE_EQ(Table.Waits[0].Seconds, MakeBidSeconds);
  EXPECT_EQ(Game.BidCount, 0);
  EXPECT_EQ(int(Board.Pad.Suggested), int(quintrel::MakeBid(1, Diamonds)));
  EndPause();
  EXPECT_EQ(Game.BidCount, 4);  // and the computer seats' calls after it
  EXPECT_TRUE(Services.Beeps.empty());
}

TEST_F(AuctionTest, ComputerCallsWaitTheirPauseOneAfterAnother) {
  Game.DevMode = false;
  Clock.Set(100);
  StartBoard(SomeDeal, West, "P,1H,P,2H");
  // West's call waits 1.5 seconds from its start.
  ASSERT_EQ(Table.Waits.size(), 1u);
  EXPECT_DOUBLE_EQ(Table.Waits[0].Start, 100);
  EXPECT_DOUBLE_EQ(Table.Waits[0].Seconds, 1.5);
  EXPECT_EQ(Game.BidCount, 0);
  EndPause();  // West passes; North's call waits from then
  EXPECT_EQ(Game.BidCount, 1);
  ASSERT_EQ(Table.Waits.size(), 2u);
  EXPECT_DOUBLE_EQ(Table.Waits[1].Start, 101.5);
  EndPause();
  EndPause();  // North, then East: the learner's turn
  EXPECT_EQ(Game.BidCount, 3);
  EXPECT_EQ(Table.Waits.size(), 3u);
  EXPECT_FALSE(Pausing());
  BidButClick("H2");
  EXPECT_EQ(Game.BidCount, 4);
  EXPECT_TRUE(Pausing());
}

TEST_F(AuctionTest, WhileAComputerCallWaitsTheLearnersCallsWaitWithIt) {
  Game.DevMode = false;
  StartBoard(SomeDeal, East, "1H,1S");  // East opens; the learner's 1S comes next
  ASSERT_TRUE(Pausing());
  // The learner's call may not make East's call for it, even where it is
  // East's; Help and Make Bid are refused at once.
  BidButClick("H1");
  BidKeyDown('1');
  BidKeyDown('H');
  ButHelpBidClick();
  ButMakeBidClick();
  EXPECT_EQ(Game.BidCount, 0);
  EXPECT_EQ(Services.Beeps, std::vector<TBeep>(2, TBeep::Info));
  EXPECT_EQ(int(Board.Pad.Suggested), int(NoCall));
  // East opens; at the learner's turn both kept calls are not his (1S).
  EndPause();
  EXPECT_EQ(Game.BidCount, 1);
  EXPECT_EQ(Services.Beeps, std::vector<TBeep>(4, TBeep::Info));
  EXPECT_EQ(int(Game.PlayerToPlay), South);
}

// South opens 1C; West, North, East call after their pauses; then South's
// next call is the case's (1S, or a pass that ends the auction soon).
struct KeptCase {
  const char* Name;
  TSeat Dealer;
  const char* Bids;
  const char* During;  // made in the pause after South's call ("[S1]" a click, "<" Backspace)
  int Pauses;          // computer calls then made, one pause each
  const char* After;   // made then
  int Calls;           // calls made in the end
  int Refusals;        // information beeps
};

void PrintTo(const KeptCase& c, std::ostream* out) { *out << c.Name; }

class KeptCalls : public BoardTest, public ::testing::WithParamInterface<KeptCase> {
 protected:
  void Make(const std::string& inputs) {
    std::size_t at = 0;
    while (at < inputs.size()) {
      const std::size_t end = std::min(inputs.find(' ', at), inputs.size());
      const std::string input = inputs.substr(at, end - at);
      at = end + 1;
      if (input == "<")
        BidKeyDown(KeyBackspace);
      else if (input == "rebid")
        EOBRebidClick();
      else if (input.front() == '[')
        BidButClick(input.substr(1, 2));
      else
        BidKeyDown(input.front());
    }
  }
};

constexpr const char* SouthThenOneSpade = "1C,P,1H,P,1S,P,2S,P,P,P";
constexpr const char* SouthThenPass = "1C,P,1H,P,P,P";

TEST_P(KeptCalls, AreHandledOnceTheComputerSeatsHaveCalled) {
  const KeptCase& c = GetParam();
  Game.DevMode = false;
  Clock.Set(100);
  StartBoard(SomeDeal, c.Dealer, c.Bids);
  while (Pausing()) EndPause();
  ExpectedCall();
  BidButClick(PanelNameOfCall(Game.CurCall));  // South's call
  const int calls = Game.BidCount;
  Make(c.During);
  EXPECT_EQ(Game.BidCount, c.Pauses ? calls : c.Calls);  // nothing made meanwhile
  for (int n = 1; n <= c.Pauses; ++n) {
    ASSERT_TRUE(Pausing());
    // Each computer call waits its own 1.5 seconds; the kept calls wait
    // through all of them.
    EXPECT_DOUBLE_EQ(Table.Waits.back().Seconds, 1.5);
    EXPECT_DOUBLE_EQ(Table.Waits.back().Start, Clock.Now());
    EndPause();
    if (n < c.Pauses) {
      EXPECT_EQ(Game.BidCount, calls + n);
      EXPECT_TRUE(Services.Beeps.empty());
    }
  }
  Make(c.After);
  EXPECT_EQ(Game.BidCount, c.Calls);
  EXPECT_EQ(std::count(Services.Beeps.begin(), Services.Beeps.end(), TBeep::Info), c.Refusals);
  EXPECT_TRUE(Board.KeptInput.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Auction, KeptCalls,
    ::testing::Values(
        KeptCase{"PassMadeInWestsPause", South, SouthThenPass, "P", 3, "", 5, 0},
        KeptCase{"BidTyped", South, SouthThenOneSpade, "1 S", 3, "", 5, 0},
        KeptCase{"BidClicked", South, SouthThenOneSpade, "[S1]", 3, "", 5, 0},
        KeptCase{"LevelKeptStrainTypedAtSouthsTurn", South, SouthThenOneSpade, "1", 3, "S", 5, 0},
        KeptCase{"WrongCall", South, SouthThenOneSpade, "P", 3, "", 4, 1},
        KeptCase{"WrongCallThenTheRightOne", South, SouthThenOneSpade, "[Pa] 1 S", 3, "", 5, 1},
        KeptCase{"CallBeyondTheAcceptedOne", South, SouthThenOneSpade, "1 S P", 3, "", 5, 1},
        KeptCase{"AuctionEndsFirst", East, "1H,P,P,P", "P", 2, "", 4, 1},
        KeptCase{"BackspaceTakesBackAndDropsIt", South, SouthThenOneSpade, "P <", 0, "", 0, 0},
        KeptCase{"RebidDropsIt", South, SouthThenOneSpade, "1 S rebid", 0, "", 0, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AuctionTest, AStalePauseDoesNothing) {
  Game.DevMode = false;
  StartBoard(SomeDeal, East, "1H,1S");
  const std::uint32_t first = Table.Waits.back().Token;
  StartBoard(SomeDeal, East, "1D,1S");  // a rebid before East called
  Resume(first);
  EXPECT_EQ(Game.BidCount, 0);
  EndPause();
  EXPECT_EQ(Cell(0, East), "1~D");
  // Make Bid's pause ends with a take-back too.
  ButMakeBidClick();
  ASSERT_TRUE(Pausing());
  const std::uint32_t makeBid = Table.Waits.back().Token;
  BidKeyDown(KeyBackspace);
  Resume(makeBid);
  EXPECT_FALSE(Pausing());
  EXPECT_EQ(Game.BidCount, 0);  // East's call was taken back; no call follows
}

TEST_F(AuctionTest, TakingBackRemovesTheLastCallAndLetsTheLearnerMakeIt) {
  // Dealer North: North and East call, then it is the learner's turn.
  StartBoard(SomeDeal, North, "1H,1S,2H,P,4H", "G,Y,R,0,R");
  ASSERT_EQ(Game.BidCount, 2);
  ASSERT_EQ(Game.StopLightChar, 'Y');
  BidKeyDown(KeyBackspace);
  // East's call is gone; East is to call and no computer call follows.
  EXPECT_EQ(Game.BidCount, 1);
  EXPECT_EQ(int(Game.PlayerToPlay), East);
  EXPECT_EQ(Game.StopLightChar, 'G');
  EXPECT_EQ(Cell(0, East), std::string(14, ' '));
  EXPECT_EQ(Services.Beeps, std::vector<TBeep>{TBeep::Question});
  EXPECT_EQ(Table.Steps.back(), "TakingBackCall");
  // The learner makes East's prescribed call; then it is South's turn.
  BidButClick("S1");
  EXPECT_EQ(Game.BidCount, 2);
  EXPECT_EQ(Cell(0, East), "1~S");
  // Repeated Backspaces walk back to the start; one more beeps.
  BidKeyDown(KeyBackspace);
  BidKeyDown(KeyBackspace);
  EXPECT_EQ(Game.BidCount, 0);
  EXPECT_EQ(Game.StopLightChar, '0');
  BidKeyDown(KeyBackspace);
  EXPECT_EQ(Services.Beeps.back(), TBeep::Info);
}

TEST_F(AuctionTest, TakingBackAfterTheEndOpensTheAuctionAgain) {
  StartBoard(SomeDeal, South, "1C,P,P,P");
  BidToTheEnd();
  ASSERT_EQ(Game.GameState, PhaseAuctionOver);
  ButTakeBackBidClick();
  EXPECT_EQ(Game.GameState, PhaseAuction);
  EXPECT_EQ(Game.BidCount, 3);
  EXPECT_EQ(int(Game.PlayerToPlay), East);
  EXPECT_EQ(int(Game.LastCall), int(quintrel::MakeBid(1, Clubs)));
}

TEST_F(AuctionTest, ANewAuctionStartsFromTheBoardsLeadDirectorAndHands) {
  Board.LeadDirector = "HSDCX";
  Game.Options.PlayerName[0] = 0;
  StartBoard(SomeDeal, South, "1C");
  EXPECT_EQ(Game.LeadCode, "HSDC");
  EXPECT_EQ(Table.Steps[0], "AuctionStarts");
  EXPECT_EQ(Table.Steps[1], "GetNewPlayer");
  EXPECT_EQ(Game.Hands[South].HCP, 14);
  EXPECT_EQ(Board.PointsLines, (std::vector<std::string>{"N:12", "14", "1", "0"}));
  // A deal that cannot be read leaves the table as it was.
  Table.Steps.clear();
  Game.DealText = "N:AKQ";
  StartNewHand();
  EXPECT_TRUE(Table.Steps.empty());
  EXPECT_EQ(Services.Messages, std::vector<std::string>{"BoardDealUnreadable(DealLength(5))"});
  EXPECT_EQ(Game.Hands[South].HCP, 14);
}

// Which calls South may make after the calls before it, judged by the
// laws of the auction: a bid must be above the last bid, a double is of an
// opponent's undoubled bid, a redouble of the own side's doubled bid.
TEST_F(AuctionTest, TheCallsSouthMayMake) {
  const TBidCode c1 = quintrel::MakeBid(1, Clubs), d1 = quintrel::MakeBid(1, Diamonds),
                 h1 = quintrel::MakeBid(1, Hearts), s1 = quintrel::MakeBid(1, Spades),
                 c2 = quintrel::MakeBid(2, Clubs), d2 = quintrel::MakeBid(2, Diamonds),
                 h2 = quintrel::MakeBid(2, Hearts), n7 = quintrel::MakeBid(7, NoTrump);
  constexpr TBidCode P = CallPass, X = CallDouble, XX = CallRedouble;
  struct Case {
    TSeat Dealer;
    const char* Before;  // the calls before South's
    std::vector<TBidCode> Legal, Illegal;
  } cases[] = {
      {South, "", {P, c1, n7}, {X, XX}},                            // nothing to double
      {East, "1H", {P, s1, c2, X}, {h1, d1, XX}},                   // East opened
      {North, "1H,P", {P, h2}, {X, XX, h1}},                        // partner's bid
      {North, "1H,X", {P, XX, s1}, {X, h1}},                        // partner's bid doubled
      {West, "1H,X,XX", {P, c2}, {X, XX}},                          // redoubled: nothing more
      {West, "1H,P,P", {P, X, s1}, {XX, d1}},                       // the opponents' bid
      {West, "1H,X,P", {P, h2}, {X, XX}},                           // doubled by partner
      {West, "1C,1H,X", {P, XX, d2}, {X, h1, c1}},                   // partner's bid doubled
      {North, "1S,2C", {P, X, d2}, {XX, c2, h1}},                   // East's overcall
  };
  for (const Case& c : cases) {
    SetUp();
    StartBoard(SomeDeal, c.Dealer, c.Before);
    ASSERT_EQ(int(Game.PlayerToPlay), South) << c.Before;
    for (TBidCode call : c.Legal) EXPECT_TRUE(CallIsLegal(call)) << c.Before << " then " << int(call);
    for (TBidCode call : c.Illegal)
      EXPECT_FALSE(CallIsLegal(call)) << c.Before << " then " << int(call);
  }
}

TEST(ExpectedAuction, CallsThatCannotBeMadeAreFound) {
  struct {
    const char* Bids;
    const char* Fault;
  } cases[] = {
      {"1C,P,1H,P,2H,P,4H", ""},
      {"1S,X,XX,P,P,2C,X", ""},
      {"", ""},
      {"1C,P,X", "DoubleOfOwnSide(3, \"X\", South)"},
      {"1C,X,X", "DoubleOfDoubled(3, \"X\", South)"},
      {"1C,X,XX,X", "DoubleOfDoubled(4, \"X\", West)"},
      {"1C,X,XX,P,XX", "RedoubleWithoutDouble(5, \"XX\", North)"},
      {"P,X", "DoubleWithoutBid(2, \"X\", East)"},
      {"1C,XX", "RedoubleWithoutDouble(2, \"XX\", East)"},
      {"1C,X,P,XX", "RedoubleOfOpponents(4, \"XX\", West)"},
      {"1H,1D", "BidNotAbove(2, \"1D\", East)"},
      {"1H,P,1H", "BidNotAbove(3, \"1H\", South)"},
      {"1C,Q", "CallNoCall(2, \"Q\", East)"},
      {"1C,P,P,P,1D", ""},  // calls after the end are never made
  };
  for (const auto& c : cases) {
    const TMessage fault = ExpectedAuctionFault(SplitCommaTextUpper(c.Bids), North);
    EXPECT_EQ(fault ? MessageDump(fault) : "", c.Fault) << c.Bids;
  }
}

TEST(BoardTexts, GridTextsOfCalls) {
  TCallWords german{"Pass", "Kontra", "Rekontra", "&Pass"};
  TCallWords italian{"passo", "contro", "surcontro", "&Passo"};
  EXPECT_EQ(QvBidStr6(CallRedouble, german), "Rekont");
  EXPECT_EQ(QvBidStr6(CallRedouble, italian), "surcon");
  EXPECT_EQ(QvBidStr6(quintrel::MakeBid(3, Hearts), german), "3~H");
  EXPECT_EQ(QvBidStr6(NoCall, german), (std::string{Dash, Dash, Dash, ' '}));
  EXPECT_EQ(QvBidStr6(39, german), "????");
  EXPECT_EQ(ContractLineText(CallPass, 0, italian, "A", "Nord"), "Passo A Nord");
  EXPECT_EQ(ContractLineText(quintrel::MakeBid(4, Hearts), 1, german, "von", "Sud"), "4~HX von Sud");
}

TEST(BoardTexts, PointsOfNorthAndSouth) {
  const std::vector<std::string> lines = {"N:12", "14", "1", "0"};
  EXPECT_EQ(NorthPointsText(lines, true, true, "HCP"), "12 HCP");
  EXPECT_EQ(NorthPointsText(lines, true, false, "HCP"), "12 HCP + 1");
  EXPECT_EQ(NorthPointsText(lines, false, false, "HCP"), "");
  EXPECT_EQ(SouthPointsText(lines, true, "HP"), "14 HP");
  EXPECT_EQ(SouthPointsText(lines, false, "HP"), "14 HP + 0");
  // Items missing or too short show as empty, never a read past the end.
  EXPECT_EQ(NorthPointsText({"N:"}, true, false, "HCP"), "");
  EXPECT_EQ(NorthPointsText({}, true, false, "HCP"), "");
  EXPECT_EQ(SouthPointsText({"N:12"}, false, "HCP"), "");
  EXPECT_EQ(SouthPointsText({"N:12", "14"}, false, "HCP"), "14 HCP");
}

}  // namespace
}  // namespace quintrel::board::testing
