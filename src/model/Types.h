// Encodings shared by the whole program: seats, suits, ranks, cards,
// holdings and calls. Plain integers with their small conversions beside
// them; the text conversions live in Common.h.
#pragma once

#include <bit>
#include <cstdint>

namespace quintrel {

using TSeat = std::uint8_t;           // 0 North, 1 East, 2 South, 3 West
using TSide = std::uint8_t;           // 1 North-South, 2 East-West
using TSeatMask = std::int32_t;       // bit (seat + 1) per seat: N 2, E 4, S 8, W 16
using TSuit = std::uint8_t;           // 0 clubs, 1 diamonds, 2 hearts, 3 spades
using TStrain = std::uint8_t;         // 0..3 as TSuit, 4 no trump
using TRank = std::uint8_t;           // 2..14 card ranks; 0 void card, 1 small card
using TCardCode = std::uint16_t;      // (1 << rank) | suit
using THolding = std::uint32_t;       // rank bits 2..14 of one hand in one suit
using TBidCode = std::uint8_t;        // 0 XX, 1 X, 2 pass, 3..37 bids, 38 no call
using TVulnerability = std::uint8_t;  // 0 none, 1 NS, 2 EW, 3 both

inline constexpr TSeat North = 0, East = 1, South = 2, West = 3;
inline constexpr TSuit Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3;
inline constexpr TStrain NoTrump = 4;
inline constexpr TSuit NoSuit = 4;  // a suit value that names none of the four
inline constexpr TBidCode CallRedouble = 0, CallDouble = 1, CallPass = 2, NoCall = 38;
inline constexpr THolding AllRanks = 0x7FFC;  // rank bits 2..14

// Card bits by rank, as the engine names them.
inline constexpr THolding Bit2 = 1u << 2, Bit8 = 1u << 8, Bit9 = 1u << 9, BitTen = 1u << 10,
                          BitJack = 1u << 11, BitQueen = 1u << 12, BitKing = 1u << 13,
                          BitAce = 1u << 14;

// Seats and sides.
constexpr TSeat NextSeat(TSeat seat) { return (seat + 1) & 3; }
constexpr TSeat Partner(TSeat seat) { return (seat + 2) & 3; }
constexpr TSeat LHO(TSeat seat) { return (seat + 1) & 3; }
constexpr TSeat RHO(TSeat seat) { return (seat + 3) & 3; }
constexpr TSide SideOf(TSeat seat) { return (seat & 1) ? 2 : 1; }
constexpr TSeatMask SeatBit(TSeat seat) { return TSeatMask(1) << (seat + 1); }
inline constexpr TSeatMask SouthOnly = SeatBit(South);  // 8
inline constexpr TSeatMask AllSeats =
    SeatBit(North) | SeatBit(East) | SeatBit(South) | SeatBit(West);  // 30

// Suits.
constexpr TSuit NextSuit(TSuit suit) { return suit < 3 ? suit + 1 : 0; }
constexpr TSuit PrevSuit(TSuit suit) { return suit == 0 ? 3 : suit - 1; }

// Cards. An empty card word (no rank bit) gives rank 0 rather than
// undefined behaviour; callers never pass one.
constexpr TCardCode MakeCard(TRank rank, TSuit suit) {
  return TCardCode((1u << rank) | suit);
}
constexpr TRank CardRank(TCardCode card) {
  unsigned bits = card & AllRanks;
  return bits ? TRank(std::countr_zero(bits)) : 0;
}
constexpr TSuit CardSuit(TCardCode card) { return card & 3; }
constexpr THolding CardBit(TCardCode card) { return card & AllRanks; }

// Holdings.
constexpr int HoldingLength(THolding h) { return std::popcount(h & AllRanks); }
constexpr THolding HighestCard(THolding h) {
  h &= AllRanks;
  return h ? THolding(1) << (std::bit_width(h) - 1) : 1;
}
constexpr THolding LowestCard(THolding h) {
  h &= AllRanks;
  return h & (~h + 1);
}
// Rank of the lowest card; 0 for an empty holding (callers never pass one).
constexpr TRank LowestRank(THolding h) {
  h &= AllRanks;
  return h ? TRank(std::countr_zero(h)) : 0;
}
constexpr TRank HighestRank(THolding h) {
  h &= AllRanks;
  return h ? TRank(std::bit_width(h) - 1) : 0;
}
// The bit of the n-th highest card (n = 1 the highest); 0 when there is none.
constexpr THolding NthHighestCard(int n, THolding h) {
  h &= AllRanks;
  if (n < 1) return 0;
  while (h) {
    THolding top = THolding(1) << (std::bit_width(h) - 1);
    if (--n == 0) return top;
    h &= ~top;
  }
  return 0;
}

// Calls.
constexpr bool IsContractBid(TBidCode code) { return code >= 3 && code <= 37; }
constexpr TStrain BidStrain(TBidCode code) {
  return IsContractBid(code) ? TStrain((code - 3) % 5) : NoTrump;
}
constexpr int BidLevel(TBidCode code) { return IsContractBid(code) ? (code - 3) / 5 + 1 : 0; }
constexpr TBidCode MakeBid(int level, TStrain strain) {
  return TBidCode(3 + strain + 5 * (level - 1));
}

constexpr int IMin(int a, int b) { return a < b ? a : b; }
constexpr int IMax(int a, int b) { return a > b ? a : b; }
constexpr int PositiveDiff(int a, int b) { return IMax(a - b, 0); }

}  // namespace quintrel
