// The sequence compiler: faults reported at their lines, the shapes shared
// out over the records' groups, the names of the conditions, the default
// distribution points, and the dump that compiles back to the same bytes.
#include <gtest/gtest.h>

#include "support/TempFolder.h"

#include "DataTestSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "SeqSource.h"
#include "Shapes.h"
#include "Vocabulary.h"
#include "dealer/Conditions.h"
#include "dealer/DealTables.h"

namespace {

using namespace quintrel;
using namespace quintrel::datatest;
using namespace quintrel::seqc;


// A sound sequence, line by line (line n of the text is Base[n - 1]).
const std::vector<std::string> Base = {
    "file: T.seq",                            // 1
    "sequence: base",                         // 2
    "dealer: N",                              // 3
    "N: 15-17, 4-3-3-3",                      // 4
    "E: 0-12, no overcall over notrump",      // 5
    "S: 8-9, 3=3=4=3",                        // 6
    "W: 0-12",                                // 7
    "auction: 1NT/Y P 2NT/Y P P P",           // 8
};

std::string Source(int line, const std::string& text) {
  std::string out;
  for (int n = 1; n <= int(Base.size()); ++n) {
    if (n == line) {
      // Only a non-empty text is written, so an empty replacement deletes the line outright rather
      // than leaving a blank one. That is how the "no auction" and "no dealer" cases are made.
      if (!text.empty()) out += text + "\n";
    } else {
      out += Base[n - 1] + "\n";
    }
  }
  return out;
}

TEST(Seqc, TheBaseSequenceCompiles) {
  // Tables() is passed to every compile, because the sequence checker needs the dealer tables to
  // judge points and shapes.
  TCompiledSystem s = CompileSystem(Source(0, ""), Tables());
  ASSERT_TRUE(s.Ok()) << s.Errors[0].Message;
  // The base gives no frequency line and yields a single record.
  ASSERT_EQ(s.RecordCount(), 1);
  const dealer::TSequenceRecord& r = s.Sequences[0].Records[0];
  EXPECT_EQ(r.Bids.Text(), "1N,P,2N,P,P,P");
  // Calls without a light (here the passes) are written as 0.
  EXPECT_EQ(r.Lights.Text(), "Y,0,Y,0,0,0");
  EXPECT_EQ(r.HcpRanges.Text(), "15-17 0-12 8-9 0-12");
  // A shape written with dashes stands for every suit order, so 4-3-3-3 gives four entries. Each
  // entry is a space followed by four lengths, which makes five characters.
  EXPECT_EQ(r.Shapes[0].Text(), " 4333 3433 3343 3334");
  // E's line names conditions but no shape, so E may hold any shape, shown as "*".
  EXPECT_EQ(r.Shapes[1].Text(), "*");
  // A shape written with equals signs is one fixed order and gives a single entry.
  EXPECT_EQ(r.Shapes[2].Text(), " 3343");
  // E's "no overcall over notrump" becomes the group 2i5, with 2 as E's seat digit.
  // GroupOfPhrase(2, "no overcall over no trump") below confirms this.
  EXPECT_EQ(r.Conditions.Text(), "2i5");
  EXPECT_EQ(r.VulChar, '0');
  EXPECT_EQ(r.DealerChar, '1');
  EXPECT_EQ(r.DeclarerChar, '1');
  // There is no distribution line and the contract is notrump, so both hands take "L L", as the
  // last test shows.
  EXPECT_EQ(r.PointsTemplate.Text(), "L L");
}

// A source that must fail: one base line is replaced, and the fault is expected at ErrorLine with
// Message somewhere in its text. ErrorLine 0 stands for a fault of the file as a whole rather than
// of a line.
struct TBadSource {
  int Line;              // the line replaced (0: none)
  std::string Text;      // what replaces it (may be several lines, or none)
  int ErrorLine;         // where the fault is reported
  std::string Message;   // a part of the message
};

TEST(Seqc, FaultsAreReportedAtTheirLines) {
  const std::vector<TBadSource> cases = {
      {3, "dealer: Q", 3, "the dealer \"Q\" is not N, E, S or W"},
      {3, "dealr: N", 3, "\"dealr\" is no key of a sequence"},
      {3, "dealer: N\ndealer: S", 4, "\"dealer\" is given twice"},
      {3, "just words", 3, "is not \"key: value\""},
      {2, "sequence:", 2, "the sequence has no title"},
      {1, "", 0, "names no sequence file"},
      {3, "dealer: N\ntag: TOOLONG", 4, "longer than 4 characters"},
      {3, "dealer: N\nfrequency: 0", 4, "not a whole number from 1 to 20"},
      {3, "dealer: N\nvulnerable: sometimes", 4, "no vulnerability"},
      {3, "dealer: N\narea: bidding", 4, "no teaching area"},
      {3, "dealer: N\nlead: trumps", 4, "not a suit to lead"},
      {3, "dealer: N\ndistribution: long", 4, "two kinds, N's and S's"},
      {3, "dealer: N\ndistribution: long, lots", 4, "\"lots\" is no kind"},
      {4, "N: 15-40, 4-3-3-3", 4, "not a range within 0 to 37"},
      {4, "N: 17-15, 4-3-3-3", 4, "not a range within 0 to 37"},
      {4, "N: 15-17, 4-4-3-3", 4, "does not hold 13 cards"},
      {4, "N: 15-17, 4-3-3-3, hearts lovely", 4, "neither points, a shape, a length nor a condition"},
      {4, "N: 15-17, 5=3=3=2, 6+ hearts", 4, "no shape of N fits its lengths"},
      {4, "N: 15-17, any", 4, "groups; 1 record holds 16"},
      {4, "N: 15-17", 4, "N has no shape"},
      {4, "N: 15-17, 4-3-3-3*17", 4, "repeat"},
      {7, "W: 0-12, 5+ hearts", 7, "need a shape to narrow"},
      {5, "E: 0-12\nconditions: 21W", 6, "makes no test"},
      {5, "E: 0-12\nconditions: 1xG", 6, "parameter that is not a digit"},
      {5, "E: 0-12\nconditions: no overcall", 6, "does not begin with its seat"},
      {8, "auction: 1NT/Y P 2NT P P P", 8, "call 3 (2NT by S) has no light"},
      {8, "auction: 1NT/Y P 1C/Y", 8, "call 3 (1C by S) is no higher than 1NT"},
      {8, "auction: 1NT/Y P X/Y", 8, "doubles where no double is allowed"},
      {8, "auction: 1NT/Y XX", 8, "redoubles where no redouble is allowed"},
      {8, "auction: 1NT/Y P 2C/G P P P", 8, "N passes call 3 (2C by S), which is forcing"},
      {8, "auction: 1NT/Y P 3NT/R P 4NT/Y", 8, "bids on over 3NT, which should be passed"},
      {8, "auction: 1NT/Y P P P P", 8, "the auction is over after call 4; 1 more follow"},
      {8, "auction: 1NT/Q", 8, "\"Q\" is no light"},
      {8, "auction: 1Z/Y", 8, "\"1Z\" is no call"},
      {8, "", 2, "the sequence has no auction"},
      {3, "", 2, "the sequence names no dealer"},
      // Faults that only the sequence checker finds are reported at the
      // sequence.
      {4, "N: 30-37, 7=6=0=0", 2, "can hold at most 20 points"},
      {6, "S: 30-37, 3=3=4=3", 2, "carry no weight in the dealer tables"},
  };
  for (const TBadSource& c : cases) {
    // Each case compiles on its own, so the faults of one case cannot hide those of another.
    TCompiledSystem s = CompileSystem(Source(c.Line, c.Text), Tables());
    ASSERT_FALSE(s.Ok()) << c.Text;
    bool found = false;
    for (const TDiagnostic& d : s.Errors) {
      // Any error may match, so a case still passes when the compiler reports further faults
      // beside the expected one. The match needs both the same line and the message as a
      // substring.
      found = found || (d.Line == c.ErrorLine && d.Message.find(c.Message) != std::string::npos);
    }
    // On failure, only the first error is shown, to help locate the cause.
    EXPECT_TRUE(found) << c.Text << "\n  got line " << s.Errors[0].Line << ": "
                       << s.Errors[0].Message;
    // A faulty sequence gives no record.
    if (c.ErrorLine != 0) {
      EXPECT_TRUE(s.Sequences.empty()) << c.Text;
    }
  }
}

// The system values of the header are read and checked, and nothing of
// them reaches the records.
TEST(Seqc, SystemValuesAreReadAndLeftOutOfTheRecords) {
  const std::string values =
      "file: T.seq\n"
      "opening: 11-19, rule of 20\n"
      "majors: four cards\n"
      "notrump: 12-14\n"
      "weak twos: 7-10, diamonds, spades\n"
      "strong twos: hearts\n"
      "raise: 6-9, four trumps\n"
      "jump overcalls: weak 5-9\n"
      "negative double: no\n"
      "ace asking: keycards 0314\n"
      "four-four minors: the stronger\n"
      "notrump rebid stoppers: two notrump\n"
      "side major in preempts: no\n"
      "limit raise: 10-12, three trumps\n"
      "preemptive raise: 3-8, five trumps, a singleton\n"
      "minor raise: five trumps\n"
      "opener's raise: three trumps\n"
      "four-card responses: up the line\n"
      "two-suiters: Michaels over minors, bicolour cue bid, 8+\n";
  // Source(1, "") drops the base's "file: T.seq" because the header above already gives it.
  TCompiledSystem with = CompileSystem(values + Source(1, ""), Tables());
  TCompiledSystem without = CompileSystem(Source(0, ""), Tables());
  ASSERT_TRUE(with.Ok()) << with.Errors[0].Message;
  // Identical bytes with and without the header show that no system value is written into the
  // records.
  EXPECT_TRUE(with.FileBytes() == without.FileBytes());
  const TSystemValues& v = with.Values;
  EXPECT_EQ(v.Opening.Min, 11);
  EXPECT_EQ(v.Opening.Max, 19);
  EXPECT_TRUE(v.RuleOfTwenty);
  EXPECT_EQ(v.MajorLength, 4);
  EXPECT_EQ(v.NoTrump.Max, 14);
  EXPECT_EQ(v.WeakTwo.Min, 7);
  // The suit arrays run clubs, diamonds, hearts, spades. Diamonds and spades set indexes 1 and 3,
  // and hearts sets index 2.
  EXPECT_TRUE((v.WeakTwoSuits == std::array<bool, 4>{false, true, false, true}));
  EXPECT_TRUE((v.StrongTwoSuits == std::array<bool, 4>{false, false, true, false}));
  EXPECT_EQ(v.RaiseTrumps, 4);
  EXPECT_EQ(v.WeakJumpOvercall.Max, 9);
  EXPECT_FALSE(v.NegativeDouble);
  EXPECT_EQ(v.AceAsking, TAceAsking::KeyCards0314);
  EXPECT_EQ(v.FourFourMinors, seqc::TFourFourMinors::Stronger);
  // "two notrump" sets only the two-notrump rebid flag; the one-notrump flag stays off.
  EXPECT_FALSE(v.OneNoTrumpRebidStoppers);
  EXPECT_TRUE(v.TwoNoTrumpRebidStoppers);
  EXPECT_FALSE(v.PreemptSideMajor);
  EXPECT_EQ(v.LimitRaiseTrumps, 3);
  EXPECT_EQ(v.PreemptiveRaise.Max, 8);
  EXPECT_EQ(v.PreemptiveRaiseTrumps, 5);
  EXPECT_TRUE(v.PreemptiveRaiseShort);
  EXPECT_EQ(v.MinorRaiseTrumps, 5);
  EXPECT_EQ(v.OpenerRaiseTrumps, 3);
  EXPECT_TRUE(v.UpTheLine);
  // The figures of a header that is left out are checked on `without`.
  EXPECT_FALSE(without.Values.UpTheLine);
  EXPECT_TRUE(v.TwoSuiters.MichaelsOverMinors && v.TwoSuiters.Bicolour);
  EXPECT_FALSE(v.TwoSuiters.MichaelsOverMajors || v.TwoSuiters.UnusualNotrump);
  EXPECT_EQ(v.TwoSuiters.Least, 8);
  // Left out, a value keeps its standard figure.
  EXPECT_EQ(v.TakeoutDouble, 12);
  EXPECT_EQ(without.Values.MajorLength, 5);
  EXPECT_EQ(without.Values.NegativeDoubleLevel, 2);
  // "one level" both turns the negative double on and lowers its level from the standard 2 to 1.
  const TCompiledSystem oneLevel =
      CompileSystem("file: T.seq\nnegative double: one level\n" + Source(1, ""), Tables());
  EXPECT_TRUE(oneLevel.Values.NegativeDouble);
  EXPECT_EQ(oneLevel.Values.NegativeDoubleLevel, 1);
  EXPECT_EQ(without.Values.NoTrumpFives, seqc::TNotrumpFives::None);
  EXPECT_FALSE(without.Values.TwoSuiters.Any());

  // Each line goes into a header of its own. An empty message means the line is sound and must
  // compile. Otherwise the first error must contain the message.
  const std::vector<std::pair<std::string, std::string>> bad = {
      {"opening: 12", ""},  // a single figure is a range of one: sound
      {"notrump: 15-17 hcp", ""},  // the figures may carry their unit
      {"two over one: 10+ points", ""},
      {"opening: 12-21, rule of 19", "is not points such as 12-21"},
      {"majors: six cards", "\"five cards\" or \"four cards\""},
      {"notrump: 17-15", "is not points such as 15-17"},
      {"weak twos: 6-10, clubs", "\"none\", or points and suits"},
      {"weak twos: 6-10", "\"none\", or points and suits"},
      {"raise: 6-9, seven trumps", "and the trumps: three or four"},
      {"jump overcalls: strong", "\"none\", or \"weak\""},
      {"negative double: maybe", "\"yes\" or \"no\""},
      {"negative double: one level", ""},
      {"ace asking: roman", "\"aces\", \"keycards 1430\""},
      {"notrump: 15-17\nnotrump: 15-17", "\"notrump\" is given twice"},
      {"notrump: 15-17, five-card minor", ""},
      {"notrump: 15-17, six-card minor", "\"five-card minor\" or \"five-card suit\""},
      {"four-four minors: the weaker", "\"diamonds\", \"clubs\" or \"the stronger\""},
      {"notrump rebid stoppers: some", "\"none\", \"two notrump\" or \"both\""},
      {"side major in preempts: rarely", "\"yes\" or \"no\""},
      {"preemptive raise: 3-8", "the trumps such as five trumps"},
      {"preemptive raise: 3-8, five trumps, a void", "the trumps such as five trumps"},
      {"opener's raise: five trumps", "three or four"},
      {"four-card responses: any order", ""},
      {"four-card responses: longest first", "\"up the line\" or \"any order\""},
      {"two-suiters: 8+", "\"michaels\""},
      {"two-suiters: ghestem, 8+", "\"michaels\""},
  };
  for (const auto& [line, message] : bad) {
    TCompiledSystem s = CompileSystem("file: T.seq\n" + line + "\n" + Source(1, ""), Tables());
    if (message.empty()) {
      EXPECT_TRUE(s.Ok()) << line;
      continue;
    }
    ASSERT_FALSE(s.Ok()) << line;
    // Only the first error is checked, so the fault in the tested line must be the first one
    // reported.
    EXPECT_NE(s.Errors[0].Message.find(message), std::string::npos)
        << line << ": " << s.Errors[0].Message;
    EXPECT_GE(s.Errors[0].Line, 2) << line;
  }
}

// Each condition is sound on its own, so compiling succeeds. Only dealing shows that no deal fits
// both.
TEST(Seqc, ARecordThatCannotBeDealtIsRefused) {
  // Both partners to hold the ace of hearts.
  TCompiledSystem s = CompileSystem(
      Source(7, "W: 0-12\nconditions: N hearts ace; S hearts ace"), Tables());
  ASSERT_TRUE(s.Ok());
  // The refusal comes from TrialDeal and not from CompileSystem, so it lands in s.Errors after the
  // compile.
  TrialDeal(s, Tables(), 20);
  ASSERT_EQ(s.Errors.size(), 1u);
  // A record that cannot be dealt is charged to its sequence line, not to a condition line.
  EXPECT_EQ(s.Errors[0].Line, 2);
  EXPECT_NE(s.Errors[0].Message.find("cannot be dealt"), std::string::npos);
}

TEST(Seqc, TheToolNamesFileAndLineAndWritesNothingOnAFault) {
  const quintrel::testing::TempFolder folder;
  const std::string& dir = folder.Path();
  // A stale output file is written first. The test then checks that a faulty run does not leave it
  // behind.
  std::ofstream(dir + "T.seq") << "stale";
  std::ofstream(dir + "bad.bids") << Source(8, "auction: 1NT/Y P 2NT P P P");
  // The paths are single-quoted for the shell, and the tool's error stream is redirected into
  // errors.txt for reading back.
  std::string command = "'" + DataDir + "seqc' --out-dir '" + dir + "' '" + dir +
                        "bad.bids' 2> '" + dir + "errors.txt'";
  // A fault must give a non-zero exit status.
  EXPECT_NE(std::system(command.c_str()), 0);
  std::ifstream errors(dir + "errors.txt");
  std::string text{std::istreambuf_iterator<char>(errors), std::istreambuf_iterator<char>()};
  // The tool prefixes each message with the source file name and line, as "bad.bids:8:".
  EXPECT_NE(text.find("bad.bids:8: call 3 (2NT by S) has no light"), std::string::npos) << text;
  // After the fault, T.seq must not be readable, so the stale file is gone rather than kept or
  // overwritten.
  EXPECT_FALSE(std::ifstream(dir + "T.seq").good());
}

TEST(Seqc, ShapesComeAtTheirNaturalFrequencies) {
  // Every shape of 13 cards is counted once over all hands.
  unsigned __int128 hands = 0;
  for (const TShape& s : AllShapes()) hands += HandWeight(s);
  // Shapes with ten cards or more in a suit cannot be written; they make
  // up the rest of the 635,013,559,600 hands.
  unsigned __int128 tenPlus = 0;
  // These loops list every way to split 13 cards into four suits, with clubs taking the remainder.
  // The test then keeps the weights of those with any suit of ten or more.
  for (int s = 0; s <= 13; ++s)
    for (int h = 0; s + h <= 13; ++h)
      for (int d = 0; s + h + d <= 13; ++d) {
        TShape shape{s, h, d, 13 - s - h - d};
        bool big = false;
        for (int l : shape) big = big || l > 9;
        if (big) tenPlus += HandWeight(shape);
      }
  // The writable shapes and the ten-plus shapes together must count every 13-card hand exactly
  // once.
  EXPECT_TRUE(hands + tenPlus == (unsigned __int128)635013559600ull);

  // Four hands of 4-3-3-3 with the four in different suits.
  unsigned __int128 ways = 1201200;  // 13! / (4! 3! 3! 3!)
  EXPECT_TRUE(LayoutWeight({TShape{4, 3, 3, 3}, {3, 4, 3, 3}, {3, 3, 4, 3}, {3, 3, 3, 4}}) ==
              ways * ways * ways * ways);

  // "balanced" is 28 shapes: two records of 16 groups hold every one of
  // them, and the extra groups go to the 4-3-3-3s, the most frequent.
  TCompiledSystem s =
      CompileSystem(Source(4, "N: 15-17, balanced\nfrequency: 2"), Tables());
  ASSERT_TRUE(s.Ok()) << s.Errors[0].Message;
  ASSERT_EQ(s.RecordCount(), 2);
  std::multiset<std::string> groups;
  for (const auto& r : s.Sequences[0].Records) {
    std::string_view list = r.Shapes[0].Text();
    // 16 groups of five characters each make 80.
    ASSERT_EQ(list.size(), 80u);
    // Each group is taken from offset i + 1 to skip its leading space.
    for (std::size_t i = 0; i < list.size(); i += 5) groups.insert(std::string(list.substr(i + 1, 4)));
  }
  EXPECT_EQ(std::set<std::string>(groups.begin(), groups.end()).size(), 28u);
  for (const char* g : {"4333", "3433", "3343", "3334"}) EXPECT_EQ(groups.count(g), 2u) << g;
  EXPECT_EQ(groups.count("4432"), 1u);
}

TEST(Seqc, ShareOutGivesEachItemItsDue) {
  // Equal weights over three records: twelve groups, three for each item.
  auto even = ShareOut({1, 1, 1, 1}, 3);
  ASSERT_EQ(even.size(), 3u);
  std::vector<int> count(4);
  for (const auto& list : even) {
    EXPECT_EQ(list.size(), 4u);
    for (int i : list) ++count[i];
  }
  EXPECT_EQ(count, (std::vector<int>{3, 3, 3, 3}));
  // Three to one in one record: the shortest list that holds it exactly.
  EXPECT_EQ(ShareOut({3, 1}, 1), (std::vector<std::vector<int>>{{0, 0, 0, 1}}));
  // Every item at least once, however small its weight.
  auto small = ShareOut({1000000, 1}, 1);
  ASSERT_EQ(small.size(), 1u);
  EXPECT_EQ(small[0].size(), 16u);
  EXPECT_EQ(small[0].back(), 1);
  // More items than groups.
  EXPECT_TRUE(ShareOut(std::vector<unsigned __int128>(17, 1), 1).empty());
  EXPECT_FALSE(ShareOut(std::vector<unsigned __int128>(17, 1), 2).empty());
}

TEST(Seqc, EveryConditionHasANameThatReadsBack) {
  // Every holding test of every suit, and every hand test with its usual
  // parameters, has a phrase; each phrase gives its group back.
  std::vector<TGroup> named;
  // Each suit digit is crossed with each holding letter, and each hand code with its listed
  // parameters. All of them are groups for seat 1.
  for (char suit = '1'; suit <= '4'; ++suit)
    for (char letter : std::string("GgKkFPpBTtHhOoLlSsMe")) named.push_back({'1', suit, letter});
  for (char code = '5'; code <= '8'; ++code)
    for (char p : std::string("0123456789")) named.push_back({'1', code, p});
  for (char p : std::string("012346789")) named.push_back({'1', 'e', p});
  for (char code : std::string("xyzuv"))
    for (char p : std::string("1234")) named.push_back({'1', code, p});
  for (char code : std::string("Hhd"))
    for (char p : std::string("01234")) named.push_back({'1', code, p});
  for (char p : std::string("012345")) named.push_back({'1', 'i', p});
  for (char code : std::string("RKLsNDFfm")) named.push_back({'1', code, '0'});
  // Each group must have a phrase, and reading that phrase back for seat 1 must give the very same
  // three characters.
  for (const TGroup& g : named) {
    std::string phrase = PhraseOfGroup(g);
    ASSERT_FALSE(phrase.empty()) << std::string(g.data(), 3);
    auto back = GroupOfPhrase(1, phrase);
    ASSERT_TRUE(back.has_value()) << phrase;
    EXPECT_EQ(*back, g) << phrase;
    // The dealer knows every group a phrase stands for.
    dealer::TConditionGroup group{g[0], g[1], g[2], ' '};
    EXPECT_TRUE(dealer::ConditionGroupError(group).empty()) << phrase;
    // Besides being free of errors, each named group must actually test something in the dealer.
    EXPECT_TRUE(dealer::ConditionGroupMakesTest(group)) << phrase;
  }
  // Phrases read with any spacing and case, and singular suits.
  EXPECT_EQ(GroupOfPhrase(3, "  Heart   Stopper "), (TGroup{'3', '2', 'H'}));
  // The spelling "no trump" is accepted as well as "notrump".
  EXPECT_EQ(GroupOfPhrase(2, "no overcall over no trump"), (TGroup{'2', 'i', '5'}));
}

// A source using every part of the form.
const char* EveryFeature = R"(system: All of it
file: All.seq

sequence: split shapes, natural shares over two records
area: notrump
tag: AB1
frequency: 2
dealer: N
vulnerable: NS not vulnerable
N: 15-17, balanced
E: 0-12, no overcall over notrump, no takeout double
S: 8+, any, 5-6 hearts, 0-3 spades, 1-4 diamonds, 1-4 clubs, hearts longer than clubs
W: 0-12
conditions: S hearts good; 1H5; W aces 1 or 2
auction: 1NT/Y P 2D/G P 2H/Y P 3NT/Y P 4H/R
distribution: short5 outside hearts, hearts+2
lead: spades, clubs weakly

sequence: shapes of three seats combined
area: defence
dealer: W
vulnerable: both
N: 0-9, 4=3=3=3, 3=4=3=3
E: 10-14, 3=3=4=3, 2=3=4=4
W: 15-17, 3=3=3=4*2, 3=3=4=3
auction: 1NT P 3NT P P P
distribution: 7, length

sequence: layouts as written
area: preempts
dealer: N
N: 6-10
layout: 2=7=2=2 4=2=4=3 3=2=4=4 4=2=3=4 *3
layout: 3=7=2=1 4=2=4=3 3=2=4=4 3=2=3=5
auction: 3H/Y P P P
distribution: 0, short outside spades
)";

