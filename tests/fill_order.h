#ifndef DECKDEALER_TESTS_FILL_ORDER_H_
#define DECKDEALER_TESTS_FILL_ORDER_H_

#include "deck/deck.h"

// Whether the deck's cards stand in the order that fill puts them in.
inline bool inFillOrder(const Deck& deck) {
  Deck filled;
  filled.fill();
  for (int i = 0; i < Deck::size; ++i) {
    if (deck.cards[i].rank != filled.cards[i].rank ||
        deck.cards[i].suit != filled.cards[i].suit) {
      return false;
    }
  }
  return true;
}

#endif  // DECKDEALER_TESTS_FILL_ORDER_H_
