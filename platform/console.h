#ifndef DECKDEALER_PLATFORM_CONSOLE_H_
#define DECKDEALER_PLATFORM_CONSOLE_H_

#include <cstdio>
#include <streambuf>

// The console as the program's streams see it: std::cin and std::cout on
// the C library's stdin and stdout, with the first failure of each kept for
// the end of the run. By then errno has long been overwritten (a final
// flush after a failed write can even succeed), so the error is taken from
// the very call that failed.
namespace platform {

// A stream buffer over a stdio stream that keeps no buffer of its own, for
// the game's reads and writes: every write goes straight to the stdio
// stream, and a read takes one character from it (a peek, as >> makes
// before it takes a character, puts its character straight back). So the
// bytes and the moments they are written, and what each answer reads and
// leaves unread, are those of the standard library's own console buffers
// (libstdc++'s stdio_sync_filebuf, which std::cin uses by default), at the
// end of input too. It serves the formatted reads and the writes that the
// game makes; it puts back no character for unget or putback. Each call to
// the C library clears errno first (on Windows _doserrno as well), which
// is all that is added to its cost.
//
// A write to a pipe whose reader has gone away fails with EPIPE, on
// Windows too, where the C runtime itself reports EINVAL.
class StdioBuffer : public std::streambuf {
 public:
  explicit StdioBuffer(std::FILE* file) : file_(file) {}

  // Whether a read or a write has failed; the end of input is no failure.
  bool failed() const { return failed_; }

  // The error of the first failed call: errno as that call left it (on
  // Windows a broken pipe is EPIPE, as above), 0 if the library gave none.
  int error() const { return error_; }

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;
  int_type underflow() override;
  int_type uflow() override;

 private:
  int_type take();
  void noteFailure(int error);

  std::FILE* file_;
  bool failed_ = false;
  int error_ = 0;
};

// While it lives, std::cin reads `input` and std::cout writes `output`
// through StdioBuffers; the streams' own buffers come back when it ends.
class Console {
 public:
  Console(std::FILE* input, std::FILE* output);
  ~Console();
  Console(const Console&) = delete;
  Console& operator=(const Console&) = delete;

  const StdioBuffer& input() const { return input_; }
  const StdioBuffer& output() const { return output_; }

 private:
  StdioBuffer input_;
  StdioBuffer output_;
  std::streambuf* savedInput_;
  std::streambuf* savedOutput_;
};

}  // namespace platform

#endif  // DECKDEALER_PLATFORM_CONSOLE_H_
