/*
 * Puts text on the console's input, runs readAnswer on it and checks the int that it stores. One
 * table of cases makes a single read each and also checks whether std::cin is still good; the
 * other makes several reads from one input, where what one read leaves decides the next.
 */
#include "deck/answer.h"

#include <gtest/gtest.h>

#include <climits>
#include <iostream>
#include <string>
#include <vector>

#include "tests/console_fixture.h"

namespace {

// The cases are grouped below by outcome: a number in range, no number, a number out of range.
struct OneAnswer {
  const char* name;
  const char* typed;
  int stored;    // what the target holds afterwards; it starts at 7
  bool readsOn;  // whether the stream is still good for the next read
};

// Found by GoogleTest through the argument's namespace. PrintToString quotes the text and escapes
// its line ends, so "\n\n" stays readable on one line.
void PrintTo(const OneAnswer& answer, std::ostream* out) {
  *out << ::testing::PrintToString(answer.typed);
}

// The result becomes part of the test's name, so it must be unique within its group and hold only
// letters, digits and underscores.
std::string nameOf(const ::testing::TestParamInfo<OneAnswer>& info) {
  return info.param.name;
}

class OneAnswerTest : public ConsoleTest,
                      public ::testing::WithParamInterface<OneAnswer> {};

TEST_P(OneAnswerTest, StoresOnlyANumberItFound) {
  type(GetParam().typed);
  // Since 7 is not 0, a failed extraction's 0 that reached the target would show.
  int target = 7;
  readAnswer(target);
  EXPECT_EQ(target, GetParam().stored);
  // The stream's conversion to bool is explicit, hence the cast. It is false after a failed read,
  // but not for merely having reached the end of input.
  EXPECT_EQ(static_cast<bool>(std::cin), GetParam().readsOn);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, OneAnswerTest,
    ::testing::Values(OneAnswer{"plain", "42\n", 42, true},
                      OneAnswer{"negative", "-13\n", -13, true},
                      OneAnswer{"plus_sign", "+7\n", 7, true},
                      OneAnswer{"leading_zero_is_decimal", "010\n", 10, true},
                      OneAnswer{"zero", "0\n", 0, true},
                      OneAnswer{"white_space_first", " \n\n\t 5\n", 5, true},
                      OneAnswer{"largest_int", "2147483647\n", INT_MAX, true},
                      OneAnswer{"smallest_int", "-2147483648\n", INT_MIN,
                                true}),
    nameOf);

// In "+ 3" the sign is taken first, then the blank ends the number without a digit, so the 3 is
// never reached.
INSTANTIATE_TEST_SUITE_P(
    NoNumber, OneAnswerTest,
    ::testing::Values(OneAnswer{"letters", "abc\n", 7, false},
                      OneAnswer{"end_of_input", "", 7, false},
                      OneAnswer{"only_line_ends", "\n\n", 7, false},
                      OneAnswer{"sign_alone", "-\n", 7, false},
                      OneAnswer{"blank_after_the_sign", "+ 3\n", 7, false},
                      OneAnswer{"letter_first", "x5\n", 7, false}),
    nameOf);

// Beyond the range of int the library stores the nearest int and fails.
INSTANTIATE_TEST_SUITE_P(
    OutOfRange, OneAnswerTest,
    ::testing::Values(
        OneAnswer{"just_above_int", "2147483648\n", INT_MAX, false},
        OneAnswer{"far_above_int", "99999999999999999999\n", INT_MAX, false},
        OneAnswer{"just_below_int", "-2147483649\n", INT_MIN, false}),
    nameOf);

// Reads one after another from one input: what each target holds after
// its read, each having started as given.
struct ReadSequence {
  const char* name;
  const char* typed;
  // One target per read. `stored` needs the same length, as the two vectors are compared whole.
  std::vector<int> starts;
  std::vector<int> stored;
};

void PrintTo(const ReadSequence& sequence, std::ostream* out) {
  *out << sequence.name;
}

class ReadSequenceTest : public ConsoleTest,
                         public ::testing::WithParamInterface<ReadSequence> {};

TEST_P(ReadSequenceTest, EachReadTakesWhatTheLastOneLeft) {
  type(GetParam().typed);
  std::vector<int> targets = GetParam().starts;
  for (int& target : targets) {
    readAnswer(target);
  }
  EXPECT_EQ(targets, GetParam().stored);
}

// With "7" the first read meets the end of input but has its number, so 7 is stored; the second
// finds nothing and leaves 5.
INSTANTIATE_TEST_SUITE_P(
    Answers, ReadSequenceTest,
    ::testing::Values(
        ReadSequence{"two_numbers_on_one_line", "12 3\n", {0, 0}, {12, 3}},
        // The x stays unread, and the next read finds no number there.
        ReadSequence{"letter_after_the_digits", "4x\n9\n", {0, 5}, {4, 5}},
        ReadSequence{"number_at_the_very_end", "7", {0, 5}, {7, 5}},
        ReadSequence{"once_failed_every_later_read_fails",
                     "abc\n5\n6\n",
                     {1, 2, -3},
                     {1, 2, -3}},
        ReadSequence{"out_of_range_then_nothing",
                     "99999999999 5\n",
                     {0, 2},
                     {INT_MAX, 2}}),
    [](const ::testing::TestParamInfo<ReadSequence>& info) {
      return std::string(info.param.name);
    });

}  // namespace
