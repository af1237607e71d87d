#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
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

TEST(Random, TheProgramsGenerator) {
  TRandom random(12345);
  std::vector<std::uint32_t> draws;
  for (int i = 0; i < 8; ++i) draws.push_back(random.RandomInt(52));
  EXPECT_EQ(draws, (std::vector<std::uint32_t>{20, 15, 4, 28, 32, 17, 22, 4}));
  std::uint32_t before = random.Seed;
  EXPECT_EQ(random.RandomInt(0), 0u);  // below 0 gives 0 and still steps
  EXPECT_NE(random.Seed, before);
}

// A reading of a board's draws made apart from the dealer, from the rules
// of the deal alone: it walks the recorded draws in the order the rules
// make them, checks what each was drawn below, and deals the board again
// from their results.
class TDrawReplay {
 public:
  TDrawReplay(const std::vector<TDraw>& draws, const TSequenceRecord& record,
              const TDealTables& tables)
      : draws_(draws), r_(record), t_(tables) {}

  // Statistics of the board.
  int Attempts = 0, SplitTries = 0, PointTries = 0, ZeroWeightTries = 0, Passes = 0,
      FailedPasses = 0, SeatDrawsSkipped = 0;
  std::string Hands[5][5];
  int Points[5] = {};
  int Flip = -1;

  void Run(int fileCount) {
    try {
      Replay(fileCount);
    } catch (const TOutOfStep&) {
      // reported where the draws parted
    }
  }

 private:
  struct TOutOfStep {};

  void Replay(int fileCount) {
    Next(fileCount, "record");
    int range[9];
    ASSERT_EQ(std::sscanf(std::string(r_.HcpRanges.Text()).c_str(), "%d-%d %d-%d %d-%d %d-%d",
                          &range[1], &range[2], &range[3], &range[4], &range[5], &range[6],
                          &range[7], &range[8]),
              8);
    for (;;) {
      ++Attempts;
      Shapes();
      PointDraws(range);
      Cards();
      if (ConditionsHold()) break;
      ASSERT_LT(Attempts, 100000);
    }
    char vul = r_.VulChar;
    if (vul == '0') Next(4, "vulnerability");
    if (vul >= '5' && vul <= '8') Next(2, "vulnerability");
    Flip = int(Next(2, "orientation"));
    EXPECT_EQ(at_, draws_.size()) << "draws left over";
  }

  // The next draw, which must have been made below n; the replay stops at
  // the first draw that is not.
  std::uint32_t Next(std::uint32_t n, const char* what) {
    if (at_ >= draws_.size()) {
      ADD_FAILURE() << "no draw left for " << what;
      throw TOutOfStep{};
    }
    if (draws_[at_].N != n) {
      ADD_FAILURE() << what << " at draw " << at_ << " was drawn below " << draws_[at_].N
                    << " instead of " << n;
      throw TOutOfStep{};
    }
    return draws_[at_++].Result;
  }

  static int Count(char c) { return c < '1' ? 0 : c - '0'; }
  int ListCards(int seat, int m, int suit) const { return Count(r_.Shapes[seat - 1].At(5 * m + 1 + suit)); }

  void Shapes() {
    if (r_.Shapes[1].At(1) != '*') {
      int m = int(Next(r_.Shapes[0].Length / 5, "group"));
      for (int s = 1; s <= 4; ++s)
        for (int u = 1; u <= 4; ++u) shape_[s][u] = ListCards(s, m, u);
      return;
    }
    int m1 = int(Next(r_.Shapes[0].Length / 5, "seat 1 group"));
    int m3 = int(Next(r_.Shapes[2].Length / 5, "seat 3 group"));
    for (int u = 1; u <= 4; ++u) {
      shape_[1][u] = ListCards(1, m1, u);
      shape_[3][u] = ListCards(3, m3, u);
    }
    for (;;) {
      ++SplitTries;
      std::string order;
      int left2 = 13, left4 = 13;
      for (int i = 0; i < 26; ++i) {
        if (Next(left2 + left4, "split") < std::uint32_t(left2)) order += '2', --left2;
        else order += '4', --left4;
      }
      std::size_t pos = 0;
      for (int u = 1; u <= 4; ++u) {
        shape_[2][u] = shape_[4][u] = 0;
        for (int k = 13 - shape_[1][u] - shape_[3][u]; k > 0; --k) ++shape_[order[pos++] - '0'][u];
      }
      bool fits = true;
      for (int s : {2, 4})
        for (int u = 1; u <= 4; ++u)
          for (int v = 1; v <= 4; ++v)
            fits = fits && shape_[s][u] < 7 && (u == v || shape_[s][u] + shape_[s][v] <= 10);
      if (fits) return;
    }
  }

