// Deal texts as the saved-hands file and the dealer hold them, damaged or
// hand-edited ones included: a text is either refused with a reason and
// the holdings left alone, or read as four hands of 13 different cards
// that write back to a text reading the same.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "FuzzCheck.h"
#include "model/Common.h"
#include "model/DealText.h"
#include "model/GameState.h"

using namespace quintrel;
using fuzz::Require;

namespace {

bool SameHoldings(const TDealHoldings& a, const TDealHoldings& b) {
  return std::memcmp(a, b, sizeof(TDealHoldings)) == 0;
}

void FillWithMarker(TDealHoldings& holdings) {
  for (auto& hand : holdings)
    for (auto& h : hand) h = 0xDEAD0000u;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  TDealHoldings holdings;
  FillWithMarker(holdings);
  TDealHoldings marker;
  FillWithMarker(marker);
  const TDealError error = ParseDealText(text, holdings);

  // The reader into the game state agrees with the plain one.
  std::memcpy(Game.Holdings, marker, sizeof marker);
  TMessage message;
  const bool read = ParseDeal(text, &message);
  Require(read == !error, "ParseDeal agrees with ParseDealText");

  if (error) {
    Require(SameHoldings(holdings, marker), "a refused deal leaves the holdings alone");
    Require(SameHoldings(Game.Holdings, marker), "a refused deal leaves Game.Holdings alone");
    Require(bool(error.Notice) && MessageDump(message) == MessageDump(error.Notice), "a refusal says why");
    Require(error.Position >= 0 && error.Position <= DealTextLength,
            "the place of the fault lies in the deal",
            [&] { return std::to_string(error.Position); });
    Require(error.Kind != TDealError::TooShort || size < std::size_t(DealTextLength),
            "only a short text is refused as short");
    return 0;
  }

  Require(size >= std::size_t(DealTextLength), "an accepted deal has 69 characters");
  Require(SameHoldings(Game.Holdings, holdings), "both readers give the same hands");

  // 52 different cards, 13 in each hand, nothing outside the rank bits.
  THolding seen[4] = {};
  for (TSeat seat = 0; seat < 4; ++seat) {
    int cards = 0;
    for (TSuit suit = 0; suit < 4; ++suit) {
      THolding h = holdings[seat][suit];
      Require((h & ~AllRanks) == 0, "a holding holds only rank bits 2..14");
      Require((seen[suit] & h) == 0, "no card is dealt twice");
      seen[suit] |= h;
      cards += std::popcount(h);
    }
    Require(cards == 13, "every hand holds 13 cards", [cards] { return std::to_string(cards); });
  }
  for (TSuit suit = 0; suit < 4; ++suit) Require(seen[suit] == AllRanks, "every card is dealt");

  // The text written for these hands is 69 characters and reads the same.
  const TSeat first = SeatOfChar(text[0]);
  const std::string written = MakeDealText(holdings, first);
  Require(written.size() == std::size_t(DealTextLength), "a written deal has 69 characters");
  TDealHoldings again;
  Require(!ParseDealText(written, again), "a written deal is read", written);
  Require(SameHoldings(again, holdings), "a written deal reads as the same hands", written);
  return 0;
}
