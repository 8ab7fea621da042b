#include "platform/random.h"

#include <cstdint>

namespace platform {
namespace {

// A linear congruential generator modulo 2^32:
//   state = state * 214013 + 2531011
// The multiplier and increment are those of the Microsoft C runtime; with an
// odd increment and a multiplier of the form 4k + 1 the state runs through
// all 2^32 values before it repeats. The arithmetic is done in uint32_t, so
// the reduction modulo 2^32 is the well-defined unsigned wrap-around.
std::uint32_t state = 1;

}  // namespace

int rand() {
  state = state * 214013U + 2531011U;
  // The low bits of a power-of-two LCG have short periods (bit 0 simply
  // alternates), so only bits 16 to 30 are handed out, as the runtime does.
  return static_cast<int>((state >> 16) & 0x7FFFU);
}

void srand(unsigned int seed) { state = seed; }

}  // namespace platform
