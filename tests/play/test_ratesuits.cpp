#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Position.h"
#include "PlayTestSupport.h"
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
    ResetEngine();
    ResetGameState();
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

// The Plain deal seen by both sides in both kinds of contract: every total
// of the rating and the four lead scores.
TEST_F(RateSuitsTest, BothSidesInBothKindsOfContract) {
  struct Row {
    const char* what;
    const char* contract;
    TSeat mover;
    int scores[4];  // clubs, diamonds, hearts, spades
    TTotals totals;
  };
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
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ASSERT_TRUE(SetUpPosition(Plain, r.contract, 'S'));  // West leads
    if (r.mover != West) SetMover(r.mover);
    RateSuits();
    ExpectScores(r.mover, r.scores);
    ExpectTotals(r.totals);
  }

  // Against no trump: the entries and sure tricks of West's suits, and
  // partner's views carry whether my suits run.
  ASSERT_TRUE(SetUpPosition(Plain, "3N", 'S'));
  RateSuits();
  const THands& west = Game.Hands[West];
  EXPECT_EQ(west.SuitViews[Clubs].SureTricks, 4);
  EXPECT_EQ(west.SuitViews[Clubs].MyEntries, 4);
  EXPECT_EQ(west.SuitViews[Diamonds].RHOEntries, -4);
  EXPECT_EQ(west.SuitViews[Hearts].PartnerEntries, 4);
  EXPECT_EQ(west.SuitViews[Spades].LHOEntries, -4);
  const THands& east = Game.Hands[East];
  EXPECT_EQ(east.SuitViews[Clubs].SuitRuns, 1);
  EXPECT_EQ(east.SuitViews[Diamonds].SuitRuns, 0);
  EXPECT_EQ(east.SuitViews[Hearts].SuitRuns, 1);
  EXPECT_EQ(east.SuitViews[Spades].SuitRuns, 0);
  EXPECT_EQ(PlayGlob.SuitView, &west.SuitViews[Spades]);

  // Against the suit contract.
  ASSERT_TRUE(SetUpPosition(Plain, "4S", 'S'));
  RateSuits();
  EXPECT_EQ(Game.Hands[West].SuitViews[Clubs].SureTricks, 3);
  EXPECT_EQ(Game.Hands[West].SuitViews[Diamonds].SureTricks, -3);
  EXPECT_EQ(Game.Hands[East].SuitViews[Clubs].SuitRuns, 0);
}

// The facts the rating finds about the whole position, each after a real
// rating of a played position: one table per fact, every row a position in
// which it is found (with every other fact found there).
struct TFactRow {
  const char* deal;
  const char* contract;
  char declarer;
  const char* played;
  const char* facts;  // the facts found, in the order of FactsFound
};

