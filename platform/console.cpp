#include "platform/console.h"

#include <cerrno>
#include <cstdio>
#include <iostream>

#ifdef _WIN32
#include <winerror.h>

#include <cstdlib>  // _doserrno
#endif

namespace platform {

namespace {

// errno, and on Windows the C runtime's record of the system's own error,
// are cleared before each call, so that a library that reports a failure
// without setting them does not leave an older error to be blamed.
void clearErrors() {
  errno = 0;
#ifdef _WIN32
  _doserrno = 0;
#endif
}

// The error of a write that failed. The Windows C runtime turns the
// system's errors for a pipe without a reader into EINVAL and keeps them
// only in _doserrno; they are the broken pipe that POSIX calls EPIPE.
int writeError() {
#ifdef _WIN32
  if (errno == EINVAL &&
      (_doserrno == ERROR_BROKEN_PIPE || _doserrno == ERROR_NO_DATA ||
       _doserrno == ERROR_PIPE_NOT_CONNECTED)) {
    return EPIPE;
  }
#endif
  return errno;
}

}  // namespace

void StdioBuffer::noteFailure(int error) {
  if (!failed_) {
    failed_ = true;
    error_ = error;
  }
}

StdioBuffer::int_type StdioBuffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) {
    return traits_type::not_eof(c);
  }
  clearErrors();
  if (std::fputc(c, file_) == EOF) {
    noteFailure(writeError());
    return traits_type::eof();
  }
  return c;
}

std::streamsize StdioBuffer::xsputn(const char* text, std::streamsize count) {
  clearErrors();
  const std::size_t written =
      std::fwrite(text, 1, static_cast<std::size_t>(count), file_);
  if (written != static_cast<std::size_t>(count)) {
    noteFailure(writeError());
  }
  return static_cast<std::streamsize>(written);
}

int StdioBuffer::sync() {
  clearErrors();
  if (std::fflush(file_) != 0) {
    noteFailure(writeError());
    return -1;
  }
  return 0;
}

// A read takes one character and, where it only looks at it, puts it back,
// so that nothing is ever held here that the stdio stream does not hold.
StdioBuffer::int_type StdioBuffer::underflow() {
  const int_type c = take();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    // One character put back after a read always fits.
    static_cast<void>(std::ungetc(c, file_));
  }
  return c;
}

StdioBuffer::int_type StdioBuffer::uflow() { return take(); }

StdioBuffer::int_type StdioBuffer::take() {
  clearErrors();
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
