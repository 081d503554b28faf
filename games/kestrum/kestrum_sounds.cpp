// KESTRUM's own sounds, beyond the frame's.
#include "runtime/sound_registry.h"

namespace yt::kestrum {
namespace {

using W = Wave;
using namespace pitch;

// Builds the game's effects and tunes out of synthesised tones and note strings and registers them
// under the labels that the clips ask for. An effect is a list of tones, each with its own start,
// so tones can sound together as layers or follow one another as notes. A tune pairs a melody and
// a bass, each with its own wave, with a drum pattern. Everything happens in the constructor of
// one constant; this helper only computes the tone list for the bubbling effect, which is easier
// to write as a loop.
Tones bubbles() {
  Tones out;
  // The gaps are uneven, between 0.07 and 0.09, so the bubbles don't tick like a clock. With tones
  // of 0.08 they follow closely: the third runs from 0.17 to 0.25 and just overlaps the fourth at
  // 0.24, and the last ends at 0.5.
  const double starts[] = {0.0, 0.08, 0.17, 0.24, 0.33, 0.42};
  // Each entry is the pitch a bubble starts from; it glides up to 1.8 times that, so the first
  // goes from 300 to 540 and the last from 560 to 1008. The values jump up and down so that the
  // row is not heard as a scale.
  const double pitches[] = {300, 420, 350, 500, 380, 560};
  // The count is written out, so both tables need six entries; a bubble added to them is not heard
  // until the bound is raised as well.
  for (int i = 0; i < 6; ++i)
    out.push_back(tone(W::Sine, starts[i], 0.08, pitches[i], pitches[i] * 1.8).lvl(0.7).dec(20));
  return out;
}

// Registration is a side effect of constructing this object during static initialisation, so
// nothing has to name it, and code in other files' static initialisers can't count on the sounds
// being there yet. The labels are the contract with the clips: the shop asks for "pay", the
// soldiers for "dageki", so a renamed label must change there too. `join` merges tone lists where
// an effect needs more than one source, as "mahou" adds a hiss to its arpeggio. Melody and bass of
// each tune have 16 steps, and the written drum patterns 8 or 16; keep the parts matched when
// editing.
const RegisterSounds sounds({
    // The panel tap: a tone winding down.
    effect("slow", {tone(W::Triangle, 0, 0.4, 900, 260).dec(3).rel(0.06).vib(7, 0.02),
                    tone(W::Sine, 0, 0.4, 450, 130).lvl(0.4).dec(3).rel(0.06)}),
    effect("bakudan", {tone(W::Hiss, 0, 0.5, 5000).lvl(0.6).att(0.02).trem(30).rel(0.08),
                       tone(W::Sine, 0, 0.5, 1200, 900).lvl(0.1).trem(30).rel(0.08)}),
    effect("bokan", {tone(W::Noise, 0, 0.6, 3000, 120).att(0.002).dec(4).rel(0.1),
                     tone(W::Sine, 0, 0.4, 90, 35).lvl(0.8).dec(8)}),
    effect("bukubuku", bubbles()),
    effect("dageki", {tone(W::Noise, 0, 0.14, 2500, 400).dec(25).att(0.001),
                      tone(W::Sine, 0, 0.1, 180, 70).lvl(0.9).dec(30)}),
    effect("die1", {tone(W::Square, 0, 0.5, 700, 110).lvl(0.5).dec(3).vib(10, 0.03).rel(0.06)}),
    effect("die2", {tone(W::Saw, 0, 0.6, 500, 60).lvl(0.5).dec(2).vib(6, 0.05).rel(0.08),
                    tone(W::Noise, 0, 0.3, 600).lvl(0.3).dec(8)}),
    effect("doshin", {tone(W::Sine, 0, 0.45, 85, 38).dec(6).rel(0.06),
                      tone(W::Noise, 0, 0.25, 400).lvl(0.7).dec(10)}),
    effect("fire", {tone(W::Noise, 0, 0.5, 1200).lvl(0.8).att(0.04).trem(9).rel(0.1),
                    tone(W::Hiss, 0, 0.5, 3000).lvl(0.25).trem(23).rel(0.1)}),
    effect("fire_off", {tone(W::Noise, 0, 0.35, 1500, 200).lvl(0.8).dec(5).rel(0.06)}),
    effect("inn",
           {tone(W::Sine, 0, 0.3, E5).dec(6), tone(W::Sine, 0, 0.2, E5 * 2.01).lvl(0.2).dec(12),
            tone(W::Sine, 0.25, 0.3, C5).dec(6).rel(0.06),
            tone(W::Sine, 0.25, 0.2, C5 * 2.01).lvl(0.2).dec(12)}),
    effect("key_open", {tone(W::Square, 0, 0.03, 2000).lvl(0.4).dec(80).rel(0.01),
                        tone(W::Hiss, 0.03, 0.04, 4000).lvl(0.4).dec(60).rel(0.01),
                        tone(W::Sine, 0.1, 0.12, G5).lvl(0.6).dec(12),
                        tone(W::Sine, 0.2, 0.15, D6).lvl(0.6).dec(10)}),
    effect("kougeki", {tone(W::Hiss, 0, 0.18, 6000, 1200).att(0.03).rel(0.06)}),
    effect("kougeki_miss", {tone(W::Hiss, 0, 0.15, 3000, 800).lvl(0.6).att(0.03).rel(0.05),
                            tone(W::Triangle, 0.15, 0.15, 300, 200).lvl(0.5).dec(12)}),
    effect("mahou",
           join({arpeggio(W::Sine, {C6, E6, G6, B6, D7, B6, G6, E6}, 0.06, 0.15, 0.16, 0.5, 8),
                 {tone(W::Hiss, 0, 0.58, 8000).lvl(0.12).trem(15).rel(0.1)}})),
    effect("pay", {tone(W::Square, 0, 0.07, B5).lvl(0.45).dec(10).rel(0.01),
                   tone(W::Square, 0.07, 0.28, E6).lvl(0.45).dec(9).rel(0.05)}),
    effect("sander", {tone(W::Noise, 0, 0.6, 2500, 300).att(0.002).dec(3).trem(17).rel(0.1),
                      tone(W::Hiss, 0, 0.08, 2000).lvl(0.8).dec(30)}),
    effect("sander_off", {tone(W::Noise, 0, 0.45, 300, 80).dec(4).trem(6).rel(0.08)}),
    effect("seisei", {tone(W::Triangle, 0, 0.4, 600, 2400).lvl(0.6).dec(3).trem(24).rel(0.08)}),
    effect("slime", {tone(W::Sine, 0, 0.3, 260, 140).vib(12, 0.12).dec(5).rel(0.05),
                     tone(W::Noise, 0, 0.1, 500).lvl(0.3).dec(30)}),
    effect("sp_get", join({arpeggio(W::Square, {G5, C6, E6, G6}, 0.08, 0.08, 0.36, 0.45, 4),
                           arpeggio(W::Triangle, {G4, C5, E5, G5}, 0.08, 0.08, 0.36, 0.3, 4)})),
    effect("takara_open", {tone(W::Noise, 0, 0.2, 600).lvl(0.5).trem(25),
                           tone(W::Sine, 0.2, 0.35, C6).lvl(0.6).dec(6),
                           tone(W::Sine, 0.25, 0.3, G6).lvl(0.4).dec(7),
                           tone(W::Sine, 0.3, 0.25, C7).lvl(0.3).dec(8)}),
    effect("tenmetsu_on", {tone(W::Sine, 0, 0.1, 700, 1400).lvl(0.8).dec(12)}),
    effect("tenmetsu_off", {tone(W::Sine, 0, 0.1, 1400, 700).lvl(0.8).dec(12)}),
    music("lvl1",
          {120, "D5 - F#5 A5 D6 - A5 F#5 G5 - B5 G5 A5 - - .", W::Square,
           "D3 A2 D3 A2 D3 A2 D3 A2 G2 D3 G2 D3 A2 E3 A2 E3", W::Triangle, "k.s.k.s.k.s.kss."}),
    music("last", {160, "D5 D5 F5 D5 G5 F5 E5 C5 D5 D5 A5 G5 F5 E5 D5 C#5", W::Saw,
                   "D2 D3 D2 D3 D2 D3 D2 D3 Bb1 Bb2 Bb1 Bb2 A1 A2 A1 A2", W::Square, "kkskkksk"}),
    music("panda", {110, "G5 E5 G5 E5 A5 G5 E5 - F5 D5 F5 D5 G5 F5 D5 -", W::Triangle,
                    "C3 . . . C3 . . . G2 . . . G2 . . .", W::Sine, "k..hs..h"}),
    music("zako", {138, "E4 F4 E4 F4 E4 G4 F4 E4 Eb4 E4 F4 - Bb4 - A4 -", W::Square,
                   "E2 E2 E3 E2 E2 E2 E3 E2 F2 F2 F3 F2 Bb1 Bb1 A1 A1", W::Saw, "k.kskks."}),
    music("congratulation", {126, "C5 E5 G5 C6 - G5 C6 E6 - - D6 C6 B5 C6 - -", W::Square,
                             "C3 . C3 . F2 . F2 . G2 . G2 . C3 . G2 .", W::Triangle, "k.s.k.ss"}),
    music("panda_over", {92, "E5 - D5 C5 D5 - G4 - E5 - D5 C5 C5 - - .", W::Sine,
                         "C3 - - - G2 - - - A2 - - - F2 - G2 -", W::Triangle, "k.......h......."}),
    music("gameover", {84, "A4 - G4 - F4 - E4 - D4 - E4 - C4 - - -", W::Triangle,
                       "A2 - - - D2 - - - F2 - - - E2 - - -", W::Sine, ""}),
});

}  // namespace
}  // namespace yt::kestrum
