/*
 * Checks that a Card starts unset and that copying or assigning one takes both fields.
 */
#include "deck/card.h"

#include <gtest/gtest.h>

namespace {

TEST(CardTest, DefaultCardHasNoRankAndNoSuit) {
  const Card card;
  EXPECT_EQ(card.rank, 0);
  EXPECT_EQ(card.suit, "");
}

TEST(CardTest, CopiesStayIndependentOfTheirSource) {
  Card source{10, "hearts"};
  Card constructed(source);
  Card assigned{1, "clubs"};
  assigned = source;

  // Both copies exist by now, so a suit name shared with the source would show in them.
  source.rank = 3;
  source.suit = "spades";

  EXPECT_EQ(constructed.rank, 10);
  EXPECT_EQ(constructed.suit, "hearts");
  EXPECT_EQ(assigned.rank, 10);
  EXPECT_EQ(assigned.suit, "hearts");

  constructed.suit = "clubs";
  EXPECT_EQ(assigned.suit, "hearts");
  EXPECT_EQ(source.suit, "spades");
}

TEST(CardTest, AssigningACardToItselfKeepsIt) {
  Card card{12, "diamonds"};
  // Going through a reference avoids the compiler warning that card = card can give.
  Card& same = card;
  card = same;
  EXPECT_EQ(card.rank, 12);
  EXPECT_EQ(card.suit, "diamonds");
}

}  // namespace
