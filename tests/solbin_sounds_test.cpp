/*
 * Checks the sound labels SOLBIN plays against the synthesizer's list: some that must be there,
 * variants that must not, the number of short ones, and that a "_s" version has fewer samples than
 * its plain one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/synth.h"
#include "tests/support/sound_checks.h"

namespace yt {
namespace {

TEST(SolbinSoundsTest, OwnLabelsAreRegistered) {
  test::expectSounds({"nyoro_stop", "medal_kurukuru", "poko0", "poko2_s", "poko_ss1",
                      "poko_medal0_s", "nyoro20", "tenmetsu10_s", "in0", "seisei0"},
                     {});
  EXPECT_FALSE(test::soundListed("poko3"));  // "poko" has three variants, 0 to 2
  EXPECT_FALSE(test::soundListed("poko_medal1"));
}

TEST(SolbinSoundsTest, ShortSoundStageHolds42Labels) {
  const std::vector<std::string> names = {"poko",   "poko_s",   "poko_ss",  "poko_medal",
                                          "bokosu", "bokosuka", "bumo",     "in",
                                          "nyoro2", "nyoro3",   "nyoro6",   "nyoro7",
                                          "seisei", "shun",     "tenmetsu1"};
  int count = 0;
  // Each name is tried with digits 0 to 2, plain and with "_s", and only listed labels count.
  // "poko" can thus give up to six, from poko0 to poko2_s.
  for (const auto& label : allSoundLabels())
    for (const auto& name : names)
      for (char v : {'0', '1', '2'})
        if (label == name + v || label == name + v + "_s") ++count;
  EXPECT_EQ(count, 42);
}

TEST(SolbinSoundsTest, FastVersionIsShorterThanTheNormalOne) {
  for (const char* name : {"poko0", "bokosu0", "bumo0", "tenmetsu10"}) {
    SCOPED_TRACE(name);
    EXPECT_LT(synthesize(std::string(name) + "_s").samples.size(), synthesize(name).samples.size());
  }
}

}  // namespace
}  // namespace yt
