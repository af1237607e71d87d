#include <gtest/gtest.h>

#include "Position.h"
#include "board/ProgramState.h"
#include "model/HandData.h"
#include "play/PlayGlob.h"
#include "play/PlaySuit.h"
#include "play/SuitAnalysis.h"

namespace quintrel::play::test {
namespace {

class SuitAnalysis : public ::testing::Test {
 protected:
  void TearDown() override {
    board::ResetProgramState();
  }
};

// The spades seen from North, the rest of each deal filler in which North
// and South hold the top cards.
struct TAnalysisRow {
  const char* what;
  const char* deal;
  const char* contract;
  int theirMaxTrumpLen;  // as a rating left it
  int sure, next, last, net;
  int mine, partners, lhos, rhos;  // entries
  int leadFrom, honourLeadFrom;
  bool runs;
};

TEST_F(SuitAnalysis, TricksAndEntriesOfTypicalHoldings) {
  const TAnalysisRow rows[] = {
      {"AKQ opposite two small",
       "N:AKQ.AT62.AT62.AT JT98.J73.J73.J74 32.K95.K95.K9632 7654.Q84.Q84.Q85", "3N", 0,
       3, -1, 0, 2, 3, 0, 0, 0, 0, 0, true},
      {"AQ tenace over LHO's king",
       "N:432.AT62.AT62.AT K76.J73.J73.J742 AQ5.K95.K95.K963 JT98.Q84.Q84.Q85", "3N", 0,
       2, -2, 0, 0, 0, 2, 0, 0, 1, 0, false},
      {"KJT9 under LHO's ace",
       "N:KJT9.AT62.AT62.A A87.J73.J73.J852 432.K95.K95.KT74 Q65.Q84.Q84.Q963", "3N", 0,
       -1, 1, -1, -1, 1, 0, -1, 0, -1, 0, false},
      {"led from my hand, LHO wins the first round",
       "N:K432.AT62.AT62.A A76.J73.J73.J852 QJ5.K95.K95.KT74 T98.Q84.Q84.Q963", "3N", 0,
       -1, 3, 0, 2, 0, 0, 0, 1, 1, 0, false},
      {"a finesse toward the short AQ, RHO without an entry",
       "N:5432.AT62.AT62.A K6.J73.J73.J8642 AQ.K95.K95.KT753 JT987.Q84.Q84.Q9", "3N", 0,
       2, 0, 0, 2, 0, 2, 0, 0, 1, 0, false},
      {"the same with RHO's entry in hearts",
       "N:5432.QT62.AT62.A K6.J73.J73.J8642 AQ.K95.K95.KT753 JT987.A84.Q84.Q9", "3N", 0,
       2, -3, 0, -1, 0, 2, 0, 0, 1, 0, false},
      {"we are void",
       "N:.AT62.AT62.AJ975 KQJ9765.J73.J73. .K95.K95.KT86432 AT8432.Q84.Q84.Q", "3N", 0,
       -7, 0, 0, -7, 0, 0, 6, 1, 0, 0, false},
      {"LHO ruffs, RHO holds the top two",
       "N:432.AT62.AT62.AT .J73.J73.J865432 J98765.K95.K95.K AKQT.Q84.Q84.Q97", "4H", 0,
       -2, 0, 0, -2, 0, 0, 2, 0, -1, 0, false},
      {"LHO ruffs, RHO holds the ace only",
       "N:KQ2.AT62.AT62.AT .J73.J73.J865432 J987.K95.K95.K97 AT6543.Q84.Q84.Q", "4H", 0,
       -1, 0, 0, -1, 0, 0, 1, 0, 0, 0, false},
      {"their singletons below our top, no trumps left to them",
       "N:AKQ2.AT62.AT62.A 4.J73.J73.QT8642 JT98765.K95.K95. 3.Q84.Q84.KJ9753", "4H", 0,
       7, 0, 0, 7, 1, 1, 0, 0, 0, 0, true},
      {"the same while the opponents hold trumps",
       "N:AKQ2.AT62.AT62.A 4.J73.J73.QT8642 JT98765.K95.K95. 3.Q84.Q84.KJ9753", "4H", 3,
       1, 0, 0, 1, 0, 0, 0, 0, 0, 0, false},
  };
  for (const TAnalysisRow& row : rows) {
    SCOPED_TRACE(row.what);
    ASSERT_TRUE(SetUpPosition(row.deal, row.contract, 'S'));
    SetMover(North);
    PlaySuit.TheirMaxTrumpLen = row.theirMaxTrumpLen;
    AnalyseSuit(Spades);
    const TSuitView& v = *PlayGlob.SuitView;
    ASSERT_EQ(&v, &Game.Hands[North].SuitViews[Spades]);
    EXPECT_EQ(v.SureTricks, row.sure);
    EXPECT_EQ(v.NextTricks, row.next);
    EXPECT_EQ(v.LastTricks, row.last);
    EXPECT_EQ(v.NetTricks, row.net);
    EXPECT_EQ(v.MyEntries, row.mine);
    EXPECT_EQ(v.PartnerEntries, row.partners);
    EXPECT_EQ(v.LHOEntries, row.lhos);
    EXPECT_EQ(v.RHOEntries, row.rhos);
    EXPECT_EQ(v.LeadFrom, row.leadFrom);
    EXPECT_EQ(v.HonourLeadFrom, row.honourLeadFrom);
    EXPECT_EQ(bool(v.SuitRuns), row.runs);
  }
}

TEST_F(SuitAnalysis, TheViewDerivesTheSecondCardsOfEachSide) {
  // North KJT9, East A87, South 432, West Q65.
  ASSERT_TRUE(SetUpPosition("N:KJT9.AT62.AT62.A A87.J73.J73.J852 432.K95.K95.KT74 Q65.Q84.Q84.Q963",
                            "3N", 'S'));
  SetSuitView(North, Spades);
  const TSuitView& v = *PlayGlob.SuitView;
  EXPECT_EQ(v.OurCards, Ranks("KJT9432"));
  EXPECT_EQ(v.TheirCards, Ranks("AQ8765"));
  EXPECT_EQ(v.OurMaxLen, 4);
  EXPECT_EQ(v.TheirMaxLen, 3);
  EXPECT_EQ(v.MyLowest, Ranks("9"));
  EXPECT_EQ(v.MySecond, Ranks("J"));
  EXPECT_EQ(v.PartnerSecond, Ranks("3"));
  EXPECT_EQ(v.LHOSecond, Ranks("8"));
  EXPECT_EQ(v.RHOSecond, Ranks("6"));
  EXPECT_EQ(v.OurSecond, Ranks("J"));
  EXPECT_EQ(v.TheirSecond, Ranks("Q"));

  // A singleton on one side: the second round comes from the other hand.
  // North A, East KQ, South 8765432 (dummy), West JT9.
  ASSERT_TRUE(SetUpPosition("N:A.AT62.AT62.AJ85 KQ.J73.J73.Q9632 8765432.K95.K95. JT9.Q84.Q84.KT74",
                            "3N", 'S'));
  SetSuitView(North, Spades);
  EXPECT_EQ(PlayGlob.SuitView->OurSecond, Ranks("7"));    // partner's second card
  EXPECT_EQ(PlayGlob.SuitView->TheirSecond, Ranks("Q"));  // of their cards together
  SetSuitView(South, Spades);
  EXPECT_EQ(PlayGlob.SuitView->OurSecond, Ranks("7"));    // my own second card
}

// A board's first analysis never keeps the board before: at the start of a
// board every untouched suit's cards are the whole suit, as they were then.
TEST_F(SuitAnalysis, ANewBoardIsAnalysedAfresh) {
  ASSERT_TRUE(SetUpPosition("N:AKQ.AT62.AT62.AT JT98.J73.J73.J74 32.K95.K95.K9632 7654.Q84.Q84.Q85",
                            "3N", 'S'));
  SetMover(North);
  AnalyseSuit(Spades);
  ASSERT_EQ(PlayGlob.SuitView->SureTricks, 3);

  ASSERT_TRUE(StartBoard("N:432.AT62.AT62.AT K76.J73.J73.J742 AQ5.K95.K95.K963 JT98.Q84.Q84.Q85",
                         "3N", 'S'));
  SetMover(North);
  AnalyseSuit(Spades);
  EXPECT_EQ(PlayGlob.SuitView->MyLowest, Ranks("2"));
  EXPECT_EQ(PlayGlob.SuitView->SureTricks, 2);
  EXPECT_EQ(PlayGlob.SuitView->LeadFrom, 1);
}

TEST_F(SuitAnalysis, UnchangedCardsKeepTheAnalysisUntilACardIsPlayed) {
  ASSERT_TRUE(SetUpPosition("N:AKQ.AT62.AT62.AT JT98.J73.J73.J74 32.K95.K95.K9632 7654.Q84.Q84.Q85",
                            "3N", 'S'));
  SetMover(North);
  AnalyseSuit(Spades);
  TSuitView& v = *PlayGlob.SuitView;
  v.SureTricks = 99;          // a mark the analysis would overwrite
  Game.PositionInTrick = 3;   // another seat's turn changes nothing
  AnalyseSuit(Spades);
  EXPECT_EQ(v.SureTricks, 99);
  SetMover(West);
  ASSERT_TRUE(PlayCards("4S"));  // West leads a spade: North to play
  AnalyseSuit(Spades);
  EXPECT_EQ(v.SureTricks, 3);
  EXPECT_EQ(v.TheirCards, Ranks("JT98765"));
}

TEST_F(SuitAnalysis, CashingStopsWhereAFollowerCanRuff) {
  // Hearts are trumps; East is void in spades and holds trumps, so does
  // South in clubs.
  ASSERT_TRUE(SetUpPosition("N:432.AT62.AT62.AT .J73.J73.J865432 J98765.K95.K95.K AKQT.Q84.Q84.Q97",
                            "4H", 'S'));
  SetSuitView(North, Spades);
  THolding M = Ranks("AK"), P = Ranks("Q"), L = 0, R = Ranks("32");
  int m = 2, p = 1, l = 0, r = 2;
  EXPECT_EQ(CashTopTricks(Spades, M, m, P, p, L, l, R, r, true), 0);  // LHO ruffs at once

  // The opponents cashing while my copy of the suit is empty and I hold
  // trumps (South, seen in clubs).
  SetSuitView(South, Clubs);
  M = 0, P = Ranks("T"), L = Ranks("Q97"), R = Ranks("J865432");
  m = 0, p = 1, l = 3, r = 7;
  EXPECT_EQ(CashTopTricks(Clubs, L, l, R, r, M, m, P, p, false), 0);

  // In no trump the same cards cash: partner's queen with my king under it,
  // then my ace.
  ASSERT_TRUE(SetUpPosition("N:432.AT62.AT62.AT .J73.J73.J865432 J98765.K95.K95.K AKQT.Q84.Q84.Q97",
                            "3N", 'S'));
  SetSuitView(North, Spades);
  M = Ranks("AK"), P = Ranks("Q"), L = 0, R = Ranks("32");
  m = 2, p = 1, l = 0, r = 2;
  EXPECT_EQ(CashTopTricks(Spades, M, m, P, p, L, l, R, r, true), 2);
  EXPECT_EQ(M | P | R, 0u);
}

// A length that disagrees with its holding can never make a simulation run
// without end.
TEST_F(SuitAnalysis, SimulationsStopAfterThirteenRounds) {
  ASSERT_TRUE(SetUpPosition("N:AKQ.AT62.AT62.AT JT98.J73.J73.J74 32.K95.K95.K9632 7654.Q84.Q84.Q85",
                            "3N", 'S'));
  SetSuitView(North, Spades);
  THolding a = Ranks("AK"), b = 0, c = 0, d = 0;
  int aLen = 0, bLen = 0, cLen = 0, dLen = 0;  // the lengths say "empty"
  EXPECT_EQ(CashTopTricks(Spades, a, aLen, b, bLen, c, cLen, d, dLen, true), 13);
  TSimHoldings sim;
  sim.M = Ranks("AK");
  EXPECT_EQ(CountSuitTricks(Spades, 0, sim), 13);
}

TEST_F(SuitAnalysis, CardWalksStopAtTheEndsOfTheSuit) {
  THolding mine = Ranks("KQ95"), lhos = Ranks("J7");
  TSuitView v;
  v.MyHolding = &mine;
  v.LHOHolding = &lhos;
  PlayGlob.SuitView = &v;
  EXPECT_EQ(LowestCardAtLeast(Bit2), Ranks("5"));
  EXPECT_EQ(LowestCardAtLeast(Ranks("T")), Ranks("Q"));
  EXPECT_EQ(LowestCardAtLeast(Card("JH")), Ranks("Q"));  // a card word counts by its rank
  EXPECT_EQ(LowestCardAtLeast(Ranks("A")), Ranks("5"));  // nothing that high: my lowest
  EXPECT_EQ(TopOfSequence(Ranks("Q")), Ranks("K"));
  EXPECT_EQ(TopOfSequence(Ranks("9")), Ranks("9"));
  EXPECT_EQ(LHOBelowMyTop(), Ranks("J"));
  mine = Ranks("2");
  EXPECT_EQ(LHOBelowMyTop(), Bit2);  // nothing above the two
  mine = Ranks("AKQ");
  EXPECT_EQ(TopOfSequence(Ranks("Q")), Ranks("A"));
  lhos = 0;
  EXPECT_EQ(LHOBelowMyTop(), Bit2);
}

TEST_F(SuitAnalysis, NoTheirCardBetweenWalksNoLowerThanTheTwo) {
  struct Row {
    const char *top, *low, *theirs;
    bool result;
  };
  const Row rows[] = {
      {"A", "Q", "K", false},  // their king between my ace and partner's queen
      {"A", "Q", "J", true},
      {"A", "", "", true},     // partner void: down to the two and no further
      {"A", "", "2", false},
      {"2", "", "", true},     // nothing below my two
      {"K", "T", "9", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.top) + "/" + row.low + "/" + row.theirs);
    EXPECT_EQ(NoTheirCardBetween(Ranks(row.top), Ranks(row.low), Ranks(row.theirs)), row.result);
  }
}

// West leads the ace of diamonds against four spades and North follows:
// East, third to play, looks at a signal.
TEST_F(SuitAnalysis, ADefenderSignalsOnlyWhereItHelps) {
  const char* const small =
      "N:AT62.AT62.JT9.AT J73.J73.72.J7432 K95.K95.8654.K96 Q84.Q84.AKQ3.Q85";
  ASSERT_TRUE(SetUpPosition(small, "4S", 'S', "AD 9D"));
  SetSuitView(East, Diamonds);
  TCardCode card = 0;
  EXPECT_TRUE(ChooseSignal(Diamonds, card));
  EXPECT_EQ(card, Card("7D"));
  EXPECT_EQ(PlayGlob.SignalGiven, 1);
  SetSuitView(East, Spades);
  EXPECT_FALSE(ChooseSignal(Spades, card));  // never in trumps
  EXPECT_EQ(PlayGlob.SignalGiven, 0);

  ASSERT_TRUE(PlayCards("7D"));
  SetSuitView(South, Diamonds);
  EXPECT_FALSE(ChooseSignal(Diamonds, card));  // never for declarer's side

  // King-queen doubleton above every card of the opponents.
  ASSERT_TRUE(SetUpPosition("N:AT62.AT62.JT9.AT J73.J73.KQ.J7432 K95.K95.8654.K96 Q84.Q84.A732.Q85",
                            "4S", 'S', "AD 9D"));
  SetSuitView(East, Diamonds);
  EXPECT_FALSE(ChooseSignal(Diamonds, card));

  // After two cards of the suit from the hand, no more signals.
  ASSERT_TRUE(SetUpPosition("N:AT62.AT62.JT9.AT J73.J73.7532.J74 K95.K95.86.K9632 Q84.Q84.AKQ4.Q85",
                            "4S", 'S', "AD 9D 2D 6D KD TD 3D 8D QD JD"));
  ASSERT_EQ(Game.PlayerToPlay, East);
  SetSuitView(East, Diamonds);
  EXPECT_FALSE(ChooseSignal(Diamonds, card));
}

TEST_F(SuitAnalysis, TricksNeededByEachSide) {
  ASSERT_TRUE(SetUpPosition("N:AKQ2.543.876.JT9 JT9.AKQ2.543.876 876.JT9.AKQ2.543 543.876.JT9.AKQ2",
                            "4S", 'S', "AC 9C 6C 3C 3S AS 9S 6S"));
  // One trick each side; North, for declarer, to lead.
  EXPECT_EQ(Game.PlayerToPlay, North);
  EXPECT_EQ(MoverSideTricks(), 1);
  EXPECT_EQ(TricksNeeded(), 9);
  SetMover(East);
  EXPECT_EQ(MoverSideTricks(), 1);
  EXPECT_EQ(TricksNeeded(), 3);
}

}  // namespace
}  // namespace quintrel::play::test
