/*
 * Hands eight sound labels to the shared checker, with an empty second list.
 */
#include <gtest/gtest.h>

#include "tests/support/sound_checks.h"

namespace yt {
namespace {

TEST(TarquelSoundsTest, OwnLabelsAreRegistered) {
  test::expectSounds(
      {"push", "tsumamu", "tsumamu_s", "in", "over3", "game_clear", "okoru", "modoru"}, {});
}

}  // namespace
}  // namespace yt
