// The sounds of the games, made in code: every effect and music label gets a
// short synthesized sound (a few oscillators with envelopes, or a looping
// melody with bass and drums) from the recipe registered for it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/sound_registry.h"

namespace yt {

struct Pcm {
  int rate = 22050;
  std::vector<int16_t> samples;  // mono
  bool loops = false;
};

// Deterministic; an unknown label gives a short neutral blip.
Pcm synthesize(const std::string& label);

}  // namespace yt
