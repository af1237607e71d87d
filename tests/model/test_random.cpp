#include <gtest/gtest.h>

#include <vector>

#include "model/Random.h"

namespace quintrel {
namespace {

// The generator's draws are what makes a board number the same board:
// pin them.
TEST(Random, DrawsForAFixedSeed) {
  TRandom random(12345);
  std::vector<std::uint32_t> draws;
  for (int i = 0; i < 8; ++i) draws.push_back(random.RandomInt(52));
  EXPECT_EQ(draws, (std::vector<std::uint32_t>{20, 15, 4, 28, 32, 17, 22, 4}));
}

TEST(Random, StepAndRange) {
  TRandom random(0);
  EXPECT_EQ(random.RandomInt(0), 0u);
  EXPECT_EQ(random.Seed, 1u);  // 0 * 134775813 + 1
  random.Seed = 0xFFFFFFFFu;    // the step wraps at 2^32
  random.RandomInt(10);
  EXPECT_EQ(random.Seed, std::uint32_t(0xFFFFFFFFull * 134775813ull + 1));
  for (std::uint32_t n : {1u, 2u, 13u, 52u, 0xFFFFFFFFu}) {
    for (int i = 0; i < 100; ++i) EXPECT_LT(random.RandomInt(n), n);
  }
}

TEST(Random, ClockSeedIsTheMillisecondOfTheDay) {
  TRandom random;
  random.SeedFromClock();
  EXPECT_LT(random.Seed, 86'400'000u);
}

}  // namespace
}  // namespace quintrel
