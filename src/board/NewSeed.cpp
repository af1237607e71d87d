/*
 * Turns the developer's seed text into the generator's seed and the shown hand number; a zero
 * result is warned about and replaced by a clock seed.
 */
#include "board/NewSeed.h"

#include <string>

#include "model/Common.h"
#include "model/GameState.h"
#include "model/Services.h"

namespace quintrel::board {

bool AcceptSeed(std::string_view text) {
  const int seed = StrToIntDefTrim(text, 0);
  Game.Random.Seed = std::uint32_t(seed);
  Game.HandNumberText = std::to_string(seed);
  if (seed != 0) return true;
  Services().ShowMessage(MakeMessage(TMsg::ZeroSeed));
  Game.Random.SeedFromClock();
  return false;
}

}  // namespace quintrel::board
