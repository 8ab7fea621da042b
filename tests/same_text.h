#ifndef DECKDEALER_TESTS_SAME_TEXT_H_
#define DECKDEALER_TESTS_SAME_TEXT_H_

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/dialogue.h"

namespace dialogue {

// The lines of a text, each with its line end, the last one perhaps without.
inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size() - 1);
    lines.push_back(text.substr(at, end + 1 - at));
    at = end + 1;
  }
  return lines;
}

// Whether a line is one of cards, as the listing writes them (" Ac 10h").
inline bool isCardLine(const std::string& line) {
  std::size_t at = 0;
  while (at + 2 < line.size() && line[at] == ' ') {
    std::size_t end = line.find_first_of(" \n", at + 1);
    if (end == std::string::npos) end = line.size();
    const std::string card = line.substr(at + 1, end - at - 1);
    const std::string rank = card.substr(0, card.size() - 1);
    if (card.size() < 2 || card.size() > 3 ||
        std::string("cdhs").find(card.back()) == std::string::npos ||
        (rank != "10" &&
         (rank.size() != 1 ||
          std::string("A23456789JQK").find(rank) == std::string::npos))) {
      return false;
    }
    at = end;
  }
  return at > 0 && line.substr(at) == "\n";
}

// Whether `actual` is `expected`, byte for byte; where it is not, the
// first line that differs, with the line before it (the same in both) and
// the one after, each numbered and quoted as C++ writes it, and marked "-"
// as expected or "+" as actual. Where `actual` stops short, `actualEnd`
// says why: a text has ended, or the program is still running. Where the
// line that reads otherwise is one of cards, it names what makes the deck;
// where it is another text of the game's, where the texts stand.
inline ::testing::AssertionResult sameText(
    const std::string& actual, const std::string& expected,
    const char* actualEnd = "(the text has ended)") {
  if (actual == expected) {
    return ::testing::AssertionSuccess();
  }
  const std::vector<std::string> want = linesOf(expected);
  const std::vector<std::string> got = linesOf(actual);
  std::size_t line = 0;
  while (line < want.size() && line < got.size() && want[line] == got[line]) {
    ++line;
  }
  std::ostringstream text;
  text << "the text differs at line " << line + 1 << ":\n";
  const auto show = [&text](char mark, std::size_t at,
                            const std::vector<std::string>& lines,
                            const char* ended) {
    if (at < lines.size()) {
      text << mark << ' ' << at + 1 << ": "
           << ::testing::PrintToString(lines[at]) << "\n";
    } else if (ended != nullptr) {
      text << mark << ' ' << at + 1 << ": " << ended << "\n";
    }
  };
  if (line > 0) {
    show(' ', line - 1, want, nullptr);
  }
  show('-', line, want, "(the text has ended)");
  show('+', line, got, actualEnd);
  show('-', line + 1, want, nullptr);
  show('+', line + 1, got, nullptr);
  if (line < want.size() && line < got.size()) {
    text << (isCardLine(want[line]) ? whatMakesTheDeck : whereTheTextsStand);
  }
  return ::testing::AssertionFailure() << text.str();
}

}  // namespace dialogue

#endif  // DECKDEALER_TESTS_SAME_TEXT_H_
