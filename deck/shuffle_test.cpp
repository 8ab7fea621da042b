#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <set>
#include <string>
#include <utility>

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

TEST_F(ShuffleTest, NoPassesDrawNothingKeepTheOrderAndStillReport) {
  for (int passes : {0, -1, INT_MIN}) {
    platform::srand(1);
    deck.shuffle(passes);
    EXPECT_TRUE(inFillOrder(deck)) << passes << " passes";
    // still the first value of the sequence
    EXPECT_EQ(platform::rand(), 41) << passes << " passes";
  }
  using dialogue::shuffleFinished;
  EXPECT_TRUE(dialogue::sameText(
      written(),
      std::string(shuffleFinished) + shuffleFinished + shuffleFinished));
}

TEST_F(ShuffleTest, EachPassDrawsTwoPositionsForEachOf52Exchanges) {
  deck.shuffle(1);
  const int afterOnePass = platform::rand();
  platform::srand(1);
  deck.shuffle(3);
  const int afterThreePasses = platform::rand();

  EXPECT_EQ(afterOnePass, valueAfter(104));
  EXPECT_EQ(afterThreePasses, valueAfter(3 * 104));
  EXPECT_TRUE(dialogue::sameText(
      written(),
      std::string(dialogue::shuffleFinished) + dialogue::shuffleFinished));
}

TEST_F(ShuffleTest, EveryCardStaysInTheDeckExactlyOnce) {
  for (int passes : {1, 2, 37, 100}) {
    deck.shuffle(passes);
    std::set<std::pair<int, std::string>> seen;
    for (const Card& card : deck.cards) {
      seen.emplace(card.rank, card.suit);
    }
    EXPECT_EQ(seen.size(), 52U) << passes << " passes";
    EXPECT_FALSE(inFillOrder(deck)) << passes << " passes";
  }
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
