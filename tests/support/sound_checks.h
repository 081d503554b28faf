// Checks a layer's or a game's own sound labels: each is registered, as an
// effect or as music.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "runtime/sound_registry.h"

namespace yt::test {

inline bool soundListed(const std::string& label) {
  const auto& all = allSoundLabels();
  return std::find(all.begin(), all.end(), label) != all.end();
}

inline void expectSounds(std::initializer_list<const char*> effects,
                         std::initializer_list<const char*> music) {
  for (const char* label : effects) {
    EXPECT_TRUE(soundListed(label)) << label;
    EXPECT_FALSE(isMusicLabel(label)) << label;
  }
  for (const char* label : music) {
    EXPECT_TRUE(soundListed(label)) << label;
    EXPECT_TRUE(isMusicLabel(label)) << label;
  }
}

}  // namespace yt::test