// Concatenates the records of all sequences in sequence order. That is the order the dump receives
// and the order in which they must compile back.
std::vector<dealer::TSequenceRecord> AllRecords(const TCompiledSystem& s) {
  std::vector<dealer::TSequenceRecord> records;
  for (const auto& q : s.Sequences) records.insert(records.end(), q.Records.begin(), q.Records.end());
  return records;
}

TEST(Seqc, TheDumpCompilesBackToTheSameBytes) {
  TCompiledSystem s = CompileSystem(EveryFeature, Tables());
  ASSERT_TRUE(s.Ok()) << s.Errors[0].Line << ": " << s.Errors[0].Message;
  // The first sequence has frequency 2 and so gives two records, and each of the other two
  // sequences gives one, four in all.
  ASSERT_EQ(s.RecordCount(), 4);
  const auto& first = s.Sequences[0].Records[0];
  EXPECT_EQ(first.PointsTemplate.Text(), "Y i");
  EXPECT_EQ(first.LeadDirector.Text(), "Sc");
  EXPECT_EQ(first.VulChar, '6');
  EXPECT_EQ(first.DeclarerChar, '1');  // N named hearts first, by transfer
  // The seat lines' conditions come first and the conditions line follows, each in the order
  // written. "1H5" has no phrase and passes through as written.
  EXPECT_EQ(first.Conditions.Text(), "2i5 2d0 32G 1H5 4e7");
  const auto& layouts = s.Sequences[2].Records[0];
  // "*3" repeats the first layout line three times, and the second layout line gives the fourth
  // entry. E is 4=2=4=3 in both lines, while W ends with the second line's 3=2=3=5.
  EXPECT_EQ(layouts.Shapes[1].Text(), " 4243 4243 4243 4243");
  EXPECT_EQ(layouts.Shapes[3].Text(), " 4234 4234 4234 3235");

  std::vector<std::string> warnings;
  std::string dump = DumpRecords(AllRecords(s), "All.seq", Tables(), warnings);
  // No warning means every byte of every record could be written back as text.
  EXPECT_TRUE(warnings.empty()) << warnings[0];
  TCompiledSystem again = CompileSystem(dump, Tables());
  ASSERT_TRUE(again.Ok()) << again.Errors[0].Line << ": " << again.Errors[0].Message << "\n"
                          << dump;
  // The dump must compile into exactly the same file bytes as the source it came from.
  EXPECT_EQ(again.FileBytes(), s.FileBytes()) << dump;
  // The raw group without a name is written raw.
  EXPECT_NE(dump.find("; 1H5;"), std::string::npos) << dump;
}