  void PointDraws(const int range[9]) {
    for (;;) {
      ++PointTries;
      long long w12 = 0;
      for (int i = range[1]; i <= range[2]; ++i)
        for (int j = range[5]; j <= range[6]; ++j) w12 += t_.Odds12[i][j];
      long long d = Next(std::uint32_t(w12), "seats 1 and 3"), sum = 0;
      for (int i = range[1]; i <= range[2] && sum <= d; ++i)
        for (int j = range[5]; j <= range[6] && sum <= d; ++j)
          if (d < (sum += t_.Odds12[i][j])) Points[1] = i, Points[3] = j;
      int s = Points[1] + Points[3];
      long long w4 = 0;
      for (int k = range[7]; k <= range[8]; ++k) w4 += t_.Odds3[s][k];
      long long h = Next(std::uint32_t(w4), "seat 4");
      if (w4 == 0) {
        ++ZeroWeightTries;
        continue;
      }
      sum = 0;
      for (int k = range[7]; k <= range[8] && sum <= h; ++k)
        if (h < (sum += t_.Odds3[s][k])) Points[4] = k;
      Points[2] = 40 - Points[1] - Points[3] - Points[4];
      if (Points[2] >= range[3] && Points[2] <= range[4]) return;
    }
  }

  void Cards() {
    std::string tmpl[5];
    for (;;) {
      ++Passes;
      int need[5];
      for (int s = 1; s <= 4; ++s) {
        tmpl[s] = ".";
        for (int u = 1; u <= 4; ++u) tmpl[s] += std::string(shape_[s][u], 'x') + ".";
        need[s] = Points[s];
      }
      bool failed = false;
      for (int h = 0; h < 4; ++h) {
        bool lacking[5] = {false, true, true, true, true};
        for (int c = 1; c <= 4; ++c) {
          int seat = 0;
          for (int s = 1; s <= 4; ++s)
            if (need[s] >= 28) seat = s;
          if (seat) {
            ++SeatDrawsSkipped;
          } else {
            long long w[5] = {}, total = 0;
            for (int s = 1; s <= 4; ++s) total += w[s] = t_.HonourOdds[4 * h + c][need[s]];
            long long pick = Next(std::uint32_t(total), "honour seat") + 1;
            for (seat = 1; pick > w[seat]; ++seat) pick -= w[seat];
          }
          need[seat] -= 4 - h;
          std::vector<int> free;
          int suit = 0;
          for (int p = 0; p < 18; ++p) {
            if (tmpl[seat][p] == '.') ++suit;
            else if (tmpl[seat][p] == 'x' && lacking[suit]) free.push_back(p);
          }
          if (free.empty()) {
            failed = true;
            continue;
          }
          int p = free[Next(std::uint32_t(free.size()), "honour place")];
          while (tmpl[seat][p - 1] == 'x') --p;  // the suit's highest free place
          suit = int(std::count(tmpl[seat].begin(), tmpl[seat].begin() + p, '.'));
          tmpl[seat][p] = "AKQJ"[h];
          lacking[suit] = false;
        }
      }
      if (!failed) break;
      ++FailedPasses;
    }
    int free[5][5];
    for (int s = 1; s <= 4; ++s) {
      int suit = 0;
      for (int u = 1; u <= 4; ++u) Hands[s][u].clear();
      for (char c : tmpl[s]) {
        if (c == '.') ++suit;
        else if (c != 'x') Hands[s][suit] += c;
      }
      for (int u = 1; u <= 4; ++u) free[s][u] = shape_[s][u] - int(Hands[s][u].size());
    }
    for (int u = 1; u <= 4; ++u) {
      for (char rank : std::string("T98765432")) {
        int total = free[1][u] + free[2][u] + free[3][u] + free[4][u];
        int pick = int(Next(std::uint32_t(total), "spot card")) + 1, seat = 1;
        while (pick > free[seat][u]) pick -= free[seat++][u];
        Hands[seat][u] += rank;
        --free[seat][u];
      }
    }
  }

