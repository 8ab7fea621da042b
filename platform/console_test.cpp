#include "platform/console.h"

#include <gtest/gtest.h>

#include <cerrno>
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

// Nothing is read ahead: what an answer leaves unread is still in the
// stdio stream.
TEST_F(StdioBufferTest, ReadsNoFurtherThanTheAnswer) {
  std::FILE* file = fileHolding("12 3\n");
  platform::StdioBuffer buffer(file);
  std::istream in(&buffer);
  int answer = 0;
  in >> answer;
  EXPECT_EQ(answer, 12);
  EXPECT_EQ(std::getc(file), ' ');
}

TEST_F(StdioBufferTest, TheEndOfInputIsNoFailure) {
  platform::StdioBuffer buffer(fileHolding("7"));
  std::istream in(&buffer);
  int answer = 0;
  in >> answer >> answer;
  EXPECT_EQ(answer, 7);
  EXPECT_TRUE(in.eof());
  EXPECT_FALSE(buffer.failed());
  EXPECT_EQ(buffer.error(), 0);
}

TEST_F(StdioBufferTest, AFailedWriteIsKeptWithItsErrorThroughLaterSuccess) {
  platform::StdioBuffer buffer(readOnlyFile());
  std::ostream out(&buffer);
  out << "How many players? ";
  EXPECT_FALSE(out);
  errno = 0;
  out.clear();
  out.flush();  // nothing is pending, so this flush succeeds
  EXPECT_TRUE(out);
  EXPECT_TRUE(buffer.failed());
  EXPECT_EQ(buffer.error(), EBADF);
}

// std::endl and put write one character, which takes another way to the
// file than a text does.
TEST_F(StdioBufferTest, AFailedWriteOfOneCharacterIsKeptWithItsError) {
  platform::StdioBuffer buffer(readOnlyFile());
  std::ostream out(&buffer);
  out.put('\n');
  EXPECT_FALSE(out);
  EXPECT_TRUE(buffer.failed());
  EXPECT_EQ(buffer.error(), EBADF);
}

TEST_F(StdioBufferTest, AFailedFlushIsKeptWithItsError) {
  platform::StdioBuffer buffer(unflushableFile());
  std::ostream out(&buffer);
  out << "Dealing finished.\n";  // held in the stdio stream's buffer
  out.flush();
  EXPECT_FALSE(out);
  EXPECT_TRUE(buffer.failed());
  EXPECT_EQ(buffer.error(), EBADF);
}

TEST_F(StdioBufferTest, AFailedReadIsKeptWithItsError) {
  platform::StdioBuffer buffer(unreadableFile());
  std::istream in(&buffer);
  int answer = 0;
  in >> answer;
  EXPECT_FALSE(in);
  EXPECT_TRUE(buffer.failed());
  EXPECT_EQ(buffer.error(), EBADF);
}

// A character read can go back, with unget or putback, as through the
// standard library's console buffer, and back into the stdio stream, so
// that the next read (here a whole number) starts with it.
TEST_F(StdioBufferTest, UngetPutsBackTheCharacterReadLast) {
  std::FILE* file = fileHolding("12 3\n");
  platform::StdioBuffer buffer(file);
  std::istream in(&buffer);
  EXPECT_EQ(in.get(), '1');
  EXPECT_TRUE(in.unget());
  int answer = 0;
  EXPECT_TRUE(in >> answer);
  EXPECT_EQ(answer, 12);
  EXPECT_EQ(std::getc(file), ' ');
}

TEST_F(StdioBufferTest, PutbackPutsBackTheCharacterGiven) {
  const struct {
    char given;
    int answer;
  } cases[] = {{'1', 12}, {'4', 42}};
  for (const auto& row : cases) {
    platform::StdioBuffer buffer(fileHolding("12 3\n"));
    std::istream in(&buffer);
    EXPECT_EQ(in.get(), '1');
    EXPECT_TRUE(in.putback(row.given)) << row.given;
    int answer = 0;
    EXPECT_TRUE(in >> answer) << row.given;
    EXPECT_EQ(answer, row.answer);
  }
}

TEST_F(StdioBufferTest, UngetFailsWhenNothingWasRead) {
  std::FILE* file = fileHolding("7\n");
  platform::StdioBuffer buffer(file);
  std::istream in(&buffer);
  EXPECT_FALSE(in.unget());
  EXPECT_FALSE(buffer.failed());  // no read or write of the file failed
  EXPECT_EQ(std::getc(file), '7');
}

