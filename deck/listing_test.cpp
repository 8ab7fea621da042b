#include <gtest/gtest.h>

#include <climits>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>

#include "deck/card.h"
#include "deck/deck.h"
#include "tests/console_fixture.h"

namespace {

const char filledListing[] =
    "\n"
    " Ac 2c 3c 4c 5c 6c 7c 8c 9c 10c Jc Qc Kc\n"
    " As 2s 3s 4s 5s 6s 7s 8s 9s 10s Js Qs Ks\n"
    " Ad 2d 3d 4d 5d 6d 7d 8d 9d 10d Jd Qd Kd\n"
    " Ah 2h 3h 4h 5h 6h 7h 8h 9h 10h Jh Qh Kh\n"
    "\n";

struct CardText {
  int rank;
  const char* suit;
  const char* text;
};

void PrintTo(const CardText& card, std::ostream* out) {
  *out << card.rank << ' ' << ::testing::PrintToString(card.suit);
}

class CardTextTest : public ConsoleTest,
                     public ::testing::WithParamInterface<CardText> {};

TEST_P(CardTextTest, WritesBlankRankSymbolAndSuitLetter) {
  printCard(Card{GetParam().rank, GetParam().suit});
  EXPECT_EQ(written(), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(EveryRankAndSuit, CardTextTest,
                         ::testing::Values(CardText{1, "clubs", " Ac"},
                                           CardText{2, "spades", " 2s"},
                                           CardText{9, "diamonds", " 9d"},
                                           CardText{10, "hearts", " 10h"},
                                           CardText{11, "clubs", " Jc"},
                                           CardText{12, "diamonds", " Qd"},
                                           CardText{13, "spades", " Ks"}));

// Cards that fill never makes are still written without reading outside a
// table: what cannot be named shows as "?".
INSTANTIATE_TEST_SUITE_P(
    UnknownRankOrSuit, CardTextTest,
    ::testing::Values(CardText{0, "clubs", " ?c"},
                      CardText{14, "hearts", " ?h"},
                      CardText{-1, "spades", " ?s"},
                      CardText{INT_MIN, "clubs", " ?c"},
                      CardText{INT_MAX, "clubs", " ?c"}, CardText{1, "", " A?"},
                      CardText{1, "Clubs", " A?"}, CardText{1, "club", " A?"},
                      CardText{1, "heartsx", " A?"}, CardText{0, "", " ??"}));

using ListingTest = ConsoleTest;

TEST_F(ListingTest, CardsWrittenInARowAreSeparatedByOneBlank) {
  printCard(Card{10, "hearts"});
  printCard(Card{1, "clubs"});
  EXPECT_EQ(written(), " 10h Ac");
}

TEST_F(ListingTest, FilledDeckListsFourLinesOfThirteenBetweenEmptyLines) {
  Deck deck;
  deck.fill();
  deck.list();
  EXPECT_EQ(written(), filledListing);
}

TEST_F(ListingTest, ListsCardsWhateverTheDealLeft) {
  Deck deck;
  deck.fill();
  deck.top = 0;
  deck.players = 4;
  deck.cardsEach = 13;
  deck.hands[0][0] = Card{5, "spades"};
  deck.list();
  EXPECT_EQ(written(), filledListing);
}

TEST_F(ListingTest, EachTenMakesItsLineOneCharacterLonger) {
  Deck deck;
  deck.fill();
  // Move the four tens into the first line, giving its 7c to 9c away.
  std::swap(deck.cards[6], deck.cards[22]);  // 7c and 10s
  std::swap(deck.cards[7], deck.cards[35]);  // 8c and 10d
  std::swap(deck.cards[8], deck.cards[48]);  // 9c and 10h
  deck.list();

  std::istringstream lines(written());
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "");
  const std::size_t expectedLengths[] = {43, 39, 39, 39};
  for (std::size_t expectedLength : expectedLengths) {
    std::getline(lines, line);
    EXPECT_EQ(line.size(), expectedLength) << line;
  }
}

// Counts the flushes that reach the buffer.
class FlushCountingBuffer : public std::stringbuf {
 public:
  int flushes = 0;

 protected:
  int sync() override {
    ++flushes;
    return std::stringbuf::sync();
  }
};

TEST_F(ListingTest, FlushesAtEachOfItsSixLineEnds) {
  FlushCountingBuffer buffer;
  std::streambuf* saved = std::cout.rdbuf(&buffer);
  Deck deck;
  deck.fill();
  deck.list();
  std::cout.rdbuf(saved);

  EXPECT_EQ(buffer.flushes, 6);
  EXPECT_EQ(buffer.str(), filledListing);
}

}  // namespace