  bool ConditionsHold() const {
    TDealHands hands;
    TSeatPoints points = {};
    for (int s = 1; s <= 4; ++s) {
      for (int u = 1; u <= 4; ++u) hands[s][u] = test::Holding(Hands[s][u]);
      points[s] = Points[s];
    }
    return CheckConditions(r_.Conditions.Text(), THandView{hands, points});
  }

  const std::vector<TDraw>& draws_;
  const TSequenceRecord& r_;
  const TDealTables& t_;
  std::size_t at_ = 0;
  int shape_[5][5] = {};
};

struct TReplayed {
  TDealResult Result;
  std::vector<TDraw> Draws;
};

// Deals one board from a file of the one record and replays its draws.
TDrawReplay ReplayBoard(const TSequenceRecord& record, const TDealTables& tables,
                        std::uint32_t seed, TDealResult* result = nullptr) {
  TRecordingRandom random(seed);
  TDealer dealer(random);
  dealer.SetDealTables(tables.Odds12, tables.Odds3);
  TSeqFile file = test::FileOf({record});
  TDealResult dealt = dealer.DealFromSequence(file);
  EXPECT_TRUE(dealt) << dealt.Message;
  if (result) *result = dealt;
  TDrawReplay replay(random.Draws, record, tables);
  replay.Run(1);
  for (int s = 1; s <= 4; ++s) {
    EXPECT_EQ(replay.Points[s], dealer.HcpTarget[s]) << "seat " << s;
    for (int u = 1; u <= 4; ++u) {
      EXPECT_EQ(replay.Hands[s][u], dealer.DealHands[s][u].Text()) << "seat " << s << " suit " << u;
    }
  }
  EXPECT_EQ(replay.Flip, dealer.SeatOneSouth);
  EXPECT_EQ(replay.Attempts, dealt.Attempts);
  return replay;
}

// Finds, among the first seeds, a board whose draws show what is wanted,
// and replays every board on the way.
template <class Wanted>
void ExpectSomeSeed(const TSequenceRecord& record, const TDealTables& tables, Wanted wanted,
                    const char* what) {
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    TDrawReplay replay = ReplayBoard(record, tables, seed);
    if (::testing::Test::HasFailure()) return;
    if (wanted(replay)) return;
  }
  ADD_FAILURE() << "no seed showed " << what;
}

TEST(DrawOrder, NormalModeWithRejectedAttempts) {
  test::TRecordFields fields;
  fields.Shapes[0] = " 4333 3433 4432";
  fields.Shapes[1] = " 3433 4333 3325";
  fields.Shapes[2] = " 3343 3334 2443";
  fields.Shapes[3] = " 3334 3343 4243";
  fields.HcpRanges = "15-17 0-12 8-9 0-40";
  fields.Conditions = "11G 3e7 ";
  fields.Vul = '0';
  ExpectSomeSeed(test::MakeRecord(fields), test::FixtureTables(),
                 [](const TDrawReplay& r) { return r.Attempts >= 3 && r.PointTries > r.Attempts; },
                 "rejected attempts and point draws");
}

TEST(DrawOrder, SplitModeWithRejectedSplits) {
  test::TRecordFields fields;
  fields.Shapes[0] = " 5521 5530";
  fields.Shapes[1] = "*";
  fields.Shapes[2] = " 2254 2263 1165";
  fields.HcpRanges = "11-15 0-40 6-9 0-40";
  fields.Vul = '6';
  ExpectSomeSeed(test::MakeRecord(fields), test::FixtureTables(),
                 [](const TDrawReplay& r) { return r.SplitTries >= 3; }, "rejected splits");
}

