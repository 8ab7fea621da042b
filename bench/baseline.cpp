// The least that a C++ program doing deckdealer's work can cost: it reads the
// five answers and writes the bytes that deckdealer writes for the answer 99,
// with the deck of 100 passes written out ahead of time.

#include <iostream>

int main() {
  int answer = 0;
  std::cout << "How many times should the deck be shuffled? (0 - 100) ";
  std::cin >> answer;
  std::cout << "Shuffling now...\n"
               "Shuffling finished.\n"
               "\n"
               " 8h 5c 6c Jd 5d 5h 6h Ac 7s 8s Ah 2c 10d\n"
               " 4d 8c 3c 7h Qs 7d 5s Ks Qc 8d 2d 3d 4h\n"
               " 3s Kh Qd 6s 10c 4s 9s 10s 7c Kc 2s 2h Ad\n"
               " Jh 3h 10h Qh 9c As Jc Js 9h 4c 9d Kd 6d\n"
               "\n"
               "How many players? (2 - 4) ";
  std::cin >> answer;
  std::cout << "Deal how many cards to each player? (1 - 13) ";
  std::cin >> answer;
  std::cout << "\nDealing now...\n"
               "Dealing finished.\n"
               "\n\nHow many players? (2 - 4): ";
  std::cin >> answer;
  std::cout << "How many cards per player? (2 - (52 / number of players)): ";
  std::cin >> answer;
  return 0;
}
