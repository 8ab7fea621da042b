#include "platform/console.h"

#include <cerrno>
#include <cstdio>
#include <iostream>

namespace platform {

void StdioBuffer::noteFailure(int error) {
  if (!failed_) {
    failed_ = true;
    error_ = error;
  }
}

// errno is cleared before each call, so that a library that reports a
// failure without setting it does not leave an older error to be blamed.

StdioBuffer::int_type StdioBuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) {
    return traits_type::not_eof(c);
  }
  errno = 0;
  if (std::fputc(c, file_) == EOF) {
    noteFailure(errno);
    return traits_type::eof();
  }
  return c;
}

std::streamsize StdioBuffer::xsputn(const char* text, std::streamsize count) {
  errno = 0;
  const std::size_t written =
      std::fwrite(text, 1, static_cast<std::size_t>(count), file_);
  if (written != static_cast<std::size_t>(count)) {
    noteFailure(errno);
  }
  return static_cast<std::streamsize>(written);
}

int StdioBuffer::sync() {
  errno = 0;
  if (std::fflush(file_) != 0) {
    noteFailure(errno);
    return -1;
  }
  return 0;
}

// A read takes one character and, where it only looks at it, puts it back,
// so that nothing is ever held here that the stdio stream does not hold.
StdioBuffer::int_type StdioBuffer::underflow() {
  const int_type c = uflow();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    // One character put back after a read always fits.
    static_cast<void>(std::ungetc(c, file_));
  }
  return c;
}

StdioBuffer::int_type StdioBuffer::uflow() {
  errno = 0;
  const int c = std::getc(file_);
  if (c == EOF && std::ferror(file_) != 0) {
    noteFailure(errno);
  }
  return c;  // a character as an unsigned char, or EOF, as int_type has them
}

Console::Console(std::FILE* input, std::FILE* output)
    : input_(input),
      output_(output),
      savedInput_(std::cin.rdbuf(&input_)),
      savedOutput_(std::cout.rdbuf(&output_)) {}

Console::~Console() {
  std::cin.rdbuf(savedInput_);
  std::cout.rdbuf(savedOutput_);
}

}  // namespace platform
