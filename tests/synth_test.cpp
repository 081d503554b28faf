#include "runtime/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace yt {
namespace {

const std::vector<std::string> kFrameEffects = {"f_push", "p_push", "slow", "p_ok", "p_over", "shutsugen",
                                                "lv_up", "braboo", "boo", "nyoro_stop", "skip"};
const std::vector<std::string> kMusic = {"Lv1",  "Lv2",   "Lv3",  "lvl0", "game_start",     "lvl1",       "lvl2", "lvl3",
                                         "last", "panda", "zako", "congratulation", "panda_over", "gameover", "Lv1_stop"};

int peakOf(const Pcm& pcm) {
  int peak = 0;
  for (int16_t s : pcm.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

double secondsOf(const Pcm& pcm) { return static_cast<double>(pcm.samples.size()) / pcm.rate; }

bool listed(const std::string& label) {
  const auto& all = allSoundLabels();
  return std::find(all.begin(), all.end(), label) != all.end();
}

TEST(SynthTest, EveryLabelOfTheFrameAndEveryMusicLabelIsListed) {
  for (const auto& label : kFrameEffects) {
    EXPECT_TRUE(listed(label)) << label;
    EXPECT_FALSE(isMusicLabel(label)) << label;
  }
  for (const auto& label : kMusic) {
    EXPECT_TRUE(listed(label)) << label;
    EXPECT_TRUE(isMusicLabel(label)) << label;
  }
}

TEST(SynthTest, GameOwnLabelsAreListed) {
  // A sample from each game beyond the frame: the effect stages' own labels
  // and SOLBIN's short-sound stage with its variants and fast versions.
  for (const char* label : {"heal_up", "healest", "kime", "tsukamu", "bokan", "takara_open", "medal_kurukuru", "okoru",
                            "modoru", "over3", "game_clear", "hakushu", "tinpani", "lvl_up", "sousa", "poko0",
                            "poko2_s", "poko_ss1", "poko_medal0_s", "nyoro20", "tenmetsu10_s", "in0", "in"})
    EXPECT_TRUE(listed(label)) << label;
  EXPECT_FALSE(listed("poko3"));  // "poko" has three variants, 0 to 2
  EXPECT_FALSE(listed("poko_medal1"));
}

TEST(SynthTest, SolbinShortSoundStageHolds42Labels) {
  const std::vector<std::string> names = {"poko",   "poko_s", "poko_ss", "poko_medal", "bokosu", "bokosuka",
                                          "bumo",   "in",     "nyoro2",  "nyoro3",     "nyoro6", "nyoro7",
                                          "seisei", "shun",   "tenmetsu1"};
  int count = 0;
  for (const auto& label : allSoundLabels())
    for (const auto& name : names)
      for (char v : {'0', '1', '2'})
        if (label == name + v || label == name + v + "_s") ++count;
  EXPECT_EQ(count, 42);
}

TEST(SynthTest, EveryLabelRendersAnAudibleUnclippedSound) {
  for (const auto& label : allSoundLabels()) {
    SCOPED_TRACE(label);
    const Pcm pcm = synthesize(label);
    ASSERT_FALSE(pcm.samples.empty());
    EXPECT_EQ(pcm.rate, 22050);
    const int peak = peakOf(pcm);
    // Normalised with headroom: clearly audible, well below full scale.
    EXPECT_GT(peak, 32767 * 0.25);
    EXPECT_LT(peak, 32767 * 0.55);
    EXPECT_EQ(pcm.loops, isMusicLabel(label));
    if (pcm.loops) {
      EXPECT_GE(secondsOf(pcm), 2.0);
      EXPECT_LE(secondsOf(pcm), 6.0);
    } else {
      EXPECT_GE(secondsOf(pcm), 0.05);
      EXPECT_LE(secondsOf(pcm), 0.61);
      // An effect fades out instead of stopping on a click.
      EXPECT_LT(std::abs(static_cast<int>(pcm.samples.back())), peak / 50 + 1);
    }
  }
}

TEST(SynthTest, RenderingIsDeterministic) {
  for (const auto& label : allSoundLabels()) {
    const Pcm a = synthesize(label);
    const Pcm b = synthesize(label);
    EXPECT_EQ(a.samples, b.samples) << label;
  }
}

TEST(SynthTest, EveryLabelSoundsDifferent) {
  std::map<std::vector<int16_t>, std::string> seen;
  for (const auto& label : allSoundLabels()) {
    auto [it, fresh] = seen.emplace(synthesize(label).samples, label);
    EXPECT_TRUE(fresh) << label << " sounds the same as " << it->second;
  }
}

TEST(SynthTest, FastVersionIsShorterThanTheNormalOne) {
  for (const char* name : {"poko0", "bokosu0", "bumo0", "tenmetsu10"}) {
    SCOPED_TRACE(name);
    EXPECT_LT(synthesize(std::string(name) + "_s").samples.size(), synthesize(name).samples.size());
  }
}

TEST(SynthTest, SilentLabelsAreKnownAndRenderNothing) {
  for (const char* label : {"OFF", "nashi", "stay"}) {
    SCOPED_TRACE(label);
    EXPECT_TRUE(isSilentSoundLabel(label));
    EXPECT_TRUE(isKnownSoundLabel(label));
    EXPECT_FALSE(listed(label));
    EXPECT_TRUE(synthesize(label).samples.empty());
  }
  EXPECT_TRUE(isMusicLabel("OFF"));
}

TEST(SynthTest, UnknownLabelGivesAShortNeutralBlip) {
  EXPECT_FALSE(isKnownSoundLabel("no_such_sound"));
  EXPECT_FALSE(isMusicLabel("no_such_sound"));
  const Pcm blip = synthesize("no_such_sound");
  EXPECT_FALSE(blip.loops);
  EXPECT_GT(peakOf(blip), 1000);
  EXPECT_LE(secondsOf(blip), 0.2);
  EXPECT_EQ(blip.samples, synthesize("another_unknown").samples);
  std::set<std::vector<int16_t>> known;
  for (const auto& label : kFrameEffects) known.insert(synthesize(label).samples);
  EXPECT_EQ(known.count(blip.samples), 0u);
}

TEST(SynthTest, EveryListedLabelIsKnown) {
  std::set<std::string> unique;
  for (const auto& label : allSoundLabels()) {
    EXPECT_TRUE(isKnownSoundLabel(label)) << label;
    EXPECT_TRUE(unique.insert(label).second) << label << " listed twice";
  }
}

}  // namespace
}  // namespace yt
