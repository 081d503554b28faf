// SOLBIN's own sounds, beyond the frame's.
#include <string>
#include <vector>

#include "runtime/sound_registry.h"

namespace yt::solbin {
namespace {

using W = Wave;
using namespace pitch;

Tones blinks() {
  Tones out;
  for (int i = 0; i < 3; ++i) out.push_back(tone(W::Sine, i * 0.1, 0.08, G6).lvl(0.7).dec(25));
  return out;
}

// The short-sound stage: every sound name has numbered variants, each in a
// normal and a fast ("_s") version, so "poko" gives poko0 .. poko2 and
// poko0_s .. poko2_s.
struct PokoSound {
  const char* name;
  int variants;
  Tones base;
};

std::vector<PokoSound> pokoSounds() {
  return {
      {"poko", 3, {tone(W::Sine, 0, 0.1, 700, 320).dec(25).att(0.002)}},
      {"poko_s",
       3,
       {tone(W::Sine, 0, 0.09, 950, 500).dec(30).att(0.002),
        tone(W::Triangle, 0, 0.09, 950, 500).lvl(0.2).dec(30)}},
      {"poko_ss", 3, {tone(W::Sine, 0, 0.09, 1300, 800).lvl(0.8).dec(35).att(0.002)}},
      {"poko_medal",
       1,
       {tone(W::Sine, 0, 0.3, 2100).lvl(0.6).dec(12).att(0.001),
        tone(W::Sine, 0, 0.25, 2900).lvl(0.4).dec(16),
        tone(W::Sine, 0, 0.2, 4100).lvl(0.2).dec(20)}},
      {"bokosu",
       1,
       {tone(W::Noise, 0, 0.16, 700).lvl(0.9).dec(20),
        tone(W::Sine, 0, 0.12, 140, 70).lvl(0.7).dec(25)}},
      {"bokosuka",
       1,
       {tone(W::Noise, 0, 0.12, 700).lvl(0.9).dec(20),
        tone(W::Hiss, 0.12, 0.18, 2500, 1000).lvl(0.5).att(0.02).dec(8)}},
      {"bumo",
       1,
       {tone(W::Saw, 0, 0.5, 170, 130).lvl(0.5).att(0.06).vib(5, 0.03).rel(0.12),
        tone(W::Triangle, 0, 0.5, 340, 260).lvl(0.2).att(0.06).rel(0.12)}},
      {"in",
       1,
       {tone(W::Sine, 0, 0.15, 330, 660).dec(12),
        tone(W::Triangle, 0, 0.15, 660, 1320).lvl(0.15).dec(12)}},
      {"nyoro2", 1, {tone(W::Sine, 0, 0.25, 300, 600).vib(10, 0.05).dec(4).rel(0.04)}},
      {"nyoro3", 1, {tone(W::Sine, 0, 0.3, 500, 300).vib(12, 0.06).dec(4).rel(0.04)}},
      {"nyoro6", 1, {tone(W::Triangle, 0, 0.25, 400, 800).vib(16, 0.08).dec(4).rel(0.04)}},
      {"nyoro7", 1, {tone(W::Triangle, 0, 0.35, 700, 350).vib(9, 0.1).dec(4).rel(0.04)}},
      {"seisei", 1, {tone(W::Triangle, 0, 0.4, 600, 2400).lvl(0.6).dec(3).trem(24).rel(0.08)}},
      {"shun", 1, {tone(W::Hiss, 0, 0.22, 1500, 7000).att(0.06).rel(0.08)}},
      {"tenmetsu1", 1, blinks()},
  };
}

// A variant is the base a little higher or lower; the fast version is quicker
// and brighter, for the stage running at the fast-forward frame rate.
Tones pokoVariant(const Tones& base, int variant, bool fast) {
  const double ratio = (0.95 + 0.06 * variant) * (fast ? 1.12 : 1.0);
  const double speed = fast ? 1.6 : 1.0;
  Tones out = base;
  for (Tone& t : out) {
    t.start /= speed;
    t.length /= speed;
    t.attack /= speed;
    t.release /= speed;
    t.decay *= speed;
    t.vibratoRate *= speed;
    t.tremoloRate *= speed;
    t.freq *= ratio;
    t.freqEnd *= ratio;
  }
  return out;
}

std::vector<SoundEntry> pokoVariants() {
  std::vector<SoundEntry> out;
  for (const PokoSound& p : pokoSounds()) {
    for (int v = 0; v < p.variants; ++v) {
      const std::string label = p.name + std::to_string(v);
      out.push_back(effect(label, pokoVariant(p.base, v, false)));
      out.push_back(effect(label + "_s", pokoVariant(p.base, v, true)));
    }
  }
  return out;
}

const RegisterSounds sounds({
    // The end of a turn: a wriggle that halts.
    effect("nyoro_stop", {tone(W::Sine, 0, 0.3, 350, 900).vib(14, 0.06).dec(2).rel(0.05),
                          tone(W::Square, 0.26, 0.04, 1200).lvl(0.25).dec(60).rel(0.01)}),
    // The medal's spin.
    effect(
        "medal_kurukuru",
        {tone(W::Triangle, 0, 0.55, 1200, 1600).lvl(0.8).trem(16).vib(16, 0.08).dec(2).rel(0.08)}),
});

const RegisterSounds variants(pokoVariants());

}  // namespace
}  // namespace yt::solbin
