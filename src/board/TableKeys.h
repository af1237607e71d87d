// The keys of the table as the core reads them. The window passes each key
// as a code: letters their capital, digits their character, the others the
// codes below. Each window language has its own row of letters for the bid
// box, whose suit letters are also the suit keys of the play.
#pragma once

#include <cstddef>
#include <string_view>

namespace quintrel::board {

// Key codes besides letters and digits.
inline constexpr int KeyBackspace = 8, KeyEnter = 13, KeyLeft = 37, KeyUp = 38, KeyRight = 39,
                     KeyDown = 40, KeyF11 = 122, KeyF12 = 123;

// The places in a row of keys: clubs, diamonds, hearts, spades, no trump,
// pass, Make Bid, Help.
inline constexpr int KeySpades = 3, KeyNoTrump = 4, KeyPass = 5, KeyMakeBid = 6, KeyHelp = 7;

// The bidding keys of language (0 English .. 6 Italian), in the places
// above; English's for a language out of range.
const char* BidKeyRow(int language);
// The suit keys of the play in language: its row's clubs .. spades.
std::string_view CardSuitKeys(int language);
// The place of key in a row of keys; npos when it is none of them.
std::size_t KeyPlace(std::string_view keys, int key);
// Whether language's spade letter is also its pass letter: P alone is
// pass, after a level digit it is spades.
bool SpadesIsPass(int language);

}  // namespace quintrel::board
