/*
 * Renders sounds by label through synthesize() and measures the samples: level, length, looping,
 * repeatability and uniqueness. Most checks walk allSoundLabels(), so a newly registered sound is
 * covered without being named here. The registry tests add their own labels to that same list and
 * do not take them out again. Tests that run later in the same process therefore meet those labels
 * too, and their recipes must pass the same checks.
 */
#include "runtime/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace yt {
namespace {

// Each sample is widened to int before abs, so -32768 counts as 32768, which an int16_t could not
// hold. No samples give 0.
int peakOf(const Pcm& pcm) {
  int peak = 0;
  for (int16_t s : pcm.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
  return peak;
}

// Treats each sample as one moment in time, so 11025 samples at a rate of 22050 are 0.5 s. The
// cast keeps the division from dropping the fraction.
double secondsOf(const Pcm& pcm) { return static_cast<double>(pcm.samples.size()) / pcm.rate; }

bool listed(const std::string& label) {
  const auto& all = allSoundLabels();
  return std::find(all.begin(), all.end(), label) != all.end();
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
    // With the bound above, this admits peaks from 8192 to 18021.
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
    // On equal samples emplace keeps the older entry and returns it, so the message can name the
    // label that came first.
    auto [it, fresh] = seen.emplace(synthesize(label).samples, label);
    EXPECT_TRUE(fresh) << label << " sounds the same as " << it->second;
  }
}

TEST(SynthTest, SilentLabelsAreKnownAndRenderNothing) {
  // These labels count as known yet stay out of the list; listed, they would fail the audibility
  // check on their empty samples.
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
  // Two unknown labels must render alike, so the fallback does not depend on the name asked for.
  EXPECT_EQ(blip.samples, synthesize("another_unknown").samples);
  std::set<std::vector<int16_t>> known;
  for (const auto& label : allSoundLabels()) known.insert(synthesize(label).samples);
  EXPECT_EQ(known.count(blip.samples), 0u);
}

TEST(SynthTest, ShellFrameAndEveryGameRegisterTheirSounds) {
  // One label of each layer that has sounds of its own: none drops out at
  // link time.
  for (const char* label :
       {"f_push", "p_ok", "heal_up", "bokan", "poko0", "skip", "okoru", "hakushu"})
    EXPECT_TRUE(listed(label)) << label;
}

TEST(SoundRegistryTest, SameRecipeTwiceIsOneLabel) {
  const SoundRecipe r{{tone(Wave::Sine, 0, 0.1, 510).dec(20)}, std::nullopt};
  registerSound("test_twice", r);
  EXPECT_NO_THROW(registerSound("test_twice", r));
  EXPECT_EQ(std::count(allSoundLabels().begin(), allSoundLabels().end(), "test_twice"), 1);
  EXPECT_EQ(*findSoundRecipe("test_twice"), r);
}

TEST(SoundRegistryTest, DifferentRecipeUnderOneLabelIsAnErrorNamingIt) {
  const SoundRecipe first{{tone(Wave::Sine, 0, 0.1, 530).dec(20)}, std::nullopt};
  const SoundRecipe second{{tone(Wave::Sine, 0, 0.1, 540).dec(20)}, std::nullopt};
  registerSound("test_clash", first);
  try {
    registerSound("test_clash", second);
    FAIL() << "a second recipe was accepted";
  } catch (const std::logic_error& e) {
    // The quotes belong to the search, so a longer label that merely contains this one does not
    // pass.
    EXPECT_NE(std::string(e.what()).find("\"test_clash\""), std::string::npos) << e.what();
  }
  EXPECT_EQ(*findSoundRecipe("test_clash"), first);  // the first one stands
  // Music and an effect under one label clash too.
  EXPECT_THROW(registerSound("test_clash", SoundRecipe{{}, Tune{}}), std::logic_error);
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
