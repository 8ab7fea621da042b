#include "platform/console.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <iostream>
#include <istream>
#include <ostream>

#include "tests/stdio_files.h"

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
