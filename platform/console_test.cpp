#include "platform/console.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>

#include "tests/stdio_files.h"

#ifdef __GLIBCXX__
#include <ext/stdio_sync_filebuf.h>
#endif

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdint>
#endif

namespace {

using StdioBufferTest = StdioFilesTest;

TEST_F(StdioBufferTest, WritesGoStraightToTheFile) {
  std::FILE* file = fileHolding("");
  platform::StdioBuffer buffer(file);
  std::ostream out(&buffer);
  out << "Shuffling now...\n" << ' ' << "Ac" << std::endl;
  EXPECT_EQ(contentOf(file), "Shuffling now...\n Ac\n");
  EXPECT_TRUE(out);
  EXPECT_FALSE(buffer.failed());
}

// How a failed call is kept: each way a write or a read reaches the file,
// on a file that fails it, and the error that the call left.
struct FailingCall {
  const char* name;
  std::FILE* (StdioFilesTest::*file)();
  void (*call)(std::iostream&);
};

void PrintTo(const FailingCall& row, std::ostream* out) { *out << row.name; }

class FailedCallTest : public StdioFilesTest,
                       public ::testing::WithParamInterface<FailingCall> {};

TEST_P(FailedCallTest, IsKeptWithItsErrorThroughLaterSuccess) {
  platform::StdioBuffer buffer((this->*GetParam().file)());
  std::iostream stream(&buffer);
  GetParam().call(stream);
  EXPECT_FALSE(stream);
  EXPECT_TRUE(buffer.failed());
  EXPECT_EQ(buffer.error(), EBADF);
  errno = 0;
  stream.clear();
  stream.flush();  // nothing is pending, so this flush succeeds
  EXPECT_TRUE(stream);
  EXPECT_TRUE(buffer.failed());
  EXPECT_EQ(buffer.error(), EBADF);
}

INSTANTIATE_TEST_SUITE_P(
    EachWay, FailedCallTest,
    ::testing::Values(
        FailingCall{"text_written", &StdioFilesTest::readOnlyFile,
                    [](std::iostream& s) { s << "How many players? "; }},
        // std::endl and put write one character, another way to the file.
        FailingCall{"character_written", &StdioFilesTest::readOnlyFile,
                    [](std::iostream& s) { s.put('\n'); }},
        FailingCall{"flush", &StdioFilesTest::unflushableFile,
                    [](std::iostream& s) {
                      s << "Dealing finished.\n";  // held in the stdio buffer
                      s.flush();
                    }},
        FailingCall{"number_read", &StdioFilesTest::unreadableFile,
                    [](std::iostream& s) {
                      int answer = 0;
                      s >> answer;
                    }}),
    [](const ::testing::TestParamInfo<FailingCall>& info) {
      return std::string(info.param.name);
    });

#ifdef __GLIBC__
// The error kept is the first failure's own, whatever came before or after
// it; where the library gives none, there is none.
TEST_F(StdioBufferTest, KeepsTheFirstOfTwoFailuresWithItsOwnError) {
  platform::StdioBuffer buffer(failingFile({EIO, ENOSPC}));
  std::ostream out(&buffer);
  out << "How many players? " << std::flush;
  out.clear();
  out << "Deal how many cards to each player? " << std::flush;
  EXPECT_TRUE(buffer.failed());
  EXPECT_EQ(buffer.error(), EIO) << std::strerror(buffer.error());
}

TEST_F(StdioBufferTest, AFailureWithoutAnErrorKeepsNone) {
  const struct {
    const char* name;
    void (*call)(std::iostream&);
  } calls[] = {
      {"write",
       [](std::iostream& s) { s << "Shuffling now...\n"
                                << std::flush; }},
      {"read", [](std::iostream& s) {
         int answer = 0;
         s >> answer;
       }}};
  for (const auto& row : calls) {
    platform::StdioBuffer buffer(failingFile({0}));
    std::iostream stream(&buffer);
    errno = EACCES;  // left over from an earlier call
    row.call(stream);
    EXPECT_TRUE(buffer.failed()) << row.name;
    EXPECT_EQ(buffer.error(), 0)
        << row.name << ": " << std::strerror(buffer.error());
  }
}
#endif

// Reading whole numbers, as the game reads its answers: what each read
// gives and leaves in the stream's state, and what stays unread in the
// stdio stream at the end. Each read is "<number> <state>".
struct ReadingCase {
  const char* name;
  const char* input;
  int reads;
  const char* results;
  const char* unread;
};

const ReadingCase kReadingCases[] = {
    {"AnswerLeavesTheRestOfTheLine", "12 3\n", 1, "12 good", " 3\n"},
    {"TwoAnswersOnOneLine", "12 3\n", 2, "12 good, 3 good", "\n"},
    {"EmptyLinesAreSkipped", "\n\n5\n", 1, "5 good", "\n"},
    {"SignAndLeadingZero", "+010 -3", 2, "10 good, -3 eof", ""},
    {"TheEndOfInputAfterAnAnswer", "7", 2, "7 eof, 0 eof fail", ""},
    {"LettersAreLeftUnread", "4x\n", 2, "4 good, 0 fail", "x\n"},
    {"OutOfRange", "99999999999 1", 1, "2147483647 fail", " 1"},
};

// The stream's state bits, by name.
std::string stateOf(const std::istream& in) {
  const std::ios_base::iostate state = in.rdstate();
  if (state == std::ios_base::goodbit) return "good";
  std::string names;
  if (state & std::ios_base::eofbit) names += " eof";
  if (state & std::ios_base::failbit) names += " fail";
  if (state & std::ios_base::badbit) names += " bad";
  return names.substr(1);
}

void PrintTo(const ReadingCase& row, std::ostream* out) { *out << row.name; }

// What `reads` reads of a number through `buffer` gave.
std::string readNumbers(std::streambuf& buffer, int reads) {
  std::istream in(&buffer);
  std::string results;
  for (int i = 0; i < reads; ++i) {
    int number = 0;
    in >> number;
    results += (results.empty() ? "" : ", ") + std::to_string(number) + " " +
               stateOf(in);
  }
  return results;
}

std::string unreadIn(std::FILE* file) {
  std::string unread;
  for (int c = std::getc(file); c != EOF; c = std::getc(file)) {
    unread += static_cast<char>(c);
  }
  return unread;
}

class StdioBufferReadingTest
    : public StdioFilesTest,
      public ::testing::WithParamInterface<ReadingCase> {};

TEST_P(StdioBufferReadingTest, GivesWhatTheStandardConsoleBufferGives) {
  const ReadingCase& row = GetParam();
  std::FILE* file = fileHolding(row.input);
  platform::StdioBuffer buffer(file);
  EXPECT_EQ(readNumbers(buffer, row.reads), row.results);
  EXPECT_EQ(unreadIn(file), row.unread);
  EXPECT_FALSE(buffer.failed());
}

#ifdef __GLIBCXX__
// The table itself, checked against libstdc++'s own buffer.
TEST_P(StdioBufferReadingTest, TheStandardConsoleBufferGivesTheSame) {
  const ReadingCase& row = GetParam();
  std::FILE* file = fileHolding(row.input);
  __gnu_cxx::stdio_sync_filebuf<char> buffer(file);
  EXPECT_EQ(readNumbers(buffer, row.reads), row.results);
  EXPECT_EQ(unreadIn(file), row.unread);
}
#endif

INSTANTIATE_TEST_SUITE_P(Answers, StdioBufferReadingTest,
                         ::testing::ValuesIn(kReadingCases),
                         [](const ::testing::TestParamInfo<ReadingCase>& info) {
                           return std::string(info.param.name);
                         });

#ifdef _WIN32
// The C runtime says EINVAL; the message must say what happened.
TEST(StdioBufferWindowsTest, AWriteToAPipeWithoutReaderIsABrokenPipe) {
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, nullptr, 0));
  CloseHandle(readEnd);
  const int descriptor = _open_osfhandle(
      reinterpret_cast<std::intptr_t>(writeEnd), _O_WRONLY | _O_BINARY);
  ASSERT_GE(descriptor, 0);
  std::FILE* file = _fdopen(descriptor, "wb");
  ASSERT_NE(file, nullptr);
  {
    platform::StdioBuffer buffer(file);
    std::ostream out(&buffer);
    out << "Shuffling now...\n" << std::flush;
    EXPECT_FALSE(out);
    EXPECT_TRUE(buffer.failed());
    EXPECT_EQ(buffer.error(), EPIPE);
  }
  static_cast<void>(std::fclose(file));  // fails again, harmlessly
}
#endif

using PlatformConsoleTest = StdioFilesTest;

TEST_F(PlatformConsoleTest, PutsTheStandardStreamsOnTheFilesWhileItLives) {
  std::streambuf* const savedInput = std::cin.rdbuf();
  std::streambuf* const savedOutput = std::cout.rdbuf();
  std::FILE* output = fileHolding("");
  {
    const platform::Console console(fileHolding("3\n"), output);
    std::cout << "How many players? ";
    int answer = 0;
    std::cin >> answer;  // flushes the question first
    EXPECT_EQ(answer, 3);
    // In the file, not only in the stream's buffer, before the read.
    EXPECT_EQ(onDisk(output), "How many players? ");
  }
  EXPECT_EQ(std::cin.rdbuf(), savedInput);
  EXPECT_EQ(std::cout.rdbuf(), savedOutput);
}

}  // namespace
