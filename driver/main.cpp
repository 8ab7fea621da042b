#include "driver/game.h"

// Command-line arguments are ignored, and the exit status is always 0.
int main() {
  playGame();
  return 0;
}
