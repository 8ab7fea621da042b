/*
 * Writes cards as short text, one at a time or as the whole deck in lines of thirteen.
 */
#include <iostream>
#include <string>

#include "deck/card.h"
#include "deck/deck.h"

namespace {

const char* rankSymbol(int rank) {
  static const char* const symbols[] = {"?", "A", "2", "3",  "4", "5", "6",
                                        "7", "8", "9", "10", "J", "Q", "K"};
  constexpr int highestRank = 13;
  // Checked before indexing, as a Card can hold any int; 0 and 14 both give "?".
  if (rank < 1 || rank > highestRank) {
    return symbols[0];
  }
  return symbols[rank];
}

const char* suitLetter(const std::string& suit) {
  if (suit == "clubs") return "c";
  if (suit == "spades") return "s";
  if (suit == "diamonds") return "d";
  if (suit == "hearts") return "h";
  return "?";
}

}  // namespace

// The card is taken by value: each call works on its own copy of it.
void printCard(Card card) {  // NOLINT(performance-unnecessary-value-param)
  std::cout << ' ' << rankSymbol(card.rank) << suitLetter(card.suit);
}

void Deck::list() {
  constexpr int cardsPerLine = 13;
  std::cout << std::endl;
  for (int i = 0; i < size; ++i) {
    printCard(cards[i]);
    // True after indexes 12, 25, 38 and 51, so the last line is ended here too, and the final endl
    // adds the empty line.
    if ((i + 1) % cardsPerLine == 0) {
      std::cout << std::endl;
    }
  }
  std::cout << std::endl;
}
