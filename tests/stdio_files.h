#ifndef DEALER_TESTS_STDIO_FILES_H_
#define DEALER_TESTS_STDIO_FILES_H_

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

#include <cerrno>
#include <deque>
#include <memory>
#endif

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

#ifdef __GLIBC__
  // A stream on no file, whose every read and write fails (a write when
  // the stream's buffer is written out), each
  // setting errno to the next of `errors` (the last one over again), or
  // leaving errno as it finds it where that is 0: a failure that the
  // library gives no error for. (glibc's fopencookie.)
  std::FILE* failingFile(std::deque<int> errors) {
    cookies_.push_back(std::make_unique<std::deque<int>>(std::move(errors)));
    const cookie_io_functions_t functions{fail, fail, nullptr, nullptr};
    return keep(fopencookie(cookies_.back().get(), "r+", functions));
  }
#endif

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
  static ssize_t fail(void* cookie, Buffer, std::size_t) {
    auto& errors = *static_cast<std::deque<int>*>(cookie);
    if (!errors.empty()) {
      if (errors.front() != 0) {
        errno = errors.front();
      }
      if (errors.size() > 1) {
        errors.pop_front();
      }
    }
    return -1;
  }

  std::vector<std::unique_ptr<std::deque<int>>> cookies_;
#endif
  int files_ = 0;
  std::vector<std::FILE*> opened_;
  std::map<std::FILE*, std::string> paths_;
};

#endif  // DEALER_TESTS_STDIO_FILES_H_
