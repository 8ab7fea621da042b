/*
 * Runs the game from the shuffle question to the last table-size question on one local deck, and
 * afterwards turns the state of the console's streams into messages and an exit status.
 */
#include "driver/game.h"

#include <cstring>
#include <iostream>

#include "deck/answer.h"
#include "deck/deck.h"

namespace {

constexpr int maxShufflePasses = 100;

// Reports one stream that failed, as "deckdealer: cannot <what>: <reason>".
void report(const char* what, const platform::StdioBuffer& stream) {
  std::cerr << "deckdealer: cannot " << what;
  // An error of 0 means that no reason is known, so none is written.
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
    return 0;
  }
  if (answer >= maxShufflePasses) {
    return maxShufflePasses;
  }
  return answer + 1;
}

void playGame() {
  Deck deck;
  int shuffleCount = 0;
  deck.fill();
  std::cout << "How many times should the deck be shuffled? (0 - 100) ";
  // A failed read leaves the 0 set above, and the deck is then listed in its starting order.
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
  // Must come before failed() is asked, since held output may fail only when it is written out.
  std::cout.flush();
  if (output.failed()) {
    report("write standard output", output);
  }
  if (input.failed()) {
    report("read standard input", input);
  }
  return output.failed() || input.failed() ? 1 : 0;
}
