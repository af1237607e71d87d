#include "dealer/DealTables.h"

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <vector>

namespace quintrel::dealer {

THonourOdds MakeHonourOdds() {
  // One row per honour in dealing order: the four aces, kings, queens and
  // jacks; column n is the weight of a seat that still needs n points. A
  // seat needing less than the honour is worth weighs 0, so no seat is
  // ever given more points than it needs.
  static constexpr std::initializer_list<std::int32_t> rows[16] = {
      {0, 0, 0, 0, 51, 73, 94, 134, 172, 204, 239, 283, 318, 357, 398, 438, 476, 517, 559, 595,
       636, 674, 712, 746, 785, 817, 847, 884},
      {0, 0, 0, 0, 56, 80, 106, 157, 197, 237, 282, 333, 374, 422, 472, 515, 563, 610, 656, 695,
       743, 782, 817, 860, 885, 918, 943, 961},
      {0, 0, 0, 0, 62, 89, 121, 191, 231, 286, 347, 403, 457, 517, 578, 623, 687, 735, 777, 831,
       862, 900, 931, 951, 974, 986, 994, 999},
      {0, 0, 0, 0, 70, 99, 140, 240, 281, 363, 457, 507, 601, 667, 721, 793, 832, 879, 917, 941,
       967, 982, 992, 998, 1000, 1000, 1000, 1000},
      {0, 0, 0, 89, 129, 175, 251, 298, 360, 429, 480, 547, 609, 663, 727, 780, 833, 885, 926,
       961, 987, 999, 1000, 1000, 1000},
      {0, 0, 0, 100, 150, 214, 302, 361, 441, 521, 586, 665, 732, 798, 863, 913, 953, 983, 998,
       1000, 1000, 1000},
      {0, 0, 0, 114, 179, 275, 383, 463, 569, 661, 748, 832, 896, 944, 979, 997, 1000, 1000,
       1000},
      {0, 0, 0, 133, 221, 385, 536, 668, 789, 874, 934, 975, 996, 1000, 1000, 1000},
      {0, 0, 162, 231, 357, 460, 564, 682, 773, 884, 973, 1000, 1000},
      {0, 0, 195, 302, 444, 594, 710, 859, 968, 1000, 1000},
      {0, 0, 246, 434, 597, 825, 963, 1000, 1000},
      {0, 0, 333, 771, 958, 1000, 1000},
      {0, 250, 500, 750, 1000},
      {0, 333, 667, 1000},
      {0, 500, 1000},
      {0, 1},
  };
  THonourOdds odds{};
  for (int e = 1; e <= 16; ++e) {
    int n = 0;
    for (std::int32_t w : rows[e - 1]) odds[e][n++] = w;
  }
  return odds;
}

namespace {

std::string LeafName(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

TIoResult ReadOddsFile(const std::string& path, bool rowSums, TOddsTable& table) {
  const std::string name = LeafName(path);
  auto fail = [&](TMsg what, std::vector<TMessageValue> more = {}) {
    more.insert(more.begin(), PathValue(name));
    return TIoResult::Failure(MakeMessage(what, std::move(more)));
  };
  std::ifstream in(path, std::ios::binary);
  if (!in) return fail(TMsg::DealTableMissing, {PathValue(path)});
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return fail(TMsg::DealTableUnreadable);
  if (bytes.size() < std::size_t(OddsFileSize)) {
    return fail(TMsg::DealTableShort,
                {NumberValue(std::int64_t(bytes.size())), NumberValue(OddsFileSize)});
  }
  TOddsTable read{};
  long long total = 0;
  for (int i = 0; i <= 40; ++i) {
    long long row = 0;
    for (int j = 0; j <= 40 - i; ++j) {
      const auto* p = reinterpret_cast<const unsigned char*>(&bytes[OddsOffset(i, j)]);
      std::uint32_t u = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 |
                        std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
      std::int32_t w = std::int32_t(u);
      if (w < 0) return fail(TMsg::DealTableNegative);
      read[i][j] = w;
      row += w;
    }
    total += row;
    long long sum = rowSums ? row : total;
    if (sum > std::numeric_limits<std::int32_t>::max()) {
      return fail(TMsg::DealTableTooLarge);
    }
  }
  table = read;
  return {};
}

TIoResult LoadDealTables(const std::string& folder, TDealTables& tables) {
  auto locate = [&](const char* name) {
    std::string found = FindFile(folder, name);
    return found.empty() ? WithSlash(folder) + name : found;
  };
  TDealTables loaded;
  if (TIoResult r = ReadOddsFile(locate(Odds12FileName), false, loaded.Odds12); !r) return r;
  if (TIoResult r = ReadOddsFile(locate(Odds3FileName), true, loaded.Odds3); !r) return r;
  loaded.HonourOdds = MakeHonourOdds();
  tables = loaded;
  return {};
}

std::string EncodeOddsTable(const TOddsTable& table) {
  std::string bytes(OddsFileSize, '\0');
  for (int i = 0; i <= 40; ++i) {
    for (int j = 0; j <= 40 - i; ++j) {
      std::uint32_t u = std::uint32_t(table[i][j]);
      for (int b = 0; b < 4; ++b) bytes[OddsOffset(i, j) + b] = char((u >> (8 * b)) & 0xFF);
    }
  }
  return bytes;
}

}  // namespace quintrel::dealer
