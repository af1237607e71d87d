// One suit seen from one seat: pointers into the four hands' suit records
// (bound at the start of play), then the fields the card-play engine derives
// from them. Four views live in every hand object.
#pragma once

#include <cstdint>

#include "model/Types.h"

namespace quintrel {

struct TSuitData;

struct TSuitView {
  // Pointer block, bound by THands::BindSuitViews. Trump pointers are null
  // in no trump. Note the trump-length order: partner, me, RHO, LHO.
  TSuitData* SuitSlot = nullptr;
  std::int32_t* MyLen = nullptr;
  std::int32_t* PartnerLen = nullptr;
  std::int32_t* LHOLen = nullptr;
  std::int32_t* RHOLen = nullptr;
  std::int32_t* PartnerTrumpLen = nullptr;
  std::int32_t* MyTrumpLen = nullptr;
  std::int32_t* RHOTrumpLen = nullptr;
  std::int32_t* LHOTrumpLen = nullptr;
  THolding* MyHolding = nullptr;
  THolding* PartnerHolding = nullptr;
  THolding* LHOHolding = nullptr;
  THolding* RHOHolding = nullptr;
  THolding* MyDealt = nullptr;
  THolding* MyTrumps = nullptr;
  THolding* PartnerTrumps = nullptr;
  THolding* LHOTrumps = nullptr;
  THolding* RHOTrumps = nullptr;

  // Derived by the engine. Every card-valued field is a rank bit or a
  // union of them, kept unsigned: the engine compares holdings and cards as
  // unsigned numbers, which for disjoint sets compares their highest cards.
  std::uint16_t MyLowest = 0;  // 0 when void
  std::uint16_t MySecond = 0;  // 0 with fewer than two cards
  THolding OurSecond = 0;
  THolding TheirSecond = 0;
  THolding OurCards = 0;
  THolding TheirCards = 0;
  std::uint32_t AllCards = 0;  // all four holdings at the last refresh: the cache key
  std::uint32_t AllTrumps = 0;
  std::int32_t OurMaxLen = 0;
  std::int32_t TheirMaxLen = 0;
  std::uint8_t ICanRuff = 0;
  std::uint8_t PartnerCanRuff = 0;
  std::uint8_t LHOCanRuff = 0;
  std::uint8_t RHOCanRuff = 0;
  std::uint8_t TheyCanRuff = 0;
  std::int32_t TopTricks = 0;
  std::int32_t SureTricks = 0;
  std::int32_t NextTricks = 0;
  std::int32_t LastTricks = 0;
  std::int32_t NetTricks = 0;
  std::int32_t LeadScore = 0;
  THolding PartnerLowest = 0;
  std::int32_t PartnerEntries = 0;
  std::int32_t MyEntries = 0;
  std::int32_t LHOEntries = 0;
  std::int32_t RHOEntries = 0;
  std::uint32_t AnalysedCards = 0;  // OurCards | TheirCards at the last analysis
  THolding MyThird = 0;
  THolding PartnerThird = 0;
  THolding TheirThird = 0;
  THolding LHOSecond = 0;
  THolding RHOSecond = 0;
  THolding PartnerSecond = 0;
  std::int32_t HonourLeadFrom = 0;
  std::int32_t LeadFrom = 0;
  std::uint32_t AnalysedTrumps = 0;  // AllTrumps at the last analysis
  std::uint8_t SuitRuns = 0;
  std::uint8_t PartnerHasTop = 0;
};

}  // namespace quintrel
