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
#include "play/PlayTag.h"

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

// Whole played positions, third hand to play: each row sits on the edge of
// one of the rule's length tests (c is the longer of LHO's length and RHO's
// plus one), so that the test decides the candidates.
struct DealRow {
  const char* what;
  TPlayed at;
  const char* candidates;
};

void RunDealRows(const DealRow* begin, const DealRow* end) {
  for (const DealRow* r = begin; r != end; ++r) {
    ASSERT_TRUE(SetUpPosition(r->at)) << r->what;
    PlayGlob.ThinkLevel = 4;
    EXPECT_EQ(Choose(), r->candidates) << r->what;
  }
}

TEST(ThirdHand, StepsDecideInPlayedPositions) {
  const DealRow rows[] = {
      {"step 1 needs LHO's singleton: a doubleton above my cards does not stop me winning",
       {"N:962.AK74.KJ.J976 JT743.Q962.842.Q KQ8.J.QT973.AT85 A5.T853.A65.K432", "1S", 'W',
        "2S JS"},
       "QS"},
      {"step 1 needs LHO's singleton, later in the play",
       {"N:A73.J63.9876.J92 T982.T9.AJT.Q865 Q654.KQ7.5432.K4 KJ.A8542.KQ.AT73", "5S", 'E',
        "6S JS 3S 9S 7C JC"},
       "QC"},
      {"step 3 needs two cards of mine: with three, low",
       {"N:2.T85.A964.AT984 QT7643.Q74.KQ.K2 AJ98.K932.87.J63 K5.AJ6.JT532.Q75", "4S", 'W',
        "9C 2C"},
       "3C"},
      {"step 3 needs two cards of mine: with three, low, in a suit contract",
       {"N:3.A53.JT853.KT94 Q65.92.AK974.Q32 72.KQJT4.Q2.AJ75 AKJT984.876.6.86", "7D", 'S',
        "8S 3S"},
       "6S"},
      {"step 3: partner as long as the longer opponent is enough for my two-card rule",
       {"N:A96.J83.96.95432 KJ52.T5.K3.AKQJ8 Q83.KQ762.QT74.7 T74.A94.AJ852.T6", "1S", 'S',
        "8D 9D"},
       "KD"},
      {"step 4: RHO's second card between mine counts only with c below 3",
       {"N:6.8432.A8752.K63 98753.AQ.93.QJ82 QJ2.K975.KJ4.974 AKT4.JT6.QT6.AT5", "2N", 'E',
        "9H 6H 3H AH 9S 2S"},
       "4S"},
      {"step 4: the same in a suit contract",
       {"N:K95.AQ7.QJ42.T64 QJ872.84.9875.97 43.KJ6.AK63.AJ32 AT6.T9532.T.KQ85", "6C", 'E',
        "2C KC 6C 7C 6S 5S"},
       "2S"},
      {"step 6.1: LHO with more than two cards is not the doubleton case",
       {"N:JT985.AK872.J.K5 Q3.963.KQT.QJ762 A62.QJT5.A32.983 K74.4.987654.AT4", "5N", 'E',
        "2D 8D JD QD 3S AS KS JS 8C 4C"},
       "KC 5C"},
      {"step 6.1: the same at the first trick",
       {"N:Q84.T7.QT62.J543 J9762.853.K5.Q62 A53.AK94.984.T97 KT.QJ62.AJ73.AK8", "1S", 'N',
        "9S 3S"},
       "KS TS"},
      {"step 6.3 needs c below my length",
       {"N:AQ853.T873.K92.7 J642.A5.A54.9532 T.QJ62.QT7.AQT84 K97.K94.J863.KJ6", "3D", 'E',
        "TC KC 7C 5C JD 9D"},
       "AD 5D"},
      {"step 6.3 needs c below my length, in no trump",
       {"N:J842.5.KT652.J83 KT9.A964.A98.654 A73.KQ87.Q3.AT97 Q65.JT32.J74.KQ2", "1N", 'S',
        "JH 5H"},
       "AH 6H"},
      {"step 6.4 needs two cards of mine: with three, the last step",
       {"N:Q94.T87.K83.AK72 K53.65.A764.JT53 AJ2.AQ9432.9.Q64 T876.KJ.QJT52.98", "3D", 'N',
        "TC 6C 9C KC 9S 5S"},
       "JS 2S"},
      {"step 6.4 needs two cards of mine, in no trump",
       {"N:QJT92.T2.A653.T9 74.KJ84.KQ7.J752 A3.765.JT42.K643 K865.AQ93.98.AQ8", "5N", 'E',
        "JD 8D 6D KD QD 4D 9D 3D 7C 4C"},
       "QC 8C"},
      {"step 4, first round: partner's two cards are enough for my second card, low second",
       {"N:74.QT53.AKJ9872. KJT6.K96..AKQ865 A982.742.T63.T92 Q53.AJ8.Q54.J743", "3C", 'E',
        "TD 5D"},
       "KD 2D"},
      {"step 4, first round: the same in spades",
       {"N:K94.T9765.7.J632 J8765.J4.J9863.A AQT2.K8.A4.KT754 3.AQ32.KQT52.Q98", "3C", 'W',
        "9S 5S"},
       "QS 2S"},
      {"step 7: the longer opponent's two cards are enough for the cheapest winner alone",
       {"N:72.KJ2.AKJ.JT932 AKJ63.8.QT93.AQ5 T4.T976543.876.8 Q985.AQ.542.K764", "3N", 'N',
        "3S 4S"},
       "8S"},
      {"step 7: the same in a suit contract",
       {"N:AJ964.QT8.J9.K92 T72.A932.8743.83 KQ8.KJ7.AKQT.T76 53.654.652.AQJ54", "1S", 'W',
        "4S 7S"},
       "8S"},
      {"step 7, first round: our length equal to theirs is enough for my top card",
       {"N:J2.KJ732.AKQ8.K6 QT97.6.JT742.AJT K8543.8.653.9873 A6.AQT954.9.Q542", "1H", 'S',
        "4C KC"},
       "AC"},
      {"step 7, first round: the same in hearts",
       {"N:KQT54.Q.AT875.T9 AJ72.KJ52.64.Q85 9.9843.QJ93.KJ64 863.AT76.K2.A732", "1C", 'W',
        "5D 6D QD KD 6H QH"},
       "KH"},
  };
  RunDealRows(std::begin(rows), std::end(rows));
}

