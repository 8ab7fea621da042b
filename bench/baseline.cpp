// The least that a C++ program doing deckdealer's work can cost: it reads the
// five answers and writes the bytes that deckdealer writes for the answer 99,
// with the deck of 100 passes written out ahead of time.

#include <iostream>

#include "tests/dialogue.h"

int main() {
  using namespace dialogue;
  int answer = 0;
  std::cout << shuffleQuestion;
  std::cin >> answer;
  std::cout << shuffling << shuffleFinished
            << "\n"
               " 8h 5c 6c Jd 5d 5h 6h Ac 7s 8s Ah 2c 10d\n"
               " 4d 8c 3c 7h Qs 7d 5s Ks Qc 8d 2d 3d 4h\n"
               " 3s Kh Qd 6s 10c 4s 9s 10s 7c Kc 2s 2h Ad\n"
               " Jh 3h 10h Qh 9c As Jc Js 9h 4c 9d Kd 6d\n"
               "\n"
            << playersQuestion;
  std::cin >> answer;
  std::cout << cardsQuestion;
  std::cin >> answer;
  std::cout << dealing << dealFinished << secondPlayersQuestion;
  std::cin >> answer;
  std::cout << secondCardsQuestion;
  std::cin >> answer;
  return 0;
}
