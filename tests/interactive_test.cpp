// Runs dealer over pipes, as a person at a console would, to see what it
// writes before each answer and that it waits for the answer.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

namespace {

using std::chrono::milliseconds;

// How long a silent program counts as waiting for its answer.
constexpr milliseconds quietTime{300};
// How long output that is due may take to arrive.
constexpr milliseconds arrivalTime{10000};

constexpr char shufflePrompt[] =
    "How many times should the deck be shuffled? (0 - 100) ";
constexpr char playersPrompt[] = "How many players? (2 - 4) ";
constexpr char cardsPrompt[] = "Deal how many cards to each player? (1 - 13) ";
constexpr char secondPlayersPrompt[] = "\n\nHow many players? (2 - 4): ";
constexpr char secondCardsPrompt[] =
    "How many cards per player? (2 - (52 / number of players)): ";

bool endsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() &&
         text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

class DealerProcess {
 public:
  DealerProcess() {
    int toChild[2];
    int fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
      return;
    }
    pid_ = fork();
    if (pid_ == 0) {
      dup2(toChild[0], STDIN_FILENO);
      dup2(fromChild[1], STDOUT_FILENO);
      close(toChild[0]);
      close(toChild[1]);
      close(fromChild[0]);
      close(fromChild[1]);
      execl(DEALER_PATH, DEALER_PATH, static_cast<char*>(nullptr));
      _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    input_ = toChild[1];
    output_ = fromChild[0];
  }

  DealerProcess(const DealerProcess&) = delete;
  DealerProcess& operator=(const DealerProcess&) = delete;

  ~DealerProcess() {
    closeInput();
    if (output_ >= 0) {
      close(output_);
    }
    if (pid_ > 0 && !exited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  bool started() const { return pid_ > 0 && input_ >= 0 && output_ >= 0; }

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

  // Everything written until the output ends with `suffix`, or until
  // arrivalTime has passed, or until the program closes its output.
  std::string readUntil(const std::string& suffix) {
    std::string text;
    while (!endsWith(text, suffix) && readSome(text, arrivalTime)) {
    }
    return text;
  }

  // Everything written until the program closes its output.
  std::string readToEnd() {
    std::string text;
    while (readSome(text, arrivalTime)) {
    }
    return text;
  }

  // Everything written within quietTime: empty when the program is waiting.
  std::string readQuietTime() {
    std::string text;
    const auto end = std::chrono::steady_clock::now() + quietTime;
    for (auto now = std::chrono::steady_clock::now(); now < end;
         now = std::chrono::steady_clock::now()) {
      if (!readSome(text,
                    std::chrono::duration_cast<milliseconds>(end - now))) {
        break;
      }
    }
    return text;
  }

  bool running() {
    if (!exited_ && waitpid(pid_, &status_, WNOHANG) == pid_) {
      exited_ = true;
    }
    return !exited_;
  }

  // Waits for the program to end and gives its exit status, -1 if it did
  // not exit normally.
  int exitStatus() {
    if (!exited_ && waitpid(pid_, &status_, 0) == pid_) {
      exited_ = true;
    }
    return exited_ && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
  }

 private:
  // Appends what arrives within `timeout`; false on timeout or end of output.
  bool readSome(std::string& text, milliseconds timeout) {
    pollfd ready{output_, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(timeout.count())) <= 0) {
      return false;
    }
    char buffer[4096];
    const ssize_t count = read(output_, buffer, sizeof buffer);
    if (count <= 0) {
      return false;
    }
    text.append(buffer, static_cast<std::size_t>(count));
    return true;
  }

  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  int status_ = 0;
  bool exited_ = false;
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
  EXPECT_EQ(dealer.readUntil(shufflePrompt), shufflePrompt);
  EXPECT_EQ(dealer.readQuietTime(), "");
  EXPECT_TRUE(dealer.running());

  // An empty line is no answer: the program goes on waiting, silently.
  dealer.type("\n\n");
  EXPECT_EQ(dealer.readQuietTime(), "");
  EXPECT_TRUE(dealer.running());

  dealer.type("0\n");
  const std::string listing = dealer.readUntil(playersPrompt);
  EXPECT_EQ(listing.rfind("Shuffling now...\nShuffling finished.\n\n", 0), 0U);
  EXPECT_TRUE(endsWith(listing, std::string(" Kh\n\n") + playersPrompt));
  EXPECT_EQ(dealer.readQuietTime(), "");
  EXPECT_TRUE(dealer.running());
}

TEST_F(InteractiveTest, EachAnswerIsAwaitedAndTwoOnOneLineAnswerTwoQuestions) {
  ASSERT_EQ(dealer.readUntil(shufflePrompt), shufflePrompt);

  dealer.type("12 3\n");
  const std::string afterShuffle = dealer.readUntil(cardsPrompt);
  EXPECT_TRUE(endsWith(afterShuffle,
                       std::string("\n\n") + playersPrompt + cardsPrompt));
  EXPECT_EQ(dealer.readQuietTime(), "");
  EXPECT_TRUE(dealer.running());

  dealer.type("2\n");
  const std::string dealt =
      std::string("\nDealing now...\nDealing finished.\n") +
      secondPlayersPrompt;
  EXPECT_EQ(dealer.readUntil(dealt), dealt);
  EXPECT_EQ(dealer.readQuietTime(), "");
  EXPECT_TRUE(dealer.running());

  dealer.type("4\n");
  EXPECT_EQ(dealer.readUntil(secondCardsPrompt), secondCardsPrompt);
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
  ASSERT_EQ(dealer.readUntil(shufflePrompt), shufflePrompt);
  dealer.type(GetParam());
  EXPECT_TRUE(endsWith(dealer.readToEnd(), secondCardsPrompt));
  EXPECT_EQ(dealer.exitStatus(), 0);
}

INSTANTIATE_TEST_SUITE_P(AtEachKindOfQuestion, NoNumberTest,
                         ::testing::Values("abc\n", "5\nx\n", "5\n2\nmany\n"));

}  // namespace
