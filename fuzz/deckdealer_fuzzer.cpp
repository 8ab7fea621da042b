// Plays whole runs on arbitrary bytes. The first two bytes say after how
// many bytes of output the console's writes start to fail; of the third,
// bit 0 says whether the input, once the rest of the bytes are read, fails
// rather than ends, and bit 1 whether the output is unbuffered, as a
// terminal's error stream is, so that each write reaches it at once; the
// rest is the standard input.
//
// Each input is played twice. First on string streams, where the run must
// write what every run writes, whatever it was given: the shuffle question,
// the shuffle lines, a listing of each of the 52 cards exactly once, and
// then every fixed text of the dialogue in its order. Then through the
// program's own console on real stdio streams that fail as chosen: the
// output must be the first run's, as far as it was taken, and the end of
// the run must decide as the program does, status 1 with one line on
// standard error for each stream that failed, status 0 and nothing on
// standard error otherwise. A run that does not end is caught by the
// fuzzer's own timeout.

#include <stdio.h>  // fopencookie

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "driver/game.h"
#include "platform/console.h"
#include "platform/random.h"
#include "tests/dialogue.h"

namespace {

// What every run writes before the listing, and after it.
std::string opening() {
  using namespace dialogue;
  return std::string(shuffleQuestion) + shuffling + shuffleFinished + "\n";
}
std::string closing() {
  using namespace dialogue;
  return std::string("\n") + playersQuestion + cardsQuestion + dealing +
         dealFinished + secondPlayersQuestion + secondCardsQuestion;
}

void require(bool holds, const char* what, const std::string& output) {
  if (!holds) {
    std::cerr << "check failed: " << what << "\noutput:\n" << output << '\n';
    std::abort();
  }
}

bool isCardText(const std::string& text) {
  static const std::set<std::string> ranks = {
      "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  static const std::string suits = "csdh";
  return text.size() >= 2 && suits.find(text.back()) != std::string::npos &&
         ranks.count(text.substr(0, text.size() - 1)) == 1;
}

// Checks the four card lines that start at `position`, moving past them.
void requireWholeDeck(const std::string& output, std::size_t& position) {
  std::set<std::string> seen;
  for (int line = 0; line < 4; ++line) {
    const std::size_t end = output.find('\n', position);
    require(end != std::string::npos, "four card lines", output);
    std::istringstream cards(output.substr(position, end - position));
    require(output[position] == ' ', "a card line begins with a blank", output);
    int count = 0;
    for (std::string card; cards >> card; ++count) {
      require(isCardText(card), "every card text names a card", output);
      seen.insert(card);
    }
    require(count == 13, "thirteen cards on each line", output);
    require(output[end - 1] != ' ', "no blank ends a card line", output);
    position = end + 1;
  }
  require(seen.size() == 52, "each of the 52 cards listed once", output);
}

std::string playOnStringStreams(const std::string& answers) {
  std::istringstream input(answers);
  std::ostringstream output;
  // Swapping the buffers also clears the stream states of the last run.
  std::streambuf* savedInput = std::cin.rdbuf(input.rdbuf());
  std::streambuf* savedOutput = std::cout.rdbuf(output.rdbuf());
  platform::srand(1);
  playGame();
  std::cin.rdbuf(savedInput);
  std::cout.rdbuf(savedOutput);
  return output.str();
}

// Output that takes `capacity` bytes; every write beyond them fails with
// ENOSPC, as on a full disk. A cookie's write reports its failure by
// taking fewer bytes than it was given, never by a negative count.
struct CappedOutput {
  std::size_t capacity;
  std::string taken;
  bool refused = false;

  static ssize_t write(void* cookie, const char* bytes, std::size_t size) {
    auto& output = *static_cast<CappedOutput*>(cookie);
    const std::size_t room = output.capacity - output.taken.size();
    const std::size_t count = size < room ? size : room;
    output.taken.append(bytes, count);
    if (count < size) {
      output.refused = true;
      errno = ENOSPC;
    }
    return static_cast<ssize_t>(count);
  }
};

// Input of `bytes` that then ends, or fails with EIO.
struct FailingInput {
  std::string bytes;
  bool failsAtEnd;
  std::size_t position = 0;
  bool failed = false;

  static ssize_t read(void* cookie, char* buffer, std::size_t size) {
    auto& input = *static_cast<FailingInput*>(cookie);
    const std::size_t left = input.bytes.size() - input.position;
    if (left == 0 && input.failsAtEnd) {
      input.failed = true;
      errno = EIO;
      return -1;
    }
    const std::size_t count = size < left ? size : left;
    input.bytes.copy(buffer, count, input.position);
    input.position += count;
    return static_cast<ssize_t>(count);
  }
};

struct ConsoleRun {
  int status;
  std::string diagnostics;
};

ConsoleRun playOnConsole(FailingInput& input, CappedOutput& output,
                         bool unbuffered) {
  cookie_io_functions_t reading{};
  reading.read = FailingInput::read;
  cookie_io_functions_t writing{};
  writing.write = CappedOutput::write;
  std::FILE* const in = fopencookie(&input, "r", reading);
  std::FILE* const out = fopencookie(&output, "w", writing);
  require(in != nullptr && out != nullptr, "stdio streams to play on", "");
  if (unbuffered) {
    require(std::setvbuf(out, nullptr, _IONBF, 0) == 0, "unbuffered output",
            "");
  }

  std::ostringstream diagnostics;
  std::streambuf* savedErrors = std::cerr.rdbuf(diagnostics.rdbuf());
  platform::srand(1);
  ConsoleRun run{};
  {
    const platform::Console console(in, out);
    playGame();
    run.status = finishRun(console);
  }
  std::cerr.rdbuf(savedErrors);
  run.diagnostics = diagnostics.str();
  // finishRun has flushed; whatever fclose tries to write again finds the
  // output full, so what it took stays as the run left it.
  static_cast<void>(std::fclose(in));
  static_cast<void>(std::fclose(out));
  return run;
}

void requireWholeRun(const std::string& output) {
  const std::string start = opening();
  require(output.compare(0, start.size(), start) == 0,
          "the run opens with the shuffle question and lines", output);
  std::size_t position = start.size();
  requireWholeDeck(output, position);
  require(output.compare(position, std::string::npos, closing()) == 0,
          "the dialogue's fixed texts follow in order", output);
}

std::string line(const char* what, int error) {
  return std::string("deckdealer: cannot ") + what + ": " +
         std::strerror(error) + "\n";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  if (size < 3) {
    return -1;  // not kept in the corpus
  }
  // Up to 1023 bytes, about twice what a run writes.
  const std::size_t capacity = (data[0] | (data[1] << 8)) % 1024;
  const bool inputFails = (data[2] & 1) != 0;
  const bool unbuffered = (data[2] & 2) != 0;
  const std::string answers(reinterpret_cast<const char*>(data) + 3, size - 3);

  const std::string expected = playOnStringStreams(answers);
  requireWholeRun(expected);

  CappedOutput output{capacity, {}};
  FailingInput input{answers, inputFails};
  const ConsoleRun run = playOnConsole(input, output, unbuffered);
  require(output.taken == expected.substr(0, capacity),
          "the console writes what the run writes, as far as it can",
          run.diagnostics);
  require(output.refused == (expected.size() > capacity),
          "output fails exactly when it does not fit", output.taken);
  std::string diagnostics;
  if (output.refused) {
    diagnostics += line("write standard output", ENOSPC);
  }
  if (input.failed) {
    diagnostics += line("read standard input", EIO);
  }
  require(run.diagnostics == diagnostics,
          "one line on standard error for each stream that failed",
          run.diagnostics);
  require(run.status == (diagnostics.empty() ? 0 : 1),
          "status 1 exactly when a stream failed", run.diagnostics);
  return 0;
}
