/*
 * Fills the deck suit by suit, so index i gets rank i % 13 + 1 and suit number i / 13.
 */
#include "deck/deck.h"

void Deck::fill() {
  static const char* const suitNames[] = {"clubs", "spades", "diamonds",
                                          "hearts"};
  constexpr int ranksPerSuit = 13;
  int index = 0;
  for (const char* suitName : suitNames) {
    for (int rank = 1; rank <= ranksPerSuit; ++rank) {
      cards[index].rank = rank;
      cards[index].suit = suitName;
      ++index;
    }
  }
}
