/*
 * Passes HUMBRAY's sound labels to the shared expectSounds check.
 */
#include <gtest/gtest.h>

#include "tests/support/sound_checks.h"

namespace yt {
namespace {

TEST(HumbraySoundsTest, OwnLabelsAreRegistered) {
  // humbray_test.cpp matches several of these labels in its trace lines, such as "lvl_up", so a
  // rename must reach both.
  test::expectSounds({"sousa", "go", "stop", "start", "seikou", "lvl_up", "miss", "kesu", "jump_s",
                      "tataku", "boad_over", "tinpani", "open", "hakushu"},
                     {"Lv1_stop"});
}

}  // namespace
}  // namespace yt
