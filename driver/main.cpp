/*
 * Hands the real standard streams to runProgram, whose result becomes the exit status.
 */
#include <cstdio>

#include "driver/game.h"

int main(int argc, char* argv[]) {
  return runProgram(argc, argv, stdin, stdout);
}