TEST(DrawOrder, PassThatFails) {
  test::TRecordFields fields;
  fields.Shapes[0] = " 7600 76";  // a part group is no group: the draw is below 1
  fields.Shapes[1] = "*";
  fields.Shapes[2] = " 3334";
  fields.HcpRanges = "15-18 0-40 0-40 0-40";
  ExpectSomeSeed(test::MakeRecord(fields), test::FixtureTables(),
                 [](const TDrawReplay& r) { return r.FailedPasses >= 2; }, "failed passes");
}

TEST(DrawOrder, SeatNeedingTwentyEightOrMoreTakesAcesWithoutDraw) {
  test::TRecordFields fields;
  fields.Shapes[0] = " 4333";
  fields.Shapes[1] = "*";
  fields.Shapes[2] = " 3433";
  fields.HcpRanges = "37-37 0-3 0-3 0-3";
  test::TRecordingRandom random(99);
  TDealTables flat;
  flat.Odds12 = flat.Odds3 = test::FlatTable();
  flat.HonourOdds = MakeHonourOdds();
  TDealResult result;
  TDrawReplay replay = ReplayBoard(test::MakeRecord(fields), flat, 99, &result);
  EXPECT_EQ(replay.SeatDrawsSkipped, 3 * replay.Passes);  // three aces a pass, no seat draw
  EXPECT_EQ(replay.Hands[1][1].substr(0, 3), "AKQ");
  EXPECT_EQ(replay.Points[1], 37);
  EXPECT_EQ(result.Attempts, 1);  // no conditions: the first attempt stands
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
    ASSERT_TRUE(result) << result.Message;
    const TSequenceRecord& r = records[std::size_t(result.Record)];
    const TVesk& board = dealer.CurrentBoard;
    const std::string tag(r.SeqTag.Text());
    SCOPED_TRACE("board " + std::to_string(b) + " record " + tag + " " + board.Deal);
    const int flip = dealer.SeatOneSouth;
    seen.insert(tag + " " + std::to_string(flip) + " " + board.Vulnerability);

    ASSERT_EQ(board.Deal.size(), 69u);
    TDealHoldings holdings;
    TDealError error = ParseDealText(board.Deal, holdings);
    ASSERT_FALSE(error) << error.Message;  // 52 different cards, 13 a hand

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
    EXPECT_TRUE(CheckConditions(r.Conditions.Text(), THandView{hands, points}));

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

// A point draw after which seat 4 can hold no count of its range is tried
// again; seat 4 never keeps points from an earlier draw.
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
    TDrawReplay replay = ReplayBoard(test::MakeRecord(fields), flat, seed);
    EXPECT_EQ(replay.Points[4], 1);
    zeroWeight += replay.ZeroWeightTries;
  }
  EXPECT_GT(zeroWeight, 0);
}

class TMessages : public TServices {
 public:
  void ShowMessage(const std::string& text) override { Shown.push_back(text); }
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
// gives no board: the learner is told which file, record and tag, once,
// and the deal ends.
TEST(DealFromSequence, RecordsThatCannotBeDealtEndWithAMessage) {
  struct Case {
    const char* tag;
    const char* reason;
  };
  const Case cases[] = {
      {"SEAT", "gives seat 1 12 cards"},
      {"W0", "carry no weight"},
      {"CSUI", "names no suit"},
      {"COND", "no deal met the conditions in 100000 attempts"},
      {"HONR", "could not be dealt as honours in the drawn shape in 10000 passes"},
      {"SPLT", "seats 2 and 4 could not share the cards left by seats 1 and 3 in 10000 tries"},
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
    EXPECT_EQ(m, result.Message);
    EXPECT_NE(m.find("Danish1.seq"), std::string::npos) << m;
    EXPECT_NE(m.find("record 0, tag \"" + std::string(c.tag)), std::string::npos) << m;
    EXPECT_NE(m.find(c.reason), std::string::npos) << m;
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
  EXPECT_NE(result.Message.find("the record needed more than 200000 tries"), std::string::npos)
      << result.Message;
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
  EXPECT_FALSE(result.Message.empty());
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
