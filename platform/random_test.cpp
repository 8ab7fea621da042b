#include "platform/random.h"

#include <gtest/gtest.h>

#include <algorithm>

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
  EXPECT_EQ(platform::randMax, 32767);
}

}  // namespace
