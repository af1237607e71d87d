#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string_view>
#include <set>
#include <string>
#include <vector>

#include "DealerTestSupport.h"
#include "dealer/ZetUnit.h"
#include "model/Common.h"
#include "model/DealText.h"
#include "model/Services.h"

namespace quintrel::dealer {
namespace {

using test::TDraw;
using test::TRecordingRandom;

// Boards dealt from known seeds, pinned: the deal, the attempts the
// conditions took and every draw the board cost. Each record makes one
// path of the dealer show (rejected attempts, rejected splits of the cards
// left to seats 2 and 4, honour passes that fail, a seat so strong that it
// takes the aces without a draw), so a change to the order or the bounds
// of the draws gives another board. The hands were checked against their
// records by hand (see each case).
struct TPinnedBoard {
  const char* Name;
  const char* Shapes[3];  // seats 1, 2 and 3; seat 4 as seat 1's list in normal mode
  const char* Conditions;
  const char* HcpRanges;
  char Vul;
  bool FlatTables;
  std::uint32_t Seed;
  int Attempts;
  std::size_t Draws;
  const char* Deal;
  const char* Vulnerability;
  // What the last draws were made below: the vulnerability's choices, if
  // the record leaves it open, then the orientation.
  std::vector<std::uint32_t> LastBounds;
};

TEST(DealFromSequence, PinnedBoardsFromKnownSeeds) {
  const TPinnedBoard cases[] = {
      // Seat 1 (South) AJ4 of spades passes G; seat 3 (North) holds one
      // ace (e7: one or two); the two attempts before failed.
      {"RejectedAttempts", {" 4333 3433 4432", " 3433 4333 3325", " 3343 3334 2443"}, "11G 3e7 ",
       "15-17 0-12 8-9 0-40", '0', false, 3, 3, 218,
       "N:K63.Q42.A85.6542 852.K73.T973.A73 AJ4.AJ65.K62.KJ8 QT97.T98.QJ4.QT9", "EW", {4, 2}},
      // Three splits of the 26 cards left to seats 2 and 4 were drawn;
      // the two before gave a seat seven cards or two suits of eleven.
      {"RejectedSplits", {" 5521 5530", "*", " 2254 2263 1165"}, "", "11-15 0-40 6-9 0-40", '6',
       false, 49, 1, 153,
       "N:AQ432.AK975.J42. K9876.T8.AQ.Q876 T5.64.KT9863.AJT J.QJ32.75.K95432", "EW", {2, 2}},
      // Seat 1 holds seven spades and six hearts with 18 points: fourteen
      // honour passes failed before AKQ7653.AKQ543 was dealt.
      {"FailedHonourPasses", {" 7600 76", "*", " 3334"}, "", "15-18 0-40 0-40 0-40", '1', false, 1,
       1, 550, "N:982.JT7.AJ8.AKQ8 J.96.T6542.J9743 AKQ7653.AKQ543.. T4.82.KQ973.T652", "None", {2}},
      // Seat 1 needs 37: it takes the three aces of each pass without a
      // seat draw and ends with every ace, king and queen and a jack.
      {"SeatNeedingTwentyEight", {" 4333", "*", " 3433"}, "", "37-37 0-3 0-3 0-3", '1', true, 99, 1,
       97, "N:AKQJ.AKQ.AKQ.AKQ T.JT763.765.T862 975.9842.942.J75 86432.5.JT83.943", "None", {2}},
      // Seat 4 must hold exactly one point: two point draws left it no
      // weight and were made again.
      {"SeatFourWithoutWeight", {" 4333", "*", " 3433"}, "", "19-20 0-40 19-20 1-1", '1', true, 8,
       1, 104, "N:A642.J92.AK9.AQJ 85.764.JT54.8432 KQ9.AKQ5.Q82.K76 JT73.T83.763.T95", "None",
       {2}},
  };
  for (const TPinnedBoard& c : cases) {
    SCOPED_TRACE(c.Name);
    test::TRecordFields fields;
    fields.Shapes[0] = c.Shapes[0];
    fields.Shapes[1] = c.Shapes[1];
    fields.Shapes[2] = c.Shapes[2];
    if (std::string(c.Shapes[1]) != "*") fields.Shapes[3] = " 3334 3343 4243";
    fields.Conditions = c.Conditions;
    fields.HcpRanges = c.HcpRanges;
    fields.Vul = c.Vul;
    TDealTables tables = test::FixtureTables();
    if (c.FlatTables) {
      tables.Odds12 = tables.Odds3 = test::FlatTable();
      tables.HonourOdds = MakeHonourOdds();
    }
    TRecordingRandom random(c.Seed);
    TDealer dealer(random);
    dealer.SetDealTables(tables.Odds12, tables.Odds3);
    TSeqFile file = test::FileOf({test::MakeRecord(fields)});
    TDealResult result = dealer.DealFromSequence(file);
    ASSERT_TRUE(result) << DealFailureText(result);
    EXPECT_EQ(dealer.CurrentBoard.Deal, c.Deal);
    EXPECT_EQ(dealer.CurrentBoard.Vulnerability, c.Vulnerability);
    EXPECT_EQ(result.Attempts, c.Attempts);
    EXPECT_EQ(random.Draws.size(), c.Draws);
    // The record of a file of one is drawn below 1, first.
    ASSERT_FALSE(random.Draws.empty());
    EXPECT_EQ(random.Draws[0].N, 1u);
    ASSERT_GE(random.Draws.size(), c.LastBounds.size());
    std::vector<std::uint32_t> last;
    for (std::size_t n = random.Draws.size() - c.LastBounds.size(); n < random.Draws.size(); ++n)
      last.push_back(random.Draws[n].N);
    EXPECT_EQ(last, c.LastBounds);
  }
}

// The hands of a deal text "N:north east south west", each
// "spades.hearts.diamonds.clubs".
std::vector<std::string> SplitHands(std::string_view deal) {
  std::vector<std::string> hands(1);
  for (char c : deal.substr(2)) {
    if (c == ' ') hands.emplace_back();
    else hands.back() += c;
  }
  return hands;
}

// High-card points of a holding, counted here: ace 4, king 3, queen 2, jack 1.
int PointsOf(std::string_view holding) {
  int points = 0;
  for (char c : holding) points += c == 'A' ? 4 : c == 'K' ? 3 : c == 'Q' ? 2 : c == 'J' ? 1 : 0;
  return points;
}

// A point draw after which seat 4 can hold no count of its range is tried
// again (its draw is made below 0); seat 4 never keeps points from an
// earlier draw.
TEST(DealFromSequence, SeatFourWithoutWeightIsDrawnAgain) {
  test::TRecordFields fields;
  fields.Shapes[0] = " 4333";
  fields.Shapes[1] = "*";
  fields.Shapes[2] = " 3433";
  fields.HcpRanges = "19-20 0-40 19-20 1-1";
  TDealTables flat;
  flat.Odds12 = flat.Odds3 = test::FlatTable();
  flat.HonourOdds = MakeHonourOdds();
  int zeroWeight = 0;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    TRecordingRandom random(seed);
    TDealer dealer(random);
    dealer.SetDealTables(flat.Odds12, flat.Odds3);
    TSeqFile file = test::FileOf({test::MakeRecord(fields)});
    ASSERT_TRUE(dealer.DealFromSequence(file));
    // Seat 4 sits West when seat 1 is North, East when it is South.
    std::vector<std::string> hands = SplitHands(dealer.CurrentBoard.Deal);
    const std::string& seatFour = hands[dealer.SeatOneSouth ? 1 : 3];
    EXPECT_EQ(PointsOf(seatFour), 1) << seed << " " << dealer.CurrentBoard.Deal;
    for (const TDraw& d : random.Draws) zeroWeight += d.N == 0;
  }
  EXPECT_GT(zeroWeight, 0);
}

struct TBoardCopy {
  TVesk Board;
  std::string Hands;
  bool operator==(const TBoardCopy& o) const {
    const TVesk &a = Board, &b = o.Board;
    return a.Dealer == b.Dealer && a.Declarer == b.Declarer &&
           a.Vulnerability == b.Vulnerability && a.SeqTag == b.SeqTag && a.Points == b.Points &&
           a.LeadDirector == b.LeadDirector && a.Deal == b.Deal && a.Bids == b.Bids &&
           a.Lights == b.Lights && Hands == o.Hands;
  }
};

std::vector<TBoardCopy> DealBoards(std::uint32_t seed, int count, const TSeqFile& file) {
  TRandom random(seed);
  TDealer dealer(random);
  const TDealTables& t = test::FixtureTables();
  dealer.SetDealTables(t.Odds12, t.Odds3);
  std::vector<TBoardCopy> boards;
  for (int b = 0; b < count; ++b) {
    EXPECT_TRUE(dealer.DealFromSequence(file));
    std::string hands;
    for (int s = 1; s <= 4; ++s)
      for (int u = 1; u <= 4; ++u) hands += std::string(dealer.DealHands[s][u].Text()) + "/";
    boards.push_back({dealer.CurrentBoard, hands});
  }
  return boards;
}

TEST(DealFromSequence, EqualSeedsGiveEqualBoards) {
  TSeqFile file = test::FixtureFile("sound.seq");
  ASSERT_GT(file.Count(), 0);
  auto first = DealBoards(4242, 60, file);
  auto again = DealBoards(4242, 60, file);
  EXPECT_TRUE(first == again);
  auto other = DealBoards(4243, 60, file);
  EXPECT_FALSE(first == other);
  // The first boards of the seed, pinned: a 1NT opener of 16 in the South
  // with 9 opposite, then a passed deal whose fourth seat (East) holds 15.
  EXPECT_EQ(first[0].Board.SeqTag, "N3N");
  EXPECT_EQ(first[0].Board.Deal, "N:986.AJ2.963.A976 T52.K86.KQT4.854 AQ4.Q743.AJ8.KT2 KJ73.T95.752.QJ3");
  EXPECT_EQ(first[1].Board.SeqTag, "PASS");
  EXPECT_EQ(first[1].Board.Deal, "N:Q65.K83.AQ9.T983 AK7.J96.T643.AK5 J92.AQ52.KJ8.762 T843.T74.752.QJ4");
  // A board dealt from the state the generator had at its start is the
  // same board, whatever came before.
  TRandom random(4242);
  TDealer dealer(random);
  dealer.SetDealTables(test::FixtureTables().Odds12, test::FixtureTables().Odds3);
  for (int b = 0; b < 10; ++b) dealer.DealFromSequence(file);
  std::uint32_t state = random.Seed;
  dealer.DealFromSequence(file);
  TVesk eleventh = dealer.CurrentBoard;
  TRandom replay(state);
  TDealer fresh(replay);
  fresh.SetDealTables(test::FixtureTables().Odds12, test::FixtureTables().Odds3);
  fresh.DealFromSequence(file);
  EXPECT_EQ(fresh.CurrentBoard.Deal, eleventh.Deal);
  EXPECT_EQ(fresh.CurrentBoard.Points, eleventh.Points);
}

// The letters of a dealt holding, from the model's holding.
std::string Letters(THolding h) {
  std::string s;
  for (int rank : {14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2})
    if (h & (1u << rank)) s += RankChar(TRank(rank));
  return s;
}

// Every board of a long run over the sound fixture records is a whole,
// right deal for its record.
TEST(DealFromSequence, SeedSweepGivesRightBoards) {
  TSeqFile file = test::FixtureFile("sound.seq");
  const auto records = test::FixtureRecords("sound.seq");
  TRandom random(777);
  TDealer dealer(random);
  dealer.SetDealTables(test::FixtureTables().Odds12, test::FixtureTables().Odds3);
  std::set<std::string> seen;  // record tag, orientation and vulnerability
  for (int b = 0; b < 600; ++b) {
    TDealResult result = dealer.DealFromSequence(file);
    ASSERT_TRUE(result) << DealFailureText(result);
    const TSequenceRecord& r = records[std::size_t(result.Record)];
    const TVesk& board = dealer.CurrentBoard;
    const std::string tag(r.SeqTag.Text());
    SCOPED_TRACE("board " + std::to_string(b) + " record " + tag + " " + board.Deal);
    const int flip = dealer.SeatOneSouth;
    seen.insert(tag + " " + std::to_string(flip) + " " + board.Vulnerability);

    ASSERT_EQ(board.Deal.size(), 69u);
    TDealHoldings holdings;
    TDealError error = ParseDealText(board.Deal, holdings);
    ASSERT_FALSE(error) << MessageDump(error.Notice);  // 52 different cards, 13 a hand

    TDealHands hands;
    TSeatPoints points = {};
    int lengths[5][5] = {};
    for (int s = 1; s <= 4; ++s) {
      TSeat seat = TSeat((s - 1 + 2 * flip) & 3);
      std::string text;
      for (int u = 1; u <= 4; ++u) {
        std::string h = Letters(holdings[seat][ModelSuit(u)]);
        lengths[s][u] = int(h.size());
        text += (u > 1 ? "." : "") + h;
      }
      test::SetHand(hands, points, s, text);
      EXPECT_EQ(points[s], dealer.HcpTarget[s]) << "seat " << s;
    }

    // Shapes.
    auto matches = [&](int seat, int m) {
      for (int u = 1; u <= 4; ++u) {
        if (lengths[seat][u] != ShapeCards(r, seat, m, u)) return false;
      }
      return true;
    };
    if (!r.SplitMode()) {
      bool found = false;
      for (int m = 0; m < ShapeGroupCount(r.Shapes[0]); ++m)
        found = found || (matches(1, m) && matches(2, m) && matches(3, m) && matches(4, m));
      EXPECT_TRUE(found) << "no group of the record gives this shape";
    } else {
      for (int s : {1, 3}) {
        bool found = false;
        for (int m = 0; m < ShapeGroupCount(r.Shapes[s - 1]); ++m) found = found || matches(s, m);
        EXPECT_TRUE(found) << "seat " << s << " has a shape of no group";
      }
      for (int s : {2, 4}) {
        std::vector<int> l(lengths[s] + 1, lengths[s] + 5);
        std::sort(l.begin(), l.end());
        EXPECT_TRUE(l[3] <= 6 && l[3] + l[2] <= 10) << "seat " << s;
      }
    }

    // Points and conditions.
    THcpRanges ranges;
    ASSERT_EQ(ReadHcpRanges(r.HcpRanges.Text(), ranges), "");
    for (int s = 1; s <= 4; ++s) {
      EXPECT_GE(points[s], ranges[s].Min) << "seat " << s;
      EXPECT_LE(points[s], ranges[s].Max) << "seat " << s;
    }
    // The conditions that can be read off the cards at a glance: the
    // slam record's seat 1 holds no more than one ace and seat 3 two or
    // three, and seat 1's spades are headed by two of the top honours
    // (AK, AQ, KQ, AJ or KJ) with three cards or more.
    if (tag == "BW6S") {
      auto aces = [&](int s) {
        int n = 0;
        for (int u = 1; u <= 4; ++u) n += std::string(hands[s][u].Text()).find('A') != std::string::npos;
        return n;
      };
      EXPECT_LE(aces(1), 1);
      EXPECT_TRUE(aces(3) == 2 || aces(3) == 3) << aces(3);
      const std::string spades(hands[1][1].Text());
      ASSERT_GE(spades.size(), 3u);
      const std::string top = spades.substr(0, 2);
      EXPECT_TRUE(top == "AK" || top == "AQ" || top == "KQ" || top == "AJ" || top == "KJ") << spades;
    }

    // Dealer, declarer, vulnerability, points text and the record's texts.
    auto letter = [&](char recordSeat) { return SeatLetters[((recordSeat - '1') + 2 * flip) & 3][0]; };
    EXPECT_EQ(board.Dealer, letter(r.DealerChar));
    EXPECT_EQ(board.Declarer, letter(r.DeclarerChar));
    const char* allowed[9] = {"None NS EW Both", "None", "NS", "EW", "Both",
                              "NS Both", "None EW", "EW Both", "None NS"};
    std::string choices = std::string(" ") + allowed[r.VulChar - '0'] + " ";
    EXPECT_NE(choices.find(" " + board.Vulnerability + " "), std::string::npos);
    std::string_view tmpl = r.PointsTemplate.Text();
    auto digit = [&](int seat, char c) {
      return static_cast<unsigned char>(c) > 64 ? TemplateDigit(hands, seat, c) : c;
    };
    const int north = flip ? 3 : 1, south = 4 - north;
    std::string expected = "N:" + std::to_string(points[north]) + " " +
                           std::to_string(points[south]) + " " + digit(north, tmpl[north - 1]) +
                           " " + digit(south, tmpl[south - 1]);
    EXPECT_EQ(board.Points, expected);
    EXPECT_EQ(board.Bids, r.Bids.Text());
    EXPECT_EQ(board.Lights, r.Lights.Text());
    EXPECT_EQ(board.LeadDirector, r.LeadDirector.Text());
    EXPECT_EQ(board.SeqTag, tag);
  }
  // Every record, both orientations and every vulnerability of rule 0.
  for (const TSequenceRecord& r : records) {
    for (int flip : {0, 1}) {
      const std::string key = std::string(r.SeqTag.Text()) + " " + std::to_string(flip) + " ";
      bool any = false;
      for (const std::string& s : seen) any = any || s.rfind(key, 0) == 0;
      EXPECT_TRUE(any) << key;
    }
  }
  for (const char* vul : {"None", "NS", "EW", "Both"}) {
    EXPECT_TRUE(seen.count(std::string("N3N 0 ") + vul) + seen.count(std::string("N3N 1 ") + vul))
        << vul;
  }
}

class TMessages : public TServices {
 public:
  void ShowMessage(const TMessage& message) override { Shown.push_back(MessageDump(message)); }
  std::vector<std::string> Shown;
};

struct TServicesScope {
  TServicesScope() { SetServices(&messages); }
  ~TServicesScope() { SetServices(nullptr); }
  TMessages messages;
};

TSequenceRecord FaultyRecord(const std::string& tag) {
  for (const TSequenceRecord& r : test::FixtureRecords("faulty.seq"))
    if (r.SeqTag.Text().substr(0, tag.size()) == tag) return r;
  ADD_FAILURE() << "no faulty record " << tag;
  return {};
}

// A record that is damaged, or that no deal can meet within the bounds,
// gives no board: the learner is told which file, record and tag, and
// whether the record is damaged, once, and the deal ends; the developer's
// account names the fault.
TEST(DealFromSequence, RecordsThatCannotBeDealtEndWithAMessage) {
  struct Case {
    const char* tag;
    const char* kind;  // the learner's message of the record
    const char* reason;
  };
  const Case cases[] = {
      {"SEAT", "RecordDamaged", "gives seat 1 12 cards"},
      {"W0", "RecordDamaged", "carry no weight"},
      {"CSUI", "RecordDamaged", "names no suit"},
      {"COND", "RecordUndealt", "no deal met the conditions in 100000 attempts"},
      {"HONR", "RecordUndealt", "could not be dealt as honours in the drawn shape in 10000 passes"},
      {"SPLT", "RecordUndealt", "seats 2 and 4 could not share the cards left by seats 1 and 3 in 10000 tries"},
  };
  for (const Case& c : cases) {
    TServicesScope scope;
    TRecordingRandom random(5);
    TDealer dealer(random);
    dealer.SetDealTables(test::FixtureTables().Odds12, test::FixtureTables().Odds3);
    dealer.CurrentBoard.Deal = "an earlier board";
    TSeqFile file = test::FileOf({FaultyRecord(c.tag)}, "Danish1.seq");
    auto start = std::chrono::steady_clock::now();
    TDealResult result = dealer.DealFromSequence(file);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(result) << c.tag;
    EXPECT_LT(seconds, 30.0) << c.tag;
    ASSERT_EQ(scope.messages.Shown.size(), 1u) << c.tag;
    const std::string& m = scope.messages.Shown[0];
    EXPECT_EQ(m, MessageDump(result.Notice));
    EXPECT_EQ(m.rfind("DealerGaveUp(\"Danish1.seq\", " + std::string(c.kind) + "(0, \"" + c.tag, 0), 0u) << m;
    ASSERT_EQ(result.BadRecords.size(), 3u) << c.tag;
    for (const TBadRecord& bad : result.BadRecords) {
      EXPECT_EQ(bad.Record, 0);
      EXPECT_EQ(bad.Tag.rfind(c.tag, 0), 0u) << bad.Tag;
      EXPECT_EQ(bad.Damaged, std::string(c.kind) == "RecordDamaged") << c.tag;
      EXPECT_NE(bad.Reason.find(c.reason), std::string::npos) << bad.Reason;
    }
    EXPECT_EQ(dealer.CurrentBoard.Deal, "an earlier board");  // no half-made board
    // The record is marked at once: the two further draws of it deal nothing.
    std::size_t recordDraws = 0;
    for (const TDraw& d : random.Draws) recordDraws += d.N == 1;
    EXPECT_GE(recordDraws, 3u) << c.tag;
    if (std::string(c.tag) == "SEAT") {
      EXPECT_EQ(random.Draws.size(), 3u);
    }
  }
}

// A record can pass every check and still be next to impossible: seat 2
// must hold exactly 22 points and the conditions contradict each other.
// The loops' bounds nest, so only the budget over all tries at the record
// ends it soon, with its own reason.
TEST(DealFromSequence, AllTriesAtARecordShareOneBudget) {
  TServicesScope scope;
  TRecordingRandom random(5);
  TDealer dealer(random);
  dealer.SetDealTables(test::FixtureTables().Odds12, test::FixtureTables().Odds3);
  TSequenceRecord r = test::FixtureRecords("sound.seq")[0];
  ASSERT_TRUE(r.HcpRanges.Assign("0-40 22-22 0-40 0-40"));
  ASSERT_TRUE(r.Conditions.Assign("11K 11k "));
  TSeqFile file = test::FileOf({r}, "Danish1.seq");
  dealer.Bounds.TotalTries = 200'000;  // the program's 5,000,000 take longer to spend
  TDealResult result = dealer.DealFromSequence(file);
  EXPECT_FALSE(result);
  ASSERT_FALSE(result.BadRecords.empty());
  EXPECT_EQ(result.BadRecords[0].Reason, "the record needed more than 200000 tries");
}

// A file read from no path (a tool's, a test's) is named by what it is,
// in the learner's language, not by a word put in as its name.
TEST(DealFromSequence, AFileWithoutAPathIsNamedByWhatItIs) {
  TServicesScope scope;
  TRecordingRandom random(5);
  TDealer dealer(random);
  dealer.SetDealTables(test::FixtureTables().Odds12, test::FixtureTables().Odds3);
  const TDealResult result = dealer.DealFromSequence(test::FileOf({FaultyRecord("SEAT")}, ""));
  const std::string notice = MessageDump(result.Notice);
  EXPECT_EQ(notice.rfind("DealerGaveUpUnnamed(RecordDamaged(0, \"SEAT", 0), 0u) << notice;
}

// A bad record costs its bound once; afterwards drawing it only draws
// another record, and the boards of the sound record go on.
TEST(DealFromSequence, BadRecordIsMarkedForTheRun) {
  TServicesScope scope;
  TRecordingRandom random(31);
  TDealer dealer(random);
  dealer.SetDealTables(test::FixtureTables().Odds12, test::FixtureTables().Odds3);
  TSeqFile file = test::FileOf({FaultyRecord("HONR"), test::FixtureRecords("sound.seq")[0]});
  int dealt = 0, failed = 0, skipped = 0;
  bool marked = false;
  for (int b = 0; b < 40; ++b) {
    std::size_t first = random.Draws.size();
    TDealResult result = dealer.DealFromSequence(file);
    const TDraw& draw = random.Draws[first];
    if (marked && draw.Result == 0) {
      ++skipped;
      EXPECT_EQ(random.Draws[first + 1].N, 2u) << "a marked record is not dealt again";
    }
    marked = marked || draw.Result == 0;
    if (result) {
      ++dealt;
      EXPECT_EQ(result.Record, 1);
    } else {
      ++failed;  // three draws of the bad record in a row
    }
  }
  EXPECT_GT(skipped, 0);
  EXPECT_GT(dealt, 25);
  EXPECT_EQ(std::size_t(failed), scope.messages.Shown.size());
}

TEST(DealFromSequence, NoFileNoBoard) {
  TRandom random(3);
  TDealer dealer(random);
  dealer.SetDealTables(test::FixtureTables().Odds12, test::FixtureTables().Odds3);
  TSeqFile empty;
  TDealResult result = dealer.DealFromSequence(empty);
  EXPECT_FALSE(result);
  EXPECT_EQ(MessageDump(result.Notice), "DealerNoFile");
  EXPECT_EQ(random.Seed, 3u);
}

// The points template is rewritten in the board's copy of the record, so
// every board computes its own digits and digits stay as they are.
TEST(DealFromSequence, TemplateLettersBecomeDigitsForEachBoard) {
  for (std::string tmpl : {"L L", "L 7", "5 7"}) {
    test::TRecordFields fields;
    fields.Shapes[0] = " 5332 4333";
    fields.Shapes[1] = "*";
    fields.Shapes[2] = " 3334 2335";
    fields.HcpRanges = "12-14 0-40 6-9 0-40";
    fields.PointsTemplate = tmpl;
    TRandom random(11);
    TDealer dealer(random);
    dealer.SetDealTables(test::FixtureTables().Odds12, test::FixtureTables().Odds3);
    TSeqFile file = test::FileOf({test::MakeRecord(fields)});
    auto expected = [&](int seat, char c) {
      return c > 64 ? TemplateDigit(dealer.DealHands, seat, c) : c;
    };
    std::set<std::string> seen;
    for (int b = 0; b < 30; ++b) {
      ASSERT_TRUE(dealer.DealFromSequence(file));
      const std::string& p = dealer.CurrentBoard.Points;
      std::string tail = p.substr(p.size() - 3);
      std::string inRecordOrder = dealer.SeatOneSouth ? std::string{tail[2], ' ', tail[0]} : tail;
      EXPECT_EQ(inRecordOrder[0], expected(1, tmpl[0])) << tmpl << " " << p;
      EXPECT_EQ(inRecordOrder[2], expected(3, tmpl[2])) << tmpl << " " << p;
      seen.insert(inRecordOrder);
    }
    if (tmpl[0] == 'L') {
      EXPECT_GT(seen.size(), 1u) << tmpl;
    }
  }
}

}  // namespace
}  // namespace quintrel::dealer
