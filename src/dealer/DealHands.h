// The dealer's view of a deal while it is being made: per record seat and
// suit the holding as rank letters from the top down, and per seat the
// high-card points. The dealer counts as a sequence record does: record
// seats 1..4 clockwise (1 and 3 partners), suits 1 spades, 2 hearts,
// 3 diamonds, 4 clubs. Arrays are indexed by those numbers directly;
// index 0 is never used.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "model/Types.h"

namespace quintrel::dealer {

inline constexpr int RecordSpades = 1, RecordHearts = 2, RecordDiamonds = 3, RecordClubs = 4;

// The model's suit (0 clubs .. 3 spades) of a record suit (1 spades .. 4 clubs).
constexpr TSuit ModelSuit(int recordSuit) { return TSuit(4 - recordSuit); }
// The partner of a record seat: 1 and 3, 2 and 4.
constexpr int RecordPartner(int seat) { return (seat + 1) % 4 + 1; }

// One holding as rank letters from the top down: the honours A, K, Q, J
// first, then T, 9 .. 2. A place beyond the holding's length reads as
// absent ('\0'), so a test asking for the third card of a doubleton finds
// none.
struct THoldingLetters {
  std::array<char, 13> Letters{};
  std::uint8_t Length = 0;

  int Count() const { return Length; }
  // The n-th card from the top (n = 1 the highest); '\0' when there is none.
  char Card(int n) const { return n >= 1 && n <= Length ? Letters[n - 1] : '\0'; }
  std::string_view Text() const { return {Letters.data(), Length}; }
  void Clear() { Length = 0; }
  void Append(char letter) {
    if (Length < Letters.size()) Letters[Length++] = letter;
  }
  bool Holds(char letter) const { return Text().find(letter) != std::string_view::npos; }
};

using TDealHands = THoldingLetters[5][5];  // [record seat 1..4][record suit 1..4]
using TSeatPoints = int[5];                // [record seat 1..4]

// High-card points of a rank letter: A 4, K 3, Q 2, J 1, others 0.
constexpr int LetterPoints(char letter) {
  switch (letter) {
    case 'A': return 4;
    case 'K': return 3;
    case 'Q': return 2;
    case 'J': return 1;
    default: return 0;
  }
}

inline int HoldingPoints(const THoldingLetters& h) {
  int points = 0;
  for (int i = 1; i <= h.Count(); ++i) points += LetterPoints(h.Card(i));
  return points;
}

}  // namespace quintrel::dealer
