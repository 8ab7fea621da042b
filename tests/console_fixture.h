#ifndef DEALER_TESTS_CONSOLE_FIXTURE_H_
#define DEALER_TESTS_CONSOLE_FIXTURE_H_

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

// Puts string streams in place of the console for the length of a test:
// type() gives the answers that std::cin will read, written() is all that
// went to std::cout.
class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Swapping the buffer also clears the state that earlier reads left.
    savedInput_ = std::cin.rdbuf(input_.rdbuf());
    savedOutput_ = std::cout.rdbuf(output_.rdbuf());
  }

  void TearDown() override {
    std::cin.rdbuf(savedInput_);
    std::cout.rdbuf(savedOutput_);
  }

  // Starts the input afresh, failed state included.
  void type(const std::string& answers) {
    input_.str(answers);
    std::cin.clear();
  }

  std::string written() const { return output_.str(); }

 private:
  std::istringstream input_;
  std::ostringstream output_;
  std::streambuf* savedInput_ = nullptr;
  std::streambuf* savedOutput_ = nullptr;
};

#endif  // DEALER_TESTS_CONSOLE_FIXTURE_H_
