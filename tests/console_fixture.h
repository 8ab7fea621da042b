#ifndef DECKDEALER_TESTS_CONSOLE_FIXTURE_H_
#define DECKDEALER_TESTS_CONSOLE_FIXTURE_H_

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <sstream>
#include <string>

// Puts a console of strings in place of std::cin and std::cout for the
// length of a test: type() gives the answers that std::cin will read,
// written() is all that went to std::cout. As on a real console, output
// reaches the screen only when it is flushed, and the input notes what the
// screen showed when each of its characters was first read: a question
// must be there, flushed, before the read of its answer begins.
class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Swapping the buffer also clears the state that earlier reads left.
    savedInput_ = std::cin.rdbuf(&input_);
    savedOutput_ = std::cout.rdbuf(&output_);
  }

  void TearDown() override {
    std::cin.rdbuf(savedInput_);
    std::cout.rdbuf(savedOutput_);
  }

  // Starts the input afresh, failed state included.
  void type(const std::string& answers) {
    input_.start(answers);
    std::cin.clear();
  }

  std::string written() const { return output_.str(); }

  // What had been flushed when the character at `at` of the typed text was
  // first read, and what had been written but not flushed by then; a
  // character never read gives "(never read)" twice.
  std::string flushedWhenRead(std::size_t at) const {
    return input_.screens(at).flushed;
  }
  std::string pendingWhenRead(std::size_t at) const {
    return input_.screens(at).pending;
  }

 private:
  // Output that counts as shown once it is flushed.
  class HeldOutput : public std::stringbuf {
   public:
    std::string flushed() const { return str().substr(0, flushedSize_); }
    std::string pending() const { return str().substr(flushedSize_); }

   protected:
    int sync() override {
      flushedSize_ = str().size();
      return 0;
    }

   private:
    std::size_t flushedSize_ = 0;
  };

  struct Screen {
    std::string flushed;
    std::string pending;
  };

  // Input that hands out one character at a time, noting the output's
  // state as each is first read.
  class NotingInput : public std::streambuf {
   public:
    explicit NotingInput(const HeldOutput& output) : output_(output) {}

    void start(const std::string& text) {
      text_ = text;
      screens_.clear();
      setg(nullptr, nullptr, nullptr);
    }

    Screen screens(std::size_t at) const {
      const auto screen = screens_.find(at);
      return screen == screens_.end() ? Screen{"(never read)", "(never read)"}
                                      : screen->second;
    }

   protected:
    int_type underflow() override {
      const std::size_t at =
          eback() == nullptr ? 0 : static_cast<std::size_t>(egptr() - eback());
      if (at >= text_.size()) {
        return traits_type::eof();
      }
      screens_.emplace(at, Screen{output_.flushed(), output_.pending()});
      char* const begin = &text_[0];
      setg(begin, begin + at, begin + at + 1);
      return traits_type::to_int_type(text_[at]);
    }

   private:
    const HeldOutput& output_;
    std::string text_;
    std::map<std::size_t, Screen> screens_;
  };

  HeldOutput output_;
  NotingInput input_{output_};
  std::streambuf* savedInput_ = nullptr;
  std::streambuf* savedOutput_ = nullptr;
};

#endif  // DECKDEALER_TESTS_CONSOLE_FIXTURE_H_
