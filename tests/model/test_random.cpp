#include <gtest/gtest.h>

#include <vector>

#include "model/Random.h"

namespace quintrel {
namespace {

// The generator's draws are what makes a board number the same board:
// pinned draws and the seed they leave, from known seeds.
TEST(Random, PinnedDrawsFromKnownSeeds) {
  struct Case {
    std::uint32_t Seed;
    std::uint32_t Below;
    std::vector<std::uint32_t> Draws;
    std::uint32_t SeedAfter;
  };
  const Case cases[] = {
      {12345, 52, {20, 15, 4, 28, 32, 17, 22, 4}, 340655249u},
      {0, 52, {0, 1, 44}, 3698175007u},
      {0, 0, {0}, 1},                        // below 0 gives 0 and still steps
      {0xFFFFFFFFu, 10, {9}, 4160191484u},  // the step wraps at 2^32
  };
  for (const Case& c : cases) {
    TRandom random(c.Seed);
    std::vector<std::uint32_t> draws;
    for (std::size_t i = 0; i < c.Draws.size(); ++i) draws.push_back(random.RandomInt(c.Below));
    EXPECT_EQ(draws, c.Draws) << "seed " << c.Seed;
    EXPECT_EQ(random.Seed, c.SeedAfter) << "seed " << c.Seed;
  }
}

TEST(Random, DrawsStayBelowTheirBound) {
  TRandom random(0);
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
