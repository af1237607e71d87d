#include "model/Clock.h"

#include <chrono>

#include "model/GameState.h"

namespace quintrel {

double TSteadyClock::Now() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

TClock& ProgramClock() {
  return Game.Clock ? *Game.Clock : Game.SteadyClock;
}

void SetProgramClock(TClock* clock) { Game.Clock = clock; }

}  // namespace quintrel
