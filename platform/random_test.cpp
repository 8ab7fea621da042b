#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

TEST(RandomTest, SequenceOfSeedOneIsTheWindowsRuntimes) {
  platform::srand(1);
  const int expected[] = {41, 18467, 6334, 26500, 19169, 15724};
  for (int value : expected) {
    EXPECT_EQ(platform::rand(), value);
  }
}

TEST(RandomTest, ReseedingRestartsTheSequence) {
  platform::srand(12345);
  const int first = platform::rand();
  const int second = platform::rand();
  platform::srand(12345);
  EXPECT_EQ(platform::rand(), first);
  EXPECT_EQ(platform::rand(), second);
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
