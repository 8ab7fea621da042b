#include "driver/game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/random.h"
#include "tests/console_fixture.h"
#include "tests/dialogue.h"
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

// Each question of a run is on the screen, flushed, when the read of its
// answer begins: not written after it, nor left in the stream's buffer.
// Each row is what is typed and, for each answer, where it starts in the
// typed text and the question that it answers.
struct Asked {
  std::size_t at;
  const char* question;
};

struct Questions {
  const char* name;
  const char* typed;
  std::vector<Asked> asked;
};

void PrintTo(const Questions& row, std::ostream* out) { *out << row.name; }

::testing::AssertionResult endsWith(const std::string& text,
                                    const std::string& end) {
  if (text.size() >= end.size() &&
      text.compare(text.size() - end.size(), end.size(), end) == 0) {
    return ::testing::AssertionSuccess();
  }
  const std::size_t shown = std::min<std::size_t>(text.size(), 60);
  return ::testing::AssertionFailure()
         << "does not end with " << ::testing::PrintToString(end)
         << "; it ends with "
         << ::testing::PrintToString(text.substr(text.size() - shown));
}

class QuestionTest : public ConsoleTest,
                     public ::testing::WithParamInterface<Questions> {};

TEST_P(QuestionTest, IsFlushedBeforeTheReadOfItsAnswerBegins) {
  type(GetParam().typed);
  playGame();
  for (const Asked& asked : GetParam().asked) {
    const std::string pending = pendingWhenRead(asked.at);
    EXPECT_TRUE(pending.empty()
                    ? endsWith(flushedWhenRead(asked.at), asked.question)
                    : ::testing::AssertionFailure()
                          << "written but not flushed: "
                          << ::testing::PrintToString(pending))
        << "the screen when the answer at " << asked.at << " was read";
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryQuestion, QuestionTest,
    ::testing::Values(
        Questions{"whole_dialogue",
                  "5\n2\n3\n3\n17\n",
                  {{0, dialogue::shuffleQuestion},
                   {2, dialogue::playersQuestion},
                   {4, dialogue::cardsQuestion},
                   {6, dialogue::secondPlayersQuestion},
                   {8, dialogue::secondCardsQuestion}}},
        // A read first takes what the last one left, unread, and then
        // the first character that no read has taken yet: the one noted.
        Questions{"empty_lines_first",
                  "\n\n0\n\n2\n3\n3\n17\n",
                  {{0, dialogue::shuffleQuestion},
                   {4, dialogue::playersQuestion},
                   {7, dialogue::cardsQuestion}}},
        Questions{"two_answers_on_one_line",
                  "12 3\n2\n4\n13\n",
                  {{0, dialogue::shuffleQuestion},
                   {3, dialogue::playersQuestion},
                   {5, dialogue::cardsQuestion},
                   {7, dialogue::secondPlayersQuestion},
                   {9, dialogue::secondCardsQuestion}}}),
    [](const ::testing::TestParamInfo<Questions>& info) {
      return std::string(info.param.name);
    });

// What the console of a run is made of, for the end-of-run decision.
enum class Stream {
  answers,
  empty,
  letters,
  readOnly,
  unflushable,
  unreadable,
  failsWithoutError
};

// What the report says of a stream: nothing, a failure with no reason, or
// the reason of an error.
constexpr int noReport = -1;
constexpr int noReason = 0;

// Once a read has failed, no question is flushed before its answer, so a
// run can end with output still held in the stdio stream: finishRun writes
// it out, and a failure to do so is reported like any other. A run that
// only leaves a line pending stands for it.
void leaveALinePending() { std::cout << "Dealing finished.\n"; }

struct Run {
  const char* name;
  Stream input;
  Stream output;
  int outputReport;
  int inputReport;
  void (*play)() = playGame;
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
      case Stream::failsWithoutError:
        return failsWithoutError();
    }
    ADD_FAILURE() << "no such stream here";
    return fileHolding("");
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
    errno = EACCES;  // left over, as from a call before the run
    GetParam().play();
    status = finishRun(console);
  }
  std::cerr.rdbuf(savedErrors);

  std::string expected;
  const struct {
    int report;
    const char* what;
  } streams[] = {{GetParam().outputReport, "write standard output"},
                 {GetParam().inputReport, "read standard input"}};
  for (const auto& stream : streams) {
    if (stream.report != noReport) {
      expected += std::string("deckdealer: cannot ") + stream.what;
      if (stream.report != noReason) {
        expected += std::string(": ") + std::strerror(stream.report);
      }
      expected += "\n";
    }
  }
  EXPECT_EQ(diagnostics.str(), expected);
  EXPECT_EQ(status, expected.empty() ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfConsole, FinishRunTest,
    ::testing::Values(
        Run{"whole_dialogue", Stream::answers, Stream::empty, noReport,
            noReport},
        Run{"input_ends_at_once", Stream::empty, Stream::empty, noReport,
            noReport},
        Run{"letters", Stream::letters, Stream::empty, noReport, noReport},
        Run{"output_not_writable", Stream::answers, Stream::readOnly, EBADF,
            noReport},
        Run{"output_not_flushable", Stream::answers, Stream::unflushable, EBADF,
            noReport},
        Run{"input_not_readable", Stream::unreadable, Stream::empty, noReport,
            EBADF},
        Run{"neither_works", Stream::unreadable, Stream::readOnly, EBADF,
            EBADF},
        Run{"pending_output_not_flushable", Stream::empty, Stream::unflushable,
            EBADF, noReport, leaveALinePending}),
    [](const ::testing::TestParamInfo<Run>& info) { return info.param.name; });

