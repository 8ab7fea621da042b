#ifndef DECKDEALER_DECK_CARD_H_
#define DECKDEALER_DECK_CARD_H_

#include <string>

// One playing card. A plain value: copies and assignments take the rank and
// the suit name whole, and a copy is independent of its source.
struct Card {
  int rank = 0;      // 1 ace, 2 to 10, 11 jack, 12 queen, 13 king; 0 if unset
  std::string suit;  // "clubs", "spades", "diamonds" or "hearts"; "" if unset
};

// Writes the card as a blank, its rank symbol and its suit letter (" 10h"),
// with no line end. A rank or suit it cannot name is written as "?".
void printCard(Card card);

#endif  // DECKDEALER_DECK_CARD_H_
