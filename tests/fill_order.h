#ifndef DECKDEALER_TESTS_FILL_ORDER_H_
#define DECKDEALER_TESTS_FILL_ORDER_H_

#include "deck/deck.h"

// The cards as fill puts them, index 0 first, written out one by one so
// that no test takes fill's own way of making them.
struct FilledCard {
  int rank;
  const char* suit;
};

constexpr FilledCard fillOrder[Deck::size] = {
    // clubs, ace to king
    {1, "clubs"},
    {2, "clubs"},
    {3, "clubs"},
    {4, "clubs"},
    {5, "clubs"},
    {6, "clubs"},
    {7, "clubs"},
    {8, "clubs"},
    {9, "clubs"},
    {10, "clubs"},
    {11, "clubs"},
    {12, "clubs"},
    {13, "clubs"},
    // spades, ace to king
    {1, "spades"},
    {2, "spades"},
    {3, "spades"},
    {4, "spades"},
    {5, "spades"},
    {6, "spades"},
    {7, "spades"},
    {8, "spades"},
    {9, "spades"},
    {10, "spades"},
    {11, "spades"},
    {12, "spades"},
    {13, "spades"},
    // diamonds, ace to king
    {1, "diamonds"},
    {2, "diamonds"},
    {3, "diamonds"},
    {4, "diamonds"},
    {5, "diamonds"},
    {6, "diamonds"},
    {7, "diamonds"},
    {8, "diamonds"},
    {9, "diamonds"},
    {10, "diamonds"},
    {11, "diamonds"},
    {12, "diamonds"},
    {13, "diamonds"},
    // hearts, ace to king
    {1, "hearts"},
    {2, "hearts"},
    {3, "hearts"},
    {4, "hearts"},
    {5, "hearts"},
    {6, "hearts"},
    {7, "hearts"},
    {8, "hearts"},
    {9, "hearts"},
    {10, "hearts"},
    {11, "hearts"},
    {12, "hearts"},
    {13, "hearts"},
};

// Whether the deck's cards stand in the order that fill puts them in.
inline bool inFillOrder(const Deck& deck) {
  for (int i = 0; i < Deck::size; ++i) {
    if (deck.cards[i].rank != fillOrder[i].rank ||
        deck.cards[i].suit != fillOrder[i].suit) {
      return false;
    }
  }
  return true;
}

#endif  // DECKDEALER_TESTS_FILL_ORDER_H_
