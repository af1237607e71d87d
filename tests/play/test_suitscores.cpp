#include <gtest/gtest.h>

#include "Position.h"
#include "board/ProgramState.h"
#include "model/HandData.h"
#include "play/PlayGlob.h"
#include "play/PlaySuit.h"
#include "play/SuitAnalysis.h"

namespace quintrel::play::test {
namespace {

class SuitScores : public ::testing::Test {
 protected:
  void TearDown() override {
    board::ResetProgramState();
  }
  // The mover's view of suit, analysed.
  static TSuitView& Analysed(TSuit suit) {
    AnalyseSuit(suit);
    return *PlayGlob.SuitView;
  }
};

TEST_F(SuitScores, AdjustForRuffByTheRuffingHandsTrumps) {
  struct Row {
    int myTrumps, partnerTrumps, theirMaxTrumps, lhoTrumps;
    const char *partnersTrumps, *lhosTrumps, *rhosTrumps;
    int adjusted;  // of 100
  };
  const Row rows[] = {
      {4, 2, 3, 1, "T9", "8", "765", 260},      // partner shorter than me
      {3, 1, 3, 1, "9", "8", "765", 250},       // ... with a single trump
      {3, 3, 4, 1, "T92", "8", "7654", 160},    // at least mine, fewer than theirs
      {3, 3, 3, 2, "AQ3", "K8", "", 410},       // LHO's king over partner's queen, RHO out
      {3, 3, 3, 2, "AK3", "Q8", "", -40},       // LHO under partner's second trump
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.adjusted);
    Game.Trump = Spades;
    std::int32_t mt = row.myTrumps, pt = row.partnerTrumps, lt = row.lhoTrumps, rt = 0;
    THolding mine = Ranks("AK"), pTrumps = Ranks(row.partnersTrumps),
             lTrumps = Ranks(row.lhosTrumps), rTrumps = Ranks(row.rhosTrumps);
    TSuitView v;
    v.MyHolding = &mine;
    v.MyTrumpLen = &mt;
    v.PartnerTrumpLen = &pt;
    v.LHOTrumpLen = &lt;
    v.RHOTrumpLen = &rt;
    v.PartnerTrumps = &pTrumps;
    v.LHOTrumps = &lTrumps;
    v.RHOTrumps = &rTrumps;
    v.TheirCards = Ranks("QJ");
    PlayGlob.SuitView = &v;
    PlaySuit.TheirMaxTrumpLen = row.theirMaxTrumps;
    EXPECT_EQ(AdjustForRuff(100), row.adjusted);
  }
}

TEST_F(SuitScores, ARunningSuitInASuitContractCountsTheLeadingHand) {
  // South declares four spades and leads: partner's AKQ2 of trumps runs.
  ASSERT_TRUE(SetUpPosition(Plain, "4S", 'S'));
  SetMover(South);
  TSuitView& v = Analysed(Spades);
  ASSERT_TRUE(v.SuitRuns);
  PlaySuit.MyEntryCount = PlaySuit.PartnerEntryCount = 3;
  EXPECT_EQ(GeneralSuitScore(Spades), 240);
  v.LeadFrom = 1;
  EXPECT_EQ(GeneralSuitScore(Spades), 390);
}

TEST_F(SuitScores, ASuitBothOpponentsCanRuffScoresTen) {
  // North and South hold every club; hearts are trumps.
  ASSERT_TRUE(SetUpPosition("N:AT62.AT..AKQJ765 J73.J74.KJ97532. K95.K963..T98432 Q84.Q852.AQT864.",
                            "4H", 'S'));
  SetMover(North);
  const TSuitView& v = Analysed(Clubs);
  ASSERT_TRUE(v.LHOCanRuff && v.RHOCanRuff);
  EXPECT_EQ(v.SureTricks, 0);  // their ruffs leave nothing sure
  PlaySuit.MyEntryCount = 1;
  EXPECT_EQ(GeneralSuitScore(Clubs), 10);
}

// West leads against three no trump, the opponents winning the first round.
TEST_F(SuitScores, PartnersTenaceOverLHOFromTheKingDown) {
  struct Row {
    const char* what;
    const char* deal;
    bool nothingLater;  // we take no tricks after the opponents' run
    int score;
  };
  const Row rows[] = {
      {"partner's king under LHO's ace",
       "N:AQ72.AT62.AT62.A KT9.J73.J73.J852 J86.K95.K95.KT74 543.Q84.Q84.Q963", true, 163},
      {"partner's ace-queen around LHO's king",
       "N:K872.AT62.AT62.A AQ9.J73.J73.J852 JT6.K95.K95.KT74 543.Q84.Q84.Q963", false, 204},
      {"partner's ten under LHO's jack is not looked at",
       "N:KQJ7.AT62.AT62.A T98.J73.J73.J852 A62.K95.K95.KT74 543.Q84.Q84.Q963", false, 50},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    ASSERT_TRUE(SetUpPosition(row.deal, "3N", 'S'));
    TSuitView& v = Analysed(Spades);
    if (row.nothingLater) v.NextTricks = 0;
    EXPECT_EQ(LosingSuitScore(Spades), row.score);
  }
}

TEST_F(SuitScores, LosingAndMinimalScoresOfTheOpponentsSuit) {
  // West's diamonds JT9 against South's AKQ2: the opponents take all four.
  ASSERT_TRUE(SetUpPosition(Plain, "3N", 'S'));
  RateSuits();
  TSuitView& v = Game.Hands[West].SuitViews[Diamonds];
  PlayGlob.SuitView = &v;
  ASSERT_EQ(v.SureTricks, -4);
  EXPECT_EQ(LosingSuitScore(Diamonds), 100);
  EXPECT_EQ(MinimalSuitScore(Diamonds), 110);
  PlaySuit.DefenceTopTrump = true;  // as a trump lead of the same rating left it
  EXPECT_EQ(LosingSuitScore(Diamonds), 400);
  PlaySuit.DefenceTopTrump = false;

  // The opponents' first run takes every trick left.
  v.SureTricks = -13;
  EXPECT_EQ(MinimalSuitScore(Diamonds), 1);
  v.LeadFrom = -1;
  EXPECT_EQ(MinimalSuitScore(Diamonds), 0);
  v.LeadFrom = 1;
  EXPECT_EQ(MinimalSuitScore(Diamonds), 21);
}

// South declares four spades with AKQJT against partner's singleton, and
// leads diamonds AKQ32 toward partner's singleton; the opponents hold more
// diamonds than partner and longer trumps.
TEST_F(SuitScores, ASideSuitForARuffInTheShortTrumpHand) {
  ASSERT_TRUE(SetUpPosition("N:2.AT62.4.AJ86432 9876.J73.JT98.Q9 AKQJT.K95.AKQ32. 543.Q84.765.KT75",
                            "4S", 'S'));
  SetMover(South);
  PlaySuit.TheirMaxTrumpLen = 4;
  TSuitView& v = Analysed(Diamonds);
  ASSERT_EQ(v.SureTricks, 3);
  ASSERT_EQ(v.NextTricks, 0);
  ASSERT_EQ(v.LeadFrom, 0);
  EXPECT_EQ(DeclarerSuitScore(Diamonds), 600);
  v.LeadFrom = 1;
  EXPECT_EQ(DeclarerSuitScore(Diamonds), 1140);
  // Led from partner's side the score is 540 at once: the final steps,
  // which would cut it to 300 here, do not run.
  v.LeadFrom = -1;
  v.NetTricks = 1;
  EXPECT_EQ(DeclarerSuitScore(Diamonds), 540);
}

TEST_F(SuitScores, TrumpsTheOpponentsNoLongerHold) {
  ASSERT_TRUE(SetUpPosition("N:987654.AT62.AT6. .J73.J73.KJ97532 AKQJT32.K95.K95. .Q84.Q842.AQT864",
                            "4S", 'S'));
  SetMover(South);
  TSuitView& v = Analysed(Spades);
  ASSERT_EQ(v.TheirCards, 0u);
  EXPECT_EQ(DeclarerTrumpScore(), 2);
  v.LeadFrom = -1;
  EXPECT_EQ(DeclarerTrumpScore(), -8);  // 2 - 10, a low lead from partner's side
}

// West, on lead against four hearts, holds AKQJ of trumps. North, with
// two trumps, is void in diamonds and clubs.
TEST_F(SuitScores, ADefenderLeadsTrumpsAgainstTheShortTrumpHandsRuffs) {
  ASSERT_TRUE(SetUpPosition("N:AKQJT987654.32.. .T98.T9876.98765 32.7654.5432.432 .AKQJ.AKQJ.AKQJT",
                            "4H", 'S'));
  ASSERT_EQ(Game.PlayerToPlay, West);
  Analysed(Hearts);
  PlaySuit.OurMaxTrumpLen = PlaySuit.TheirMaxTrumpLen = 4;
  // 10 for drawing trumps from the top, 300 for each suit North can ruff.
  EXPECT_EQ(DefenderTrumpScore(Hearts), 610);
  PlaySuit.OurMaxTrumpLen = 3;  // their trumps are longer: no bonus
  EXPECT_EQ(DefenderTrumpScore(Hearts), 10);
}

TEST_F(SuitScores, PartnersOpeningLeadSuitGainsTen) {
  // North declares three no trump; East leads a diamond and West wins.
  ASSERT_TRUE(SetUpPosition(Plain, "3N", 'N', "3D 2D 9D 6D"));
  ASSERT_EQ(Game.PlayerToPlay, West);
  RateSuits();
  for (TSuit suit : {Diamonds, Clubs}) {
    PlayGlob.SuitView = &Game.Hands[West].SuitViews[suit];
    const int general = GeneralSuitScore(suit);
    PlayGlob.SuitView = &Game.Hands[West].SuitViews[suit];
    EXPECT_EQ(DefenderSuitScore(suit), general + (suit == Diamonds ? 10 : 0));
  }
}

}  // namespace
}  // namespace quintrel::play::test
