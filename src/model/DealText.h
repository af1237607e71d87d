// The two texts that carry a board outside the running game.
//
// Deal text: "N:" and the four hands clockwise from the first seat,
// separated by blanks; each hand is its spades, hearts, diamonds and clubs
// joined by ".", ranks from the ace down. With 13 cards a hand it is 69
// characters and every hand starts at a fixed place (3, 20, 37, 54).
//
// Played-tricks text: one group per trick, the four cards from declarer's
// left-hand opponent round to declarer, the trick's winning card marked "+"
// (declarer's side) or "-" (defenders): "2H AH+ 5H 9H ...".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "model/Random.h"
#include "model/Message.h"
#include "model/Types.h"

namespace quintrel {

inline constexpr int DealTextLength = 69;

using TDealHoldings = THolding[4][4];  // [seat][suit]

// What is wrong with a deal text, if anything.
struct TDealError {
  enum TKind : std::uint8_t {
    None,
    TooShort,        // fewer than 69 characters
    BadSeat,         // character 1 is no seat letter
    BadSeparator,    // ":" or a blank missing where the next hand must start
    BadCharacter,    // a character that is no rank, "." or separator inside a hand
    WrongHandSize,   // a hand that is not 13 cards in four suits
    DuplicateCard,   // a card dealt twice
  };
  TKind Kind = None;
  int Position = 0;     // the character at fault, counted from 1; 0 when none
  TMessage Notice;      // what the learner is told

  explicit operator bool() const { return Kind != None; }
};

// Reads the first 69 characters of text into holdings; characters after
// them are ignored. Only a well-formed deal of 52 different cards, 13 a
// hand, is accepted; otherwise the error says what is wrong and holdings
// are left as they were.
TDealError ParseDealText(std::string_view text, TDealHoldings& holdings);

// ParseDealText into Game.Holdings. False (with the reason in error, when
// given) and Game.Holdings unchanged for a text that is no deal.
bool ParseDeal(std::string_view text, TMessage* error = nullptr);

// The deal text of holdings, the first hand being first's (North as the
// dealer writes it).
std::string MakeDealText(const TDealHoldings& holdings, TSeat first = North);

// A deal text of the 52 cards shuffled with the generator and dealt
// thirteen a hand, North first (for tests, benchmarks and tools).
std::string ShuffledDealText(TRandom& random);

// The cards of the thirteen tricks, from Game.PlayHistory and Game.Declarer.
// Empty for a board whose play is not complete: a passed-out board, or one
// not played at all.
std::string PlayedTricksText();

}  // namespace quintrel
