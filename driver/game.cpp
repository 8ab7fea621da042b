/*
 * Takes the program from its arguments to its exit status. runProgram sets up the console, then
 * either writes one fixed text or plays the game, and both ways end in finishRun. The game itself
 * does not check its streams: a failure is kept in the console's buffers and reported once, at the
 * end.
 */
#include "driver/game.h"

#include <cstring>
#include <iostream>

#include "deck/answer.h"
#include "deck/deck.h"

namespace {

constexpr int maxShufflePasses = 100;

constexpr char usage[] =
    "usage: deckdealer [--help | --version]\n"
    "\n"
    "Shuffles one deck of 52 playing cards as often as you answer, lists it\n"
    "and deals it to a table of players, asking each question on standard\n"
    "output and reading its answer from standard input.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Any other argument is ignored. The manual page tells the whole game:\n"
    "man 6 deckdealer.\n";

constexpr char version[] = "deckdealer " DECKDEALER_VERSION "\n";

// Reports one stream that failed, as "deckdealer: cannot <what>: <reason>".
void report(const char* what, const platform::StdioBuffer& stream) {
  std::cerr << "deckdealer: cannot " << what;
  // An error of 0 means that the stream failed without giving a reason, so the line ends after
  // `what`.
  if (stream.error() != 0) {
    std::cerr << ": " << std::strerror(stream.error());
  }
  std::cerr << '\n';
}

}  // namespace

int boundShuffleCount(int answer) {
  // Compared before the 1 is added, since answer + 1 would overflow for the
  // largest int.
  if (answer <= 0) {
    // Returning 0 here, not 0 + 1, means that no answer gives a single pass: 0 gives none and 1
    // gives two.
    return 0;
  }
  if (answer >= maxShufflePasses) {
    return maxShufflePasses;
  }
  return answer + 1;
}

void playGame() {
  Deck deck;
  // The 0 counts when no number is read: readAnswer then leaves it, and the deck is listed in fill
  // order.
  int shuffleCount = 0;
  deck.fill();
  std::cout << "How many times should the deck be shuffled? (0 - 100) ";
  readAnswer(shuffleCount);
  shuffleCount = boundShuffleCount(shuffleCount);
  std::cout << "Shuffling now...\n";
  deck.shuffle(shuffleCount);
  deck.list();
  deck.deal();
  deck.askTableSize();
}

int finishRun(const platform::Console& console) {
  const platform::StdioBuffer& output = console.output();
  const platform::StdioBuffer& input = console.input();
  // Flushed before failed() is asked, since output still pending may fail only when it is written
  // out.
  std::cout.flush();
  if (output.failed()) {
    report("write standard output", output);
  }
  if (input.failed()) {
    report("read standard input", input);
  }
  return output.failed() || input.failed() ? 1 : 0;
}

int runProgram(int argc, const char* const argv[], std::FILE* input,
               std::FILE* output) {
  const platform::Console console(input, output);
  std::cin.tie(&std::cout);
  // The first of the two options decides: "7 --version --help" skips the 7, writes the version and
  // never reaches --help.
  for (int i = 1; i < argc; ++i) {
    const char* const text = std::strcmp(argv[i], "--help") == 0      ? usage
                             : std::strcmp(argv[i], "--version") == 0 ? version
                                                                      : nullptr;
    if (text != nullptr) {
      std::cout << text;
      return finishRun(console);
    }
  }
  playGame();
  return finishRun(console);
}
