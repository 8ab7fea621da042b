#ifndef DECKDEALER_PLATFORM_RANDOM_H_
#define DECKDEALER_PLATFORM_RANDOM_H_

// The program's pseudo-random generator: the sequence of the Microsoft C
// runtime's rand(), reproduced so that a given shuffle answer lists the same
// deck with every compiler and standard library. The C library's own rand()
// differs from one library to the next (glibc's, for one, is another
// generator with another range).
//
// The state is process-wide, like rand()'s. The program never seeds it, so
// every run draws the sequence of seed 1: 41, 18467, 6334, 26500, ...
namespace platform {

// Upper bound of rand(), the same as RAND_MAX on Windows.
constexpr int randMax = 0x7FFF;

// Advances the generator and returns its next value, in 0..randMax.
int rand();

// Restarts the sequence from `seed`, as srand() does. Only tests call it.
void srand(unsigned int seed);

}  // namespace platform

#endif  // DECKDEALER_PLATFORM_RANDOM_H_
