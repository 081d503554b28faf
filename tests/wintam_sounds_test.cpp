/*
 * Passes nine sound labels to the shared expectSounds check, with "Lv3" apart in a second list.
 */
#include <gtest/gtest.h>

#include "tests/support/sound_checks.h"

namespace yt {
namespace {

TEST(WintamSoundsTest, OwnLabelsAreRegistered) {
  test::expectSounds({"heal_up", "healest", "jump", "chakuchi", "bound", "tsukamu", "tsukeru",
                      "nezikomu", "kime"},
                     {"Lv3"});
}

}  // namespace
}  // namespace yt
