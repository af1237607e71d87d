// The dealer tables in the data folder against an independent count: every
// way of sharing out the four cards of each honour rank among the four
// hands, weighted by its number of deals. Each weight must give its chance
// to within the table's rounding, and be 0 exactly where a holding is
// impossible.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "dealer/DealTables.h"
#include "support/TempFolder.h"

namespace {

using quintrel::dealer::ReadOddsFile;
using quintrel::dealer::TOddsTable;

const std::string DataDir = std::string(QUINTREL_DATA_DIR) + "/";

// Chances by seat points, from sharing out each honour rank.
struct TExact {
  long double Seats13[41][41] = {};   // seat 1 holds i, seat 3 holds j
  long double Partners4[41][41] = {};  // seats 1 and 3 hold s, seat 4 k
};

long double Factorial(int n) {
  long double f = 1;
  for (int i = 2; i <= n; ++i) f *= i;
  return f;
}

const TExact& Exact() {
  static const TExact exact = [] {
    TExact e;
    // The four copies of a rank split among seats as (n0, n1, n2, n3).
    struct TSplit { int n[4]; long double ways; };
    TSplit splits[35];
    int count = 0;
    for (int a = 0; a <= 4; ++a)
      for (int b = 0; a + b <= 4; ++b)
        for (int c = 0; a + b + c <= 4; ++c) {
          int d = 4 - a - b - c;
          splits[count++] = {{a, b, c, d},
                             Factorial(4) / (Factorial(a) * Factorial(b) * Factorial(c) *
                                             Factorial(d))};
        }
    long double total = 0;
    for (const TSplit& aces : splits)
      for (const TSplit& kings : splits)
        for (const TSplit& queens : splits)
          for (const TSplit& jacks : splits) {
            int cards[4], points[4];
            long double ways = aces.ways * kings.ways * queens.ways * jacks.ways;
            bool fits = true;
            for (int s = 0; s < 4; ++s) {
              cards[s] = aces.n[s] + kings.n[s] + queens.n[s] + jacks.n[s];
              points[s] = 4 * aces.n[s] + 3 * kings.n[s] + 2 * queens.n[s] + jacks.n[s];
              fits = fits && cards[s] <= 13;
            }
            if (!fits) continue;
            // The 36 spot cards fill the hands up to 13.
            long double spots = Factorial(36);
            for (int s = 0; s < 4; ++s) spots /= Factorial(13 - cards[s]);
            ways *= spots;
            total += ways;
            // Record seats 1..4 are hands 0..3.
            e.Seats13[points[0]][points[2]] += ways;
            e.Partners4[points[0] + points[2]][points[3]] += ways;
          }
    for (auto& row : e.Seats13)
      for (long double& p : row) p /= total;
    for (auto& row : e.Partners4) {
      long double sum = 0;
      for (long double p : row) sum += p;
      if (sum > 0)
        for (long double& p : row) p /= sum;
    }
    return e;
  }();
  return exact;
}

TOddsTable Load(const char* name, bool rowSums) {
  TOddsTable t{};
  auto r = ReadOddsFile(DataDir + name, rowSums, t);
  EXPECT_TRUE(r.Ok) << MessageDump(r.Problem);
  return t;
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

long long RowSum(const TOddsTable& t, int i) {
  long long sum = 0;
  for (int j = 0; j <= 40 - i; ++j) sum += t[i][j];
  return sum;
}

// The weight w of a cell whose chance is p, in a block summing to total:
// off by at most one unit of rounding, a unit more for cells raised to 1.
void ExpectWeight(long double p, std::int32_t w, long long total, const std::string& where) {
  if (p == 0) {
    EXPECT_EQ(w, 0) << where << " is impossible";
    return;
  }
  EXPECT_GE(w, 1) << where << " is possible";
  long double expected = p * total;
  EXPECT_LE(std::fabs(expected - w), 1.5L) << where;
}

TEST(DealTables, Odds12GivesTheChanceOfEveryPairOfPartnerHands) {
  TOddsTable t = Load("odds12", false);
  long long total = 0;
  for (int i = 0; i <= 40; ++i) total += RowSum(t, i);
  EXPECT_LE(total, INT32_MAX);
  EXPECT_GT(total, INT32_MAX - 8192);  // the whole of the 31 bits is used

  for (int i = 0; i <= 40; ++i)
    for (int j = 0; j <= 40 - i; ++j)
      ExpectWeight(Exact().Seats13[i][j], t[i][j], total,
                   "odds12(" + std::to_string(i) + ", " + std::to_string(j) + ")");

  // A hand holds exactly 10 points 9.405% of the time and none 0.364%.
  auto hand = [&](int i) { return double(RowSum(t, i)) / double(total); };
  EXPECT_NEAR(hand(10), 0.09405, 0.000005);
  EXPECT_NEAR(hand(0), 0.00364, 0.000005);
  // The table is symmetric: the two partners are alike.
  for (int i = 0; i <= 40; ++i)
    for (int j = 0; j <= 40 - i; ++j) EXPECT_EQ(t[i][j], t[j][i]);
}

TEST(DealTables, Odds3GivesSeat4sChanceForEveryPartnershipTotal) {
  TOddsTable t = Load("odds3", true);
  for (int s = 0; s <= 40; ++s) {
    long long total = RowSum(t, s);
    EXPECT_LE(total, INT32_MAX);
    for (int k = 0; k <= 40 - s; ++k) {
      std::string where = "odds3(" + std::to_string(s) + ", " + std::to_string(k) + ")";
      ExpectWeight(Exact().Partners4[s][k], t[s][k], total, where);
      // Seats 2 and 4 are alike: the row is symmetric around (40 - s) / 2.
      EXPECT_EQ(t[s][k], t[s][40 - s - k]) << where;
    }
  }
  // With 40 between them, seat 4 holds nothing; with none, at least 3
  // (seat 2 cannot hold more than 37).
  EXPECT_GT(t[40][0], 0);
  EXPECT_EQ(t[0][2], 0);
  EXPECT_GT(t[0][3], 0);
}

TEST(DealTables, OddsgenWritesTheSameBytesOnEveryRun) {
  const quintrel::testing::TempFolder folder;
  const std::string dir = folder.Path();
  std::string command = "'" + DataDir + "oddsgen' '" + dir + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (const char* name : {"odds12", "odds3"}) {
    std::string again = FileBytes(dir + name);
    EXPECT_EQ(again.size(), 3444u) << name;
    EXPECT_TRUE(again == FileBytes(DataDir + name)) << name;
  }
}

}  // namespace
