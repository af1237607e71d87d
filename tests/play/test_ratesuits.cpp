#include <gtest/gtest.h>

#include "Position.h"
#include "PlayTestSupport.h"
#include "board/ProgramState.h"
#include "model/HandData.h"
#include "play/PlayGlob.h"
#include "play/PlaySuit.h"
#include "play/SuitAnalysis.h"
#include "play/ViewValues.h"

namespace quintrel::play::test {
namespace {

class RateSuitsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    board::ResetProgramState();
  }
};

struct TTotals {
  int tricksStillNeeded, ourMaxTrumpLen, theirMaxTrumpLen, theirTrumpTricks;
  int myEntryCount, partnerEntryCount, lhoEntryCount, rhoEntryCount;
  int ourSureTricks, sideSureTricks, theirSureTricks, strandedTricks;
  int myShortLoserLen, partnerShortLoserLen;
  bool partnerTrumpHigh;
};

void ExpectTotals(const TTotals& e) {
  const TPlaySuit& t = PlaySuit;
  EXPECT_EQ(t.TricksStillNeeded, e.tricksStillNeeded);
  EXPECT_EQ(t.OurMaxTrumpLen, e.ourMaxTrumpLen);
  EXPECT_EQ(t.TheirMaxTrumpLen, e.theirMaxTrumpLen);
  EXPECT_EQ(t.TheirTrumpTricks, e.theirTrumpTricks);
  EXPECT_EQ(t.MyEntryCount, e.myEntryCount);
  EXPECT_EQ(t.PartnerEntryCount, e.partnerEntryCount);
  EXPECT_EQ(t.LHOEntryCount, e.lhoEntryCount);
  EXPECT_EQ(t.RHOEntryCount, e.rhoEntryCount);
  EXPECT_EQ(t.OurSureTricks, e.ourSureTricks);
  EXPECT_EQ(t.SideSureTricks, e.sideSureTricks);
  EXPECT_EQ(t.TheirSureTricks, e.theirSureTricks);
  EXPECT_EQ(t.StrandedTricks, e.strandedTricks);
  EXPECT_EQ(t.MyShortLoserLen, e.myShortLoserLen);
  EXPECT_EQ(t.PartnerShortLoserLen, e.partnerShortLoserLen);
  EXPECT_EQ(t.PartnerTrumpHigh, e.partnerTrumpHigh);
  EXPECT_EQ(t.MyRuffSuitCount + t.PartnerRuffSuitCount, 0);
  EXPECT_FALSE(t.SplitTops || t.WantPartnerLead || t.ShortHandRuff || t.RuffThreat ||
               t.LeadToPartnerSuit || t.SomeLeadFromMe || t.MyTrumpHigh || t.DefenceTopTrump);
}

// Lead scores clubs, diamonds, hearts, spades.
void ExpectScores(TSeat seat, const int (&scores)[4]) {
  for (TSuit suit = 0; suit < 4; ++suit)
    EXPECT_EQ(Game.Hands[seat].SuitViews[suit].LeadScore, scores[suit]) << "suit " << int(suit);
}

TEST_F(RateSuitsTest, DefenderAgainstNoTrump) {
  ASSERT_TRUE(SetUpPosition(Plain, "3N", 'S'));  // West leads
  RateSuits();
  // Clubs and hearts run (ours from the top, 900 before the corrections
  // and the race for tricks); diamonds and spades are theirs.
  ExpectScores(West, {1220, 100, 1220, 161});
  ExpectTotals({5, 0, 0, 0, 3, 3, -4, -4, 8, 8, 8, 0, 3, 3, false});
  const THands& west = Game.Hands[West];
  EXPECT_EQ(west.SuitViews[Clubs].SureTricks, 4);
  EXPECT_EQ(west.SuitViews[Clubs].MyEntries, 4);
  EXPECT_EQ(west.SuitViews[Diamonds].RHOEntries, -4);
  EXPECT_EQ(west.SuitViews[Hearts].PartnerEntries, 4);
  EXPECT_EQ(west.SuitViews[Spades].LHOEntries, -4);
  // Partner's views carry whether my suits run.
  const THands& east = Game.Hands[East];
  EXPECT_EQ(east.SuitViews[Clubs].SuitRuns, 1);
  EXPECT_EQ(east.SuitViews[Diamonds].SuitRuns, 0);
  EXPECT_EQ(east.SuitViews[Hearts].SuitRuns, 1);
  EXPECT_EQ(east.SuitViews[Spades].SuitRuns, 0);
  EXPECT_EQ(PlayGlob.SuitView, &west.SuitViews[Spades]);
}

TEST_F(RateSuitsTest, DefenderAgainstASuitContract) {
  ASSERT_TRUE(SetUpPosition(Plain, "4S", 'S'));  // West leads
  RateSuits();
  // North's trumps stop the side suits after three rounds.
  ExpectScores(West, {700, 300, 700, 50});
  ExpectTotals({4, 3, 4, 4, 3, 3, -4, -3, 6, 6, 7, 0, 3, 3, false});
  EXPECT_EQ(Game.Hands[West].SuitViews[Clubs].SureTricks, 3);
  EXPECT_EQ(Game.Hands[West].SuitViews[Diamonds].SureTricks, -3);
  EXPECT_EQ(Game.Hands[East].SuitViews[Clubs].SuitRuns, 0);
}

