// Runs deckdealer over pipes, as a person at a console would, to see what it
// writes before each answer and that it waits for the answer.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "tests/dialogue.h"

namespace {

using std::chrono::milliseconds;

// How long a silent program counts as waiting for its answer.
constexpr milliseconds quietTime{300};
// How long output that is due may take to arrive.
constexpr milliseconds arrivalTime{10000};

using namespace dialogue;

bool endsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Where one of the program's standard streams goes: a pipe to the test, a
// file opened on `path`, or /dev/null opened the wrong way round (input
// open for writing alone, output for reading alone), so that every read or
// write on it fails with EBADF. A closed descriptor would fail the same way,
// but a library preloaded into the program (faketime, say) may open a file
// of its own before main and take that descriptor's number. Output to a
// file can be capped at `sizeLimit` bytes, beyond which every write fails
// with EFBIG.
struct Stream {
  enum Kind { pipe, file, wrongWayRound };
  Kind kind = pipe;
  const char* path = nullptr;
  rlim_t sizeLimit = RLIM_INFINITY;
};

// Makes `target` the descriptor of `stream` in the child. `access` is how a
// file is opened for it, and `wrongAccess` the opposite.
void connect(const Stream& stream, int pipeEnd, int target, int access,
             int wrongAccess) {
  if (stream.kind == Stream::pipe) {
    dup2(pipeEnd, target);
    return;
  }
  const int file = stream.kind == Stream::file ? open(stream.path, access, 0644)
                                               : open("/dev/null", wrongAccess);
  dup2(file, target);
  close(file);
}

// Caps the size of the files that the child writes, as a full quota would:
// a write beyond it fails, and the signal that would end the child for it
// is ignored.
void capFileSize(rlim_t sizeLimit) {
  if (sizeLimit != RLIM_INFINITY) {
    // A cap that could not be set shows in the test as output not capped.
    static_cast<void>(signal(SIGXFSZ, SIG_IGN));
    const rlimit limit{sizeLimit, sizeLimit};
    static_cast<void>(setrlimit(RLIMIT_FSIZE, &limit));
  }
}

std::string wholeFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  EXPECT_TRUE(file) << path;
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// The transcript of a run with `passes` shuffle passes, from the end of the
// question `after` to the end of the question `through`.
std::string transcriptPart(int passes, const std::string& after,
                           const std::string& through) {
  const std::string whole = wholeFile(DECKDEALER_TRANSCRIPTS_DIR "/passes_" +
                                      std::to_string(passes) + ".out");
  const std::size_t start = whole.find(after);
  const std::size_t end = whole.find(through, start + after.size());
  EXPECT_NE(end, std::string::npos) << after << " ... " << through;
  if (end == std::string::npos) {
    return "";
  }
  return whole.substr(start + after.size(),
                      end + through.size() - start - after.size());
}

class DealerProcess {
 public:
  explicit DealerProcess(Stream input = {}, Stream output = {}) {
    int toChild[2];
    int fromChild[2];
    int errorsFromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0 ||
        pipe(errorsFromChild) != 0) {
      return;
    }
    pid_ = fork();
    if (pid_ == 0) {
      dup2(errorsFromChild[1], STDERR_FILENO);
      connect(input, toChild[0], STDIN_FILENO, O_RDONLY, O_WRONLY);
      connect(output, fromChild[1], STDOUT_FILENO, O_WRONLY | O_CREAT | O_TRUNC,
              O_RDONLY);
      capFileSize(output.sizeLimit);
      // A pipe end may itself be one of the standard descriptors, where the
      // test was started with one of them closed (pipe() takes the lowest
      // free numbers): it has just been set up, and stays open.
      for (int end : {toChild[0], toChild[1], fromChild[0], fromChild[1],
                      errorsFromChild[0], errorsFromChild[1]}) {
        if (end > STDERR_FILENO) {
          close(end);
        }
      }
      // The program, or an emulator and the program: a list of C strings.
      const char* command[] = {DECKDEALER_COMMAND, nullptr};
      execvp(command[0], const_cast<char* const*>(command));
      _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    close(errorsFromChild[1]);
    input_ = toChild[1];
    output_ = fromChild[0];
    errors_ = errorsFromChild[0];
  }

  DealerProcess(const DealerProcess&) = delete;
  DealerProcess& operator=(const DealerProcess&) = delete;

