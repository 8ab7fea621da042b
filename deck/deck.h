#ifndef DECKDEALER_DECK_DECK_H_
#define DECKDEALER_DECK_DECK_H_

#include <array>

#include "deck/card.h"

// The one deck of a run, with the grid of dealt hands and the table size
// last answered. Every operation works on the deck in place.
struct Deck {
  static constexpr int size = 52;
  static constexpr int handRows = 26;    // room for 26 cards each at 2 players
  static constexpr int handColumns = 4;  // the largest table the game offers

  Deck() = default;
  Deck(const Deck&) = delete;
  Deck& operator=(const Deck&) = delete;

  // Puts the cards in their starting order: clubs, spades, diamonds, hearts,
  // ace to king within each suit. Touches nothing but `cards`.
  void fill();

  // Makes 52 random exchanges of two positions of `cards` per pass, then
  // writes "Shuffling finished.\n". A count of 0 or less exchanges nothing.
  void shuffle(int passes);

  // Writes all 52 cards in four lines of thirteen, between empty lines.
  void list();

  // Asks for the number of players and of cards each, then deals from the
  // top of the deck into `hands`, one card to each player in turn.
  void deal();

  // Asks the two table-size questions again and stores the answers.
  void askTableSize();

  std::array<Card, size> cards;  // index 0 is the bottom card
  int top = size;                // cards not dealt; the next is cards[top - 1]
  std::array<std::array<Card, handColumns>, handRows> hands;  // [turn][player]
  int players = 0;
  int cardsEach = 0;
};

#endif  // DECKDEALER_DECK_DECK_H_
