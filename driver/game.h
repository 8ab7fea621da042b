#ifndef DECKDEALER_DRIVER_GAME_H_
#define DECKDEALER_DRIVER_GAME_H_

#include <cstdio>

#include "platform/console.h"

// Turns the answer to the shuffle question into a pass count: one more than
// the answer, with results of 1 or less giving 0 and results above 100
// giving 100. So 0 or less gives 0, 1 to 99 give 2 to 100, and 100 or more
// give 100.
int boundShuffleCount(int answer);

// Plays one whole run on the console: fills a deck, asks how often to
// shuffle it, shuffles and lists it, deals it and asks the table size again.
void playGame();

// Ends a run on `console`: flushes std::cout, then writes one line on
// std::cerr for each of its two streams that failed, output first, and
// returns the exit status, 0 if neither failed and 1 if either did. The end
// of input is no failure.
int finishRun(const platform::Console& console);

// The whole program on the console of `input` and `output`: --help or
// --version, wherever it stands, writes its text and ends the run; every
// other argument is ignored, and the game is played. std::cin is tied to
// std::cout, so that each question is written out before its answer is
// read. Returns the exit status, as finishRun gives it.
int runProgram(int argc, const char* const argv[], std::FILE* input,
               std::FILE* output);

#endif  // DECKDEALER_DRIVER_GAME_H_
