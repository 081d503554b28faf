// Every sound a timeline of the shell, the frame or a game plays has a
// recipe: a label nobody registered would play the neutral blip instead.
#include <gtest/gtest.h>

#include <string>

#include "runtime/library.h"
#include "runtime/sound_registry.h"

namespace yt {
namespace {

TEST(SoundCoverageTest, EveryLabelATimelinePlaysIsRegistered) {
  int sounds = 0;
  for (const std::string& cls : clipClassNames()) {
    const ClipPtr clip = createClip(cls);
    const Timeline& t = clip->timeline();
    for (int frame = 1; frame <= t.totalFrames(); ++frame) {
      const std::string* label = t.soundAt(frame);
      if (!label || label->empty()) continue;
      ++sounds;
      EXPECT_TRUE(isKnownSoundLabel(*label))
          << cls << " frame " << frame << " plays \"" << *label << "\"";
    }
  }
  EXPECT_GT(sounds, 0);
}

}  // namespace
}  // namespace yt
