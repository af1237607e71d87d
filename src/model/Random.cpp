#include "model/Random.h"

#include <chrono>

namespace quintrel {

void TRandom::SeedFromClock() {
  using namespace std::chrono;
  auto now = system_clock::now();
  auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count();
  constexpr long long msPerDay = 86'400'000;
  Seed = std::uint32_t(((ms % msPerDay) + msPerDay) % msPerDay);
}

}  // namespace quintrel
