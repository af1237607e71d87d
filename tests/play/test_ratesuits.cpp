/*
 * Checks the suit rating of the play engine against fixed and random positions. Each test sets up
 * a position with RatePosition and then reads the globals the rating fills: the PlaySuit totals
 * and facts, and each seat's SuitViews with their lead scores. ExpectTotals and ExpectScores
 * compare one rating with a row of expected numbers. FactsFound turns the boolean facts into a
 * name string that ExpectFacts compares for every row. The fixture resets the program state after
 * each test, because every rating writes into the shared Game, PlaySuit and PlayGlob.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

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

// The ratings leave their results in program-wide state, so each test starts from whatever the
// last one left behind. TearDown clears that state so a position cannot carry over into the next
// test.
class RateSuitsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    board::ResetProgramState();
  }
};

// The rows fill this aggregate by position, fifteen values in this exact order. Any field that is
// added or moved must be matched in every brace list of the table below.
struct TTotals {
  int tricksStillNeeded, ourMaxTrumpLen, theirMaxTrumpLen, theirTrumpTricks;
  int myEntryCount, partnerEntryCount, lhoEntryCount, rhoEntryCount;
  int ourSureTricks, sideSureTricks, theirSureTricks, strandedTricks;
  int myShortLoserLen, partnerShortLoserLen;
  bool partnerTrumpHigh;
};

// Compares every total with the row. It also requires both ruff suit counts to sum to zero and
// eight facts to be unset. It therefore fits only positions like the Plain deal, where the rating
// finds none of those facts.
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
  // Only the sum is checked, so any pair of counts that adds to zero passes.
  EXPECT_EQ(t.MyRuffSuitCount + t.PartnerRuffSuitCount, 0);
  EXPECT_FALSE(t.SplitTops || t.WantPartnerLead || t.ShortHandRuff || t.RuffThreat ||
               t.LeadToPartnerSuit || t.SomeLeadFromMe || t.MyTrumpHigh || t.DefenceTopTrump);
}

// Lead scores clubs, diamonds, hearts, spades.
void ExpectScores(TSeat seat, const int (&scores)[4]) {
  // The suit index runs from 0 to 3, which is why the expected arrays are written clubs first and
  // spades last.
  for (TSuit suit = 0; suit < 4; ++suit)
    EXPECT_EQ(Game.Hands[seat].SuitViews[suit].LeadScore, scores[suit]) << "suit " << int(suit);
}

// The Plain deal seen by both sides in both kinds of contract: every total
// of the rating and the four lead scores.
TEST_F(RateSuitsTest, BothSidesInBothKindsOfContract) {
  // Each row rates the Plain deal from one mover's seat, with South as declarer, and gives the
  // four lead scores and the fifteen totals.
  struct Row {
    const char* what;
    const char* contract;
    TSeat mover;
    int scores[4];  // clubs, diamonds, hearts, spades
    TTotals totals;
  };
  // The first total is the tricks still needed by the mover's side. A defender against 3N needs 13
  // - 9 + 1 = 5 and against 4S needs 13 - 10 + 1 = 4. Declarer needs 9 in 3N and 10 in 4S.
  const Row rows[] = {
      // Clubs and hearts run (ours from the top, 900 before the corrections
      // and the race for tricks); diamonds and spades are theirs.
      {"a defender against no trump", "3N", West, {1220, 100, 1220, 161},
       {5, 0, 0, 0, 3, 3, -4, -4, 8, 8, 8, 0, 3, 3, false}},
      // North's trumps stop the side suits after three rounds.
      {"a defender against a suit contract", "4S", West, {700, 300, 700, 50},
       {4, 3, 4, 4, 3, 3, -4, -3, 6, 6, 7, 0, 3, 3, false}},
      {"declarer in no trump", "3N", South, {161, 440, 100, 440},
       {9, 0, 0, 0, 3, 3, -4, -4, 8, 8, 8, 0, 3, 3, false}},
      // Trumps first: partner's AKQ2 runs them (450); a side suit the
      // opponents cash into a trump holding scores 50.
      {"declarer in a suit contract", "4S", South, {50, 275, 50, 450},
       {10, 4, 3, -4, 3, 3, -3, -3, 7, 3, 6, 0, 3, 3, true}},
  };
  // SCOPED_TRACE labels a failure with the row's text, because all four rows run inside one test.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // With South as declarer, West makes the opening lead. The ASSERT ends the test if the
    // position cannot be set up, so the checks never read a stale rating.
    ASSERT_TRUE(RatePosition({Plain, r.contract, 'S'}, r.mover));  // West leads
    ExpectScores(r.mover, r.scores);
    ExpectTotals(r.totals);
  }

  // Against no trump: the entries and sure tricks of West's suits, and
  // partner's views carry whether my suits run.
  ASSERT_TRUE(RatePosition({Plain, "3N", 'S'}));
  // This call rates again without a mover, and the checks read West's views. Suits the opponents
  // hold come out negative: RHO's diamond entries are -4 and LHO's spade entries are -4.
  const THands& west = Game.Hands[West];
  EXPECT_EQ(west.SuitViews[Clubs].SureTricks, 4);
  EXPECT_EQ(west.SuitViews[Clubs].MyEntries, 4);
  EXPECT_EQ(west.SuitViews[Diamonds].RHOEntries, -4);
  EXPECT_EQ(west.SuitViews[Hearts].PartnerEntries, 4);
  EXPECT_EQ(west.SuitViews[Spades].LHOEntries, -4);
  const THands& east = Game.Hands[East];
  // East sees clubs and hearts as running (1) and diamonds and spades as not (0). These match the
  // suits that run for West in the first row.
  EXPECT_EQ(east.SuitViews[Clubs].SuitRuns, 1);
  EXPECT_EQ(east.SuitViews[Diamonds].SuitRuns, 0);
  EXPECT_EQ(east.SuitViews[Hearts].SuitRuns, 1);
  EXPECT_EQ(east.SuitViews[Spades].SuitRuns, 0);
  // After this rating, PlayGlob.SuitView points into West's own view array, at the spade entry.
  EXPECT_EQ(PlayGlob.SuitView, &west.SuitViews[Spades]);

  // Against the suit contract.
  ASSERT_TRUE(RatePosition({Plain, "4S", 'S'}));
  // With spades as trumps, West's club sure tricks fall from 4 to 3 and the opponents' diamonds
  // show -3 instead of -4. East's clubs no longer count as running.
  EXPECT_EQ(Game.Hands[West].SuitViews[Clubs].SureTricks, 3);
  EXPECT_EQ(Game.Hands[West].SuitViews[Diamonds].SureTricks, -3);
  EXPECT_EQ(Game.Hands[East].SuitViews[Clubs].SuitRuns, 0);
}

// The facts the rating finds about the whole position, each after a real
// rating of a played position: one table per fact, every row a position in
// which it is found (with every other fact found there).
struct TFactRow {
  // The rule's case that this row illustrates, used only in the failure trace.
  const char* what;
  // The full position passed to RatePosition: the deal in PBN hand order starting with North, the
  // contract, the declarer and the cards already played, four to a trick.
  TPlayed at;
  // An empty string means the rating must find none of the reported facts at this position.
  const char* facts;  // the facts found, in the order of FactsFound
};

// Lists the names of the set facts in a fixed order, separated by single spaces. SomeLeadFromMe
// and the ruff suit counts are not reported, so a row's expectation says nothing about them.
std::string FactsFound() {
  const TPlaySuit& t = PlaySuit;
  std::string f;
  // A space is added only before the second and later names. For example, ShortHandRuff and
  // MyTrumpHigh being set gives "ShortHandRuff MyTrumpHigh".
  auto add = [&f](bool set, const char* name) {
    if (set) f += std::string(f.empty() ? "" : " ") + name;
  };
  add(t.ShortHandRuff, "ShortHandRuff");
  add(t.RuffThreat, "RuffThreat");
  add(t.SplitTops, "SplitTops");
  add(t.WantPartnerLead, "WantPartnerLead");
  add(t.LeadToPartnerSuit, "LeadToPartnerSuit");
  add(t.MyTrumpHigh, "MyTrumpHigh");
  add(t.DefenceTopTrump, "DefenceTopTrump");
  return f;
}

// Rates each row's position in turn and compares the whole fact string. A row must therefore name
// every fact found there, not just the one under test.
void ExpectFacts(const char* rule, const std::vector<TFactRow>& rows) {
  for (const TFactRow& r : rows) {
    // The trace carries the rule, the row and the position text, so a failure can be replayed by
    // hand.
    SCOPED_TRACE(std::string(rule) + ", " + r.what + ": " + r.at.deal + " " + r.at.contract +
                 " " + r.at.played);
    // The ASSERT stops at a position that cannot be set up, before its stale facts are compared.
    ASSERT_TRUE(RatePosition(r.at));
    EXPECT_EQ(FactsFound(), r.facts);
  }
}

// Rows whose text begins with "set:" must find the fact. The others are near cases where the fact
// must be missing, often with other facts found instead.
TEST_F(RateSuitsTest, ShortHandRuff) {
  ExpectFacts("the shorter hand of a side suit holds trumps to ruff it", {
      {"set: declarer at the opening lead",
       {"N:T8.AJ3.86.AJ6542 AJ954.65.K943.K8 KQ72.KQ.AQ72.T73 63.T98742.JT5.Q9", "5C", 'N', ""},
       "ShortHandRuff"},
      {"set: declarer's side after a club trick",
       {"N:94.QJ9.AQ98.KQ63 KJ53.A842.KJ3.75 Q2.K76.T762.AT84 AT876.T53.54.J92", "4D", 'S',
        "JC 6C 7C TC"},
       "ShortHandRuff"},
      {"set: a defender after a club trick",
       {"N:K74.KQ3.Q54.AJ93 85.J874.KT3.KT84 T63.T962.J982.Q5 AQJ92.A5.A76.762", "6H", 'E',
        "QC 7C 3C 8C"},
       "ShortHandRuff"},
      {"my side suit as long as partner's: no shorter hand to ruff",
       {"N:AK75.KQ.QJ.AKT82 86.AJT5.AK84.J95 JT432.93.T32.643 Q9.87642.9765.Q7", "4C", 'N', ""},
       "WantPartnerLead"},
      {"partner's suit as long as mine: no shorter hand to ruff",
       {"N:Q54.K4.QT9.AJ832 KJT86.A62.A64.Q7 92.QT985.873.K64 A73.J73.KJ52.T95", "3S", 'S',
        "5D QD 6D 3D"},
       ""},
      {"my trumps as many as partner's are enough for me to ruff",
       {"N:642.KJT2.8732.KT K7.863.KQJ4.Q754 Q95.A94.AT96.963 AJT83.Q75.5.AJ82", "5H", 'W',
        "7D QD AD 5D 9C AC KC 5C"},
       "ShortHandRuff WantPartnerLead"},
      {"the opponents' shorter holding as short as mine: no ruff in my hand",
       {"N:AKQ.AT7.T863.T87 43.85.AKJ975.Q62 JT9875.Q4.2.AJ54 62.KJ9632.Q4.K93", "1D", 'E',
        "AC 9C TC QC 7S 6S KS 4S"},
       ""},
      {"our sure tricks take every trick left: no ruff needed",
       {"N:A.K82.AQJT75.A83 K6543.J95.32.QJ2 T82.AQ64.K984.K4 QJ97.T73.6.T9765", "4D", 'E',
        "8D 6D 7D 3D 4D JS TD 2D"},
       "MyTrumpHigh"},
  });
}

// The last two rows show that RuffThreat is found for an RHO who is void with higher trumps, even
// when my hand could ruff as well.
TEST_F(RateSuitsTest, RuffThreat) {
  ExpectFacts("an opponent can ruff a side suit, or is about to", {
      {"set: declarer in a grand slam after a spade trick",
       {"N:9.KJT954.AK3.AT9 QJ842..QJ2.KQ865 AKT765.763.54.74 3.AQ82.T9876.J32", "7C", 'N',
        "2S KS 3S 9S"},
       "RuffThreat"},
      {"set: a defender",
       {"N:J54.KQ54.6.A6532 A987.AJT9.J972.9 Q63.63.T43.KJ874 KT2.872.AKQ85.QT", "7D", 'W',
        "5S 8S QS TS"},
       "RuffThreat"},
      {"set: declarer, a defender with a singleton and trumps",
       {"N:QJ87654.AT3.96.4 3.KJ84.AQT7.K532 AKT9.Q6.KJ84.AQ6 2.9752.532.JT987", "5C", 'N',
        "3S TS 2S JS"},
       "RuffThreat"},
      {"declarer's side: the threat counts only where their cards top ours",
       {"N:753.AK7.KJ.T9432 8.QJT8653.92.AQ6 KQT92.9.AQ64.875 AJ64.42.T8753.KJ", "1D", 'N',
        "9D AD 3D JD"},
       "ShortHandRuff RuffThreat MyTrumpHigh"},
      {"declarer's side: our cards topping theirs, no threat",
       {"N:987.85.AT876.A73 AKT3.KT.J5432.86 QJ6.AQJ4.Q.KJ954 542.97632.K9.QT2", "3C", 'N',
        "5D QD 9D 6D"},
       "ShortHandRuff WantPartnerLead MyTrumpHigh"},
      {"a defender: an opponent's singleton, trumps as many as the other's, is no threat",
       {"N:93.AK963.J6.KJ73 AJ64.JT8.Q73.T98 KT82.Q.A854.AQ54 Q75.7542.KT92.62", "1C", 'S', ""},
       "ShortHandRuff WantPartnerLead"},
      {"a defender: the same with spades trumps",
       {"N:T87.2.Q732.JT832 Q965.765.T64.K65 J42.JT843.J98.A7 AK3.AKQ9.AK5.Q94", "3S", 'S', ""},
       "WantPartnerLead MyTrumpHigh"},
      {"RHO void with trumps above mine: a threat although I can ruff too",
       {"N:7.AKQ8.9762.J762 A.T9765.AQJ84.T4 J942.J43.T53.AK8 KQT8653.2.K.Q953", "6C", 'S',
        "QS 7S AS 2S"},
       "RuffThreat WantPartnerLead"},
      {"RHO void with trumps above mine, later in the play",
       {"N:A6.T9763.93.J982 KJT4.QJ54.Q86.K6 Q932.K2.T7.AQT43 875.A8.AKJ542.75", "1C", 'W',
        "TH 5H 2H 8H 7H QH KH AH"},
       "RuffThreat WantPartnerLead"},
  });
}

// SplitTops is expected only where our sure tricks and theirs together cover the tricks left. The
// rows with equal sure tricks on both sides must not find it.
TEST_F(RateSuitsTest, SplitTops) {
  ExpectFacts("one top card of theirs to knock out, and the sure tricks of both sides cover "
              "the tricks left", {
      {"set: declarer in a slam after two tricks",
       {"N:KQT65.J.KQJ6.AJT 987.A32.T532.753 A42.Q74.9874.K42 J3.KT9865.A.Q986", "6N", 'N',
        "7C 4C QC JC 8H JH 3H 7H"},
       "SplitTops"},
      {"set: declarer after a diamond trick",
       {"N:Q7.J2.T8542.AKQ5 KJT5.AQ9743.6.73 A96.65.AKJ9.J986 8432.KT8.Q73.T42", "5N", 'W',
        "8D 6D AD QD"},
       "SplitTops"},
      {"set: declarer after a heart trick",
       {"N:QT6.Q8.98653.JT9 874.JT765.K.K864 AKJ2.K42.AQJ2.72 953.A93.T74.AQ53", "6N", 'S',
        "3H QH 6H 4H"},
       "SplitTops"},
      {"our sure tricks equal to theirs: no split tops",
       {"N:AJ87.K2.QT92.AQ4 9.A9876.A753.KT2 KQ653.JT.J86.765 T42.Q543.K4.J983", "1N", 'N',
        "8H JH QH KH"},
       "WantPartnerLead"},
      {"our sure tricks equal to theirs, in four no trump",
       {"N:AQ7.92.KQ874.J32 KJ2.AJT6.JT2.KQ7 543.K87.A63.T654 T986.Q543.95.A98", "4N", 'N',
        "TH KH 3H 2H"},
       ""},
  });
}

// Each row here is a positive case, at different points of the play and in both kinds of contract.
TEST_F(RateSuitsTest, WantPartnerLead) {
  ExpectFacts("a suit is better led by partner", {
      {"set: declarer's side after two tricks",
       {"N:J6.KT762.A74.Q64 942.Q.Q83.AKJ732 A753.AJ98.K62.T9 KQT8.543.JT95.85", "1D", 'S',
        "JD 7D 8D KD JH 3H TH QH"},
       "WantPartnerLead"},
      {"set: a defender after a heart trick",
       {"N:K5.A87.A7654.T64 QJ.KT6.Q2.A87532 T9872.J32.83.KQ9 A643.Q954.KJT9.J", "1S", 'E',
        "2H 4H 7H 6H"},
       "WantPartnerLead"},
      {"set: declarer's side in no trump",
       {"N:QT98.KQT76.Q93.2 5.AJ4.KJT8.AK864 AKJ6.82.A62.JT93 7432.953.754.Q75", "4N", 'W',
        "9D JD 2D 4D"},
       "WantPartnerLead"},
  });
}

// The slam row and the four-club row show that two of my cards toward partner's winners are enough
// for the fact.
TEST_F(RateSuitsTest, LeadToPartnerSuit) {
  ExpectFacts("a suit partner's winners run, best led to partner", {
      {"set: declarer at the opening lead",
       {"N:AK.JT82.Q62.9874 Q72.AK94.AJ5.Q65 T9864.753.K3.AKJ J53.Q6.T9874.T32", "4N", 'S', ""},
       "LeadToPartnerSuit"},
      {"set: declarer after a diamond trick",
       {"N:K432.AJ6.A7.KQ82 T87.T.QJT85.JT97 A95.9852.K64.A63 QJ6.KQ743.932.54", "6D", 'N',
        "TD KD 3D 7D"},
       "LeadToPartnerSuit"},
      {"set: a defender in one no trump",
       {"N:T732.A87.T93.Q93 J9.QT642.64.AK75 AQ85.J53.AJ8.JT8 K64.K9.KQ752.642", "1N", 'W', ""},
       "LeadToPartnerSuit"},
      {"two cards of mine toward partner's winners are enough, in a slam",
       {"N:975.AJT875.K72.4 6432.2.AT84.T982 AKT.643.953.AQJ5 QJ8.KQ9.QJ6.K763", "6H", 'S',
        "3C 4C TC AC 9D QD 2D TD"},
       "WantPartnerLead LeadToPartnerSuit MyTrumpHigh"},
      {"two cards of mine toward partner's winners are enough",
       {"N:AJ62.K97.J97.AT4 97.QT42.T85.9632 KQT.J863.Q432.KJ 8543.A5.AK6.Q875", "4C", 'E', ""},
       "LeadToPartnerSuit MyTrumpHigh"},
  });
}

// All three rows are declarer's side, from the opening lead to after two tricks.
TEST_F(RateSuitsTest, MyTrumpHigh) {
  ExpectFacts("my top trump beats RHO's and LHO's second", {
      {"set: declarer at the opening lead",
       {"N:53.Q4.T832.T9753 J74.K7653.J64.AQ AK6.AT82.AK975.6 QT982.J9.Q.KJ842", "6H", 'N', ""},
       "MyTrumpHigh"},
      {"set: declarer after a spade trick",
       {"N:93.JT52.963.JT65 AQ8764.AK94.KJ2. T5.Q8.QT875.Q982 KJ2.763.A4.AK743", "4C", 'N',
        "8S 5S KS 9S"},
       "MyTrumpHigh"},
      {"set: declarer after two tricks",
       {"N:KQ.84.A98752.K54 A75.AJT6.JT4.AT8 9632.Q953.6.9732 JT84.K72.KQ3.QJ6", "4H", 'N',
        "5S 3S 4S QS 5C TC 3C JC"},
       "MyTrumpHigh"},
  });
}

// In every row DefenceTopTrump comes together with RuffThreat, in keeping with drawing trumps
// against a ruff.
TEST_F(RateSuitsTest, DefenceTopTrump) {
  ExpectFacts("a defender draws trumps from the top against a ruff", {
      {"set: a defender at the opening lead",
       {"N:A.QT984.KQ53.QT9 KQ865.AJ73.972.2 J973.K65.AJ8.754 T42.2.T64.AKJ863", "1S", 'E', ""},
       "RuffThreat DefenceTopTrump"},
      {"set: a defender after two tricks",
       {"N:K64.KQ98.T82.652 J872.3.KQ6.AKQ87 AQ.AJ76542.943.9 T953.T.AJ75.JT43", "3S", 'E',
        "7H TH QH 3H 6S 8S QS TS"},
       "RuffThreat MyTrumpHigh DefenceTopTrump"},
      {"set: a defender against three hearts",
       {"N:KQ6.JT5.Q7542.J9 942.Q84.KJT6.A42 AT5.AK6.A93.T653 J873.9732.8.KQ87", "3H", 'E',
        "5C 7C JC 2C 4D KD AD 8D"},
       "RuffThreat MyTrumpHigh DefenceTopTrump"},
  });
}

// A void suit always scores -1000 and a suit held at least 1, whatever the
// position; the rating moves no card.
TEST_F(RateSuitsTest, EveryHeldSuitScoresAtLeastOneOverRandomPositions) {
  // The contract is chosen by board % 6 and the declarer by board % 4, so only twelve combinations
  // occur. For example, board 7 gives 4S with West as declarer.
  const char* const contracts[] = {"3N", "4S", "2H", "5C", "6D", "1N"};
  // A fixed seed makes the 120 boards and their random play repeat exactly from run to run.
  TRandom random(11);
  for (int board = 0; board < 120; ++board) {
    SCOPED_TRACE(board);
    ASSERT_TRUE(SetUpPosition(RandomDeal(random), contracts[board % 6], "NESW"[board % 4]));
    // Four cards are played for each trick, so the rating always sees a position at the start of a
    // trick.
    const int tricks = int(random.RandomInt(12));
    while (Game.CardsPlayed < 4 * tricks) {
      const std::vector<TCardCode> cards = LegalCards();
      // Any legal card may be chosen, so the rating is exercised in positions that no sensible
      // play would reach.
      PlayCard(cards[random.RandomInt(std::uint32_t(cards.size()))]);
    }
    // Comparing whole snapshots before and after RateSuits shows that the rating plays and takes
    // back no card.
    const TPlaySnapshot before = TPlaySnapshot::Take();
    RateSuits();
    ASSERT_TRUE(TPlaySnapshot::Take() == before);
    // The hand whose turn it is is the one rated; its four views are checked below.
    const THands& me = *Game.CurrentHand;
    for (TSuit suit = 0; suit < 4; ++suit) {
      const TSuitView& v = me.SuitViews[suit];
      // The -1000 for a void suit keeps it below every held suit, which must score at least 1.
      if (me.Suits[suit].Count == 0) {
        EXPECT_EQ(v.LeadScore, -1000);
      } else {
        EXPECT_GE(v.LeadScore, 1);
      }
      // Partner's view of whether a suit runs must always agree with mine, in all four suits.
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
    // In no trump there are no trump lengths, so no ruff fact may be found.
    if (NoTrumpContract()) {
      EXPECT_EQ(PlaySuit.OurMaxTrumpLen, 0);
      EXPECT_EQ(PlaySuit.TheirMaxTrumpLen, 0);
      EXPECT_FALSE(PlaySuit.ShortHandRuff);
      EXPECT_FALSE(PlaySuit.RuffThreat);
    }
    const TSuitView* view = PlayGlob.SuitView;
    // Whatever suit the rating settles on, PlayGlob.SuitView must point inside the current hand's
    // four views.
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
  // West declares, so North, on declarer's left, leads.
  ASSERT_TRUE(RatePosition({deal, "4H", 'W'}));  // North leads
  ASSERT_EQ(Game.PlayerToPlay, North);
  const TSuitView& spades = Game.Hands[North].SuitViews[Spades];
  // North's spade view counts one net trick, because West ruffs the second round.
  EXPECT_EQ(spades.NetTricks, 1);  // West ruffs the second round
  EXPECT_EQ(spades.SureTricks, 0);
  // North is void in spades, so the suit scores -1000 even though South holds its winners.
  EXPECT_EQ(spades.LeadScore, -1000);
  EXPECT_EQ(PlaySuit.PartnerEntryCount, 0);
  // With no entry to South, that one spade trick is counted as stranded.
  EXPECT_EQ(PlaySuit.StrandedTricks, 1);

  // In no trump nothing ruffs, so all seven of South's spades stay sure, and all seven count as
  // stranded.
  ASSERT_TRUE(RatePosition({deal, "3N", 'W'}));
  EXPECT_EQ(Game.Hands[North].SuitViews[Spades].SureTricks, 7);
  EXPECT_EQ(PlaySuit.StrandedTricks, 7);
}

}  // namespace
}  // namespace quintrel::play::test
