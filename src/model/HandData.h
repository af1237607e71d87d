// The four hand objects: each seat's suits, points, display flags and the
// engine's suit views. The card controls that show a hand belong to the
// window; the core tells the window about changes through THandDisplay.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/SuitView.h"
#include "model/Types.h"

namespace quintrel {

struct TSuitData {
  THolding Holding = 0;      // cards still held
  std::int32_t Count = 0;    // cards held
  THolding Dealt = 0;        // the suit as dealt
  std::int32_t StartCount = 0;  // Count at the start of play
  std::uint8_t SuitIndex = 0;
};

struct THands {
  std::array<TSuitView, 4> SuitViews{};
  std::int32_t HCP = 0;
  bool ShowSelection = false;
  bool HumanControlled = false;
  bool FaceUp = false;
  std::int32_t DistPoints = 0;
  TSeat PartnerSeat = 0, RHOSeat = 0, LHOSeat = 0;
  std::string SeatName;
  std::array<TSuitData, 4> Suits{};
  std::uint8_t TableCard = 0;  // index of the card control on the table, 0 none
  std::int32_t TableLeft = 0, TableTop = 0;
  TSide Side = 1;
  TSeat Seat = 0;
};

}  // namespace quintrel
