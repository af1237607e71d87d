// Following suit: the second-, third- and fourth-hand rules, signals,
// unblocking, and the moves of a card within its run.
#include <gtest/gtest.h>

#include <string>

#include "Position.h"
#include "test_candidates_support.h"
#include "model/GameState.h"
#include "play/PlayGlob.h"
#include "play/PlayPC.h"
#include "play/SuitAnalysis.h"

namespace quintrel::play::test {
namespace {

// Trick one in hearts, won by North (West leads the two) or by West
// (West leads the ace); the rows give the hearts these need.
const char* const NorthWins = "2H AH 3H 4H ";
const char* const WestWins = "AH 2H 3H 4H ";

struct Row {
  const char* what;
  const char *n, *e, *s, *w;  // spades first, as FillDeal reads them
  const char* contract;
  const char* played;
  const char* candidates;
};

void RunRows(const Row* begin, const Row* end) {
  for (const Row* r = begin; r != end; ++r) {
    ASSERT_TRUE(SetUpPosition(FillDeal(r->n, r->e, r->s, r->w), r->contract, 'S', r->played))
        << r->what;
    PlayGlob.ThinkLevel = 4;
    EXPECT_EQ(Choose(), r->candidates) << r->what;
  }
}

TEST(SecondHand, Rules) {
  const Row rows[] = {
      {"every card below partner's lowest: no signal from three, the lowest",
       "2.A", "643.3", "JT985.4", "AKQ7.2", "3N", "2H AH 3H 4H 2S", "3S"},
      {"the same with a doubleton: a high-low signal", "2.A", "43.3", "JT9876.4", "AKQ5.2",
       "3N", "2H AH 3H 4H 2S", "4S"},
      {"partner's singleton wins: a signal first, the cheapest card above it second",
       "T9764.A", "AQ32.3", "J85.4", "K.2", "3N", "2H AH 3H 4H 4S", "3S AS"},
      {"my two cards are the top two: one card, the lower, shown as a doubleton", "T5.A",
       "AK.3", "J98.4", "Q76432.2", "3N", "2H AH 3H 4H 5S", "AS"},
      {"do not cover when dummy holds the J T 9: duck, the king as second", "QJT9.A",
       "K43.3", "A762.4", "85.2", "3N", "2H AH 3H 4H QS", "4S KS"},
      {"cover the queen when the ten is partner's", "Q98.A", "K43.3", "AJ72.4", "T65.2", "3N",
       "2H AH 3H 4H QS", "KS 4S"},
      {"but not when partner's ten is short", "Q98.A", "K43.3", "AJ752.4", "T6.2", "3N",
       "2H AH 3H 4H QS", "4S KS"},
      {"LHO ruffs, partner's top wins: the lowest alone", "QJT732.A", "K98.3", ".4.2.AKQ",
       "A654.2", "4C", "2H AH 3H 4H QS", "8S"},
      {"LHO ruffs, partner cannot win: the cheapest card above, the lowest second",
       "AQJ732.A", "K98.3", ".4.2.AKQ", "T654.2", "4C", "2H AH 3H 4H QS", "KS 8S"},
  };
  RunRows(std::begin(rows), std::end(rows));
}

// Every led suit alike: West declares four spades, North leads the queen of
// clubs, and South, void in clubs with the two of spades alone, can ruff
// dummy's king. Dummy plays low, and the same with clubs and diamonds
// exchanged (the four, as low as the three: declarer's side plays the higher
// of two equal cards).
TEST(SecondHand, LHOWithOneTrumpRuffsWhateverSuitIsLed) {
  const struct {
    const char *n, *e, *s, *w, *lead, *candidates;
  } rows[] = {
      {"8765.KQ.A4.QJT98", "43.J5432.K32.K43", "2.AT987.QJT9876.", "AKQJT9.6.5.A7652", "QC",
       "4C"},
      {"8765.KQ.QJT98.A4", "43.J5432.K43.K32", "2.AT987..QJT9876", "AKQJT9.6.A7652.5", "QD",
       "4D"},
  };
  for (const auto& r : rows) {
    ASSERT_TRUE(SetUpPosition(FillDeal(r.n, r.e, r.s, r.w), "4S", 'W', r.lead)) << r.lead;
    ASSERT_EQ(Game.PlayerToPlay, East);
    PlayGlob.ThinkLevel = 4;
    EXPECT_EQ(Choose(), r.candidates) << r.lead;
  }
}

TEST(ThirdHand, Rules) {
  const Row rows[] = {
      {"LHO's singleton above all mine: the card below my top tmax cards", "J63", "KQ52", "A",
       "T9874", "3N", "4S 3S", "5S"},
      {"partner led a singleton, RHO wins: the cheapest card beating RHO and LHO",
       "KQ976..", "AJ32..", "T84..", "5...T98", "4C", "5S 9S", "JS"},
      {"two cards opposite partner's long winners: my top card", "T942", "Q3", "J85", "AK76",
       "3N", "6S 2S", "QS"},
      {"third hand high", "853", "K74", "AQ6", "JT92", "3N", "2S 3S", "KS"},
      {"a finesse against LHO's jack", "52", "Q93", "KJ84", "AT76", "3N", "TS 2S", "QS"},
  };
  RunRows(std::begin(rows), std::end(rows));
}

TEST(FourthHand, CardMovesWithinItsRun) {
  const Row rows[] = {
      {"declarer's side rises to the top of K Q J", "A852", "9643", "KQJ", "T7", "4C",
       "TS 2S 3S", "KS"},
      {"a defender drops to the bottom of K Q J", "T98.A", "52.3", "A764.4", "KQJ3.2", "4C",
       "2H AH 3H 4H TS 2S 4S", "JS"},
  };
  RunRows(std::begin(rows), std::end(rows));
}

TEST(FollowSuit, CannotBeatTheCardNowWinning) {
  const Row rows[] = {
      {"a single card of the suit", "AKQ", "5", "JT9", "876432", "3N", "8S AS", "5S"},
      {"the trick is ruffed: no rule for beating it, and no signal from A K 3", ".AKQJT9..2",
       "AK3", "QJ987", "T6542", "4C", "2S 2C", "3S"},
  };
  RunRows(std::begin(rows), std::end(rows));
}

// Partner's ace wins; my king would unblock for partner's long suit. At
// the first trick of a no-trump contract third hand plays low; at a later
// trick it unblocks. The unblock reads the analysis the mover's last look
// at the suit left, so the mover analyses it first, as a lead would have.
TEST(FollowSuit, UnblocksButNotAtTheFirstTrickInNoTrump) {
  struct {
    const char* played;
    const char* candidates;
  } rows[] = {{"AS 3S", "2S"}, {"AH 2H 3H 4H AS 3S", "KS"}};
  for (const auto& r : rows) {
    ASSERT_TRUE(SetUpPosition(FillDeal("653.2", "K2.3", "874.4", "AQJT9.A"), "3N", 'S',
                              r.played));
    AnalyseSuit(Spades);
    EXPECT_EQ(Choose(), r.candidates) << r.played;
  }
}

// Two candidates with nothing between them but my own cards or cards
// already played are one: a defender keeps the lower, declarer's side the
// higher.
TEST(FollowSuit, EquivalentCandidatesMerge) {
  // West, second hand to the queen, holds J T 7 4 3; the 5 and 6 are gone.
  ASSERT_TRUE(SetUpPosition(FillDeal("982", "K6", "AQ", "JT7543"), "3N", 'S', "5S 2S 6S AS QS"));
  const struct {
    const char *a, *b;
    bool equivalent;
  } pairs[] = {{"4S", "7S", true}, {"3S", "7S", true}, {"3S", "JS", false}, {"7S", "TS", false}};
  SetSuitView(Game.PlayerToPlay, Spades);
  for (const auto& p : pairs)
    EXPECT_EQ(EquivalentCards(Card(p.a), Card(p.b)), p.equivalent) << p.a << " " << p.b;

  PlayGlob.Candidates = {Card("7S"), Card("3S"), 0, 0, 0};
  MergeEquivalent();
  EXPECT_EQ(CandidateCards(), "3S");  // West defends

  SetMover(North);  // dummy, with the 9 8
  SetSuitView(North, Spades);
  PlayGlob.Candidates = {Card("8S"), Card("9S"), 0, 0, 0};
  MergeEquivalent();
  EXPECT_EQ(CandidateCards(), "9S");
}

}  // namespace
}  // namespace quintrel::play::test