  ~DealerProcess() {
    closeInput();
    for (int end : {output_, errors_}) {
      if (end >= 0) {
        close(end);
      }
    }
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  bool started() const {
    return pid_ > 0 && input_ >= 0 && output_ >= 0 && errors_ >= 0;
  }

  void type(const std::string& text) {
    ASSERT_EQ(write(input_, text.data(), text.size()),
              static_cast<ssize_t>(text.size()));
  }

  void closeInput() {
    if (input_ >= 0) {
      close(input_);
      input_ = -1;
    }
  }

  // What the program writes, read until it is `expected` or departs from
  // it: a test fails at the first byte that differs, without waiting for
  // more. Only output that stops short of `expected` is waited for, up to
  // arrivalTime at a time, or until the program closes its output.
  std::string readExpected(const std::string& expected) {
    std::string text;
    while (text.size() < expected.size() &&
           expected.compare(0, text.size(), text) == 0 &&
           readSome(output_, text, arrivalTime)) {
    }
    return text;
  }

  // Everything written until the program closes its output.
  std::string readToEnd() { return readAll(output_); }

  // Everything written within quietTime: empty when the program is waiting.
  std::string readQuietTime() {
    std::string text;
    const auto end = std::chrono::steady_clock::now() + quietTime;
    for (auto now = std::chrono::steady_clock::now(); now < end;
         now = std::chrono::steady_clock::now()) {
      if (!readSome(output_, text,
                    std::chrono::duration_cast<milliseconds>(end - now))) {
        break;
      }
    }
    return text;
  }

  // Everything written on standard error until the program closes it.
  std::string readErrors() { return readAll(errors_); }

  bool running() {
    if (!exited_ && waitpid(pid_, &status_, WNOHANG) == pid_) {
      exited_ = true;
    }
    return !exited_;
  }

  // Waits up to arrivalTime for the program to end and gives its exit
  // status, -1 if it did not exit normally. A program still running then
  // is killed, and the test fails with what it wrote last, which tells
  // where it was waiting.
  int exitStatus() {
    const auto end = std::chrono::steady_clock::now() + arrivalTime;
    while (running() && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(milliseconds(10));
    }
    if (running()) {
      readQuietTime();  // what it wrote last and the test has not read
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      exited_ = true;
      ADD_FAILURE() << "deckdealer was still running " << arrivalTime.count()
                    << " ms later, waiting after it wrote:\n"
                    << ::testing::PrintToString(lastWritten_);
      return -1;
    }
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  }

 private:
  // Everything that arrives on `from` until it is closed, or until nothing
  // has arrived for arrivalTime.
  std::string readAll(int from) {
    std::string text;
    while (readSome(from, text, arrivalTime)) {
    }
    return text;
  }

  // Appends what arrives on `from` within `timeout`; false on timeout or
  // end of output.
  bool readSome(int from, std::string& text, milliseconds timeout) {
    pollfd ready{from, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(timeout.count())) <= 0) {
      return false;
    }
    char buffer[4096];
    const ssize_t count = read(from, buffer, sizeof buffer);
    if (count <= 0) {
      return false;
    }
    text.append(buffer, static_cast<std::size_t>(count));
    if (from == output_) {
      lastWritten_.append(buffer, static_cast<std::size_t>(count));
      constexpr std::size_t kept = 120;
      if (lastWritten_.size() > kept) {
        lastWritten_.erase(0, lastWritten_.size() - kept);
      }
    }
    return true;
  }

  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  int errors_ = -1;
  int status_ = 0;
  bool exited_ = false;
  std::string lastWritten_;  // the end of all the output read so far
};

class InteractiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A program that ends early must fail the test, not kill it.
    ASSERT_NE(signal(SIGPIPE, SIG_IGN), SIG_ERR);
    ASSERT_TRUE(dealer.started());
  }

  DealerProcess dealer;
};

TEST_F(InteractiveTest, ShufflePromptAppearsBeforeAnyInputAndProgramWaits) {
  EXPECT_EQ(dealer.readExpected(shuffleQuestion), shuffleQuestion);
  EXPECT_EQ(dealer.readQuietTime(), "");
  EXPECT_TRUE(dealer.running());

  // An empty line is no answer: the program goes on waiting, silently.
  dealer.type("\n\n");
  EXPECT_EQ(dealer.readQuietTime(), "");
  EXPECT_TRUE(dealer.running());

  dealer.type("0\n");
  const std::string listing =
      transcriptPart(0, shuffleQuestion, playersQuestion);
  EXPECT_EQ(dealer.readExpected(listing), listing);
  EXPECT_EQ(dealer.readQuietTime(), "");
  EXPECT_TRUE(dealer.running());
}

TEST_F(InteractiveTest, EachAnswerIsAwaitedAndTwoOnOneLineAnswerTwoQuestions) {
  ASSERT_EQ(dealer.readExpected(shuffleQuestion), shuffleQuestion);

  // Two numbers on one line: the second answers the players' question.
  dealer.type("12 3\n");
  const std::string afterShuffle =
      transcriptPart(13, shuffleQuestion, cardsQuestion);
  EXPECT_EQ(dealer.readExpected(afterShuffle), afterShuffle);
  EXPECT_EQ(dealer.readQuietTime(), "");
  EXPECT_TRUE(dealer.running());

  dealer.type("2\n");
  const std::string dealt =
      std::string(dealing) + dealFinished + secondPlayersQuestion;
  EXPECT_EQ(dealer.readExpected(dealt), dealt);
  EXPECT_EQ(dealer.readQuietTime(), "");
  EXPECT_TRUE(dealer.running());

  dealer.type("4\n");
  EXPECT_EQ(dealer.readExpected(secondCardsQuestion), secondCardsQuestion);
  EXPECT_EQ(dealer.readQuietTime(), "");
  EXPECT_TRUE(dealer.running());

  dealer.type("13\n");
  EXPECT_EQ(dealer.exitStatus(), 0);
  EXPECT_EQ(dealer.readToEnd(), "");
}

