// The app's one random source: uniform in [0, 1), seedable for reproducible runs.
#pragma once

#include <cstdint>

namespace yt {

double random01();
void seedRandom(uint64_t seed);
uint64_t clockSeed();

}  // namespace yt
