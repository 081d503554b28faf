/*
 * Hands MARVET's own effect and music labels to the registration check.
 */
#include <gtest/gtest.h>

#include "tests/support/sound_checks.h"

namespace yt {
namespace {

TEST(MarvetSoundsTest, OwnLabelsAreRegistered) { test::expectSounds({"skip"}, {"lvl2", "lvl3"}); }

}  // namespace
}  // namespace yt