TEST_F(RateSuitsTest, DeclarerInNoTrump) {
  ASSERT_TRUE(SetUpPosition(Plain, "3N", 'S'));
  SetMover(South);
  RateSuits();
  ExpectScores(South, {161, 440, 100, 440});
  ExpectTotals({9, 0, 0, 0, 3, 3, -4, -4, 8, 8, 8, 0, 3, 3, false});
}

TEST_F(RateSuitsTest, DeclarerInASuitContract) {
  ASSERT_TRUE(SetUpPosition(Plain, "4S", 'S'));
  SetMover(South);
  RateSuits();
  // Trumps first: partner's AKQ2 runs them (450); a side suit the
  // opponents cash into a trump holding scores 50.
  ExpectScores(South, {50, 275, 50, 450});
  ExpectTotals({10, 4, 3, -4, 3, 3, -3, -3, 7, 3, 6, 0, 3, 3, true});
}

// A void suit always scores -1000 and a suit held at least 1, whatever the
// position; the rating moves no card.
TEST_F(RateSuitsTest, EveryHeldSuitScoresAtLeastOneOverRandomPositions) {
  const char* const contracts[] = {"3N", "4S", "2H", "5C", "6D", "1N"};
  TRandom random(11);
  for (int board = 0; board < 120; ++board) {
    SCOPED_TRACE(board);
    ASSERT_TRUE(SetUpPosition(RandomDeal(random), contracts[board % 6], "NESW"[board % 4]));
    const int tricks = int(random.RandomInt(12));
    while (Game.CardsPlayed < 4 * tricks) {
      const std::vector<TCardCode> cards = LegalCards();
      PlayCard(cards[random.RandomInt(std::uint32_t(cards.size()))]);
    }
    const TPlaySnapshot before = TPlaySnapshot::Take();
    RateSuits();
    ASSERT_TRUE(TPlaySnapshot::Take() == before);
    const THands& me = *Game.CurrentHand;
    for (TSuit suit = 0; suit < 4; ++suit) {
      const TSuitView& v = me.SuitViews[suit];
      if (me.Suits[suit].Count == 0) {
        EXPECT_EQ(v.LeadScore, -1000);
      } else {
        EXPECT_GE(v.LeadScore, 1);
      }
      EXPECT_EQ(Game.Hands[me.PartnerSeat].SuitViews[suit].SuitRuns, v.SuitRuns);
      // A side suit the opponents win is never scored below what our
      // trumps can hold them to.
      if (SuitContract() && suit != Game.Trump && v.SureTricks < 0) {
        if (PartnerTrumpLen(v) > 0) {
          EXPECT_GE(v.SureTricks, -PartnerLen(v));
        }
        if (MyTrumpLen(v) > 0) {
          EXPECT_GE(v.SureTricks, -MyLen(v));
        }
      }
    }
    if (NoTrumpContract()) {
      EXPECT_EQ(PlaySuit.OurMaxTrumpLen, 0);
      EXPECT_EQ(PlaySuit.TheirMaxTrumpLen, 0);
      EXPECT_FALSE(PlaySuit.ShortHandRuff);
      EXPECT_FALSE(PlaySuit.RuffThreat);
    }
    const TSuitView* view = PlayGlob.SuitView;
    EXPECT_TRUE(view >= &me.SuitViews[0] && view <= &me.SuitViews[3]);
  }
}

// North, void in spades and without an entry to South, cannot reach
// South's winners there: in a suit contract (South holding no trumps) the
// sure tricks are cut to 0, in no trump they stay. Either way they count
// as stranded.
TEST_F(RateSuitsTest, WinnersPartnerCannotReachCountOnlyInNoTrump) {
  // North: no spades, four small hearts. South: AKQJT98 of spades and no
  // hearts. East: void in clubs, AKQJ of hearts.
  const char* const deal =
      "N:.5432.5432.87654 65432.AKQJ.AKQJ. AKQJT98..T98.T92 7.T9876.76.AKQJ3";
  ASSERT_TRUE(SetUpPosition(deal, "4H", 'W'));  // North leads
  ASSERT_EQ(Game.PlayerToPlay, North);
  RateSuits();
  const TSuitView& spades = Game.Hands[North].SuitViews[Spades];
  EXPECT_EQ(spades.NetTricks, 1);  // West ruffs the second round
  EXPECT_EQ(spades.SureTricks, 0);
  EXPECT_EQ(spades.LeadScore, -1000);
  EXPECT_EQ(PlaySuit.PartnerEntryCount, 0);
  EXPECT_EQ(PlaySuit.StrandedTricks, 1);

  ASSERT_TRUE(SetUpPosition(deal, "3N", 'W'));
  RateSuits();
  EXPECT_EQ(Game.Hands[North].SuitViews[Spades].SureTricks, 7);
  EXPECT_EQ(PlaySuit.StrandedTricks, 7);
}

}  // namespace
}  // namespace quintrel::play::test
