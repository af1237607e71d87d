#include "model/GameState.h"

namespace quintrel {

TGameState Game;

void ResetGameState() { Game = TGameState{}; }

}  // namespace quintrel
