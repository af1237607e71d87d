// The sequence checker's reading of a record's calls, lights, declarer and
// lead director, as the table will read them, and of the cards a record
// with split shapes leaves to seats 2 and 4.
#include <gtest/gtest.h>

#include "DataTestSupport.h"

#include <algorithm>
#include <string>
#include <vector>

#include "SeqSource.h"
#include "dealer/DealTables.h"
#include "seqcheck/RecordLint.h"

namespace {

using namespace quintrel;
using namespace quintrel::datatest;
using namespace quintrel::seqc;

// One sound record: North opens 1NT and South raises to 2NT, dealer North.
dealer::TSequenceRecord SoundRecord() {
  TCompiledSystem s = CompileSystem(
      "file: T.seq\nsequence: base\ndealer: N\nN: 15-17, 4-3-3-3\nE: 0-12\n"
      "S: 8-9, 3=3=4=3\nW: 0-12\nauction: 1NT/Y P 2NT/Y P P P\n",
      Tables());
  EXPECT_TRUE(s.Ok());
  return s.Sequences.at(0).Records.at(0);
}

std::string Faults(const dealer::TSequenceRecord& r) {
  std::string all;
  for (const std::string& f : dealer::seqcheck::RecordFaults(r, Tables())) all += f + "\n";
  return all;
}

TEST(RecordLint, CallsLightsDeclarerAndLead) {
  struct Case {
    const char* bids;
    const char* lights;
    char declarer;
    const char* lead;
    const char* fault;  // a part of the one fault expected; null: sound
  };
  const Case cases[] = {
      {"1N,P,2N,P,P,P", "Y,0,Y,0,0,0", '1', "", nullptr},
      {"1n \"p\" 2n p p p", "y 0 y 0 0 0", '1', "Hs", nullptr},  // blanks, quotes, small letters
      {"P,P,P,P", "0,0,0,0", '1', "", nullptr},                // passed out
      {"1N,P,2N,P,P", "Y,0,Y,0,0", '1', "", "closing passes are missing"},
      {"P,P,P", "0,0,0", '1', "", "closing passes are missing"},
      {"1N,P,2N,P,P,P,P", "Y,0,Y,0,0,0,0", '1', "", "call 7 (\"P\") comes after the end"},
      {"1N,P,P,X,P,P,P", "Y,0,0,Y,0,0,0", '1', "", nullptr},  // balancing double
      {"1N,P,X,P,P,P", "Y,0,Y,0,0,0", '1', "", "call 3 (\"X\") is a double that is not allowed"},
      {"1N,X,P,XX,P,P,P", "Y,Y,0,Y,0,0,0", '1', "",
       "call 4 (\"XX\") is a redouble that is not allowed"},
      {"X,P,P,P", "Y,0,0,0", '1', "", "call 1 (\"X\") is a double that is not allowed"},
      {"1N,P,2N,P,P,P", "Y,0,Y,0,0", '1', "", "5 lights for 6 calls"},
      {"1N,P,2N,P,P,P", "Y,0,B,0,0,0", '1', "", "light 3 (\"B\") is not G, Y, R or 0"},
      {"1N,P,2N,P,P,P", "Y,0,Y,0,0,0", '3', "", "the declarer is seat 3 but seat 1"},
      {"1N,P,2N,P,P,P", "Y,0,Y,0,0,0", '1', "H1", "lead director \"H1\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bids) + " / " + c.lights);
    dealer::TSequenceRecord r = SoundRecord();
    ASSERT_TRUE(r.Bids.Assign(c.bids));
    ASSERT_TRUE(r.Lights.Assign(c.lights));
    ASSERT_TRUE(r.LeadDirector.Assign(c.lead));
    r.DeclarerChar = c.declarer;
    const std::string got = Faults(r);
    if (!c.fault) {
      EXPECT_EQ(got, "");
    } else {
      EXPECT_NE(got.find(c.fault), std::string::npos) << got;
      EXPECT_EQ(std::count(got.begin(), got.end(), '\n'), 1) << got;
    }
  }
}

// A record whose shapes are given for seats 1 and 3 leaves the other
// cards to seats 2 and 4, who may hold neither seven cards in a suit nor
// more than ten in two: thirteen clubs left can only go seven and six.
TEST(RecordLint, SeatsTwoAndFourMustShareWhatIsLeftWithinTheLimits) {
  struct Case {
    const char* seat1;
    const char* seat3;
    bool fault;
  };
  const Case cases[] = {
      {" 5530", " 4450", true},   // thirteen clubs left: seven and six
      {" 5530", " 4441", false},  // twelve: six each
      {" 5512", " 6601", true},   // eleven diamonds and eleven clubs: eleven in two
      {" 5530", " 5503", false},  // ten and ten: five and five each
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.seat1) + " and" + c.seat3);
    dealer::TSequenceRecord r = SoundRecord();
    ASSERT_TRUE(r.Shapes[0].Assign(c.seat1));
    ASSERT_TRUE(r.Shapes[1].Assign("*"));
    ASSERT_TRUE(r.Shapes[2].Assign(c.seat3));
    ASSERT_TRUE(r.Shapes[3].Assign(""));
    ASSERT_TRUE(r.SplitMode());
    const std::string got = Faults(r);
    if (c.fault) {
      EXPECT_NE(got.find("seats 2 and 4 cannot share the cards left by shape group 1 of seat 1 and 1 of seat 3"),
                std::string::npos)
          << got;
      EXPECT_EQ(std::count(got.begin(), got.end(), '\n'), 1) << got;
    } else {
      EXPECT_EQ(got, "");
    }
  }
}

}  // namespace
