/*
 * Holds no check of its own: one test passes two separate lists of sound labels to the shared
 * expectSounds helper, so the list a label stands in matters as much as its name.
 */
#include <gtest/gtest.h>

#include "tests/support/sound_checks.h"

namespace yt {
namespace {

TEST(KestrumSoundsTest, OwnLabelsAreRegistered) {
  test::expectSounds({"slow",   "bakudan",     "bokan",       "bukubuku",     "dageki",
                      "die1",   "die2",        "doshin",      "fire",         "fire_off",
                      "inn",    "key_open",    "kougeki",     "kougeki_miss", "mahou",
                      "pay",    "sander",      "sander_off",  "seisei",       "slime",
                      "sp_get", "takara_open", "tenmetsu_on", "tenmetsu_off"},
                     {"lvl1", "last", "panda", "zako", "congratulation", "panda_over", "gameover"});
}

}  // namespace
}  // namespace yt
