#include <iostream>

#include "deck/deck.h"
#include "platform/random.h"

void Deck::shuffle(int passes) {
  // Counted in long long, so that no pass count can overflow the product.
  const long long exchanges =
      passes > 0 ? static_cast<long long>(passes) * size : 0;
  for (long long i = 0; i < exchanges; ++i) {
    // The first position is drawn before the second. The plain remainder
    // favours positions 0 to 7 very slightly (631 of the 32768 values each,
    // 630 for the others); no draw is rejected, so that the order of the
    // draws, and with it the deck, stays what every build has always given.
    const int first = platform::rand() % size;
    const int second = platform::rand() % size;
    const Card working = cards[first];
    cards[first] = cards[second];
    cards[second] = working;
  }
  std::cout << "Shuffling finished.\n";
}
