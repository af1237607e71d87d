// A compact way for the engine's tests to state a position: a deal text, a
// contract, a declarer and the cards played so far give the game state the
// table would have at that point of the play, views bound and every card
// played through the engine's own PlayCard.
//
//   ASSERT_TRUE(SetUpPosition(
//       "N:AKQ2.543.876.JT9 JT9.AKQ2.543.876 876.JT9.AKQ2.543 543.876.JT9.AKQ2",
//       "4S", 'S', "2C 9C 3C AC"));
//
// Contracts are a level and a strain letter ("3N", "4S"), with "X" or "XX"
// for doubled and redoubled. Cards are rank and suit as CardText writes
// them ("TS"), separated by blanks; each must be held by the seat to play
// and follow suit when it can.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "model/GameState.h"
#include "model/Types.h"

namespace quintrel::play::test {

// Two deals many engine tables start from. In Plain every suit has one hand
// with AKQ2, its left-hand opponent JT9, partner 876 and right-hand opponent
// 543: North AKQ2 543 876 JT9, East
// JT9 AKQ2 543 876, South 876 JT9 AKQ2 543, West 543 876 JT9 AKQ2 (spades,
// hearts, diamonds, clubs). In Voids East and South are void in clubs and
// West holds AKQ2 of them.
inline constexpr const char* Plain =
    "N:AKQ2.543.876.JT9 JT9.AKQ2.543.876 876.JT9.AKQ2.543 543.876.JT9.AKQ2";
inline constexpr const char* Voids =
    "N:A.2.32.JT9876543 T98.76.AKQJT987. 765432.AKQJT98.. KQJ.543.654.AKQ2";

// A new board at the table: the deal goes into every hand's Dealt, the
// hands are restored and bound for the start of play, and the engine is
// set up as at the start of play (position string, cache, ResetPlay). The
// game state and the hand objects are not reset first, as at the table.
::testing::AssertionResult StartBoard(std::string_view deal, std::string_view contract,
                                      char declarer);

// Plays the cards as the table does (PlayCard, then the trick's leader
// into the play record, RealCardsPlayed up to date), refusing a card the
// seat to play may not play.
::testing::AssertionResult PlayCards(std::string_view cards);

// Everything reset (game state, engine, hand display), then StartBoard and
// PlayCards.
::testing::AssertionResult SetUpPosition(std::string_view deal, std::string_view contract,
                                         char declarer, std::string_view played = "");

// A played position as the engine's tables list it: the deal, the
// contract, the declarer and the cards played so far (none by default).
struct TPlayed {
  const char* deal;
  const char* contract;
  char declarer;
  const char* played = "";
};

// SetUpPosition for a table's position.
::testing::AssertionResult SetUpPosition(const TPlayed& at);

// The position set up and the suits rated (RateSuits) for the seat to
// play, or for the mover given, set by hand when it is not the seat to play.
::testing::AssertionResult RatePosition(const TPlayed& at);
::testing::AssertionResult RatePosition(const TPlayed& at, TSeat mover);

// A card word from its text ("QH"); 0 for a text that is no card.
TCardCode Card(std::string_view text);
// A holding from rank characters ("AKT2").
THolding Ranks(std::string_view ranks);

// The mover (PlayerToPlay) is set by hand, for rules that look at a suit
// from another seat than the one whose turn it really is.
void SetMover(TSeat seat);

}  // namespace quintrel::play::test
