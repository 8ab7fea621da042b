#include "driver/game.h"

#include <iostream>

#include "deck/answer.h"
#include "deck/deck.h"

namespace {

constexpr int maxShufflePasses = 100;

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
  readAnswer(shuffleCount);
  shuffleCount = boundShuffleCount(shuffleCount);
  std::cout << "Shuffling now...\n";
  deck.shuffle(shuffleCount);
  deck.list();
  deck.deal();
  deck.askTableSize();
}
