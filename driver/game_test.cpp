#include "driver/game.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(BoundShuffleCountTest, AddsOneThenKeepsTheCountWithinZeroToHundred) {
  const struct {
    int answer;
    int passes;
  } cases[] = {{INT_MIN, 0},
               {-500, 0},
               {-1, 0},
               {0, 0},
               {1, 2},
               {7, 8},
               {50, 51},
               {98, 99},
               {99, 100},
               {100, 100},
               {101, 100},
               {250, 100},
               {INT_MAX - 1, 100},
               {INT_MAX, 100}};
  for (const auto& row : cases) {
    EXPECT_EQ(boundShuffleCount(row.answer), row.passes) << row.answer;
  }
}

}  // namespace