// No reason where the library gave no error, whatever errno held before.
// (Once a write fails, std::cout writes no more, so a run's output fails
// once: StdioBufferTest shows that the first of two failures is kept.)
INSTANTIATE_TEST_SUITE_P(
    StreamsThatFailInOtherWays, FinishRunTest,
    ::testing::Values(Run{"output_fails_without_error", Stream::answers,
                          Stream::failsWithoutError, noReason, noReport}),
    [](const ::testing::TestParamInfo<Run>& info) { return info.param.name; });

#ifdef __GLIBC__
// (Under Windows every read that fails sets errno.)
INSTANTIATE_TEST_SUITE_P(
    InputThatFailsInOtherWays, FinishRunTest,
    ::testing::Values(Run{"input_fails_without_error",
                          Stream::failsWithoutError, Stream::empty, noReport,
                          noReason}),
    [](const ::testing::TestParamInfo<Run>& info) { return info.param.name; });
#endif

// The program's entry, on real stdio streams: what it writes for its
// arguments, what it reads, and its exit status. Each row gives the
// arguments, what the input holds, whether the output can be written, and
// what the output must then hold, or begin with.
struct Entry {
  const char* name;
  std::vector<const char*> arguments;  // after the program's name
  const char* input;
  bool outputWorks;
  std::string written;
  bool onlyItsStart;  // whether `written` is only how the output begins
  bool inputUnread;
};

void PrintTo(const Entry& row, std::ostream* out) { *out << row.name; }

constexpr char versionText[] = "deckdealer " DECKDEALER_VERSION "\n";
constexpr char usageStart[] = "usage: deckdealer [--help | --version]\n";

class EntryTest : public StdioFilesTest,
                  public ::testing::WithParamInterface<Entry> {
 protected:
  // Runs the program on `input` and `output`, with what it writes on
  // std::cerr kept in errors_, on streams as fresh as a process's own.
  int run(std::FILE* input, std::FILE* output) {
    std::cin.clear();
    std::cout.clear();
    platform::srand(1);
    std::vector<const char*> argv{"deckdealer"};
    argv.insert(argv.end(), GetParam().arguments.begin(),
                GetParam().arguments.end());
    std::streambuf* const savedErrors = std::cerr.rdbuf(errors_.rdbuf());
    const int status =
        runProgram(static_cast<int>(argv.size()), argv.data(), input, output);
    std::cerr.rdbuf(savedErrors);
    return status;
  }

  std::ostringstream errors_;
};

