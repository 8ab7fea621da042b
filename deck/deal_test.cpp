#include <gtest/gtest.h>

#include <climits>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>

#include "deck/deck.h"
#include "tests/console_fixture.h"
#include "tests/fill_order.h"
#include "tests/same_text.h"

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

// The table size that a deck holds.
struct Counts {
  int players;
  int cardsEach;
};

// One deal: what is typed, the counts that the deck held before (none set:
// the deck as constructed), and what the deal leaves: the counts, and
// `dealt` cards from the top, turn by turn across `seats` players.
struct DealCase {
  const char* name;
  const char* typed;
  std::optional<Counts> before;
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
  if (row.before) {
    deck.players = row.before->players;
    deck.cardsEach = row.before->cardsEach;
  }
  type(row.typed);
  deck.deal();
  EXPECT_TRUE(dialogue::sameText(written(), dealDialogue()));
  EXPECT_EQ(deck.players, row.players);
  EXPECT_EQ(deck.cardsEach, row.cardsEach);
  EXPECT_EQ(deck.top, 52 - row.dealt);
  expectHands(row.seats, row.dealt);
  EXPECT_TRUE(inFillOrder(deck)) << "the deal reordered the deck";
}

INSTANTIATE_TEST_SUITE_P(
    Answers, OneDealTest,
    ::testing::Values(
        DealCase{"two_players_three_cards", "2\n3\n", {}, 2, 3, 2, 6},
        DealCase{"four_players_thirteen_cards", "4 13", {}, 4, 13, 4, 52},
        DealCase{"two_players_twenty_six_cards", "2 26", {}, 2, 26, 2, 52},
        // A count of zero or less deals nothing.
        DealCase{"no_players", "0 5", {}, 0, 5, 0, 0},
        DealCase{"no_cards", "3 0", {}, 3, 0, 3, 0},
        DealCase{"negative_players", "-1 5", {}, -1, 5, 0, 0},
        DealCase{"negative_cards", "3 -7", {}, 3, -7, 3, 0},
        DealCase{"smallest_ints",
                 "-2147483648 -2147483648",
                 {},
                 INT_MIN,
                 INT_MIN,
                 0,
                 0},
        DealCase{"largest_players_negative_cards",
                 "2147483647 -1",
                 {},
                 INT_MAX,
                 -1,
                 4,
                 0},
        // Oversized answers deal only as far as the grid and the deck reach.
        DealCase{"five_players", "5 13", {}, 5, 13, 4, 52},
        DealCase{"twenty_seven_cards", "4 27", {}, 4, 27, 4, 52},
        DealCase{"three_players_twenty_six_cards", "3 26", {}, 3, 26, 3, 52},
        DealCase{"one_player_fifty_two_cards", "1 52", {}, 1, 52, 1, 26},
        DealCase{"nine_players_one_card", "9 1", {}, 9, 1, 4, 4},
        DealCase{"largest_ints",
                 "2147483647 2147483647",
                 {},
                 INT_MAX,
                 INT_MAX,
                 4,
                 52},
        DealCase{
            "one_player_largest_int", "1 2147483647", {}, 1, INT_MAX, 1, 26},
        // A failed read keeps what the deck held.
        DealCase{"letters_keep_the_counts_held", "x 4", Counts{3, 2}, 3, 2, 3,
                 6},
        DealCase{"nothing_answered_on_a_new_deck", "", {}, 0, 0, 0, 0},
        DealCase{"nothing_answered_keeps_the_counts_held", "", Counts{2, 3}, 2,
                 3, 2, 6},
        DealCase{"cards_answer_fails", "4 many", {}, 4, 0, 4, 0}),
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

// The table-size questions after a deal: what is typed for both, and the
// counts that the second pair of answers leaves.
struct TableSizeCase {
  const char* name;
  const char* typed;
  int players;
  int cardsEach;
};

void PrintTo(const TableSizeCase& row, std::ostream* out) { *out << row.name; }

class AskTableSizeTest : public DealTest,
                         public ::testing::WithParamInterface<TableSizeCase> {};

TEST_P(AskTableSizeTest, StoresTheAnswersFoundAndChangesNothingElse) {
  type(GetParam().typed);
  deck.deal();
  deck.askTableSize();
  EXPECT_TRUE(dialogue::sameText(
      written(), dealDialogue() + dialogue::secondPlayersQuestion +
                     dialogue::secondCardsQuestion));
  EXPECT_EQ(deck.players, GetParam().players);
  EXPECT_EQ(deck.cardsEach, GetParam().cardsEach);
  EXPECT_EQ(deck.top, 46);
  expectHands(2, 6);
  EXPECT_TRUE(inFillOrder(deck));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AskTableSizeTest,
    ::testing::Values(
        TableSizeCase{"both_answered", "2 3 3 17", 3, 17},
        TableSizeCase{"nothing_answered_keeps_the_deal_counts", "2 3", 2, 3},
        // A 0 that the end of input ends is an answer, stored over the
        // count that the deal left.
        TableSizeCase{"zero_at_the_end_of_input", "2 3 5 0", 5, 0},
        TableSizeCase{"letters_keep_the_deal_counts", "2 3 x 9", 2, 3}),
    [](const ::testing::TestParamInfo<TableSizeCase>& info) {
      return std::string(info.param.name);
    });

}  // namespace
