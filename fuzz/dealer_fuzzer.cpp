// Feeds arbitrary bytes to one whole run as its standard input and checks
// what every run must write, whatever it was given: the shuffle question,
// the shuffle lines, a listing of each of the 52 cards exactly once, and
// then every fixed text of the dialogue in its order. A run that does not
// end is caught by the fuzzer's own timeout.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "driver/game.h"
#include "platform/random.h"

namespace {

constexpr char opening[] =
    "How many times should the deck be shuffled? (0 - 100) "
    "Shuffling now...\n"
    "Shuffling finished.\n"
    "\n";
constexpr char closing[] =
    "\n"
    "How many players? (2 - 4) "
    "Deal how many cards to each player? (1 - 13) "
    "\nDealing now...\n"
    "Dealing finished.\n"
    "\n\nHow many players? (2 - 4): "
    "How many cards per player? (2 - (52 / number of players)): ";

void require(bool holds, const char* what, const std::string& output) {
  if (!holds) {
    std::cerr << "check failed: " << what << "\noutput:\n" << output << '\n';
    std::abort();
  }
}

bool isCardText(const std::string& text) {
  static const std::set<std::string> ranks = {
      "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  static const std::string suits = "csdh";
  return text.size() >= 2 && suits.find(text.back()) != std::string::npos &&
         ranks.count(text.substr(0, text.size() - 1)) == 1;
}

// Checks the four card lines that start at `position`, moving past them.
void requireWholeDeck(const std::string& output, std::size_t& position) {
  std::set<std::string> seen;
  for (int line = 0; line < 4; ++line) {
    const std::size_t end = output.find('\n', position);
    require(end != std::string::npos, "four card lines", output);
    std::istringstream cards(output.substr(position, end - position));
    require(output[position] == ' ', "a card line begins with a blank", output);
    int count = 0;
    for (std::string card; cards >> card; ++count) {
      require(isCardText(card), "every card text names a card", output);
      seen.insert(card);
    }
    require(count == 13, "thirteen cards on each line", output);
    require(output[end - 1] != ' ', "no blank ends a card line", output);
    position = end + 1;
  }
  require(seen.size() == 52, "each of the 52 cards listed once", output);
}

std::string playOneRun(const std::string& answers) {
  std::istringstream input(answers);
  std::ostringstream output;
  // Swapping the buffers also clears the stream states of the last run.
  std::streambuf* savedInput = std::cin.rdbuf(input.rdbuf());
  std::streambuf* savedOutput = std::cout.rdbuf(output.rdbuf());
  platform::srand(1);
  playGame();
  std::cin.rdbuf(savedInput);
  std::cout.rdbuf(savedOutput);
  return output.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  const std::string output =
      playOneRun(std::string(reinterpret_cast<const char*>(data), size));

  const std::string start = opening;
  require(output.compare(0, start.size(), start) == 0,
          "the run opens with the shuffle question and lines", output);
  std::size_t position = start.size();
  requireWholeDeck(output, position);
  require(output.compare(position, std::string::npos, closing) == 0,
          "the dialogue's fixed texts follow in order", output);
  return 0;
}
