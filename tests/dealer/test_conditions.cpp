#include <gtest/gtest.h>

#include <string>

#include "DealerTestSupport.h"
#include "dealer/Conditions.h"

namespace quintrel::dealer {
namespace {

using test::Holding;
using test::SetHand;

// Every holding test on one holding; the expected column reads
// G K F P B T H(stopper) O L S M, 1 for true.
TEST(HoldingTests, EachTestOnHoldingsAtItsEdges) {
  struct Case {
    const char* holding;
    const char* expected;
  };
  const Case cases[] = {
      {"", "01000000000"},      {"A", "01000111001"},     {"K", "01000100011"},
      {"J", "01000000010"},     {"Q3", "00000100000"},    {"K2", "01000111001"},
      {"KJ", "01000111011"},    {"KQ", "01000111011"},    {"AK5", "11011111001"},
      {"AJ5", "11010111001"},   {"QJ5", "00000111000"},   {"Q85", "00000110000"},
      {"Q854", "00000111000"},  {"JT84", "00000011000"},  {"J984", "00000010000"},
      {"KJ9", "11010111001"},   {"KJ8", "11000111001"},   {"QJT", "00010111000"},
      {"AKQJ", "11111111001"},  {"AKJT", "11111111001"},  {"AKQ9", "11011111001"},
      {"QJ987", "00000111100"}, {"QT987", "00000111000"}, {"65432", "00000011000"},
      {"AT987", "01000111101"},
  };
  for (const Case& c : cases) {
    THoldingLetters h = Holding(c.holding);
    std::string got;
    for (bool b : {TestG(h), TestK(h), TestF(h), TestP(h), TestB(h), TestT(h), HasStopper(h),
                   TestO(h), TestL(h), TestS(h), TestM(h)}) {
      got += b ? '1' : '0';
    }
    EXPECT_EQ(got, c.expected) << "holding \"" << c.holding << "\"";
  }
}

struct THandCase {
  const char* hands[5];  // record seats 1..4 at [1..4]; null: no cards
  const char* conditions;
  bool holds;
};

void ExpectConditions(const THandCase& c) {
  TDealHands hands;
  TSeatPoints points = {};
  for (int s = 1; s <= 4; ++s) SetHand(hands, points, s, c.hands[s] ? c.hands[s] : "...");
  EXPECT_EQ(CheckConditions(c.conditions, THandView{hands, points}), c.holds)
      << "conditions \"" << c.conditions << "\" on seat 1 " << (c.hands[1] ? c.hands[1] : "");
}

// Holding letters in both cases, and how a conditions text is cut into groups.
TEST(CheckConditions, LettersAndGroups) {
  const char* ak = "AK5.QJ5.JT84.Q85";
  const THandCase cases[] = {
      {{nullptr, ak}, "", true},
      {{nullptr, ak}, "1", true},          // one blank appended: still too short for a group
      {{nullptr, ak}, "11G", true},        // three characters: one group with the blank
      {{nullptr, ak}, "11g", false},
      {{nullptr, ak}, "11g 11G ", false},  // every group must hold
      {{nullptr, ak}, "11G 12O 13H 14h ", false},
      {{nullptr, ak}, "11G 12O 13H 14H ", true},
      {{nullptr, ak}, "12g 12p 13t 14o ", true},
      {{nullptr, ak}, "11e 12e ", false},  // e: headed by the ace
      {{nullptr, ak}, "11W 1w0 ", true},   // unknown letter and code make no test
      {{nullptr, ak}, "11F ", false},
  };
  for (const THandCase& c : cases) ExpectConditions(c);
}

// The hand codes, each with a hand on either side of its rule.
TEST(CheckConditions, HandCodes) {
  const THandCase cases[] = {
      // Aces, keycards (aces + trump king) and keycards with queen (aces,
      // every king, trump queen).
      {{nullptr, "AKQ32.A32.K32.32"}, "1u1 ", true},
      {{nullptr, "AKQ32.A32.K32.32"}, "1z1 ", false},
      {{nullptr, "AKQ32.A32.K32.32"}, "153 ", true},
      {{nullptr, "AKQ32.A32.K32.32"}, "163 ", false},
      {{nullptr, "AKQ32.A32.K32.32"}, "1e2 ", true},
      {{nullptr, "AKQ32.A32.K32.32"}, "1e6 ", false},  // 0 or 1
      {{nullptr, "AKQ32.A32.K32.32"}, "1e7 ", true},   // 1 or 2
      // Keycards of the minors: diamonds (7) and clubs (8) count their own
      // king only.
      {{nullptr, "A32.K32.AK2.5432"}, "173 ", true},
      {{nullptr, "A32.K32.AK2.5432"}, "172 ", false},
      {{nullptr, "A32.K32.AK2.5432"}, "182 ", true},
      {{nullptr, "A32.K32.AK2.5432"}, "183 ", false},
      {{nullptr, "A32.K32.AK2.5432"}, "178 ", true},   // 2 or 3
      {{nullptr, "A32.432.A32.K432"}, "183 ", true},
      {{nullptr, "A32.432.A32.K432"}, "173 ", false},
      // Keycards with the queen: two (x), three (y), six (v); the trump
      // queen counts, another queen does not.
      {{nullptr, "Q32.A32.K32.5432"}, "1x2 ", true},   // ace and king
      {{nullptr, "Q32.A32.K32.5432"}, "1x1 ", false},  // and the spade queen: 3
      {{nullptr, "Q32.A32.K32.5432"}, "1y1 ", true},
      {{nullptr, "Q32.A32.K32.5432"}, "1y2 ", false},
      {{nullptr, "K32.A32.K32.A432"}, "1y1 ", false},  // four
      {{nullptr, "K32.A32.K32.A432"}, "1z1 ", true},
      {{nullptr, "Q32.A32.432.5432"}, "1x2 ", false},  // one
      {{nullptr, "Q32.A32.432.5432"}, "1x1 ", true},
      {{nullptr, "AKQ2.AK2.K32.K32"}, "1v2 ", true},   // two aces and four kings
      {{nullptr, "AKQ2.AK2.K32.K32"}, "1v1 ", false},  // and the spade queen: 7
      {{nullptr, "AKQ2.A32.K32.K32"}, "1v2 ", false},  // five
      {{nullptr, "AKQ2.A32.K32.K32"}, "1u2 ", true},
      {{nullptr, "A432.A32.A32.A32"}, "1e4 ", true},
      {{nullptr, "A432.A32.A32.A32"}, "1e3 ", false},
      {{nullptr, "A432.A32.A32.A32"}, "1e9 ", true},   // 3 or 4
      {{nullptr, "5432.432.K432.32"}, "1e6 ", true},
      // Stoppers outside a suit.
      {{nullptr, "A432.K2.Q32.J432"}, "1H0 ", true},
      {{nullptr, "A432.K.Q32.J5432"}, "1H0 ", false},
      {{nullptr, "A432.K.Q32.J5432"}, "1H2 ", true},
      {{nullptr, "A432.K.Q32.J5432"}, "1h0 ", true},
      // Takeout shape: 12 points and three cards in every other suit.
      {{nullptr, "AK32.K32.Q32.432"}, "1d0 ", false},
      {{nullptr, "AK32.Q32.Q32.432"}, "1d0 ", true},
      {{nullptr, "A.KQ32.KJ32.Q432"}, "1d1 ", false},
      {{nullptr, "A.KQ32.KJ32.Q432"}, "1d2 ", true},
      // Overcall suit.
      {{nullptr, "AKJ432.K32.Q2.32"}, "1i0 ", false},
      {{nullptr, "AQ432.K5432.K2.2"}, "1i0 ", false},
      {{nullptr, "J5432.Q5432.AK.2"}, "1i0 ", true},
      {{nullptr, "KQ432.A32.32.432"}, "1i2 ", false},  // five spades over hearts, 9 points
      {{nullptr, "KQ432.A32.32.432"}, "1i1 ", true},   // the suit itself never counts
      {{nullptr, "KQ432.A32.32.432"}, "1i5 ", false},
      {{nullptr, "32.KQ432.A32.432"}, "1i1 ", true},   // hearts under spades need 11
      {{nullptr, "32.KQ432.A32.432"}, "1i3 ", false},
      {{nullptr, "A65432.Q2.K32.32"}, "1i2 ", false},  // six headed by the ace, 8+
      {{nullptr, "AKJ432.K32.32.32"}, "1i0 ", true},   // a good six with 11 is no overcall
      {{nullptr, "AQ432.Q5432.K2.2"}, "1i0 ", true},   // two fives with 11
      // Against a lower suit: a good five needs 9, a good six 6, a six
      // headed by the ace 8.
      {{nullptr, "KQ432.K32.32.432"}, "1i2 ", true},   // good five, 8
      {{nullptr, "KQ5432.32.32.32"}, "1i2 ", true},    // good six, 5
      {{nullptr, "KQ5432.J2.32.32"}, "1i2 ", false},   // good six, 6
      {{nullptr, "A65432.Q2.Q32.32"}, "1i2 ", false},  // ace-high six, 8
      {{nullptr, "A65432.J2.Q32.32"}, "1i2 ", true},   // ace-high six, 7
      {{nullptr, "Q65432.AJ.Q32.32"}, "1i2 ", true},   // six neither good nor ace-high, 9
      // Against a higher suit: a good five needs 11, a good or ace-high
      // six 10.
      {{nullptr, "32.KQ432.A32.Q32"}, "1i1 ", false},  // good five, 11
      {{nullptr, "32.KQ432.A32.J32"}, "1i1 ", true},   // good five, 10
      {{nullptr, "2.A65432.K32.K32"}, "1i1 ", false},  // ace-high six, 10
      {{nullptr, "2.A65432.K32.Q32"}, "1i1 ", true},   // ace-high six, 9
      {{nullptr, "2.KQ5432.A32.J32"}, "1i1 ", false},  // good six, 10
      {{nullptr, "2.KQ5432.Q32.J32"}, "1i1 ", true},   // good six, 8
      // Four-four in the minors.
      {{nullptr, "A3.K32.KQ32.J432"}, "1R0 ", true},
      {{nullptr, "A3.K32.KQ32.J432"}, "1K0 ", false},
      {{nullptr, "A3.K32.J432.KQ32"}, "1R0 ", false},
      {{nullptr, "A3.K32.J432.KQ32"}, "1K0 ", true},
      {{nullptr, "A3.K32.J432.KQ32"}, "1R1 ", true},  // only parameter 0 tests
      {{nullptr, "A3.K32.Q432.Q432"}, "1R0 ", false},  // equal points: no more in diamonds
      {{nullptr, "A3.K32.Q432.Q432"}, "1K0 ", true},
      {{nullptr, "A3.K3.Q5432.KQ32"}, "1R0 ", true},   // not four-four: no test
      {{nullptr, "A3.K3.Q5432.KQ32"}, "1K0 ", true},
      // Five-card suits, honour doubletons, singletons, weak doubletons.
      {{nullptr, "QT987.A32.K32.32"}, "1L0 ", false},
      {{nullptr, "AT987.A32.K32.32"}, "1L0 ", true},
      {{nullptr, "KQ.A5432.432.432"}, "1s0 ", false},
      {{nullptr, "KQ2.A5432.432.32"}, "1s0 ", true},
      {{nullptr, "K.A5432.5432.432"}, "1N0 ", false},
      {{nullptr, "2.A5432.K543.432"}, "1N0 ", true},
      {{nullptr, "Q2.A5432.K432.32"}, "1D0 ", false},
      {{nullptr, "A2.K5432.K432.32"}, "1D0 ", false},
      {{nullptr, "A2.K5432.K432.K2"}, "1D0 ", true},
      // Tens and nines: 10 and 6 each.
      {{nullptr, "AT95.K92.Q93.J92"}, "1F0 ", false},  // 34
      {{nullptr, "AT9.KT9.Q32.J543"}, "1F0 ", true},  // 32
      {{nullptr, "AT9.K32.Q32.J543"}, "1F0 ", false}, // 16
      {{nullptr, "AT9.K32.Q32.J543"}, "1f0 ", true},
      {{nullptr, "AT95.K92.Q93.J92"}, "1f0 ", false},
  };
  for (const THandCase& c : cases) ExpectConditions(c);
}

// Code m looks at the real partner for every seat.
TEST(CheckConditions, FiveCardMajorWithPartnerShort) {
  const THandCase cases[] = {
      {{nullptr, "Q5432.A32.32.432", nullptr, "432.5432.5432.32"}, "1m0 ", true},
      {{nullptr, "Q5432.A32.32.432", nullptr, "5432.432.5432.32"}, "1m0 ", false},
      {{nullptr, "K5432.A32.32.432", nullptr, "432.5432.5432.32"}, "1m0 ", false},
      {{nullptr, nullptr, "32.QJ432.432.432", nullptr, "432.32.5432.5432"}, "2m0 ", true},
      {{nullptr, nullptr, "32.QJ432.432.432", nullptr, "432.5432.543.543"}, "2m0 ", false},
      {{nullptr, nullptr, "432.5432.5432.32", nullptr, "J5432.432.432.32"}, "4m0 ", true},
      {{nullptr, nullptr, "5432.432.5432.32", nullptr, "J5432.432.432.32"}, "4m0 ", false},
  };
  for (const THandCase& c : cases) ExpectConditions(c);
}

TEST(ConditionGroups, ErrorsAndTests) {
  struct Case {
    const char* group;
    bool error;
    bool makesTest;
  };
  const Case cases[] = {
      {"11G ", false, true}, {"51G ", true, false}, {"01G ", true, false},
      {"10G ", true, false}, {"1 G ", true, false}, {"1eX ", true, false},
      {"1x0 ", true, false}, {"1x4 ", false, true}, {"1H0 ", false, true},
      {"1d9 ", false, true}, {"1iA ", true, false}, {"1i0 ", false, true},
      {"1R1 ", false, false}, {"1R0 ", false, true}, {"1w0 ", false, false},
      {"11W ", false, false}, {"19G ", false, false},
  };
  for (const Case& c : cases) {
    TConditionGroup g = {c.group[0], c.group[1], c.group[2], c.group[3]};
    EXPECT_EQ(!ConditionGroupError(g).empty(), c.error) << c.group;
    if (!c.error) {
      EXPECT_EQ(ConditionGroupMakesTest(g), c.makesTest) << c.group;
    }
  }
}

}  // namespace
}  // namespace quintrel::dealer
