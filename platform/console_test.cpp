#include "platform/console.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <iostream>
#include <istream>
#include <ostream>

#include "tests/stdio_files.h"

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