// Reading and putting back, step by step, as through the standard
// library's stdio-synced console buffer. Each case plays its steps on an
// istream over the buffer and writes down what each gives:
//   get, peek      the character (or EOF), then the stream's state
//   read:<n>       the text read, quoted, then the state
//   number         the number that >> read, then the state
//   unget, putback:<c>, clear
//                  the state alone (a failed unget or putback: bad)
// and what is left unread in the stdio stream at the end.
struct ReadingCase {
  const char* name;
  const char* input;
  const char* steps;
  const char* results;
  const char* unread;
};

const ReadingCase kReadingCases[] = {
    {"UngetAfterGet", "ab", "get unget", "a good, good", "ab"},
    {"SecondUngetFails", "ab", "get unget unget", "a good, good, bad", "ab"},
    {"PeekLeavesUngetTheCharacterTaken", "ab", "get peek unget",
     "a good, b good, good", "ab"},
    {"PutbackOfAnotherCharacter", "12 3", "get putback:4 number",
     "1 good, good, 42 good", " 3"},
    {"UngetAfterPutbackFails", "ab", "get putback:a unget", "a good, good, bad",
     "ab"},
    {"UngetWithNothingTaken", "7", "unget", "bad", "7"},
    {"UngetAfterRead", "abc", "read:2 unget", "\"ab\" good, good", "bc"},
    {"UngetAfterReadPastTheEnd", "ab", "read:5 clear unget",
     "\"ab\" eof fail, good, good", "b"},
    {"UngetAfterReadOfNothing", "ab", "get read:0 unget",
     "a good, \"\" good, bad", "b"},
    {"UngetAfterGetAtTheEnd", "a", "get get clear unget",
     "a good, EOF eof fail, good, bad", ""},
    {"PeekAtTheEnd", "", "peek unget", "EOF eof, bad", ""},
    {"UngetAfterNumber", "12 3", "number unget", "12 good, good", "2 3"},
    {"UngetAfterNumberAtTheEnd", "7", "number clear unget", "7 eof, good, good",
     "7"},
};

// The stream's state bits, by name; an unget or putback that fails sets
// badbit alone.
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

std::string shown(std::istream::int_type c) {
  return c == std::istream::traits_type::eof()
             ? "EOF"
             : std::string(1, std::istream::traits_type::to_char_type(c));
}

// What each of `steps` gave, read through `buffer`.
std::string play(std::streambuf& buffer, const std::string& steps) {
  std::istream in(&buffer);
  std::istringstream words(steps);
  std::string results;
  for (std::string step; words >> step;) {
    std::string result;
    if (step == "get") {
      result = shown(in.get()) + " ";
    } else if (step == "peek") {
      result = shown(in.peek()) + " ";
    } else if (step == "unget") {
      in.unget();
    } else if (step.rfind("putback:", 0) == 0) {
      in.putback(step.back());
    } else if (step.rfind("read:", 0) == 0) {
      std::string text(std::stoul(step.substr(5)), '\0');
      in.read(&text[0], static_cast<std::streamsize>(text.size()));
      text.resize(static_cast<std::size_t>(in.gcount()));
      result = "\"" + text + "\" ";
    } else if (step == "number") {
      int number = 0;
      in >> number;
      result = std::to_string(number) + " ";
    } else if (step == "clear") {
      in.clear();
    } else {
      ADD_FAILURE() << "no such step: " << step;
    }
    results += (results.empty() ? "" : ", ") + result + stateOf(in);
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
  EXPECT_EQ(play(buffer, row.steps), row.results);
  EXPECT_EQ(unreadIn(file), row.unread);
  EXPECT_FALSE(buffer.failed());
}

#ifdef __GLIBCXX__
// The table itself, checked against libstdc++'s own buffer.
TEST_P(StdioBufferReadingTest, TheStandardConsoleBufferGivesTheSame) {
  const ReadingCase& row = GetParam();
  std::FILE* file = fileHolding(row.input);
  __gnu_cxx::stdio_sync_filebuf<char> buffer(file);
  EXPECT_EQ(play(buffer, row.steps), row.results);
  EXPECT_EQ(unreadIn(file), row.unread);
}
#endif

INSTANTIATE_TEST_SUITE_P(Sequences, StdioBufferReadingTest,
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
    EXPECT_EQ(contentOf(output), "How many players? ");
  }
  EXPECT_EQ(std::cin.rdbuf(), savedInput);
  EXPECT_EQ(std::cout.rdbuf(), savedOutput);
}

}  // namespace
