#include <gtest/gtest.h>

#include <climits>
#include <iomanip>
#include <sstream>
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

using Hands = decltype(Deck::hands);

// A cell as its card's rank and suit letter ("Kh"), "." where it is empty.
std::string cellText(const Card& card) {
  if (card.suit.empty()) {
    return ".";
  }
  const char* const ranks[] = {"?", "A", "2", "3",  "4", "5", "6",
                               "7", "8", "9", "10", "J", "Q", "K"};
  const bool named = card.rank >= 1 && card.rank <= 13;
  return std::string(named ? ranks[card.rank] : "?") + card.suit[0];
}

// The grids side by side, a line for each turn up to the last that either
// fills.
std::string besideEachOther(const Hands& expected, const Hands& actual) {
  int turns = 0;
  for (int turn = 0; turn < Deck::handRows; ++turn) {
    for (int player = 0; player < Deck::handColumns; ++player) {
      if (!expected[turn][player].suit.empty() ||
          !actual[turn][player].suit.empty()) {
        turns = turn + 1;
      }
    }
  }
  std::ostringstream text;
  text << "turn  expected        actual\n";
  for (int turn = 0; turn < turns; ++turn) {
    std::ostringstream left;
    std::ostringstream right;
    for (int player = 0; player < Deck::handColumns; ++player) {
      left << std::setw(4) << cellText(expected[turn][player]);
      right << std::setw(4) << cellText(actual[turn][player]);
    }
    text << std::setw(4) << turn << left.str() << "    " << right.str()
         << (left.str() == right.str() ? "" : "   <- differs") << "\n";
  }
  return text.str();
}

// A deck in fill order, as the deal finds it after a shuffle answer of 0.
class DealTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    deck.fill();
  }

  // The grid after a deal of the first `dealt` cards, turn by turn across
  // `seats` players, from the top of the deck down.
  Hands dealtFromTheTop(int seats, int dealt) const {
    Hands hands{};
    for (int order = 0; order < dealt; ++order) {
      hands[order / seats][order % seats] = deck.cards[51 - order];
    }
    return hands;
  }

  void expectHands(int seats, int dealt) const {
    const Hands expected = dealtFromTheTop(seats, dealt);
    const std::string grids = besideEachOther(expected, deck.hands);
    if (grids.find("differs") != std::string::npos) {
      ADD_FAILURE() << "the hands are not the cards from the top of the "
                       "deck, dealt in turn:\n"
                    << grids;
    }
  }

  Deck deck;
};

// One deal: what is typed, the counts that the deck held before, and what
// the deal leaves: the counts, and `dealt` cards from the top, turn by turn
// across `seats` players.
struct DealCase {
  const char* name;
  const char* typed;
  int playersBefore;
  int cardsEachBefore;
  int players;
  int cardsEach;
  int seats;
  int dealt;
};

void PrintTo(const DealCase& deal, std::ostream* out) { *out << deal.name; }

class OneDealTest : public DealTest,
                    public ::testing::WithParamInterface<DealCase> {};

TEST_P(OneDealTest, DealsFromTheTopInTurnAsFarAsTheAnswersTheGridAndTheDeckGo) {
  const DealCase& row = GetParam();
  deck.players = row.playersBefore;
  deck.cardsEach = row.cardsEachBefore;
  type(row.typed);
  deck.deal();
  EXPECT_EQ(written(), dealDialogue()) << dialogue::whereTheTextsStand;
  EXPECT_EQ(deck.players, row.players);
  EXPECT_EQ(deck.cardsEach, row.cardsEach);
  EXPECT_EQ(deck.top, 52 - row.dealt);
  expectHands(row.seats, row.dealt);
  EXPECT_TRUE(inFillOrder(deck)) << "the deal reordered the deck";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, OneDealTest,
    ::testing::Values(
        DealCase{"two_players_three_cards", "2\n3\n", 0, 0, 2, 3, 2, 6},
        DealCase{"four_players_thirteen_cards", "4 13", 0, 0, 4, 13, 4, 52},
        DealCase{"two_players_twenty_six_cards", "2 26", 0, 0, 2, 26, 2, 52},
        // A count of zero or less deals nothing.
        DealCase{"no_players", "0 5", 0, 0, 0, 5, 0, 0},
        DealCase{"no_cards", "3 0", 0, 0, 3, 0, 3, 0},
        DealCase{"negative_players", "-1 5", 0, 0, -1, 5, 0, 0},
        DealCase{"negative_cards", "3 -7", 0, 0, 3, -7, 3, 0},
        DealCase{"smallest_ints", "-2147483648 -2147483648", 0, 0, INT_MIN,
                 INT_MIN, 0, 0},
        DealCase{"largest_players_negative_cards", "2147483647 -1", 0, 0,
                 INT_MAX, -1, 4, 0},
        // Oversized answers deal only as far as the grid and the deck reach.
        DealCase{"five_players", "5 13", 0, 0, 5, 13, 4, 52},
        DealCase{"twenty_seven_cards", "4 27", 0, 0, 4, 27, 4, 52},
        DealCase{"three_players_twenty_six_cards", "3 26", 0, 0, 3, 26, 3, 52},
        DealCase{"one_player_fifty_two_cards", "1 52", 0, 0, 1, 52, 1, 26},
        DealCase{"nine_players_one_card", "9 1", 0, 0, 9, 1, 4, 4},
        DealCase{"largest_ints", "2147483647 2147483647", 0, 0, INT_MAX,
                 INT_MAX, 4, 52},
        DealCase{"one_player_largest_int", "1 2147483647", 0, 0, 1, INT_MAX, 1,
                 26},
        // A failed read keeps what the deck held.
        DealCase{"letters_keep_the_counts_held", "x 4", 3, 2, 3, 2, 3, 6},
        DealCase{"nothing_answered_on_a_new_deck", "", 0, 0, 0, 0, 0, 0},
        DealCase{"cards_answer_fails", "4 many", 0, 0, 4, 0, 4, 0}),
    [](const ::testing::TestParamInfo<DealCase>& info) {
      return std::string(info.param.name);
    });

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
                           dialogue::secondCardsQuestion)
      << dialogue::whereTheTextsStand;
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
