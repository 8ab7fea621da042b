#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "deck/deck.h"
#include "tests/console_fixture.h"
#include "tests/dialogue.h"
#include "tests/fill_order.h"

namespace {

std::string dealDialogue() {
  return std::string(dialogue::playersQuestion) + dialogue::cardsQuestion +
         dialogue::dealing + dialogue::dealFinished;
}

// A deck in fill order, as the deal finds it after a shuffle answer of 0.
class DealTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    deck.fill();
  }

  // Checks that the first `dealt` cells, counted turn by turn across
  // `seats` players, hold the cards from the top down, and that every
  // other cell is still empty.
  void expectHands(int seats, int dealt) const {
    for (int turn = 0; turn < Deck::handRows; ++turn) {
      for (int player = 0; player < Deck::handColumns; ++player) {
        SCOPED_TRACE(testing::Message()
                     << "turn " << turn << ", player " << player);
        const Card& cell = deck.hands[turn][player];
        const int order = turn * seats + player;
        if (player < seats && order < dealt) {
          EXPECT_EQ(cell.rank, deck.cards[51 - order].rank);
          EXPECT_EQ(cell.suit, deck.cards[51 - order].suit);
        } else {
          EXPECT_EQ(cell.suit, "");
        }
      }
    }
  }

  Deck deck;
};

TEST_F(DealTest, TwoPlayersGetThreeCardsEachFromTheTopInTurn) {
  type("2\n3\n");
  deck.deal();

  EXPECT_EQ(written(), dealDialogue());
  EXPECT_EQ(deck.players, 2);
  EXPECT_EQ(deck.cardsEach, 3);
  EXPECT_EQ(deck.top, 46);
  const struct {
    int turn;
    int player;
    int rank;
  } expected[] = {{0, 0, 13}, {0, 1, 12}, {1, 0, 11},
                  {1, 1, 10}, {2, 0, 9},  {2, 1, 8}};
  for (const auto& cell : expected) {
    EXPECT_EQ(deck.hands[cell.turn][cell.player].rank, cell.rank);
    EXPECT_EQ(deck.hands[cell.turn][cell.player].suit, "hearts");
  }
  expectHands(2, 6);
  EXPECT_TRUE(inFillOrder(deck));
}

TEST_F(DealTest, FullTablesDealTheWholeDeck) {
  const struct {
    const char* typed;
    int seats;
  } cases[] = {{"4 13", 4}, {"2 26", 2}};
  for (const auto& table : cases) {
    SCOPED_TRACE(table.typed);
    deck.hands = {};
    type(table.typed);
    deck.deal();
    EXPECT_EQ(deck.top, 0);
    expectHands(table.seats, 52);
    EXPECT_TRUE(inFillOrder(deck));
  }
}

TEST_F(DealTest, ACountOfZeroOrLessDealsNothing) {
  const char* cases[] = {
      "0 5", "3 0", "-1 5", "3 -7", "-2147483648 -2147483648", "2147483647 -1"};
  for (const char* typed : cases) {
    SCOPED_TRACE(typed);
    type(typed);
    deck.deal();
    EXPECT_EQ(deck.top, 52);
    expectHands(0, 0);
  }
}

TEST_F(DealTest, OversizedAnswersDealOnlyAsFarAsTheGridAndTheDeckReach) {
  const struct {
    const char* typed;
    int seats;
    int dealt;
  } cases[] = {{"5 13", 4, 52},        {"4 27", 4, 52},
               {"3 26", 3, 52},        {"1 52", 1, 26},
               {"9 1", 4, 4},          {"2147483647 2147483647", 4, 52},
               {"1 2147483647", 1, 26}};
  for (const auto& table : cases) {
    SCOPED_TRACE(table.typed);
    deck.hands = {};
    type(table.typed);
    deck.deal();
    EXPECT_EQ(deck.top, 52 - table.dealt);
    expectHands(table.seats, table.dealt);
  }
}

TEST_F(DealTest, EveryDealStartsFromTheFullDeck) {
  type("2 3 2 3");
  deck.deal();
  deck.deal();
  EXPECT_EQ(deck.top, 46);
  expectHands(2, 6);
}

TEST_F(DealTest, FailedReadsKeepTheCountsTheDeckHeld) {
  deck.players = 3;
  deck.cardsEach = 2;
  type("x 4");
  deck.deal();
  EXPECT_EQ(written(), dealDialogue());
  EXPECT_EQ(deck.players, 3);
  EXPECT_EQ(deck.cardsEach, 2);
  EXPECT_EQ(deck.top, 46);
  expectHands(3, 6);
}

TEST_F(DealTest, UnansweredDealOnANewDeckDealsNothing) {
  type("");
  deck.deal();
  EXPECT_EQ(written(), dealDialogue());
  EXPECT_EQ(deck.top, 52);
  expectHands(0, 0);
}

TEST_F(DealTest, SecondCardsAnswerFailingKeepsTheFirstAnswer) {
  type("4 many");
  deck.deal();
  EXPECT_EQ(deck.players, 4);
  EXPECT_EQ(deck.cardsEach, 0);
  EXPECT_EQ(deck.top, 52);
}

TEST_F(DealTest, AskTableSizeStoresTheAnswersAndChangesNothingElse) {
  type("2 3 3 17");
  deck.deal();
  deck.askTableSize();

  EXPECT_EQ(written(), dealDialogue() + dialogue::secondPlayersQuestion +
                           dialogue::secondCardsQuestion);
  EXPECT_EQ(deck.players, 3);
  EXPECT_EQ(deck.cardsEach, 17);
  EXPECT_EQ(deck.top, 46);
  expectHands(2, 6);
  EXPECT_TRUE(inFillOrder(deck));
}

TEST_F(DealTest, AskTableSizeKeepsTheFieldsWhenNothingIsAnswered) {
  type("2 3");
  deck.deal();
  deck.askTableSize();
  EXPECT_EQ(deck.players, 2);
  EXPECT_EQ(deck.cardsEach, 3);
}

}  // namespace
