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
  // The mover's view of suit, as the scores read it.
  static TSuitView& Viewed(TSuit suit) {
    PlayGlob.SuitView = &Game.CurrentHand->SuitViews[suit];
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

// A suit our side runs in a suit contract scores 240 + 150 x LeadFrom
// before the corrections: 240 for partner's AKQ2 of trumps in the Plain
// deal, 390 for the spades of a grand slam best led from South's hand.
TEST_F(SuitScores, ARunningSuitInASuitContractCountsTheLeadingHand) {
  struct Row {
    const char* what;
    TPlayed at;
    TSeat mover;
    int leadFrom, score;
  };
  const Row rows[] = {
      {"partner's winners, led from either hand", {Plain, "4S", 'S', ""}, South, 0, 240},
      {"my own winners, led from my hand",
       {"N:AT3.74.AKQ63.A85 9.986.JT754.QJ94 KQ62.AKQ532..K32 J8754.JT.982.T76", "7S", 'N',
        "4C KC 7C 5C"},
       South, 1, 390},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ASSERT_TRUE(RatePosition(r.at, r.mover));
    const TSuitView& v = Viewed(Spades);
    ASSERT_TRUE(v.SuitRuns);
    ASSERT_EQ(v.LeadFrom, r.leadFrom);
    EXPECT_EQ(GeneralSuitScore(Spades), r.score);
  }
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
  ASSERT_TRUE(RatePosition({Plain, "3N", 'S'}));  // West leads
  const TSuitView& v = Viewed(Diamonds);
  ASSERT_EQ(v.SureTricks, -4);
  EXPECT_EQ(LosingSuitScore(Diamonds), 100);
  EXPECT_EQ(MinimalSuitScore(Diamonds), 110);
  PlaySuit.DefenceTopTrump = true;  // as a trump lead of the same rating left it
  EXPECT_EQ(LosingSuitScore(Diamonds), 400);
  PlaySuit.DefenceTopTrump = false;
}

// The opponents' first run in the suit takes every trick left: the minimal
// score is 1, and 0 when the suit is better led from partner's side.
TEST_F(SuitScores, MinimalScoreWhenTheOpponentsTakeTheRest) {
  struct Row {
    const char* what;
    TPlayed at;
    TSuit suit;
    int leadFrom, score;
  };
  const Row rows[] = {
      {"led from either hand",
       {"N:J3.AKT5.AT873.K3 QT2.QJ732.95.765 A64.9.KQ62.AQJT4 K9875.864.J4.982", "6N", 'S',
        "9C KC 6C JC 7D 9D 2D JD 5S JS TS 6S TH 7H 9H 6H AH 2H AC 4H KH QH QD 8H 8D 5D KD 4D QC "
        "2C 3C 7C 4C 8C 3D 5C KS 3S 2S AS"},
       Spades, 0, 1},
      {"better led from partner's side",
       {"N:8.Q9.K985.KQT764 AKJ764.J43.AJ7.J QT5.KT87.Q32.953 932.A652.T64.A82", "4H", 'E',
        "3C AC 7C JC AH 9H 4H 8H 2H QH 3H TH 8S 7S QS 3S TS 9S QC 4S 9C 2C KC KS 5D AD 2D 6D 7D "
        "QD 4D KD 8D JD 3D TD 6S 5S 2S 4C JS 5C 8C 6C"},
       Hearts, -1, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ASSERT_TRUE(RatePosition(r.at));
    const TSuitView& v = Viewed(r.suit);
    ASSERT_LE(v.SureTricks + 13 - Game.TricksPlayed, 0);
    ASSERT_EQ(v.LeadFrom, r.leadFrom);
    EXPECT_EQ(MinimalSuitScore(r.suit), r.score);
  }
}

// South declares four spades with AKQJT against partner's singleton, and
// leads diamonds AKQ32 toward partner's singleton; the opponents hold more
// diamonds than partner and longer trumps.
TEST_F(SuitScores, ASideSuitForARuffInTheShortTrumpHand) {
  ASSERT_TRUE(RatePosition(
      {"N:2.AT62.4.AJ86432 9876.J73.JT98.Q9 AKQJT.K95.AKQ32. 543.Q84.765.KT75", "4S", 'S'}, South));
  const TSuitView& v = Viewed(Diamonds);
  ASSERT_EQ(v.SureTricks, 3);
  ASSERT_EQ(v.NextTricks, 0);
  ASSERT_EQ(v.LeadFrom, 0);
  ASSERT_GT(PlaySuit.StrandedTricks, 0);  // North's clubs, South void in them
  // 600 for the ruff, and 100 more for the winners stranded in North's
  // clubs.
  EXPECT_EQ(DeclarerSuitScore(Diamonds), 700);
}

// The same rule with the suit better led from partner's side: 540 at once,
// without the final steps (which would make it 60 and 400 in the later
// positions).
TEST_F(SuitScores, ASideSuitForARuffLedFromPartnersSide) {
  struct Row {
    const char* what;
    TPlayed at;
    TSuit suit;
  };
  const Row rows[] = {
      {"dummy's hearts toward South's singleton",
       {"N:A753.9.QJ542.K97 KQJ86.J83.A.J654 942.KT62.K.AQ832 T.AQ754.T98763.T", "1C", 'S',
        "5H 9H 8H 6H 2D AD KD 3D 4C AC TC KC"},
       Hearts},
      {"spades late in three hearts",
       {"N:Q932.975.QT873.7 KJT8.KQJT.2.AQJ8 765.A842.K64.654 A4.63.AJ95.KT932", "3H", 'E',
        "KD AD 3D 2D AS 2S JS 7S 2C 7C 8C 4C KH 2H 6H 7H JC 5C 3C 3S AC 6C 9C 7D"},
       Spades},
      {"spades late in one diamond",
       {"N:AQT7.QJ65.9.KJ54 8.AKT72.T62.7632 954.983.QJ73.AT9 KJ632.4.AK854.Q8", "1D", 'E',
        "3D 4D 9D TD AH 3H 4H 6H 2D JD KD JH 2S TS 8S 4S AS 6C 9S 3S 5C 3C 9C 8C TC QC JC 7C"},
       Spades},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ASSERT_TRUE(RatePosition(r.at));
    ASSERT_FALSE(DefenderToPlay());
    const TSuitView& v = Viewed(r.suit);
    ASSERT_EQ(v.LeadFrom, -1);
    EXPECT_EQ(DeclarerSuitScore(r.suit), 540);
    EXPECT_EQ(v.LeadScore, 540);
  }
}

TEST_F(SuitScores, TrumpsTheOpponentsNoLongerHold) {
  ASSERT_TRUE(SetUpPosition("N:987654.AT62.AT6. .J73.J73.KJ97532 AKQJT32.K95.K95. .Q84.Q842.AQT864",
                            "4S", 'S'));
  SetMover(South);
  TSuitView& v = Analysed(Spades);
  ASSERT_EQ(v.TheirCards, 0u);
  EXPECT_EQ(DeclarerTrumpScore(), 2);
}

// West, on lead against four hearts, holds AKQJ of trumps. North, with
// two trumps, is void in diamonds and clubs.
TEST_F(SuitScores, ADefenderLeadsTrumpsAgainstTheShortTrumpHandsRuffs) {
  struct Row {
    const char* what;
    const char* deal;
    int score;
  };
  const Row rows[] = {
      // 500 for drawing trumps from the top against the ruff, 300 for each
      // suit North can ruff.
      {"our trumps as long as theirs",
       "N:AKQJT987654.32.. .T98.T9876.98765 32.7654.5432.432 .AKQJ.AKQJ.AKQJT", 1100},
      // West's jack of trumps goes to South: no bonus.
      {"their trumps longer",
       "N:AKQJT987654.32.. .T98.T9876.98765 3.J7654.5432.432 2.AKQ.AKQJ.AKQJT", 500},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ASSERT_TRUE(RatePosition({r.deal, "4H", 'S'}));
    ASSERT_EQ(Game.PlayerToPlay, West);
    Viewed(Hearts);
    EXPECT_EQ(DefenderTrumpScore(Hearts), r.score);
  }
}

// North declares three no trump; East leads a diamond and West wins. The
// same diamonds score 10 more for West when partner, not West, made the
// opening lead in them: with South declaring, West's own lead of the nine
// gives the same position (the same cards gone, West to lead).
TEST_F(SuitScores, PartnersOpeningLeadSuitGainsTen) {
  struct Row {
    const char* what;
    char declarer;
    const char* played;
    int diamonds, clubs;
  };
  const Row rows[] = {
      {"partner led diamonds", 'N', "3D 2D 9D 6D", 110, 1020},
      {"West led them", 'S', "9D 6D 3D 2D", 100, 1020},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ASSERT_TRUE(RatePosition({Plain, "3N", r.declarer, r.played}));
    ASSERT_EQ(Game.PlayerToPlay, West);
    Viewed(Diamonds);
    EXPECT_EQ(DefenderSuitScore(Diamonds), r.diamonds);
    Viewed(Clubs);
    EXPECT_EQ(DefenderSuitScore(Clubs), r.clubs);
  }
}

// A defender's trump suit when declarer's side has no trumps left scores 1
// while partner holds trumps (here 11: partner made the opening lead in
// trumps); a trump score of 0 is replaced by the general score.
TEST_F(SuitScores, TheDefendersTrumpScoreWhenItHasNoRule) {
  struct Row {
    const char* what;
    TPlayed at;
    int trumpRule, score;
  };
  const Row rows[] = {
      {"declarer's side out of trumps, partner with trumps",
       {"N:A62.87.AT4.K9862 43.AJ2.K962.AT43 KQJT75.KT93.J53. 98.Q654.Q87.QJ75", "2S", 'W',
        "2S 3S QS 8S JS 9S 6S 4S"},
       -1, 11},
      {"declarer's side out of trumps, partner with trumps, in diamonds",
       {"N:A742.A2.72.AQ986 JT9.QJ95.AQJ9.K7 K8653.T874.T.J42 Q.K63.K86543.T53", "7D", 'S',
        "5D 7D JD TD AD 8H 3D 2D"},
       -1, 11},
      {"a trump score of 0 takes the general score",
       {"N:KQ84.9.QT.AQ8753 7652.6.K87632.J4 AJT9.AJT8754.A5. 3.KQ32.J94.KT962", "1C", 'E',
        "AH 2H 9H 6H 4H KH 5C 6D"},
       0, 25},
      {"a trump score of 0 takes the general score, against three clubs",
       {"N:T983.8.AT8752.Q7 AK42.AQ742.Q.K84 QJ.JT96.J943.AT3 765.K53.K6.J9652", "3C", 'S',
        "KH 8H 7H 6H"},
       0, 190},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ASSERT_TRUE(RatePosition(r.at));
    ASSERT_TRUE(DefenderToPlay());
    TSuitView& v = Game.CurrentHand->SuitViews[Game.Trump];
    if (r.trumpRule >= 0) {
      PlayGlob.SuitView = &v;
      ASSERT_NE(v.TheirCards, 0u);
      EXPECT_EQ(DefenderTrumpScore(Game.Trump), r.trumpRule);
    } else {
      ASSERT_EQ(v.TheirCards, 0u);
    }
    PlayGlob.SuitView = &v;
    EXPECT_EQ(DefenderSuitScore(Game.Trump), r.score);
    EXPECT_EQ(v.LeadScore, r.score);
  }
}

}  // namespace
}  // namespace quintrel::play::test
