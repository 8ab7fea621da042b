/*
 * Checks fill against the table in fillOrder, rank and suit at each index, first on a new deck and
 * then on one whose cards, counts and hands have been changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "deck/deck.h"
#include "tests/fill_order.h"

namespace {

TEST(FillTest, EveryIndexHoldsItsOwnCard) {
  Deck deck;
  deck.fill();
  for (int i = 0; i < Deck::size; ++i) {
    EXPECT_EQ(deck.cards[i].rank, fillOrder[i].rank) << "index " << i;
    EXPECT_EQ(deck.cards[i].suit, fillOrder[i].suit) << "index " << i;
  }
}

TEST(FillTest, RefillRestoresTheOrderAndTouchesNothingElse) {
  Deck deck;
  deck.fill();
  // With 52 cards, an even number, reversing moves every card: index i gets the card of 51 - i.
  // The blank at index 5 then loses one card, so reordering what is there could not pass.
  std::reverse(deck.cards.begin(), deck.cards.end());
  deck.cards[5] = Card{};
  deck.top = 7;
  deck.players = 3;
  deck.cardsEach = 17;
  deck.hands[2][1] = Card{9, "spades"};

  deck.fill();

  for (int i = 0; i < Deck::size; ++i) {
    EXPECT_EQ(deck.cards[i].rank, fillOrder[i].rank) << "index " << i;
    EXPECT_EQ(deck.cards[i].suit, fillOrder[i].suit) << "index " << i;
  }
  EXPECT_EQ(deck.top, 7);
  EXPECT_EQ(deck.players, 3);
  EXPECT_EQ(deck.cardsEach, 17);
  EXPECT_EQ(deck.hands[2][1].rank, 9);
  EXPECT_EQ(deck.hands[2][1].suit, "spades");
  EXPECT_EQ(deck.hands[0][0].suit, "");
}

}  // namespace
