#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// The first draws after a seed, worked out by hand from the Windows C
// runtime's arithmetic: state = state * 214013 + 2531011, and the value is
// bits 16 to 30 of the state.
TEST(RandomTest, EachSeedStartsItsOwnSequenceOfTheWindowsRuntimes) {
  const struct {
    unsigned int seed;
    int values[4];
  } sequences[] = {{1, {41, 18467, 6334, 26500}},
                   {12345, {7584, 19164, 25795, 22125}},
                   {1, {41, 18467, 6334, 26500}}};  // again, after another
  for (const auto& sequence : sequences) {
    platform::srand(sequence.seed);
    for (int draw = 0; draw < 4; ++draw) {
      EXPECT_EQ(platform::rand(), sequence.values[draw])
          << "seed " << sequence.seed << ", draw " << draw;
    }
  }
}

TEST(RandomTest, ValuesCoverExactlyZeroToRandMax) {
  platform::srand(1);
  int lowest = platform::rand();
  int highest = lowest;
  for (int i = 0; i < (1 << 20); ++i) {
    const int value = platform::rand();
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  EXPECT_EQ(lowest, 0);
  EXPECT_EQ(highest, platform::randMax);
}

#ifdef _WIN32
// On Windows the C runtime's own rand() is at hand: the reproduced
// generator must give its very values, unseeded and after any seed.
TEST(RandomTest, GivesTheValuesOfTheWindowsRuntimesOwnRand) {
  EXPECT_EQ(RAND_MAX, platform::randMax);
  constexpr int draws = 1000000;
  // The unseeded sequence first, while nothing has seeded the runtime.
  platform::srand(1);
  for (int i = 0; i < draws; ++i) {
    ASSERT_EQ(platform::rand(), std::rand()) << "unseeded, draw " << i;
  }
  for (unsigned int seed : {0U, 1U, 2U, 12345U, 0xFFFFFFFFU}) {
    platform::srand(seed);
    std::srand(seed);
    for (int i = 0; i < draws; ++i) {
      ASSERT_EQ(platform::rand(), std::rand())
          << "seed " << seed << ", draw " << i;
    }
  }
}
#endif

}  // namespace
