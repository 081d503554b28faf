// WINTAM's own sounds, beyond the frame's.
#include "runtime/sound_registry.h"

namespace yt::wintam {
namespace {

using W = Wave;
using namespace pitch;

// Six short clicks start every 0.06, from 0 to 0.30, and each lasts 0.03, which leaves an equal
// gap between them. The low sine under them rises from 200 to 400 over 0.36, which is 6 * 0.06, so
// a change to the number or spacing of the clicks needs a new length here too.
Tones ratchet() {
  Tones out;
  for (int i = 0; i < 6; ++i)
    out.push_back(tone(W::Hiss, i * 0.06, 0.03, 3000).lvl(0.7).dec(80).att(0.001).rel(0.01));
  out.push_back(tone(W::Sine, 0, 0.36, 200, 400).lvl(0.25));
  return out;
}

// The table is built during static initialisation, ratchet() included, so nothing in it should
// depend on another file's dynamically initialised globals. Tones with the same start sound
// together as a chord, as in "healest"; a later start makes a sequence, as in "tsukeru" with its
// second click at 0.1. In "Lv3" the melody has 32 entries counting the dashes, the bass 16 and the
// last string 8, so each is half as long as the one before; keep those ratios when editing.
const RegisterSounds sounds({
    effect("heal_up", join({arpeggio(W::Sine, {C6, E6, G6, C7, E7}, 0.06, 0.2, 0.22, 0.6, 12),
                            {tone(W::Hiss, 0, 0.4, 7000).lvl(0.15).trem(20)}})),
    effect("healest", {tone(W::Sine, 0, 0.6, C5).lvl(0.4).att(0.08).dec(3).vib(6, 0.01).rel(0.1),
                       tone(W::Sine, 0, 0.6, E5).lvl(0.4).att(0.08).dec(3).vib(6, 0.01).rel(0.1),
                       tone(W::Sine, 0, 0.6, G5).lvl(0.4).att(0.08).dec(3).vib(6, 0.01).rel(0.1),
                       tone(W::Sine, 0, 0.6, C6).lvl(0.4).att(0.08).dec(3).vib(6, 0.01).rel(0.1),
                       tone(W::Sine, 0, 0.6, C7).lvl(0.15).trem(12).rel(0.1)}),
    effect("jump", {tone(W::Square, 0, 0.2, 220, 880).lvl(0.5).dec(4).rel(0.04)}),
    effect("chakuchi",
           {tone(W::Sine, 0, 0.2, 160, 55).dec(15), tone(W::Noise, 0, 0.08, 900).lvl(0.6).dec(40)}),
    effect("bound", {tone(W::Sine, 0, 0.35, 180, 420).vib(18, 0.08).dec(6).rel(0.05),
                     tone(W::Triangle, 0, 0.35, 180, 420).lvl(0.3).vib(18, 0.08).dec(6).rel(0.05)}),
    effect("tsukamu", {tone(W::Noise, 0, 0.05, 2500).lvl(0.6).dec(60).att(0.001),
                       tone(W::Sine, 0.02, 0.1, 500, 700).lvl(0.8).dec(25)}),
    effect("tsukeru", {tone(W::Square, 0, 0.05, 1500).lvl(0.4).dec(60),
                       tone(W::Square, 0.1, 0.06, 1800).lvl(0.4).dec(60),
                       tone(W::Sine, 0, 0.18, 300).lvl(0.3).dec(20)}),
    effect("nezikomu", ratchet()),
    effect("kime", {tone(W::Saw, 0, 0.45, C5).lvl(0.35).dec(5).vib(5, 0.008).rel(0.08),
                    tone(W::Saw, 0, 0.45, G5).lvl(0.35).dec(5).vib(5, 0.008).rel(0.08),
                    tone(W::Saw, 0, 0.45, C6).lvl(0.35).dec(5).vib(5, 0.008).rel(0.08),
                    tone(W::Noise, 0, 0.1, 3000).lvl(0.3).dec(30)}),
    music("Lv3",
          {168,
           "A5 C6 E6 C6 D6 E6 F6 E6 D6 C6 B5 C6 A5 - E5 - F5 A5 C6 A5 B5 C6 D6 C6 B5 A5 G#5 A5 B5 "
           "- E6 -",
           W::Saw, "A2 A3 A2 A3 F2 F3 F2 F3 G2 G3 G2 G3 E2 E3 E2 E3", W::Square, "kshskshs"}),
});

}  // namespace
}  // namespace yt::wintam
