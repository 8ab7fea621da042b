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

// Whether `actual` is `expected`, byte for byte; where it is not, the
// first line that differs, with the line before it and the one after,
// each numbered and quoted as C++ writes it ("-" expected, "+" actual).
// Where that line is a text of the game's that reads otherwise, rather
// than one missing or added, it says where the texts stand.
inline ::testing::AssertionResult sameText(const std::string& actual,
                                           const std::string& expected) {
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
                            const std::vector<std::string>& lines) {
    if (at < lines.size()) {
      text << mark << ' ' << at + 1 << ": "
           << ::testing::PrintToString(lines[at]) << "\n";
    } else if (mark != ' ') {
      text << mark << ' ' << at + 1 << ": (the text has ended)\n";
    }
  };
  if (line > 0) {
    show(' ', line - 1, want);
  }
  show('-', line, want);
  show('+', line, got);
  show(' ', line + 1, want);
  if (line < want.size() && line < got.size()) {
    text << whereTheTextsStand;
  }
  return ::testing::AssertionFailure() << text.str();
}

}  // namespace dialogue

#endif  // DECKDEALER_TESTS_SAME_TEXT_H_
