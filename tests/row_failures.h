#ifndef DECKDEALER_TESTS_ROW_FAILURES_H_
#define DECKDEALER_TESTS_ROW_FAILURES_H_

#include <gtest/gtest.h>

#include <string>

#include "tests/same_text.h"

// The failures of a table test's rows. Every row is checked, but only the
// first few failures are told in full; the rest are counted, and the count
// is reported when the table goes out of scope. One fault that every row
// shares then reads as a few examples and a number, not once per row.
class RowFailures {
 public:
  explicit RowFailures(int shownInFull = 3) : shownInFull_(shownInFull) {}
  RowFailures(const RowFailures&) = delete;
  RowFailures& operator=(const RowFailures&) = delete;

  ~RowFailures() {
    if (failed_ > shownInFull_) {
      ADD_FAILURE() << failed_ << " of " << rows_ << " rows failed; the first "
                    << shownInFull_ << " are shown above";
    }
  }

  // Checks one row, named `row`: `actual` must be `expected`.
  void expectEqual(const std::string& actual, const std::string& expected,
                   const std::string& row) {
    ++rows_;
    if (actual == expected) {
      return;
    }
    ++failed_;
    if (failed_ <= shownInFull_) {
      ADD_FAILURE() << row << ": "
                    << dialogue::sameText(actual, expected).message();
    }
  }

 private:
  const int shownInFull_;
  int rows_ = 0;
  int failed_ = 0;
};

#endif  // DECKDEALER_TESTS_ROW_FAILURES_H_