// The whole run of `passes` shuffle passes, as the model wrote it.
std::string transcript(const char* passes) {
  std::ifstream file(
      std::string(DECKDEALER_TRANSCRIPTS_DIR) + "/passes_" + passes + ".out",
      std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

TEST_P(EntryTest, WritesWhatItsArgumentsAskForAndEndsWithItsStatus) {
  const Entry& row = GetParam();
  std::FILE* const input = fileHolding(row.input);
  std::FILE* const output = row.outputWorks ? fileHolding("") : readOnlyFile();
  const int status = run(input, output);
  const std::string expectedErrors =
      row.outputWorks ? ""
                      : std::string(
                            "deckdealer: cannot write standard "
                            "output: ") +
                            std::strerror(EBADF) + "\n";
  EXPECT_EQ(errors_.str(), expectedErrors) << row.name;
  EXPECT_EQ(status, row.outputWorks ? 0 : 1) << row.name;
  EXPECT_EQ(std::ftell(input) == 0, row.inputUnread)
      << row.name << ": the input was read " << std::ftell(input) << " bytes";
  if (row.outputWorks) {
    const std::string written = onDisk(output);
    EXPECT_EQ(
        row.onlyItsStart ? written.substr(0, row.written.size()) : written,
        row.written)
        << row.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    EachWay, EntryTest,
    ::testing::Values(
        Entry{"plays_the_game",
              {},
              "5\n2\n3\n3\n17\n",
              true,
              transcript("6"),
              false,
              false},
        Entry{"ignores_other_arguments",
              {"-n", "7", "help"},
              "5\n2\n3\n3\n17\n",
              true,
              transcript("6"),
              false,
              false},
        Entry{"version", {"--version"}, "5\n", true, versionText, false, true},
        Entry{"version_after_an_argument",
              {"7", "--version", "--help"},
              "5\n",
              true,
              versionText,
              false,
              true},
        Entry{"help_wherever_it_stands",
              {"-n", "--help", "--version"},
              "5\n",
              true,
              usageStart,
              true,
              true},
        // A text that cannot be written ends the run with status 1 and
        // its reason, as a game's output does.
        Entry{"version_not_written",
              {"--version"},
              "5\n",
              false,
              "",
              false,
              true},
        Entry{"help_not_written", {"--help"}, "5\n", false, "", false, true}),
    [](const ::testing::TestParamInfo<Entry>& info) {
      return std::string(info.param.name);
    });

#ifdef __GLIBC__
// Each question of the run is written out to the console's file before
// its answer is read, as std::cin's tie to std::cout makes it: seen here
// in an input stream (fopencookie) that notes, at each read, what has
// reached the output's file. The question must be there whatever tie the
// streams had before the run.
class TieTest : public StdioFilesTest {
 protected:
  static ssize_t readOne(void* cookie, char* to, std::size_t) {
    TieTest& test = *static_cast<TieTest*>(cookie);
    if (test.answers_.empty()) return 0;
    test.seenAtReads_.push_back(test.onDisk(test.output_));
    *to = test.answers_.front();
    test.answers_.erase(0, 1);
    return 1;
  }

  std::string answers_ = "5\n2\n3\n3\n17\n";
  std::FILE* output_ = nullptr;
  std::vector<std::string> seenAtReads_;
};

TEST_F(TieTest, EachQuestionIsWrittenOutBeforeItsAnswerIsRead) {
  output_ = fileHolding("");
  const cookie_io_functions_t functions{readOne, nullptr, nullptr, nullptr};
  std::FILE* const input = fopencookie(this, "r", functions);
  ASSERT_NE(input, nullptr);
  ASSERT_EQ(std::setvbuf(input, nullptr, _IONBF, 0), 0);
  std::cin.clear();
  std::cout.clear();
  std::cin.tie(nullptr);
  const char* const argv[] = {"deckdealer"};
  EXPECT_EQ(runProgram(1, argv, input, output_), 0);
  static_cast<void>(std::fclose(input));
  ASSERT_FALSE(seenAtReads_.empty()) << "nothing was read";
  EXPECT_TRUE(endsWith(seenAtReads_[0], dialogue::shuffleQuestion))
      << "on the console when the shuffle answer's first byte was read";
  std::cin.tie(&std::cout);
}
#endif

}  // namespace
