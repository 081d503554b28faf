/*
 * Passes two lists of names to expectSounds: f_push alone first, then the frame's effects with its
 * music labels.
 */
#include <gtest/gtest.h>

#include "tests/support/sound_checks.h"

namespace yt {
namespace {

TEST(FrameSoundsTest, TheShellsAndTheFramesLabelsAreRegistered) {
  test::expectSounds({"f_push"}, {});
  test::expectSounds({"p_push", "p_ok", "p_over", "shutsugen", "lv_up", "braboo", "boo"},
                     {"lvl0", "Lv1", "Lv2", "game_start"});
}

}  // namespace
}  // namespace yt
