#include <array>
#include <iostream>
#include <numeric>
#include <utility>

#include "deck/deck.h"
#include "platform/random.h"

void Deck::shuffle(int passes) {
  // The exchanges are made on the cards' positions rather than on the cards:
  // exchanging whole cards would copy suit names thousands of times. Each
  // card then moves once, to where the exchanges took its position, which
  // gives the order that exchanging the cards themselves would give.
  std::array<int, size> source;  // source[i]: whose card ends up at index i
  std::iota(source.begin(), source.end(), 0);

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
    std::swap(source[first], source[second]);
  }

  std::array<Card, size> shuffled;
  for (int i = 0; i < size; ++i) {
    shuffled[i] = std::move(cards[source[i]]);
  }
  cards = std::move(shuffled);
  std::cout << "Shuffling finished.\n";
}
