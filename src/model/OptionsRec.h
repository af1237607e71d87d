// The settings record, kept in memory field by field. Its 80-byte file
// image (little-endian, offsets below) is read and written by Options.h.
#pragma once

#include <array>
#include <cstdint>

namespace quintrel {

inline constexpr std::int32_t OptionsCheckValue = 70342;
inline constexpr int OptionsRecordSize = 80;
inline constexpr int PlayerNameMax = 26;

struct TOptionsRec {
  std::int32_t SeatMask1 = 0;                // 0x00
  std::int32_t SeatMask2 = 0;                // 0x04
  std::uint8_t ExtraFlag = 0;                // 0x08
  std::uint8_t ThinkTime = 0;                // 0x09  1..10
  std::uint8_t DeckBack = 0;                 // 0x0A  0..14
  std::uint8_t Pad0B = 0;                    // 0x0B
  std::int32_t DeckBackColor = 0;            // 0x0C  colour, -1 the design's own
  std::uint8_t BidSystem = 0;                // 0x10  0..6
  std::uint8_t Language = 0;                 // 0x11  0..6
  std::uint8_t SuitOrder = 0;                // 0x12
  std::array<std::uint8_t, 27> PlayerName{}; // 0x13  length byte + 26 Windows-1252 bytes
  std::array<std::uint8_t, 10> Unused2E{};   // 0x2E
  std::array<std::int32_t, 4> ScreenColors{};// 0x38
  std::uint8_t LightFaces = 0;               // 0x48
  std::array<std::uint8_t, 3> Pad49{};       // 0x49
  std::int32_t CheckValue = 0;               // 0x4C
};

}  // namespace quintrel
