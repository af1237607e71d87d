// The dealer's weight tables. Two point-count tables are read from the
// files "odds12" and "odds3" of the data folder at start-up; the honour
// table is fixed in the program.
//
// File format: 861 little-endian signed 32-bit weights, no header, in
// triangular order: for i = 0..40, for j = 0..40-i, entry (i, j), at byte
// 4 * (41 i - i (i - 1) / 2 + j). Bytes after the last weight are not read.
//   odds12 (i, j): weight of record seat 1 holding i and seat 3 holding j
//                  high-card points;
//   odds3  (s, k): weight of record seat 4 holding k when seats 1 and 3
//                  hold s together.
// Only ratios matter. Entries beyond the triangle (i + j > 40) are 0.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/Paths.h"

namespace quintrel::dealer {

inline constexpr int OddsWeightCount = 861;
inline constexpr int OddsFileSize = 4 * OddsWeightCount;  // 3,444 bytes
inline constexpr const char* Odds12FileName = "odds12";
inline constexpr const char* Odds3FileName = "odds3";

using TOddsTable = std::array<std::array<std::int32_t, 41>, 41>;
// Row e = 4h + c (h 0 aces .. 3 jacks, c the copy 1..4), column the points
// the seat still needs. Row 0 is unused.
using THonourOdds = std::array<std::array<std::int32_t, 28>, 17>;

// Byte offset of entry (i, j) in a table file.
constexpr int OddsOffset(int i, int j) { return 4 * (41 * i - i * (i - 1) / 2 + j); }

struct TDealTables {
  TOddsTable Odds12{};
  TOddsTable Odds3{};
  THonourOdds HonourOdds{};
};

// The honour weights, as fixed by the program.
THonourOdds MakeHonourOdds();

// Reads one table file. The file must hold 861 weights, each 0 or more,
// whose sums over any range fit a signed 32-bit integer (the whole table
// for odds12, each row for odds3); otherwise the table is left as it was
// and the message names the file and says what is wrong.
TIoResult ReadOddsFile(const std::string& path, bool rowSums, TOddsTable& table);

// Reads "odds12" and "odds3" from folder (names matched without regard
// to case) and builds the honour table. On failure tables is unchanged.
TIoResult LoadDealTables(const std::string& folder, TDealTables& tables);

// The bytes of a table file holding table (for tools and tests).
std::string EncodeOddsTable(const TOddsTable& table);

}  // namespace quintrel::dealer
