#include "driver/game.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/console.h"
#include "tests/stdio_files.h"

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

// What the console of a run is made of, for the end-of-run decision.
enum class Stream {
  answers,
  empty,
  letters,
  readOnly,
  unflushable,
  unreadable
};

struct Run {
  const char* name;
  Stream input;
  Stream output;
  bool outputFails;
  bool inputFails;
};

void PrintTo(const Run& run, std::ostream* out) { *out << run.name; }

class FinishRunTest : public StdioFilesTest,
                      public ::testing::WithParamInterface<Run> {
 protected:
  std::FILE* open(Stream stream) {
    switch (stream) {
      case Stream::answers:
        return fileHolding("5\n2\n3\n3\n17\n");
      case Stream::empty:
        return fileHolding("");
      case Stream::letters:
        return fileHolding("abc\n");
      case Stream::readOnly:
        return readOnlyFile();
      case Stream::unflushable:
        return unflushableFile();
      case Stream::unreadable:
        return unreadableFile();
    }
    return nullptr;
  }
};

// A whole run on real stdio streams, some of which fail; what finishRun
// then reports and returns.
TEST_P(FinishRunTest, ReportsEachFailedStreamOutputFirstAndExitsWithOne) {
  std::FILE* const input = open(GetParam().input);
  std::FILE* const output = open(GetParam().output);
  std::ostringstream diagnostics;
  std::streambuf* const savedErrors = std::cerr.rdbuf(diagnostics.rdbuf());
  int status = -1;
  {
    const platform::Console console(input, output);
    playGame();
    status = finishRun(console);
  }
  std::cerr.rdbuf(savedErrors);

  const std::string reason = std::strerror(EBADF);
  std::string expected;
  if (GetParam().outputFails) {
    expected += "deckdealer: cannot write standard output: " + reason + "\n";
  }
  if (GetParam().inputFails) {
    expected += "deckdealer: cannot read standard input: " + reason + "\n";
  }
  EXPECT_EQ(diagnostics.str(), expected);
  EXPECT_EQ(status, expected.empty() ? 0 : 1);
}

// Once a read has failed, no question is flushed before its answer, so a
// run can end with output still held in the stdio stream: finishRun writes
// it out, and a failure to do so is reported like any other.
using PendingOutputTest = StdioFilesTest;

TEST_F(PendingOutputTest, IsWrittenOutAtTheEndAndItsFailureReported) {
  std::ostringstream diagnostics;
  std::streambuf* const savedErrors = std::cerr.rdbuf(diagnostics.rdbuf());
  int status = -1;
  {
    const platform::Console console(fileHolding(""), unflushableFile());
    std::cout << "Dealing finished.\n";  // held in the stdio stream
    status = finishRun(console);
  }
  std::cerr.rdbuf(savedErrors);
  EXPECT_EQ(diagnostics.str(), std::string("deckdealer: cannot write standard "
                                           "output: ") +
                                   std::strerror(EBADF) + "\n");
  EXPECT_EQ(status, 1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfConsole, FinishRunTest,
    ::testing::Values(
        Run{"whole_dialogue", Stream::answers, Stream::empty, false, false},
        Run{"input_ends_at_once", Stream::empty, Stream::empty, false, false},
        Run{"letters", Stream::letters, Stream::empty, false, false},
        Run{"output_not_writable", Stream::answers, Stream::readOnly, true,
            false},
        Run{"final_flush_fails", Stream::answers, Stream::unflushable, true,
            false},
        Run{"input_not_readable", Stream::unreadable, Stream::empty, false,
            true},
        Run{"neither_works", Stream::unreadable, Stream::readOnly, true, true}),
    [](const ::testing::TestParamInfo<Run>& info) { return info.param.name; });

}  // namespace
