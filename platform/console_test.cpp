#include "platform/console.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <istream>
#include <ostream>
#include <sstream>
#include <string>

#include "tests/stdio_files.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdint>
#endif

namespace {

using StdioBufferTest = StdioFilesTest;

// What was written, a block and a character at a time, is in the file once
// the stream is flushed (as std::endl does), not only in the stdio stream.
TEST_F(StdioBufferTest, AFlushPutsWhatWasWrittenInTheFile) {
  std::FILE* file = fileHolding("");
  platform::StdioBuffer buffer(file);
  std::ostream out(&buffer);
  out << "Shuffling now...\n" << ' ' << "Ac";
  EXPECT_EQ(onDisk(file), "") << "written out before the flush";
  out << std::endl;
  EXPECT_EQ(onDisk(file), "Shuffling now...\n Ac\n");
  EXPECT_TRUE(out);
  EXPECT_FALSE(buffer.failed());
}

// How a failed call is kept: each way a write or a read reaches the file,
// on a file that fails it, and the error that the call left. That error is
// kept through a later call that succeeds, and through a later failure of
// another error: a write to a pipe whose reader has gone.
struct FailingCall {
  const char* name;
  std::FILE* (StdioFilesTest::*file)();
  void (*call)(std::iostream&);
};

void PrintTo(const FailingCall& row, std::ostream* out) { *out << row.name; }

class FailedCallTest : public StdioFilesTest,
                       public ::testing::WithParamInterface<FailingCall> {};

TEST_P(FailedCallTest, IsKeptWithItsErrorThroughLaterSuccessAndFailure) {
#ifndef _WIN32
  const auto savedPipeSignal = signal(SIGPIPE, SIG_IGN);
#endif
  std::FILE* const file = (this->*GetParam().file)();
  platform::StdioBuffer buffer(file);
  std::iostream stream(&buffer);
  GetParam().call(stream);
  EXPECT_FALSE(stream) << "the call did not fail";
  EXPECT_TRUE(buffer.failed());
  EXPECT_EQ(buffer.error(), EBADF);
  errno = 0;
  stream.clear();
  stream.flush();  // nothing is pending, so this flush succeeds
  EXPECT_TRUE(stream);
  EXPECT_TRUE(buffer.failed());
  EXPECT_EQ(buffer.error(), EBADF) << "kept after a success";
  stream.clear();
  std::clearerr(file);
  breakPipeUnder(file);
  stream << "Deal how many cards to each player? " << std::flush;
  EXPECT_FALSE(stream) << "the write to a broken pipe did not fail";
  EXPECT_EQ(buffer.error(), EBADF)
      << "kept " << std::strerror(buffer.error()) << ", not the first error";
#ifndef _WIN32
  static_cast<void>(signal(SIGPIPE, savedPipeSignal));
#endif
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

// A call that fails without an error of its own is blamed on none, whatever
// errno held before it: each call that can fail clears it first. Each row
// leaves a stale errno just before its one call that fails. (glibc's
// fwrite reports no failure of an unbuffered stream's write, but a line
// that fills a line buffer fails it. Under Windows only writes can fail
// without an error; see failsWithoutError.)
struct StaleError {
  const char* name;
  int buffering;  // setvbuf's mode, so that a write reaches the file at once
  void (*before)(std::iostream&);  // what succeeds first, or nothing
  void (*call)(std::iostream&);
};

void PrintTo(const StaleError& row, std::ostream* out) { *out << row.name; }

class StaleErrorTest : public StdioFilesTest,
                       public ::testing::WithParamInterface<StaleError> {};

TEST_P(StaleErrorTest, IsNotBlamedForAFailureWithoutAnError) {
  platform::StdioBuffer buffer(failsWithoutError(GetParam().buffering));
  std::iostream stream(&buffer);
  if (GetParam().before != nullptr) {
    GetParam().before(stream);
  }
  ASSERT_FALSE(buffer.failed()) << "failed before the call";
  errno = EACCES;  // left over from an earlier call
  GetParam().call(stream);
  EXPECT_TRUE(buffer.failed()) << "the call did not fail";
  EXPECT_EQ(buffer.error(), 0) << "blamed on " << std::strerror(buffer.error())
                               << ", which an earlier call left in errno";
}

INSTANTIATE_TEST_SUITE_P(
    EachWrite, StaleErrorTest,
    ::testing::Values(StaleError{"block_write", _IOLBF, nullptr,
                                 [](std::iostream& s) {
                                   s << "Shuffling now...\n";
                                 }},
                      StaleError{"character_write", _IONBF, nullptr,
                                 [](std::iostream& s) { s.put('\n'); }}),
    [](const ::testing::TestParamInfo<StaleError>& info) {
      return std::string(info.param.name);
    });

#ifdef __GLIBC__
INSTANTIATE_TEST_SUITE_P(
    FlushAndRead, StaleErrorTest,
    ::testing::Values(StaleError{
                          "flush", keepBuffering,
                          [](std::iostream& s) { s << "Dealing finished.\n"; },
                          [](std::iostream& s) { s.flush(); }},
                      StaleError{"read", keepBuffering, nullptr,
                                 [](std::iostream& s) {
                                   int answer = 0;
                                   s >> answer;
                                 }}),
    [](const ::testing::TestParamInfo<StaleError>& info) {
      return std::string(info.param.name);
    });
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
    // Bytes above 0x7F are characters like any other, not the end of the
    // input, where char is signed too (0xFF as a signed char is EOF's -1).
    {"Byte0x80IsNoNumber",
     "\x80"
     "5\n",
     1, "0 fail",
     "\x80"
     "5\n"},
    {"Byte0xFFIsNoNumber",
     "\xff"
     "5\n",
     1, "0 fail",
     "\xff"
     "5\n"},
    {"Byte0xFFEndsANumber", "7\xff", 2, "7 good, 0 fail", "\xff"},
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
