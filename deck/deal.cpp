/*
 * Deals the deck into the grid of hands by the table size it asks for, and can ask for that size
 * again without dealing.
 */
#include <algorithm>
#include <iostream>

#include "deck/answer.h"
#include "deck/deck.h"

void Deck::deal() {
  top = size;
  std::cout << "How many players? (2 - 4) ";
  readAnswer(players);
  std::cout << "Deal how many cards to each player? (1 - 13) ";
  readAnswer(cardsEach);
  std::cout << "\nDealing now...\n";

  // Answers beyond the grid deal only as far as the grid and the deck reach.
  const int turns = std::min(cardsEach, handRows);
  const int seats = std::min(players, handColumns);
  // With 3 players and 26 cards each, 17 full turns take 51 cards and the next turn gets just one.
  for (int turn = 0; turn < turns && top > 0; ++turn) {
    for (int player = 0; player < seats && top > 0; ++player) {
      hands[turn][player] = cards[top - 1];
      --top;
    }
  }
  std::cout << "Dealing finished.\n";
}

void Deck::askTableSize() {
  std::cout << "\n\nHow many players? (2 - 4): ";
  readAnswer(players);
  std::cout << "How many cards per player? (2 - (52 / number of players)): ";
  readAnswer(cardsEach);
}
