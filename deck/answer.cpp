#include "deck/answer.h"

#include <iostream>

void readAnswer(int& target) {
  int answer = target;
  std::cin >> answer;
  // Since C++11 a failed extraction stores 0 when it found no number, and
  // the largest or smallest int when the number is out of range; a stream
  // that had failed before stores nothing. Only a found number is kept, so
  // a failed extraction that stored 0 leaves the target as it was.
  if (std::cin || answer != 0) {
    target = answer;
  }
}
