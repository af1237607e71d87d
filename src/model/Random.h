// The program's one random generator: seed := seed * 134775813 + 1
// (mod 2^32); a number below N is the high 32 bits of N * seed, taken after
// the step. Equal seeds give equal deals, draw for draw.
#pragma once

#include <cstdint>

namespace quintrel {

class TRandom {
 public:
  TRandom() = default;
  explicit TRandom(std::uint32_t seed) : Seed(seed) {}
  virtual ~TRandom() = default;

  // A number 0 <= r < n (0 when n is 0).
  virtual std::uint32_t RandomInt(std::uint32_t n) {
    Seed = Seed * 134775813u + 1u;
    return std::uint32_t((std::uint64_t(n) * Seed) >> 32);
  }
  // Seeds from the UTC time of day in milliseconds.
  void SeedFromClock();

  std::uint32_t Seed = 0;
};

}  // namespace quintrel
