// HUMBRAY's own sounds, beyond the frame's.
#include <cstdint>

#include "runtime/sound_registry.h"

namespace yt::humbray {
namespace {

using W = Wave;
using namespace pitch;

// A small fixed pseudo-random sequence for sounds made of many scattered
// hits (applause): the same every run.
struct Scatter {
  // The whole sequence follows from this starting value; unsigned arithmetic wraps modulo 2^32,
  // which the generator relies on.
  uint32_t state;
  double next() {
    state = state * 1664525u + 1013904223u;
    // Dropping the low 8 bits leaves 24, so the result runs from 0 up to but not including 1. The
    // dropped bits are the weakest, since the low bits of such a generator repeat after short
    // periods.
    return static_cast<double>(state >> 8) / static_cast<double>(1u << 24);
  }
};

// Each hit takes three numbers in a fixed order: start (0 to 0.5), corner (1200 to 3000) and level
// (0.5 to 1). Adding, removing or reordering a draw changes the hits that follow. The hits are not
// listed in order of their start.
Tones applause() {
  Tones out;
  // A fresh generator with the same seed makes every call return the same list.
  Scatter r{0x5eedu};
  for (int i = 0; i < 26; ++i) {
    double start = 0.5 * r.next();
    double corner = 1200 + 1800 * r.next();
    out.push_back(
        tone(W::Hiss, start, 0.035, corner).lvl(0.5 + 0.5 * r.next()).dec(70).att(0.001).rel(0.01));
  }
  return out;
}

Tones drumRoll() {
  Tones out;
  const int hits = 14;
  for (int i = 0; i < hits; ++i) {
    // The 14 hits are evenly spaced, the last starting at 13 * 0.038 = 0.494.
    double start = i * 0.038;
    // The level climbs from 0.45 on the first hit to 1 on the last. Evaluation runs left to right,
    // so 0.55 * i is already a double when divided; grouping i / (hits - 1) would give 0 until the
    // last hit. The divisor also needs at least two hits.
    double swell = 0.45 + 0.55 * i / (hits - 1);
    out.push_back(tone(W::Sine, start, 0.08, 115, 95).lvl(swell).dec(25).att(0.001));
    out.push_back(tone(W::Noise, start, 0.04, 350).lvl(0.35 * swell).dec(50).att(0.001).rel(0.01));
  }
  return out;
}

// The names must match the labels of the effect and music stages, which pass a label on as the
// name of the sound to play. `drumRoll` and `applause` run once, while this object is being
// initialised, not each time their sounds play.
const RegisterSounds sounds({
    effect("sousa", {tone(W::Triangle, 0, 0.06, 1500).lvl(0.8).dec(40).rel(0.01)}),
    effect("go", {tone(W::Square, 0, 0.08, 660).lvl(0.4).dec(15),
                  tone(W::Square, 0.1, 0.1, 990).lvl(0.4).dec(15)}),
    effect("stop", {tone(W::Saw, 0, 0.3, 1800, 1200).lvl(0.3).vib(30, 0.02).dec(3).rel(0.05),
                    tone(W::Noise, 0, 0.3, 2000).lvl(0.3).dec(6)}),
    effect("start", {tone(W::Triangle, 0, 0.12, C5).lvl(0.8).dec(5),
                     tone(W::Triangle, 0.15, 0.12, C5).lvl(0.8).dec(5),
                     tone(W::Triangle, 0.3, 0.25, G5).lvl(0.8).dec(5).rel(0.05),
                     tone(W::Square, 0, 0.12, C5).lvl(0.2).dec(5),
                     tone(W::Square, 0.15, 0.12, C5).lvl(0.2).dec(5),
                     tone(W::Square, 0.3, 0.25, G5).lvl(0.2).dec(5).rel(0.05)}),
    effect("seikou", {tone(W::Sine, 0, 0.12, A5).lvl(0.8).dec(10),
                      tone(W::Sine, 0.1, 0.25, E6).lvl(0.8).dec(8).rel(0.05),
                      tone(W::Sine, 0.1, 0.15, E6 * 3).lvl(0.15).dec(20)}),
    effect("lvl_up",
           join({arpeggio(W::Square, {C5, G5, C6, E6, G6}, 0.07, 0.12, 0.32, 0.45, 5),
                 arpeggio(W::Triangle, {C4, G4, C5, E5, G5}, 0.07, 0.12, 0.32, 0.35, 5)})),
    effect("miss", {tone(W::Square, 0, 0.15, 180).lvl(0.5).dec(3),
                    tone(W::Square, 0.18, 0.17, 150).lvl(0.5).dec(3).rel(0.04)}),
    effect("kesu", {tone(W::Noise, 0, 0.2, 3000, 500).lvl(0.8).att(0.01).dec(10),
                    tone(W::Sine, 0, 0.08, 600, 200).lvl(0.3)}),
    effect("jump_s", {tone(W::Square, 0, 0.15, 440, 1400).lvl(0.45).dec(5).rel(0.03)}),
    effect("tataku", {tone(W::Noise, 0, 0.12, 5000, 1500).att(0.001).dec(35),
                      tone(W::Sine, 0, 0.05, 250).lvl(0.4).dec(60).rel(0.01)}),
    effect("boad_over", {tone(W::Hiss, 0, 0.3, 1000, 5000).lvl(0.5).att(0.1).rel(0.05),
                         tone(W::Sine, 0.3, 0.2, 120, 60).dec(15),
                         tone(W::Noise, 0.3, 0.1, 600).lvl(0.5).dec(40)}),
    effect("tinpani", drumRoll()),
    effect("open", join({arpeggio(W::Sine, {G5, B5, D6, G6}, 0.05, 0.3, 0.3, 0.4, 6),
                         {tone(W::Hiss, 0, 0.45, 7000).lvl(0.1).trem(18).rel(0.08)}})),
    effect("hakushu", applause()),
    // The title and game over: a sparse, quiet version of the game's loop ("Lv1").
    music("Lv1_stop", {100, "C5 . . . G4 . . . A4 . . . G4 . . .", W::Sine,
                       "C3 - - - - - - - F2 - - - G2 - - -", W::Sine, ""}),
});

}  // namespace
}  // namespace yt::humbray
