#ifndef DECKDEALER_TESTS_STDIO_FILES_H_
#define DECKDEALER_TESTS_STDIO_FILES_H_

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#ifdef __GLIBC__
#include <stdio.h>  // fopencookie
#endif

// For a stream's buffering, setvbuf's mode or none: the stream's own.
constexpr int keepBuffering = -1;

// Real stdio streams for tests of the console, on files in the build's
// scratch directory (DECKDEALER_SCRATCH_DIR) named after the running test, so
// that tests run side by side do not share them. Some of them fail on
// purpose, as a console that has gone away does.
class StdioFilesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (std::FILE* file : opened_) {
      // Fails, harmlessly, for a stream whose flush fails.
      static_cast<void>(std::fclose(file));
    }
  }

  // A file that holds `content`, open for reading and writing from its
  // start.
  std::FILE* fileHolding(const std::string& content) {
    const std::string path = nextPath();
    std::FILE* file = keep(openPath(path, "w+b"));
    paths_[file] = path;
    EXPECT_NE(std::fputs(content.c_str(), file), EOF);
    std::rewind(file);
    return file;
  }

  // (Public, so that a table of cases can name the kind of file it needs.)
 public:
  // A file open for reading only: every write to it fails at once.
  std::FILE* readOnlyFile() {
    const std::string path = nextPath();
    EXPECT_EQ(std::fclose(openPath(path, "wb")), 0);
    return keep(openPath(path, "rb"));
  }

  // A stream open for reading and writing whose descriptor can only write:
  // every read of it fails.
  std::FILE* unreadableFile() { return withDescriptor(false); }

  // A stream open for reading and writing whose descriptor can only read:
  // writes are held in the stream's buffer, and the flush that would write
  // them fails.
  std::FILE* unflushableFile() { return withDescriptor(true); }

 protected:
  // What has reached the file behind `file`: what its stream has written
  // out so far, without flushing what it still holds.
  std::string onDisk(std::FILE* file) {
    std::FILE* reader = openPath(paths_.at(file), "rb");
    std::string content;
    for (int c = std::getc(reader); c != EOF; c = std::getc(reader)) {
      content += static_cast<char>(c);
    }
    static_cast<void>(std::fclose(reader));
    return content;
  }

  // Gives the descriptor under `file` over to a pipe whose reader has
  // gone: every later write to it fails as a broken pipe (where SIGPIPE is
  // ignored).
  void breakPipeUnder(std::FILE* file) {
    int ends[2];
#ifdef _WIN32
    const bool made = _pipe(ends, 256, _O_BINARY) == 0;
    const bool replaced = made && _close(ends[0]) == 0 &&
                          _dup2(ends[1], _fileno(file)) == 0 &&
                          _close(ends[1]) == 0;
#else
    const bool made = pipe(ends) == 0;
    const bool replaced = made && close(ends[0]) == 0 &&
                          dup2(ends[1], fileno(file)) >= 0 &&
                          close(ends[1]) == 0;
#endif
    if (!replaced) {
      std::perror("a pipe without reader");
      std::abort();
    }
  }

  // A stream whose writes fail without an error from the library, leaving
  // errno as they find it. Under glibc it is a stream on no file
  // (fopencookie), whose reads fail the same way, and whose writes fail
  // when its buffer is written out, as `buffering` (setvbuf's mode, or
  // keepBuffering) has it. Elsewhere it is a stream whose error indicator a
  // failed read has set: the Windows C runtime then fails its every write
  // at once, leaving errno alone, but its reads and flushes still set it.
  std::FILE* failsWithoutError(int buffering = keepBuffering) {
#ifdef __GLIBC__
    const cookie_io_functions_t functions{fail, fail, nullptr, nullptr};
    std::FILE* file = keep(fopencookie(nullptr, "r+", functions));
    if (buffering != keepBuffering) {
      EXPECT_EQ(std::setvbuf(file, nullptr, buffering, 4), 0);
    }
#else
    static_cast<void>(buffering);
    std::FILE* file = unreadableFile();
    EXPECT_EQ(std::getc(file), EOF);
    EXPECT_NE(std::ferror(file), 0) << "the read did not fail";
#endif
    return file;
  }

 private:
  // A fresh path for each file of the running test.
  std::string nextPath() {
    const ::testing::TestInfo* test =
        ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." +
                       test->name() + "." + std::to_string(++files_);
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    return std::string(DECKDEALER_SCRATCH_DIR) + "/" + name;
  }

  static std::FILE* openPath(const std::string& path, const char* mode) {
    std::FILE* file = std::fopen(path.c_str(), mode);
    if (file == nullptr) {
      std::perror(path.c_str());
      std::abort();
    }
    return file;
  }

  // The stream keeps its descriptor's number, so no later file can take
  // it over, but the descriptor behind it now opens the file for one
  // direction only.
  std::FILE* withDescriptor(bool readingOnly) {
    const std::string path = nextPath();
    std::FILE* file = keep(openPath(path, "w+b"));
#ifdef _WIN32
    const int descriptor =
        _open(path.c_str(), (readingOnly ? _O_RDONLY : _O_WRONLY) | _O_BINARY);
    const bool replaced =
        descriptor >= 0 && _dup2(descriptor, _fileno(file)) == 0;
    _close(descriptor);
#else
    const int descriptor =
        open(path.c_str(), readingOnly ? O_RDONLY : O_WRONLY);
    const bool replaced =
        descriptor >= 0 && dup2(descriptor, fileno(file)) >= 0;
    close(descriptor);
#endif
    if (!replaced) {
      std::perror(path.c_str());
      std::abort();
    }
    return file;
  }

  std::FILE* keep(std::FILE* file) {
    opened_.push_back(file);
    return file;
  }

#ifdef __GLIBC__
  template <typename Buffer>
  static ssize_t fail(void*, Buffer, std::size_t) {
    return -1;
  }
#endif
  int files_ = 0;
  std::vector<std::FILE*> opened_;
  std::map<std::FILE*, std::string> paths_;
};

#endif  // DECKDEALER_TESTS_STDIO_FILES_H_
