#include <gtest/gtest.h>

#include <string>

#include "DealerTestSupport.h"
#include "dealer/RecordCheck.h"

namespace quintrel::dealer {
namespace {

TEST(ReadHcpRanges, OneOrTwoDigitsWithinTwentyFiveCharacters) {
  struct Case {
    const char* text;
    int values[8];   // min and max of seats 1..4 when read
    const char* error;  // part of the error, or null
  };
  const Case cases[] = {
      {"12-14 0-40 6-9 0-40", {12, 14, 0, 40, 6, 9, 0, 40}, nullptr},
      {"5-9 10-12  0-4 21-40", {5, 9, 10, 12, 0, 4, 21, 40}, nullptr},
      {"7-7 7-7 7-7 19-19", {7, 7, 7, 7, 7, 7, 19, 19}, nullptr},
      {"10-20 10-20 10-20  10-20", {10, 20, 10, 20, 10, 20, 10, 20}, nullptr},
      {"10-20 10-20 10-20   10-20", {10, 20, 10, 20, 10, 20, 10, 20}, nullptr},
      {"10-20 10-20 10-20    10-9", {}, "past their 25th"},  // the 26th would be read
      {"12-14 0-40", {}, "past their 25th"},
      {"1x-14 0-40 6-9 0-40", {}, "not a number"},
      {"12-14 0-40 6-9 0-4!", {}, "not a number"},
      {"12-41 0-40 6-9 0-40", {}, "runs over 40"},
  };
  for (const Case& c : cases) {
    THcpRanges r;
    std::string error = ReadHcpRanges(c.text, r);
    if (!c.error) {
      EXPECT_EQ(error, "") << c.text;
      for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(r[s].Min, c.values[2 * s - 2]) << c.text << " seat " << s;
        EXPECT_EQ(r[s].Max, c.values[2 * s - 1]) << c.text << " seat " << s;
      }
    } else {
      EXPECT_NE(error.find(c.error), std::string::npos) << c.text << ": " << error;
    }
  }
}

// Each faulty fixture record is refused for its own fault, or dealt when
// its fault is one only the table or the checker sees.
TEST(RecordError, RefusesWhatCannotBeDealt) {
  struct Case {
    const char* tag;
    const char* error;  // part of the refusal; null: the dealer tries it
  };
  const Case cases[] = {
      {"LEN", "length of the tag (9)"},
      {"VUL", "vulnerability rule"},
      {"DLR", "the dealer"},
      {"SEAT", "gives seat 1 12 cards"},
      {"SUIT", "gives suit 2 12 cards"},
      {"R41", "runs over 40"},
      {"RNAN", "not a number"},
      {"W0", "carry no weight"},
      {"R2", "leave seat 2 inside its range"},
      {"CSEA", "names no seat"},
      {"CSUI", "names no suit"},
      {"CPAR", "not a digit"},
      {"COND", nullptr},
      {"HONR", nullptr},
      {"SPLT", nullptr},
      {"DECL", nullptr},
      {"UNKN", nullptr},
      {"ILLG", nullptr},
      {"LGHT", nullptr},
      {"CALL", nullptr},
  };
  const auto records = test::FixtureRecords("faulty.seq");
  ASSERT_EQ(records.size(), std::size(cases));
  for (std::size_t n = 0; n < records.size(); ++n) {
    const Case& c = cases[n];
    ASSERT_EQ(records[n].SeqTag.Text().substr(0, std::string(c.tag).size()), c.tag);
    std::string error = RecordError(records[n], test::FixtureTables());
    if (c.error) {
      EXPECT_NE(error.find(c.error), std::string::npos) << c.tag << ": " << error;
    } else {
      EXPECT_EQ(error, "") << c.tag;
    }
  }
  for (const TSequenceRecord& r : test::FixtureRecords("sound.seq")) {
    EXPECT_EQ(RecordError(r, test::FixtureTables()), "") << r.SeqTag.Text();
  }
}

TEST(RecordError, SplitGroupsMustLeaveCardsForSeatsTwoAndFour) {
  test::TRecordFields fields;
  fields.Shapes[0] = " 4333 7330";
  fields.Shapes[1] = "*";
  fields.Shapes[2] = " 3334 7222";
  EXPECT_NE(RecordError(test::MakeRecord(fields), test::FixtureTables()).find("more than 13 cards"),
            std::string::npos);
  fields.Shapes[2] = " 3334 6322";
  EXPECT_EQ(RecordError(test::MakeRecord(fields), test::FixtureTables()), "");
  fields.Shapes[0] = " 433";  // no whole group
  EXPECT_NE(RecordError(test::MakeRecord(fields), test::FixtureTables()).find("no group"),
            std::string::npos);
}

}  // namespace
}  // namespace quintrel::dealer
