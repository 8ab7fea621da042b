#include <cstdio>

#include "driver/game.h"
#include "platform/console.h"

// Command-line arguments are ignored. The exit status is 0, or 1 when
// standard output could not be written or standard input could not be read.
int main() {
  const platform::Console console(stdin, stdout);
  playGame();
  return finishRun(console);
}
