// oddsgen OUTDIR: writes the dealer's point-count tables "odds12" and
// "odds3" into OUTDIR.
//
// Both tables are computed exactly, by counting deals. Only the sixteen
// honours carry points, so a hand is described by how many aces, kings,
// queens and jacks it holds; the number of deals with given honour counts
// is a product of binomial coefficients (which honours of each rank, which
// spot cards). All counts are whole numbers below 2^73 and are kept in
// 128-bit integers; nothing is rounded until each weight is scaled.
//
//   odds12(i, j)  the number of deals in which record seat 1 holds i and
//                 record seat 3 holds j high-card points, scaled so the
//                 whole table sums to at most Odds12Scale;
//   odds3(s, k)   the chance that record seat 4 holds k points when seats
//                 1 and 3 together hold s, each row s scaled to sum to at
//                 most Odds3Scale.
// The dealer sums odds12 over a block of cells and odds3 within one row,
// so every sum it forms stays below 2^31. A weight whose chance is above
// zero is at least 1, so every possible holding can still be dealt; an
// impossible one is 0. The output depends on nothing but this code.
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>

#include "dealer/DealTables.h"

namespace {

using quintrel::dealer::TOddsTable;
using TCount = unsigned __int128;
using TCountTable = std::array<std::array<TCount, 41>, 41>;

// Leaves room for rounding up each of the 861 cells and raising the
// smallest ones to 1.
constexpr std::uint64_t Odds12Scale = (std::uint64_t(1) << 31) - 4096;
constexpr std::uint64_t Odds3Scale = (std::uint64_t(1) << 31) - 4096;

constexpr int SpotCards = 36;

TCount Choose(int n, int k) {
  if (k < 0 || k > n) return 0;
  TCount c = 1;
  for (int i = 1; i <= k; ++i) c = c * TCount(n - k + i) / TCount(i);
  return c;
}

// Honour counts of one hand (or of two hands together): how many of each
// rank, ace first.
struct THonours {
  int Count[4];
  int Cards() const { return Count[0] + Count[1] + Count[2] + Count[3]; }
  int Points() const {
    return 4 * Count[0] + 3 * Count[1] + 2 * Count[2] + Count[3];
  }
};

// Calls f for every honour holding that fits within the honours left.
template <class F>
void ForEachHonours(const THonours& left, F f) {
  THonours h{};
  for (h.Count[0] = 0; h.Count[0] <= left.Count[0]; ++h.Count[0])
    for (h.Count[1] = 0; h.Count[1] <= left.Count[1]; ++h.Count[1])
      for (h.Count[2] = 0; h.Count[2] <= left.Count[2]; ++h.Count[2])
        for (h.Count[3] = 0; h.Count[3] <= left.Count[3]; ++h.Count[3]) f(h);
}

// The ways to take the honours h out of left, and cards - h.Cards() spot
// cards out of spotsLeft.
TCount Ways(const THonours& left, const THonours& h, int cards, int spotsLeft) {
  TCount ways = Choose(spotsLeft, cards - h.Cards());
  for (int r = 0; r < 4; ++r) ways *= Choose(left.Count[r], h.Count[r]);
  return ways;
}

THonours Minus(const THonours& a, const THonours& b) {
  THonours d{};
  for (int r = 0; r < 4; ++r) d.Count[r] = a.Count[r] - b.Count[r];
  return d;
}

constexpr THonours AllHonours{{4, 4, 4, 4}};

// Deals by the points of seat 1 (a 13-card hand) and seat 3 (13 of the
// remaining 39 cards).
TCountTable CountSeats1And3() {
  TCountTable n{};
  ForEachHonours(AllHonours, [&](const THonours& h1) {
    if (h1.Cards() > 13) return;
    TCount w1 = Ways(AllHonours, h1, 13, SpotCards);
    THonours left = Minus(AllHonours, h1);
    int spotsLeft = SpotCards - (13 - h1.Cards());
    ForEachHonours(left, [&](const THonours& h3) {
      if (h3.Cards() > 13) return;
      n[h1.Points()][h3.Points()] += w1 * Ways(left, h3, 13, spotsLeft);
    });
  });
  return n;
}

// Deals by the points of seats 1 and 3 together (26 cards) and of seat 4
// (13 of the other 26).
TCountTable CountPartnersAndSeat4() {
  TCountTable n{};
  ForEachHonours(AllHonours, [&](const THonours& h13) {
    TCount w13 = Ways(AllHonours, h13, 26, SpotCards);
    THonours left = Minus(AllHonours, h13);
    int spotsLeft = SpotCards - (26 - h13.Cards());
    ForEachHonours(left, [&](const THonours& h4) {
      if (h4.Cards() > 13) return;
      n[h13.Points()][h4.Points()] += w13 * Ways(left, h4, 13, spotsLeft);
    });
  });
  return n;
}

// count / total scaled to scale, rounded to the nearest whole number, and
// at least 1 when count is not 0.
std::int32_t Scaled(TCount count, TCount total, std::uint64_t scale) {
  if (count == 0) return 0;
  TCount w = (count * scale + total / 2) / total;
  return std::int32_t(w == 0 ? 1 : w);
}

TOddsTable ScaleWhole(const TCountTable& n) {
  TCount total = 0;
  for (const auto& row : n)
    for (TCount c : row) total += c;
  TOddsTable t{};
  for (int i = 0; i <= 40; ++i)
    for (int j = 0; j <= 40 - i; ++j) t[i][j] = Scaled(n[i][j], total, Odds12Scale);
  return t;
}

TOddsTable ScaleRows(const TCountTable& n) {
  TOddsTable t{};
  for (int s = 0; s <= 40; ++s) {
    TCount total = 0;
    for (TCount c : n[s]) total += c;
    for (int k = 0; k <= 40 - s; ++k) t[s][k] = Scaled(n[s][k], total, Odds3Scale);
  }
  return t;
}

// The sum of any block of weights that the dealer adds up must fit 31 bits.
bool SumsFit(const TOddsTable& t, bool byRow) {
  std::int64_t whole = 0;
  for (const auto& row : t) {
    std::int64_t sum = 0;
    for (std::int32_t w : row) sum += w;
    if (byRow && sum > INT32_MAX) return false;
    whole += sum;
  }
  return byRow || whole <= INT32_MAX;
}

bool WriteTable(const std::string& path, const TOddsTable& table) {
  std::string bytes = quintrel::dealer::EncodeOddsTable(table);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "oddsgen: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: oddsgen OUTDIR\n");
    return 2;
  }
  std::string dir = argv[1];
  if (!dir.empty() && dir.back() != '/') dir += '/';

  TOddsTable odds12 = ScaleWhole(CountSeats1And3());
  TOddsTable odds3 = ScaleRows(CountPartnersAndSeat4());
  if (!SumsFit(odds12, false) || !SumsFit(odds3, true)) {
    std::fprintf(stderr, "oddsgen: a sum of weights does not fit 31 bits\n");
    return 1;
  }
  bool ok = WriteTable(dir + quintrel::dealer::Odds12FileName, odds12) &&
            WriteTable(dir + quintrel::dealer::Odds3FileName, odds3);
  return ok ? 0 : 1;
}