// The two edge cases of the candidate list when following suit: a second
// threshold equal to the first gives no second candidate, and a third
// candidate behind an empty second one is not searched: the card is played
// without a look-ahead.
TEST(FollowSuit, NoSecondCandidateAndAThirdBehindNone) {
  const DealRow same[] = {
      {"the second threshold equals the first: one card",
       {"N:K72.52.AQ972.KQ2 AJ54.QJ3.J83.T86 83.K64.KT654.J97 QT96.AT987..A543", "5C", 'E',
        "4D 9S 9D 3D 2C TC 7C"},
       "5C"},
      {"the same in a no-trump contract",
       {"N:AT.AJT9864.Q8.63 K8763.K.KJ5.KQ95 Q54.Q75.T76.AT72 J92.32.A9432.J84", "4N", 'S',
        "JC 3C 5C 7C 2H JH KH 7H 7S QS 9S"},
       "TS"},
  };
  RunDealRows(std::begin(same), std::end(same));
  for (const DealRow& r : same) {
    ASSERT_TRUE(SetUpPosition(r.at));
    ChooseCandidates();
    EXPECT_EQ(PlayGlob.Alternative, PlayGlob.CardToBeat) << r.what;
  }

  const DealRow third[] = {
      {"a third card behind an empty second: second hand",
       {"N:87.AJT95.KQ93.J2 Q92.62.87654.A95 6543.KQ83.T.KT76 AKJT.74.AJ2.Q843", "7D", 'W',
        "9D 7D TD 2D 4S JS 8S 2S 4H"},
       "TH - JH"},
      {"the same in no trump",
       {"N:Q52.T3.K62.KQT92 KT.A9.QJT843.J85 A8764.J6.A97.A43 J93.KQ87542.5.76", "2N", 'E',
        "4C 6C 9C 8C 2C JC 3C 7C 4D"},
       "7D - 9D"},
  };
  RunDealRows(std::begin(third), std::end(third));
  for (const DealRow& r : third) {
    ASSERT_TRUE(SetUpPosition(r.at));
    PlayGlob.ThinkLevel = 4;
    const int searches = PlayTag.RealSearches;
    const TCardCode card = ChooseCard();
    EXPECT_EQ(CardText(card), std::string(r.candidates).substr(0, 2)) << r.what;
    EXPECT_EQ(PlayTag.RealSearches, searches) << r.what;
    EXPECT_EQ(PlayGlob.SearchCache.Count(), 0u) << r.what;
  }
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