TEST(Seqc, TheDumpWarnsOfBytesItCannotGiveBack) {
  TCompiledSystem s = CompileSystem(Source(0, ""), Tables());
  ASSERT_TRUE(s.Ok());
  // The record is copied, so the change below leaves the compiled system untouched.
  dealer::TSequenceRecord r = s.Sequences[0].Records[0];
  r.SeqTag.Chars[3] = 'Z';  // behind the tag's length
  std::vector<std::string> warnings;
  // Only the warnings matter here; the dump text is thrown away.
  DumpRecords({r}, "T.seq", Tables(), warnings);
  ASSERT_EQ(warnings.size(), 1u);
  // The warning names the record by its index in the list passed in.
  EXPECT_NE(warnings[0].find("record 0"), std::string::npos) << warnings[0];
}

// Without a "distribution" line both hands show the final suit as agreed
// when North and South play a suit contract, and the long-suit points
// otherwise: the letters as written in the file.
TEST(Seqc, TheDefaultDistributionPointsFollowTheContract) {
  struct TCase {
    const char* what;
    const char* hands;  // dealer, seats and auction
    const char* letters;
  };
  // When N or S declares a suit, both hands take that suit's letter: h, s, or f for clubs. When E
  // or W declares, or the contract is notrump, both take "L L". The cases vary who deals, so the
  // default follows the declaring side and not the dealer.
  const TCase cases[] = {
      {"hearts by N",
       "dealer: N\nN: 12-15, 3=5=3=2\nE: 0-9\nS: 6-9, 2=4=4=3\nW: 0-9\n"
       "auction: 1H/Y P 2H/R P P P",
       "h h"},
      {"spades by S, dealt by S",
       "dealer: S\nS: 12-15, 5=3=3=2\nW: 0-9\nN: 6-9, 4=2=4=3\nE: 0-9\n"
       "auction: 1S/Y P 2S/R P P P",
       "s s"},
      {"clubs by S over East's hearts",
       "dealer: E\nE: 12-15, 3=5=3=2\nS: 10-15, 2=3=2=6\nW: 0-9, 4=2=4=3\nN: 0-9\n"
       "auction: 1H/Y 2C/Y P P P",
       "f f"},
      {"spades by E",
       "dealer: E\nE: 12-15, 5=3=3=2\nS: 0-9, 3=4=3=3\nW: 6-9, 4=2=4=3\nN: 0-9\n"
       "auction: 1S/Y P 2S/R P P P",
       "L L"},
      {"hearts by W, dealt by W",
       "dealer: W\nW: 12-15, 3=5=3=2\nN: 0-9\nE: 6-9, 2=4=4=3\nS: 0-9, 4=3=3=3\n"
       "auction: 1H/Y P 2H/R P P P",
       "L L"},
      {"clubs by E over North's hearts",
       "dealer: N\nN: 12-15, 3=5=3=2\nE: 10-15, 2=3=2=6\nS: 0-9, 4=2=4=3\nW: 0-9\n"
       "auction: 1H/Y 2C/Y P P P",
       "L L"},
      {"notrump by N",
       "dealer: N\nN: 15-17, 4-3-3-3\nE: 0-12\nS: 8-9, 3=3=4=3\nW: 0-12\n"
       "auction: 1NT/Y P 2NT/Y P P P",
       "L L"},
  };
  for (const TCase& c : cases) {
    // Each case gets a file line and a sequence line in front. The seat lines may come in any seat
    // order, following the dealer.
    TCompiledSystem s =
        CompileSystem(std::string("file: T.seq\nsequence: default\n") + c.hands + "\n", Tables());
    ASSERT_TRUE(s.Ok()) << c.what << ": " << s.Errors[0].Message;
    // The letters are compared exactly as written in the file, space included.
    EXPECT_EQ(s.Sequences.at(0).Records.at(0).PointsTemplate.Text(), c.letters) << c.what;
  }
}

}  // namespace
