#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <string>

#include "deck/deck.h"
#include "platform/random.h"
#include "tests/console_fixture.h"
#include "tests/fill_order.h"
#include "tests/row_failures.h"
#include "tests/same_text.h"

namespace {

// A filled deck and a generator back at the start of its sequence.
class ShuffleTest : public ConsoleTest {
 protected:
  void SetUp() override {
    ConsoleTest::SetUp();
    platform::srand(1);
    deck.fill();
  }

  // The value the generator gives after skipping `count` values of its
  // sequence from the start.
  static int valueAfter(int count) {
    platform::srand(1);
    for (int i = 0; i < count; ++i) {
      platform::rand();
    }
    return platform::rand();
  }

  Deck deck;
};

// How many values of the sequence a shuffle draws: two positions for each
// of 52 exchanges a pass, none for no passes, which keep the order; each
// shuffle reports once that it has finished.
TEST_F(ShuffleTest, DrawsTwoPositionsForEachOf52ExchangesAPass) {
  const struct {
    int passes;
    int draws;
  } cases[] = {{0, 0}, {-1, 0}, {INT_MIN, 0}, {1, 104}, {3, 3 * 104}};
  std::string reports;
  for (const auto& row : cases) {
    platform::srand(1);
    deck.fill();
    deck.shuffle(row.passes);
    const int next = platform::rand();
    EXPECT_EQ(next, valueAfter(row.draws))
        << row.passes << " passes: not " << row.draws << " values drawn";
    EXPECT_EQ(inFillOrder(deck), row.draws == 0)
        << row.passes << " passes: the order kept, or changed";
    reports += dialogue::shuffleFinished;
  }
  EXPECT_TRUE(dialogue::sameText(written(), reports));
}

// decks.txt holds the card lines listed after each pass count from 0 to 100,
// as an independent model of the generator and the exchanges gives them.
// The build gives its absolute path, so the test runs from any directory.
TEST_F(ShuffleTest, EveryPassCountListsTheDeckOfTheModel) {
  std::ifstream decks(DECKDEALER_DECKS_FILE);
  ASSERT_TRUE(decks) << DECKDEALER_DECKS_FILE " not found";
  RowFailures failures;
  int lastPasses = -1;
  for (std::string header; std::getline(decks, header);) {
    const int passes = std::stoi(header.substr(header.find(' ')));
    std::string expected = std::string(dialogue::shuffleFinished) + "\n";
    for (int line = 0; line < 4; ++line) {
      std::string cards;
      std::getline(decks, cards);
      expected += cards + "\n";
    }
    expected += "\n";

    const std::size_t start = written().size();
    platform::srand(1);
    deck.fill();
    deck.shuffle(passes);
    deck.list();
    failures.expectEqual(written().substr(start), expected,
                         std::to_string(passes) + " passes");
    lastPasses = passes;
  }
  EXPECT_EQ(lastPasses, 100);
}

}  // namespace
