#include "deck/answer.h"

#include <gtest/gtest.h>

#include <climits>
#include <iostream>

#include "tests/console_fixture.h"

namespace {

struct OneAnswer {
  const char* typed;
  int stored;    // what the target holds afterwards; it starts at 7
  bool readsOn;  // whether the stream is still good for the next read
};

void PrintTo(const OneAnswer& answer, std::ostream* out) {
  *out << ::testing::PrintToString(answer.typed);
}

class OneAnswerTest : public ConsoleTest,
                      public ::testing::WithParamInterface<OneAnswer> {};

TEST_P(OneAnswerTest, StoresOnlyANumberItFound) {
  type(GetParam().typed);
  int target = 7;
  readAnswer(target);
  EXPECT_EQ(target, GetParam().stored);
  EXPECT_EQ(static_cast<bool>(std::cin), GetParam().readsOn);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, OneAnswerTest,
    ::testing::Values(OneAnswer{"42\n", 42, true},
                      OneAnswer{"-13\n", -13, true}, OneAnswer{"+7\n", 7, true},
                      OneAnswer{"010\n", 10, true}, OneAnswer{"0\n", 0, true},
                      OneAnswer{" \n\n\t 5\n", 5, true},
                      OneAnswer{"2147483647\n", INT_MAX, true},
                      OneAnswer{"-2147483648\n", INT_MIN, true}));

INSTANTIATE_TEST_SUITE_P(NoNumber, OneAnswerTest,
                         ::testing::Values(OneAnswer{"abc\n", 7, false},
                                           OneAnswer{"", 7, false},
                                           OneAnswer{"\n\n", 7, false},
                                           OneAnswer{"-\n", 7, false},
                                           OneAnswer{"+ 3\n", 7, false},
                                           OneAnswer{"x5\n", 7, false}));

// Beyond the range of int the library stores the nearest int and fails.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, OneAnswerTest,
    ::testing::Values(OneAnswer{"2147483648\n", INT_MAX, false},
                      OneAnswer{"99999999999999999999\n", INT_MAX, false},
                      OneAnswer{"-2147483649\n", INT_MIN, false}));

using AnswersTest = ConsoleTest;

TEST_F(AnswersTest, TwoNumbersOnOneLineAnswerTwoReads) {
  type("12 3\n");
  int first = 0;
  int second = 0;
  readAnswer(first);
  readAnswer(second);
  EXPECT_EQ(first, 12);
  EXPECT_EQ(second, 3);
}

TEST_F(AnswersTest, CharacterAfterTheDigitsIsLeftForTheNextRead) {
  type("4x\n9\n");
  int first = 0;
  int second = 5;
  readAnswer(first);
  readAnswer(second);
  EXPECT_EQ(first, 4);
  EXPECT_EQ(second, 5);
  EXPECT_FALSE(std::cin);
}

TEST_F(AnswersTest, NumberAtTheVeryEndIsReadAndTheNextReadFails) {
  type("7");
  int first = 0;
  int second = 5;
  readAnswer(first);
  readAnswer(second);
  EXPECT_EQ(first, 7);
  EXPECT_EQ(second, 5);
}

TEST_F(AnswersTest, OnceFailedEveryLaterReadFailsAndKeepsItsTarget) {
  type("abc\n5\n6\n");
  int first = 1;
  int second = 2;
  int third = -3;
  readAnswer(first);
  readAnswer(second);
  readAnswer(third);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(third, -3);
}

TEST_F(AnswersTest, AfterAnOutOfRangeNumberLaterReadsFail) {
  type("99999999999 5\n");
  int first = 0;
  int second = 2;
  readAnswer(first);
  readAnswer(second);
  EXPECT_EQ(first, INT_MAX);
  EXPECT_EQ(second, 2);
}

}  // namespace
