#include <gtest/gtest.h>

#include <climits>
#include <iostream>
#include <string>

#include "deck/card.h"
#include "deck/deck.h"
#include "tests/console_fixture.h"
#include "tests/same_text.h"

namespace {

const char filledListing[] =
    "\n"
    " Ac 2c 3c 4c 5c 6c 7c 8c 9c 10c Jc Qc Kc\n"
    " As 2s 3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks\n"
    " Ad 2d 3d 4d 5d 6d 7d 8d 9d 10d Jd Qd Kd\n"
    " Ah 2h 3h 4h 5h 6h 7h 8h 9h 10h Jh Qh Kh\n"
    "\n";

struct CardText {
  const char* name;
  int rank;
  const char* suit;
  const char* text;
};

void PrintTo(const CardText& card, std::ostream* out) {
  *out << card.rank << ' ' << ::testing::PrintToString(card.suit);
}

std::string nameOf(const ::testing::TestParamInfo<CardText>& info) {
  return info.param.name;
}

class CardTextTest : public ConsoleTest,
                     public ::testing::WithParamInterface<CardText> {};

TEST_P(CardTextTest, WritesBlankRankSymbolAndSuitLetter) {
  printCard(Card{GetParam().rank, GetParam().suit});
  EXPECT_EQ(written(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    EveryRankAndSuit, CardTextTest,
    ::testing::Values(CardText{"ace_of_clubs", 1, "clubs", " Ac"},
                      CardText{"two_of_spades", 2, "spades", " 2s"},
                      CardText{"nine_of_diamonds", 9, "diamonds", " 9d"},
                      CardText{"ten_of_hearts", 10, "hearts", " 10h"},
                      CardText{"jack_of_clubs", 11, "clubs", " Jc"},
                      CardText{"queen_of_diamonds", 12, "diamonds", " Qd"},
                      CardText{"king_of_spades", 13, "spades", " Ks"}),
    nameOf);

// Cards that fill never makes are written without reading outside a
// table, at either end of the ranks' range or with a suit of no name (the
// sanitizers' builds would see a read outside).
INSTANTIATE_TEST_SUITE_P(
    UnknownRankOrSuit, CardTextTest,
    ::testing::Values(CardText{"smallest_rank", INT_MIN, "clubs", " ?c"},
                      CardText{"largest_rank", INT_MAX, "hearts", " ?h"},
                      CardText{"suit_of_no_name", 1, "heartsx", " A?"}),
    nameOf);

using ListingTest = ConsoleTest;

// The listing shows the cards as they stand, whatever a deal left in the
// rest of the deck.
TEST_F(ListingTest, FilledDeckListsFourLinesOfThirteenBetweenEmptyLines) {
  Deck deck;
  deck.fill();
  deck.list();
  deck.top = 0;
  deck.players = 4;
  deck.cardsEach = 13;
  deck.hands[0][0] = Card{5, "spades"};
  deck.list();
  EXPECT_TRUE(dialogue::sameText(written(),
                                 std::string(filledListing) + filledListing));
}

}  // namespace