std::string FactsFound() {
  const TPlaySuit& t = PlaySuit;
  std::string f;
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

void ExpectFacts(const char* rule, const std::vector<TFactRow>& rows) {
  for (const TFactRow& r : rows) {
    SCOPED_TRACE(std::string(rule) + ": " + r.deal + " " + r.contract + " " + r.played);
    ASSERT_TRUE(SetUpPosition(r.deal, r.contract, r.declarer, r.played));
    RateSuits();
    EXPECT_EQ(FactsFound(), r.facts);
  }
}

TEST_F(RateSuitsTest, ShortHandRuff) {
  ExpectFacts("the shorter hand of a side suit holds trumps to ruff it", {
      {"N:T8.AJ3.86.AJ6542 AJ954.65.K943.K8 KQ72.KQ.AQ72.T73 63.T98742.JT5.Q9", "5C", 'N', "",
       "ShortHandRuff"},
      {"N:94.QJ9.AQ98.KQ63 KJ53.A842.KJ3.75 Q2.K76.T762.AT84 AT876.T53.54.J92", "4D", 'S',
       "JC 6C 7C TC", "ShortHandRuff"},
      {"N:K74.KQ3.Q54.AJ93 85.J874.KT3.KT84 T63.T962.J982.Q5 AQJ92.A5.A76.762", "6H", 'E',
       "QC 7C 3C 8C", "ShortHandRuff"},
  });
}

TEST_F(RateSuitsTest, RuffThreat) {
  ExpectFacts("an opponent can ruff a side suit, or is about to", {
      {"N:9.KJT954.AK3.AT9 QJ842..QJ2.KQ865 AKT765.763.54.74 3.AQ82.T9876.J32", "7C", 'N',
       "2S KS 3S 9S", "RuffThreat"},
      {"N:J54.KQ54.6.A6532 A987.AJT9.J972.9 Q63.63.T43.KJ874 KT2.872.AKQ85.QT", "7D", 'W',
       "5S 8S QS TS", "RuffThreat"},
      {"N:QJ87654.AT3.96.4 3.KJ84.AQT7.K532 AKT9.Q6.KJ84.AQ6 2.9752.532.JT987", "5C", 'N',
       "3S TS 2S JS", "RuffThreat"},
  });
}

TEST_F(RateSuitsTest, SplitTops) {
  ExpectFacts("one top card of theirs to knock out, and the sure tricks of both sides cover "
              "the tricks left", {
      {"N:KQT65.J.KQJ6.AJT 987.A32.T532.753 A42.Q74.9874.K42 J3.KT9865.A.Q986", "6N", 'N',
       "7C 4C QC JC 8H JH 3H 7H", "SplitTops"},
      {"N:Q7.J2.T8542.AKQ5 KJT5.AQ9743.6.73 A96.65.AKJ9.J986 8432.KT8.Q73.T42", "5N", 'W',
       "8D 6D AD QD", "SplitTops"},
      {"N:QT6.Q8.98653.JT9 874.JT765.K.K864 AKJ2.K42.AQJ2.72 953.A93.T74.AQ53", "6N", 'S',
       "3H QH 6H 4H", "SplitTops"},
  });
}

TEST_F(RateSuitsTest, WantPartnerLead) {
  ExpectFacts("a suit is better led by partner", {
      {"N:J6.KT762.A74.Q64 942.Q.Q83.AKJ732 A753.AJ98.K62.T9 KQT8.543.JT95.85", "1D", 'S',
       "JD 7D 8D KD JH 3H TH QH", "WantPartnerLead"},
      {"N:K5.A87.A7654.T64 QJ.KT6.Q2.A87532 T9872.J32.83.KQ9 A643.Q954.KJT9.J", "1S", 'E',
       "2H 4H 7H 6H", "WantPartnerLead"},
      {"N:QT98.KQT76.Q93.2 5.AJ4.KJT8.AK864 AKJ6.82.A62.JT93 7432.953.754.Q75", "4N", 'W',
       "9D JD 2D 4D", "WantPartnerLead"},
  });
}

TEST_F(RateSuitsTest, LeadToPartnerSuit) {
  ExpectFacts("a suit partner's winners run, best led to partner", {
      {"N:AK.JT82.Q62.9874 Q72.AK94.AJ5.Q65 T9864.753.K3.AKJ J53.Q6.T9874.T32", "4N", 'S', "",
       "LeadToPartnerSuit"},
      {"N:K432.AJ6.A7.KQ82 T87.T.QJT85.JT97 A95.9852.K64.A63 QJ6.KQ743.932.54", "6D", 'N',
       "TD KD 3D 7D", "LeadToPartnerSuit"},
      {"N:T732.A87.T93.Q93 J9.QT642.64.AK75 AQ85.J53.AJ8.JT8 K64.K9.KQ752.642", "1N", 'W', "",
       "LeadToPartnerSuit"},
  });
}

TEST_F(RateSuitsTest, MyTrumpHigh) {
  ExpectFacts("my top trump beats RHO's and LHO's second", {
      {"N:53.Q4.T832.T9753 J74.K7653.J64.AQ AK6.AT82.AK975.6 QT982.J9.Q.KJ842", "6H", 'N', "",
       "MyTrumpHigh"},
      {"N:93.JT52.963.JT65 AQ8764.AK94.KJ2. T5.Q8.QT875.Q982 KJ2.763.A4.AK743", "4C", 'N',
       "8S 5S KS 9S", "MyTrumpHigh"},
      {"N:KQ.84.A98752.K54 A75.AJT6.JT4.AT8 9632.Q953.6.9732 JT84.K72.KQ3.QJ6", "4H", 'N',
       "5S 3S 4S QS 5C TC 3C JC", "MyTrumpHigh"},
  });
}

TEST_F(RateSuitsTest, DefenceTopTrump) {
  ExpectFacts("a defender draws trumps from the top against a ruff", {
      {"N:A.QT984.KQ53.QT9 KQ865.AJ73.972.2 J973.K65.AJ8.754 T42.2.T64.AKJ863", "1S", 'E', "",
       "RuffThreat DefenceTopTrump"},
      {"N:K64.KQ98.T82.652 J872.3.KQ6.AKQ87 AQ.AJ76542.943.9 T953.T.AJ75.JT43", "3S", 'E',
       "7H TH QH 3H 6S 8S QS TS", "RuffThreat MyTrumpHigh DefenceTopTrump"},
      {"N:KQ6.JT5.Q7542.J9 942.Q84.KJT6.A42 AT5.AK6.A93.T653 J873.9732.8.KQ87", "3H", 'E',
       "5C 7C JC 2C 4D KD AD 8D", "RuffThreat MyTrumpHigh DefenceTopTrump"},
  });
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