// Once a read finds no number, every later question is written without
// waiting: the run ends although the input stays open.
class NoNumberTest : public InteractiveTest,
                     public ::testing::WithParamInterface<const char*> {};

TEST_P(NoNumberTest, NoLaterQuestionWaits) {
  ASSERT_EQ(dealer.readExpected(shuffleQuestion), shuffleQuestion);
  dealer.type(GetParam());
  EXPECT_TRUE(endsWith(dealer.readToEnd(), secondCardsQuestion));
  EXPECT_EQ(dealer.exitStatus(), 0);
}

INSTANTIATE_TEST_SUITE_P(AtEachKindOfQuestion, NoNumberTest,
                         ::testing::Values("abc\n", "5\nx\n", "5\n2\nmany\n"));

// Output or input that fails makes a run end with status 1 and one line on
// standard error; input that fails is taken as the end of input.
class IoFailureTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(signal(SIGPIPE, SIG_IGN), SIG_ERR); }

  static std::string message(const char* what, int error) {
    return std::string("deckdealer: cannot ") + what + ": " +
           std::strerror(error) + "\n";
  }

  // The whole output of a run whose input ends at once.
  static std::string inputEndedAtOnce() {
    return wholeFile(DECKDEALER_TRANSCRIPTS_DIR "/passes_0.out");
  }
};

TEST_F(IoFailureTest, OutputToAFullDeviceIsReported) {
  DealerProcess dealer({}, {Stream::file, "/dev/full"});
  ASSERT_TRUE(dealer.started());
  dealer.type("1\n2\n3\n3\n17\n");
  dealer.closeInput();
  EXPECT_EQ(dealer.readErrors(), message("write standard output", ENOSPC));
  EXPECT_EQ(dealer.exitStatus(), 1);
}

// After a read that finds no number, no question is flushed before its
// answer, so the questions of the deal are still pending when the run ends.
// With the output capped where the listing ends, only the end of the run
// can find that they cannot be written.
TEST_F(IoFailureTest, OutputThatFailsOnlyAtTheEndOfTheRunIsReported) {
  const std::string whole = inputEndedAtOnce();  // as after "abc"
  const std::size_t listingEnd = whole.find(playersQuestion);
  ASSERT_NE(listingEnd, std::string::npos);
  const std::string path = DECKDEALER_SCRATCH_DIR "/interactive_capped_output";
  DealerProcess dealer({}, {Stream::file, path.c_str(), listingEnd});
  ASSERT_TRUE(dealer.started());
  dealer.type("abc\n");
  dealer.closeInput();
  EXPECT_EQ(dealer.readErrors(), message("write standard output", EFBIG));
  EXPECT_EQ(dealer.exitStatus(), 1);
  EXPECT_EQ(wholeFile(path), whole.substr(0, listingEnd));
}

TEST_F(IoFailureTest, OutputOpenForReadingAloneIsReported) {
  DealerProcess dealer({}, {Stream::wrongWayRound});
  ASSERT_TRUE(dealer.started());
  dealer.type("1\n");
  dealer.closeInput();
  EXPECT_EQ(dealer.readErrors(), message("write standard output", EBADF));
  EXPECT_EQ(dealer.exitStatus(), 1);
}

struct UnreadableInput {
  const char* name;
  Stream input;
  int error;
};

void PrintTo(const UnreadableInput& input, std::ostream* out) {
  *out << input.name;
}

class UnreadableInputTest
    : public IoFailureTest,
      public ::testing::WithParamInterface<UnreadableInput> {};

TEST_P(UnreadableInputTest, RunsAsAtTheEndOfInputThenIsReported) {
  DealerProcess dealer(GetParam().input);
  ASSERT_TRUE(dealer.started());
  EXPECT_EQ(dealer.readToEnd(), inputEndedAtOnce());
  EXPECT_EQ(dealer.readErrors(),
            message("read standard input", GetParam().error));
  EXPECT_EQ(dealer.exitStatus(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    DirectoryOrWriteOnlyDescriptor, UnreadableInputTest,
    ::testing::Values(UnreadableInput{"directory", {Stream::file, "/"}, EISDIR},
                      UnreadableInput{"open_for_writing_alone",
                                      {Stream::wrongWayRound},
                                      EBADF}),
    [](const ::testing::TestParamInfo<UnreadableInput>& info) {
      return info.param.name;
    });

}  // namespace
