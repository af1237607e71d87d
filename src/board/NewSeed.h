// The developer's seed: the random generator set to a chosen number, so
// that the next board is the one every other deal from that number gives.
#pragma once

#include <string_view>

namespace quintrel::board {

// Sets the generator and HandNumberText from the seed's text (a signed
// decimal number in the 32-bit range; trailing blanks do not count). A
// seed of 0, an empty text or one that is no such number is refused: the
// learner is told, the generator is seeded afresh from the clock, and the
// result is false.
bool AcceptSeed(std::string_view text);

}  // namespace quintrel::board
