#include <cstdio>
#include <cstring>
#include <iostream>

#include "driver/game.h"
#include "platform/console.h"

namespace {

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

}  // namespace

// --help or --version, wherever it stands, writes its text and ends the
// run; every other argument is ignored. The exit status is 0, or 1 when
// standard output could not be written or standard input could not be read.
int main(int argc, char* argv[]) {
  const platform::Console console(stdin, stdout);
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
