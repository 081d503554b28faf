/*
 * Adds a fixed odd constant to one shared 64-bit state and scrambles each sum into the next
 * number.
 */
#include "runtime/random.h"

#include <chrono>

namespace yt {

namespace {
uint64_t state = 0x9E3779B97F4A7C15ull;

// splitmix64: small, fast and the same on every platform.
uint64_t next() {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

// Keeps the top 53 bits, as many as a double holds exactly, so the result never reaches 1.
double random01() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

void seedRandom(uint64_t seed) { state = seed; }

uint64_t clockSeed() {
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace yt
