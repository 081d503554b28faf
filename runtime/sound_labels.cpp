// The sound of every label the games send, as a recipe for the synthesizer.
// One table for all games: a label shared by several games sounds the same in
// each of them.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/synth.h"

namespace yt {
namespace {

using W = Wave;
using Tones = std::vector<Tone>;

// Pitches used by the effects (equal temperament, A4 = 440 Hz).
constexpr double C4 = 261.63, G4 = 392.00, Fs4 = 369.99, F4 = 349.23, D4 = 293.66;
// The values follow from A4 by semitones: A5 is 440 doubled, and C6, three semitones higher, is
// 880 * 2^(3/12) = 1046.50. Some recipes multiply them for overtones, so C6 * 3 is 3139.5 Hz.
constexpr double C5 = 523.25, E5 = 659.26, G5 = 783.99, A5 = 880.00, B5 = 987.77;
constexpr double C6 = 1046.50, D6 = 1174.66, E6 = 1318.51, G6 = 1567.98, B6 = 1975.53;
constexpr double C7 = 2093.00, D7 = 2349.32, E7 = 2637.02;

// A tone from `start` lasting `length`, gliding from `f0` to `f1` (steady
// when `f1` is left out).
Tone T(Wave wave, double start, double length, double f0, double f1 = -1) {
  // Sets only wave, timing and pitch; the other fields keep their defaults until chained setters
  // such as lvl() and dec() change them, which lets a table row write a whole voice as one
  // expression.
  Tone t;
  t.wave = wave;
  t.start = start;
  t.length = length;
  t.freq = f0;
  // A negative end frequency means none was given, so T(W::Sine, 0, 0.3, C6) stays at 1046.5 Hz
  // throughout.
  t.freqEnd = f1 < 0 ? f0 : f1;
  return t;
}

// Notes of `wave` one after another, `step` apart, each `length` long and
// the last one `lastLength` long.
Tones arpeggio(Wave wave, std::initializer_list<double> pitches, double step, double length,
               double lastLength, double level, double decay) {
  // Notes overlap when `length` exceeds `step`. In "lv_up" the step is 0.08 and the length 0.12,
  // so four notes start at 0, 0.08, 0.16 and 0.24 s, the first three each run 0.04 s into the
  // next, and the last, 0.3 s long, ends at 0.54 s.
  Tones out;
  int i = 0;
  const int n = static_cast<int>(pitches.size());
  for (double f : pitches) {
    out.push_back(T(wave, i * step, i == n - 1 ? lastLength : length, f).lvl(level).dec(decay));
    ++i;
  }
  return out;
}

// Lays the parts over each other, not end to end: start times are copied unchanged, so two joined
// arpeggios both begin at 0. A part meant to come later must carry its own start, as the Square
// tone at 0.3 s in "braboo" does to meet the last arpeggio note.
Tones join(std::initializer_list<Tones> parts) {
  Tones out;
  for (const Tones& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// A small fixed pseudo-random sequence for sounds made of many scattered
// hits (applause): the same every run.
struct Scatter {
  // Has no default, so whoever creates a Scatter must seed it; equal seeds give equal sequences.
  uint32_t state;
  double next() {
    state = state * 1664525u + 1013904223u;
    // Uses only the upper 24 bits, because the low bits of such a generator repeat in short
    // cycles. The result is at least 0 and below 1: from the seed 0x5eed the first state is
    // 2808820584, which gives 10971955 / 16777216, about 0.654.
    return static_cast<double>(state >> 8) / static_cast<double>(1u << 24);
  }
};

// Scatters 26 hiss bursts whose starts lie below 0.5 s, so the sound is over by 0.535 s. Each
// burst draws start, corner and level in that order; adding or dropping a draw shifts every later
// value and changes the whole sound.
Tones applause() {
  Tones out;
  Scatter r{0x5eedu};
  for (int i = 0; i < 26; ++i) {
    double start = 0.5 * r.next();
    double corner = 1200 + 1800 * r.next();
    out.push_back(T(W::Hiss, start, 0.035, corner).lvl(0.5 + 0.5 * r.next()).dec(70).att(0.001).rel(0.01));
  }
  return out;
}

Tones drumRoll() {
  Tones out;
  const int hits = 14;
  for (int i = 0; i < hits; ++i) {
    double start = i * 0.038;
    // Rises evenly from 0.45 at the first hit to 1 at the last, where i equals hits - 1. The
    // multiplication by 0.55 comes first and yields a double, so no integer division takes place.
    double swell = 0.45 + 0.55 * i / (hits - 1);
    out.push_back(T(W::Sine, start, 0.08, 115, 95).lvl(swell).dec(25).att(0.001));
    out.push_back(T(W::Noise, start, 0.04, 350).lvl(0.35 * swell).dec(50).att(0.001).rel(0.01));
  }
  return out;
}

// Six clicks 0.06 s apart over a quiet sine that rises an octave. The sine's 0.36 s equals the six
// steps, so a different number of clicks needs a different length there.
Tones ratchet() {
  Tones out;
  for (int i = 0; i < 6; ++i)
    out.push_back(T(W::Hiss, i * 0.06, 0.03, 3000).lvl(0.7).dec(80).att(0.001).rel(0.01));
  out.push_back(T(W::Sine, 0, 0.36, 200, 400).lvl(0.25));
  return out;
}

Tones bubbles() {
  Tones out;
  // The gaps vary from 0.07 to 0.09 s, which avoids a steady beat. Both arrays need an entry for
  // each pass of the loop, whose bound of 6 is written separately.
  const double starts[] = {0.0, 0.08, 0.17, 0.24, 0.33, 0.42};
  const double pitches[] = {300, 420, 350, 500, 380, 560};
  for (int i = 0; i < 6; ++i)
    out.push_back(T(W::Sine, starts[i], 0.08, pitches[i], pitches[i] * 1.8).lvl(0.7).dec(20));
  return out;
}

Tones blinks() {
  Tones out;
  // A beep fills 0.08 s of each 0.1 s step, leaving 0.02 s of silence so that the three are heard
  // apart.
  for (int i = 0; i < 3; ++i) out.push_back(T(W::Sine, i * 0.1, 0.08, G6).lvl(0.7).dec(25));
  return out;
}

// Effects, by label. The frame's labels come first.
std::vector<std::pair<std::string, Tones>> effectTable() {
  // If a label appears twice, table() keeps the first recipe. Row order is also the order in which
  // allSoundLabels() reports these labels. The rows "in" and "seisei" double as bases for the
  // short-sound stage: renaming or removing either makes the lookup in table() throw, and retuning
  // one also changes its numbered variants. Tones of a row sound together unless their starts
  // differ; in "pay" the second starts at 0.07 s, just as the first ends. No recipe here runs past
  // 0.6 s.
  return {
      // A crisp click: the footer buttons and the shell.
      {"f_push", {T(W::Square, 0, 0.05, 2400, 1800).lvl(0.5).dec(80).att(0.0005).rel(0.01),
                  T(W::Hiss, 0, 0.025, 4000).lvl(0.6).dec(120).att(0.0005).rel(0.01)}},
      // A soft tap: a panel pressed.
      {"p_push", {T(W::Sine, 0, 0.09, 620, 480).dec(30).rel(0.03),
                  T(W::Triangle, 0, 0.06, 1240, 960).lvl(0.25).dec(40)}},
      // KESTRUM's panel tap: a tone winding down.
      {"slow", {T(W::Triangle, 0, 0.4, 900, 260).dec(3).rel(0.06).vib(7, 0.02),
                T(W::Sine, 0, 0.4, 450, 130).lvl(0.4).dec(3).rel(0.06)}},
      // A short positive chime.
      {"p_ok", {T(W::Sine, 0, 0.3, C6).dec(10).att(0.002).rel(0.05),
                T(W::Sine, 0.07, 0.33, G6).lvl(0.8).dec(9).att(0.002).rel(0.05),
                T(W::Sine, 0, 0.2, C6 * 3).lvl(0.2).dec(25)}},
      // A two-note chime.
      {"p_over", {T(W::Sine, 0, 0.25, G5).dec(8), T(W::Triangle, 0, 0.25, G5).lvl(0.3).dec(12),
                  T(W::Sine, 0.2, 0.35, C6).dec(7).rel(0.06), T(W::Triangle, 0.2, 0.35, C6).lvl(0.3).dec(10)}},
      // A whoosh that ends in a pop: a new item enters.
      {"shutsugen", {T(W::Noise, 0, 0.3, 400, 5000).lvl(0.7).att(0.12).rel(0.1),
                     T(W::Sine, 0.18, 0.1, 300, 1100).dec(25).att(0.002)}},
      // A rising arpeggio.
      {"lv_up", join({arpeggio(W::Square, {C5, E5, G5, C6}, 0.08, 0.12, 0.3, 0.5, 6),
                      arpeggio(W::Triangle, {C6, E6, G6, C7}, 0.08, 0.12, 0.3, 0.3, 6)})},
      // A cheer-like fanfare: brass over a crowd.
      {"braboo", join({arpeggio(W::Saw, {G4, C5, E5, G5}, 0.1, 0.1, 0.3, 0.5, 2),
                       {T(W::Square, 0.3, 0.3, C4).lvl(0.3).dec(2),
                        T(W::Hiss, 0.05, 0.55, 1500).lvl(0.35).att(0.15).rel(0.12).trem(13)}})},
      // A descending sad "wah-wah".
      {"boo", {T(W::Triangle, 0, 0.28, G4, Fs4).vib(5, 0.015).rel(0.05),
               T(W::Triangle, 0.3, 0.3, F4, D4).vib(5, 0.02).rel(0.1),
               T(W::Sine, 0, 0.6, G4 / 2, D4 / 2).lvl(0.3).rel(0.1)}},
      // SOLBIN's end of a turn: a wriggle that halts.
      {"nyoro_stop", {T(W::Sine, 0, 0.3, 350, 900).vib(14, 0.06).dec(2).rel(0.05),
                      T(W::Square, 0.26, 0.04, 1200).lvl(0.25).dec(60).rel(0.01)}},
      // MARVET's fast-forward cue: two quick blips up.
      {"skip", {T(W::Square, 0, 0.06, 880).lvl(0.5).dec(20), T(W::Square, 0.08, 0.08, 1320).lvl(0.5).dec(20)}},

      // WINTAM.
      {"heal_up", join({arpeggio(W::Sine, {C6, E6, G6, C7, E7}, 0.06, 0.2, 0.22, 0.6, 12),
                        {T(W::Hiss, 0, 0.4, 7000).lvl(0.15).trem(20)}})},
      {"healest", {T(W::Sine, 0, 0.6, C5).lvl(0.4).att(0.08).dec(3).vib(6, 0.01).rel(0.1),
                   T(W::Sine, 0, 0.6, E5).lvl(0.4).att(0.08).dec(3).vib(6, 0.01).rel(0.1),
                   T(W::Sine, 0, 0.6, G5).lvl(0.4).att(0.08).dec(3).vib(6, 0.01).rel(0.1),
                   T(W::Sine, 0, 0.6, C6).lvl(0.4).att(0.08).dec(3).vib(6, 0.01).rel(0.1),
                   T(W::Sine, 0, 0.6, C7).lvl(0.15).trem(12).rel(0.1)}},
      {"jump", {T(W::Square, 0, 0.2, 220, 880).lvl(0.5).dec(4).rel(0.04)}},
      {"chakuchi", {T(W::Sine, 0, 0.2, 160, 55).dec(15), T(W::Noise, 0, 0.08, 900).lvl(0.6).dec(40)}},
      {"bound", {T(W::Sine, 0, 0.35, 180, 420).vib(18, 0.08).dec(6).rel(0.05),
                 T(W::Triangle, 0, 0.35, 180, 420).lvl(0.3).vib(18, 0.08).dec(6).rel(0.05)}},
      {"tsukamu", {T(W::Noise, 0, 0.05, 2500).lvl(0.6).dec(60).att(0.001), T(W::Sine, 0.02, 0.1, 500, 700).lvl(0.8).dec(25)}},
      {"tsukeru", {T(W::Square, 0, 0.05, 1500).lvl(0.4).dec(60), T(W::Square, 0.1, 0.06, 1800).lvl(0.4).dec(60),
                   T(W::Sine, 0, 0.18, 300).lvl(0.3).dec(20)}},
      {"nezikomu", ratchet()},
      {"kime", {T(W::Saw, 0, 0.45, C5).lvl(0.35).dec(5).vib(5, 0.008).rel(0.08),
                T(W::Saw, 0, 0.45, G5).lvl(0.35).dec(5).vib(5, 0.008).rel(0.08),
                T(W::Saw, 0, 0.45, C6).lvl(0.35).dec(5).vib(5, 0.008).rel(0.08),
                T(W::Noise, 0, 0.1, 3000).lvl(0.3).dec(30)}},

      // KESTRUM.
      {"bakudan", {T(W::Hiss, 0, 0.5, 5000).lvl(0.6).att(0.02).trem(30).rel(0.08),
                   T(W::Sine, 0, 0.5, 1200, 900).lvl(0.1).trem(30).rel(0.08)}},
      {"bokan", {T(W::Noise, 0, 0.6, 3000, 120).att(0.002).dec(4).rel(0.1), T(W::Sine, 0, 0.4, 90, 35).lvl(0.8).dec(8)}},
      {"bukubuku", bubbles()},
      {"dageki", {T(W::Noise, 0, 0.14, 2500, 400).dec(25).att(0.001), T(W::Sine, 0, 0.1, 180, 70).lvl(0.9).dec(30)}},
      {"die1", {T(W::Square, 0, 0.5, 700, 110).lvl(0.5).dec(3).vib(10, 0.03).rel(0.06)}},
      {"die2", {T(W::Saw, 0, 0.6, 500, 60).lvl(0.5).dec(2).vib(6, 0.05).rel(0.08), T(W::Noise, 0, 0.3, 600).lvl(0.3).dec(8)}},
      {"doshin", {T(W::Sine, 0, 0.45, 85, 38).dec(6).rel(0.06), T(W::Noise, 0, 0.25, 400).lvl(0.7).dec(10)}},
      {"fire", {T(W::Noise, 0, 0.5, 1200).lvl(0.8).att(0.04).trem(9).rel(0.1), T(W::Hiss, 0, 0.5, 3000).lvl(0.25).trem(23).rel(0.1)}},
      {"fire_off", {T(W::Noise, 0, 0.35, 1500, 200).lvl(0.8).dec(5).rel(0.06)}},
      {"inn", {T(W::Sine, 0, 0.3, E5).dec(6), T(W::Sine, 0, 0.2, E5 * 2.01).lvl(0.2).dec(12),
               T(W::Sine, 0.25, 0.3, C5).dec(6).rel(0.06), T(W::Sine, 0.25, 0.2, C5 * 2.01).lvl(0.2).dec(12)}},
      {"key_open", {T(W::Square, 0, 0.03, 2000).lvl(0.4).dec(80).rel(0.01), T(W::Hiss, 0.03, 0.04, 4000).lvl(0.4).dec(60).rel(0.01),
                    T(W::Sine, 0.1, 0.12, G5).lvl(0.6).dec(12), T(W::Sine, 0.2, 0.15, D6).lvl(0.6).dec(10)}},
      {"kougeki", {T(W::Hiss, 0, 0.18, 6000, 1200).att(0.03).rel(0.06)}},
      {"kougeki_miss", {T(W::Hiss, 0, 0.15, 3000, 800).lvl(0.6).att(0.03).rel(0.05),
                        T(W::Triangle, 0.15, 0.15, 300, 200).lvl(0.5).dec(12)}},
      {"mahou", join({arpeggio(W::Sine, {C6, E6, G6, B6, D7, B6, G6, E6}, 0.06, 0.15, 0.16, 0.5, 8),
                      {T(W::Hiss, 0, 0.58, 8000).lvl(0.12).trem(15).rel(0.1)}})},
      {"pay", {T(W::Square, 0, 0.07, B5).lvl(0.45).dec(10).rel(0.01), T(W::Square, 0.07, 0.28, E6).lvl(0.45).dec(9).rel(0.05)}},
      {"sander", {T(W::Noise, 0, 0.6, 2500, 300).att(0.002).dec(3).trem(17).rel(0.1), T(W::Hiss, 0, 0.08, 2000).lvl(0.8).dec(30)}},
      {"sander_off", {T(W::Noise, 0, 0.45, 300, 80).dec(4).trem(6).rel(0.08)}},
      {"seisei", {T(W::Triangle, 0, 0.4, 600, 2400).lvl(0.6).dec(3).trem(24).rel(0.08)}},
      {"slime", {T(W::Sine, 0, 0.3, 260, 140).vib(12, 0.12).dec(5).rel(0.05), T(W::Noise, 0, 0.1, 500).lvl(0.3).dec(30)}},
      {"sp_get", join({arpeggio(W::Square, {G5, C6, E6, G6}, 0.08, 0.08, 0.36, 0.45, 4),
                       arpeggio(W::Triangle, {G4, C5, E5, G5}, 0.08, 0.08, 0.36, 0.3, 4)})},
      {"takara_open", {T(W::Noise, 0, 0.2, 600).lvl(0.5).trem(25), T(W::Sine, 0.2, 0.35, C6).lvl(0.6).dec(6),
                       T(W::Sine, 0.25, 0.3, G6).lvl(0.4).dec(7), T(W::Sine, 0.3, 0.25, C7).lvl(0.3).dec(8)}},
      {"tenmetsu_on", {T(W::Sine, 0, 0.1, 700, 1400).lvl(0.8).dec(12)}},
      {"tenmetsu_off", {T(W::Sine, 0, 0.1, 1400, 700).lvl(0.8).dec(12)}},

      // SOLBIN's own effect stage label.
      {"medal_kurukuru", {T(W::Triangle, 0, 0.55, 1200, 1600).lvl(0.8).trem(16).vib(16, 0.08).dec(2).rel(0.08)}},

      // TARQUEL.
      {"push", {T(W::Sine, 0, 0.07, 1000).lvl(0.8).dec(35), T(W::Square, 0, 0.02, 3000).lvl(0.2).dec(100).rel(0.01)}},
      {"tsumamu", {T(W::Triangle, 0, 0.1, 400, 900).dec(20)}},
      {"tsumamu_s", {T(W::Triangle, 0, 0.1, 900, 400).dec(20)}},
      {"in", {T(W::Sine, 0, 0.15, 330, 660).dec(12), T(W::Triangle, 0, 0.15, 660, 1320).lvl(0.15).dec(12)}},
      {"over3", {T(W::Sine, 0, 0.2, 1760).lvl(0.5).att(0.02).dec(10).vib(12, 0.01), T(W::Sine, 0, 0.2, 2640).lvl(0.2).dec(14)}},
      {"game_clear", join({{T(W::Saw, 0, 0.1, G5).lvl(0.4).dec(6), T(W::Saw, 0.1, 0.1, G5).lvl(0.4).dec(6),
                            T(W::Saw, 0.2, 0.1, G5).lvl(0.4).dec(6), T(W::Saw, 0.3, 0.3, E6).lvl(0.4).dec(2).vib(6, 0.01).rel(0.08),
                            T(W::Triangle, 0.3, 0.3, C4).lvl(0.5).dec(2).rel(0.08)}})},
      {"okoru", {T(W::Square, 0, 0.4, 140, 120).lvl(0.5).vib(25, 0.08).trem(12).att(0.01).rel(0.05),
                 T(W::Saw, 0, 0.4, 70).lvl(0.3).rel(0.05)}},
      {"modoru", {T(W::Sine, 0, 0.3, 1200, 300).lvl(0.7).dec(3).rel(0.05), T(W::Hiss, 0, 0.3, 4000, 1500).lvl(0.3).att(0.05).rel(0.05)}},

      // HUMBRAY.
      {"sousa", {T(W::Triangle, 0, 0.06, 1500).lvl(0.8).dec(40).rel(0.01)}},
      {"go", {T(W::Square, 0, 0.08, 660).lvl(0.4).dec(15), T(W::Square, 0.1, 0.1, 990).lvl(0.4).dec(15)}},
      {"stop", {T(W::Saw, 0, 0.3, 1800, 1200).lvl(0.3).vib(30, 0.02).dec(3).rel(0.05), T(W::Noise, 0, 0.3, 2000).lvl(0.3).dec(6)}},
      {"start", {T(W::Triangle, 0, 0.12, C5).lvl(0.8).dec(5), T(W::Triangle, 0.15, 0.12, C5).lvl(0.8).dec(5),
                 T(W::Triangle, 0.3, 0.25, G5).lvl(0.8).dec(5).rel(0.05), T(W::Square, 0, 0.12, C5).lvl(0.2).dec(5),
                 T(W::Square, 0.15, 0.12, C5).lvl(0.2).dec(5), T(W::Square, 0.3, 0.25, G5).lvl(0.2).dec(5).rel(0.05)}},
      {"seikou", {T(W::Sine, 0, 0.12, A5).lvl(0.8).dec(10), T(W::Sine, 0.1, 0.25, E6).lvl(0.8).dec(8).rel(0.05),
                  T(W::Sine, 0.1, 0.15, E6 * 3).lvl(0.15).dec(20)}},
      {"lvl_up", join({arpeggio(W::Square, {C5, G5, C6, E6, G6}, 0.07, 0.12, 0.32, 0.45, 5),
                       arpeggio(W::Triangle, {C4, G4, C5, E5, G5}, 0.07, 0.12, 0.32, 0.35, 5)})},
      {"miss", {T(W::Square, 0, 0.15, 180).lvl(0.5).dec(3), T(W::Square, 0.18, 0.17, 150).lvl(0.5).dec(3).rel(0.04)}},
      {"kesu", {T(W::Noise, 0, 0.2, 3000, 500).lvl(0.8).att(0.01).dec(10), T(W::Sine, 0, 0.08, 600, 200).lvl(0.3)}},
      {"jump_s", {T(W::Square, 0, 0.15, 440, 1400).lvl(0.45).dec(5).rel(0.03)}},
      {"tataku", {T(W::Noise, 0, 0.12, 5000, 1500).att(0.001).dec(35), T(W::Sine, 0, 0.05, 250).lvl(0.4).dec(60).rel(0.01)}},
      {"boad_over", {T(W::Hiss, 0, 0.3, 1000, 5000).lvl(0.5).att(0.1).rel(0.05), T(W::Sine, 0.3, 0.2, 120, 60).dec(15),
                     T(W::Noise, 0.3, 0.1, 600).lvl(0.5).dec(40)}},
      {"tinpani", drumRoll()},
      {"open", join({arpeggio(W::Sine, {G5, B5, D6, G6}, 0.05, 0.3, 0.3, 0.4, 6),
                     {T(W::Hiss, 0, 0.45, 7000).lvl(0.1).trem(18).rel(0.08)}})},
      {"hakushu", applause()},
  };
}

// Music loops, by label.
std::vector<std::pair<std::string, Tune>> musicTable() {
  // A Tune is filled by position: tempo, melody, its wave, bass, its wave, drums. The three rows
  // are all strings, so swapped ones still compile. They may differ in length: "Lv3" sets 32
  // melody steps over 16 bass steps and 8 drum steps, counts that divide the longest evenly. With
  // two steps to a beat, "lvl0" at 96 bpm has steps of 60 / 96 / 2 = 0.3125 s, so its 16 steps
  // take 5 s.
  return {
      // The waiting loop of the later games before their first music.
      {"lvl0", {96, "E5 - G5 - A5 - G5 - E5 - D5 - C5 - - -", W::Triangle,
                "C3 - - - F2 - - - G2 - - - C3 - - -", W::Sine, "k...h...k...h..."}},
      {"Lv1", {132, "C5 E5 G5 E5 F5 A5 G5 - E5 G5 C6 G5 A5 G5 E5 D5", W::Square,
               "C3 . G2 . F2 . G2 . C3 . G2 . F2 . G2 .", W::Triangle, "k.h.s.h."}},
      {"Lv2", {150, "G5 B5 D6 B5 C6 - B5 A5 G5 A5 B5 D6 C6 B5 A5 -", W::Square,
               "G2 G3 D3 G3 C3 C4 D3 D4 G2 G3 D3 G3 C3 C4 D3 D4", W::Triangle, "k.hsk.hs"}},
      {"Lv3", {168,
               "A5 C6 E6 C6 D6 E6 F6 E6 D6 C6 B5 C6 A5 - E5 - F5 A5 C6 A5 B5 C6 D6 C6 B5 A5 G#5 A5 B5 - E6 -",
               W::Saw, "A2 A3 A2 A3 F2 F3 F2 F3 G2 G3 G2 G3 E2 E3 E2 E3", W::Square, "kshskshs"}},
      {"game_start", {140, "C5 C5 G5 - E5 G5 C6 - . B5 C6 D6 - C6 - .", W::Square,
                      "C3 - C3 - C3 - E3 - F3 - G3 - - G2 - -", W::Triangle, "k.k.s...k.k.s.ss"}},
      {"lvl1", {120, "D5 - F#5 A5 D6 - A5 F#5 G5 - B5 G5 A5 - - .", W::Square,
                "D3 A2 D3 A2 D3 A2 D3 A2 G2 D3 G2 D3 A2 E3 A2 E3", W::Triangle, "k.s.k.s.k.s.kss."}},
      {"lvl2", {126, "E5 G5 B5 G5 A5 B5 C6 B5 A5 G5 F#5 G5 E5 - - .", W::Triangle,
                "E2 . E3 . C3 . C3 . D3 . D3 . B2 . B2 .", W::Square, "k.h.k.hs"}},
      {"lvl3", {144, "F5 A5 C6 F6 E6 C6 D6 A5 Bb5 D6 C6 A5 G5 A5 F5 -", W::Square,
                "F2 F3 F2 F3 C3 C4 C3 C4 Bb2 Bb3 Bb2 Bb3 C3 C4 C3 C4", W::Triangle, "khshkhsh"}},
      {"last", {160, "D5 D5 F5 D5 G5 F5 E5 C5 D5 D5 A5 G5 F5 E5 D5 C#5", W::Saw,
                "D2 D3 D2 D3 D2 D3 D2 D3 Bb1 Bb2 Bb1 Bb2 A1 A2 A1 A2", W::Square, "kkskkksk"}},
      {"panda", {110, "G5 E5 G5 E5 A5 G5 E5 - F5 D5 F5 D5 G5 F5 D5 -", W::Triangle,
                 "C3 . . . C3 . . . G2 . . . G2 . . .", W::Sine, "k..hs..h"}},
      {"zako", {138, "E4 F4 E4 F4 E4 G4 F4 E4 Eb4 E4 F4 - Bb4 - A4 -", W::Square,
                "E2 E2 E3 E2 E2 E2 E3 E2 F2 F2 F3 F2 Bb1 Bb1 A1 A1", W::Saw, "k.kskks."}},
      {"congratulation", {126, "C5 E5 G5 C6 - G5 C6 E6 - - D6 C6 B5 C6 - -", W::Square,
                          "C3 . C3 . F2 . F2 . G2 . G2 . C3 . G2 .", W::Triangle, "k.s.k.ss"}},
      {"panda_over", {92, "E5 - D5 C5 D5 - G4 - E5 - D5 C5 C5 - - .", W::Sine,
                      "C3 - - - G2 - - - A2 - - - F2 - G2 -", W::Triangle, "k.......h......."}},
      {"gameover", {84, "A4 - G4 - F4 - E4 - D4 - E4 - C4 - - -", W::Triangle,
                    "A2 - - - D2 - - - F2 - - - E2 - - -", W::Sine, ""}},
      // HUMBRAY's title and game over: a sparse, quiet version of the game's loop.
      {"Lv1_stop", {100, "C5 . . . G4 . . . A4 . . . G4 . . .", W::Sine,
                    "C3 - - - - - - - F2 - - - G2 - - -", W::Sine, ""}},
  };
}

// SOLBIN's short-sound stage: every sound name has numbered variants, each in
// a normal and a fast ("_s") version, so "poko" gives poko0 .. poko2 and
// poko0_s .. poko2_s.
struct PokoSound {
  // Must be a key of pokoBases() or effectTable(), since table() fetches it with at(), which
  // throws for a missing name.
  const char* name;
  int variants;
};
// The 15 names have 21 variants in all, which makes 42 labels. The variant number follows the name
// and the fast mark follows the number, so "poko_s" is a base of its own, not the fast "poko": it
// yields "poko_s0" and "poko_s0_s", while "poko" yields "poko0" and "poko0_s".
constexpr PokoSound kPokoSounds[] = {
    {"poko", 3},   {"poko_s", 3}, {"poko_ss", 3}, {"poko_medal", 1}, {"bokosu", 1},
    {"bokosuka", 1}, {"bumo", 1}, {"in", 1},        {"nyoro2", 1},     {"nyoro3", 1},
    {"nyoro6", 1}, {"nyoro7", 1}, {"seisei", 1},   {"shun", 1},       {"tenmetsu1", 1},
};

// Base sounds of the short-sound stage that the effect table does not hold.
std::unordered_map<std::string, Tones> pokoBases() {
  // These names do not become labels themselves: "poko" has no recipe to find, while "poko0" has.
  // table() loads them before the effects, so on a name clash the entry here would be the base for
  // the variants.
  return {
      {"poko", {T(W::Sine, 0, 0.1, 700, 320).dec(25).att(0.002)}},
      {"poko_s", {T(W::Sine, 0, 0.09, 950, 500).dec(30).att(0.002), T(W::Triangle, 0, 0.09, 950, 500).lvl(0.2).dec(30)}},
      {"poko_ss", {T(W::Sine, 0, 0.09, 1300, 800).lvl(0.8).dec(35).att(0.002)}},
      {"poko_medal", {T(W::Sine, 0, 0.3, 2100).lvl(0.6).dec(12).att(0.001), T(W::Sine, 0, 0.25, 2900).lvl(0.4).dec(16),
                      T(W::Sine, 0, 0.2, 4100).lvl(0.2).dec(20)}},
      {"bokosu", {T(W::Noise, 0, 0.16, 700).lvl(0.9).dec(20), T(W::Sine, 0, 0.12, 140, 70).lvl(0.7).dec(25)}},
      {"bokosuka", {T(W::Noise, 0, 0.12, 700).lvl(0.9).dec(20), T(W::Hiss, 0.12, 0.18, 2500, 1000).lvl(0.5).att(0.02).dec(8)}},
      {"bumo", {T(W::Saw, 0, 0.5, 170, 130).lvl(0.5).att(0.06).vib(5, 0.03).rel(0.12),
                T(W::Triangle, 0, 0.5, 340, 260).lvl(0.2).att(0.06).rel(0.12)}},
      {"nyoro2", {T(W::Sine, 0, 0.25, 300, 600).vib(10, 0.05).dec(4).rel(0.04)}},
      {"nyoro3", {T(W::Sine, 0, 0.3, 500, 300).vib(12, 0.06).dec(4).rel(0.04)}},
      {"nyoro6", {T(W::Triangle, 0, 0.25, 400, 800).vib(16, 0.08).dec(4).rel(0.04)}},
      {"nyoro7", {T(W::Triangle, 0, 0.35, 700, 350).vib(9, 0.1).dec(4).rel(0.04)}},
      {"shun", {T(W::Hiss, 0, 0.22, 1500, 7000).att(0.06).rel(0.08)}},
      {"tenmetsu1", blinks()},
  };
}

// A variant is the base a little higher or lower; the fast version is quicker
// and brighter, for the stage running at the fast-forward frame rate.
Tones pokoVariant(const Tones& base, int variant, bool fast) {
  // Variant 0 lies 5 % below the base, variant 1 lies 1 % above and variant 2 lies 7 % above, so
  // even a sound with one variant differs from its base. The fast factor comes on top: "poko"
  // starts at 700 Hz, "poko0" at 665 Hz and "poko0_s" at 700 * 0.95 * 1.12 = 744.8 Hz.
  const double pitch = (0.95 + 0.06 * variant) * (fast ? 1.12 : 1.0);
  const double speed = fast ? 1.6 : 1.0;
  Tones out = base;
  for (Tone& t : out) {
    // Times are divided and rates multiplied by one factor, which shortens the sound but keeps its
    // shape. For the fast "poko", length 0.1 becomes 0.0625 s and decay 25 becomes 40; their
    // product, which sets how far the tone dies away, stays 2.5.
    t.start /= speed;
    t.length /= speed;
    t.attack /= speed;
    t.release /= speed;
    t.decay *= speed;
    t.vibratoRate *= speed;
    t.tremoloRate *= speed;
    // Scaling both ends alike keeps the interval of the glide. Vibrato depth is left alone because
    // it is a fraction of the frequency.
    t.freq *= pitch;
    t.freqEnd *= pitch;
  }
  return out;
}

// Keeps the insertion order beside the map, since an unordered_map has no order of its own.
struct SoundTable {
  std::vector<std::string> labels;  // audible labels in table order
  std::unordered_map<std::string, SoundRecipe> recipes;

  void add(const std::string& label, SoundRecipe recipe) {
    // emplace() leaves an existing entry alone and reports false, so the first recipe for a label
    // wins and `labels` lists each name once.
    if (recipes.emplace(label, std::move(recipe)).second) labels.push_back(label);
  }
};

// Builds the table on the first call and returns the same object afterwards. C++ runs the
// initialiser once even when threads arrive together, and nothing changes the table later, so
// pointers into it stay valid for the run.
const SoundTable& table() {
  static const SoundTable t = [] {
    SoundTable t;
    std::unordered_map<std::string, Tones> bases = pokoBases();
    for (auto& [label, tones] : effectTable()) {
      // Effects serve as bases too, which gives "in" and "seisei" their variants. The tones are
      // copied because the next line needs them as well.
      bases.emplace(label, tones);
      t.add(label, SoundRecipe{tones, std::nullopt});
    }
    for (auto& [label, tune] : musicTable()) t.add(label, SoundRecipe{{}, tune});
    for (const PokoSound& p : kPokoSounds) {
      const Tones& base = bases.at(p.name);
      for (int v = 0; v < p.variants; ++v) {
        const std::string label = p.name + std::to_string(v);
        t.add(label, SoundRecipe{pokoVariant(base, v, false), std::nullopt});
        t.add(label + "_s", SoundRecipe{pokoVariant(base, v, true), std::nullopt});
      }
    }
    return t;
  }();
  return t;
}

}  // namespace

// Returns nullptr for a label without a recipe, which includes silent ones such as "OFF". A found
// pointer refers into the shared table: the caller may keep it but must not free it.
const SoundRecipe* findSoundRecipe(const std::string& label) {
  const auto& recipes = table().recipes;
  auto it = recipes.find(label);
  return it == recipes.end() ? nullptr : &it->second;
}

// Effects come first, then music, then the numbered short sounds, each normal version just before
// its fast one. Silent labels are not listed.
const std::vector<std::string>& allSoundLabels() { return table().labels; }

// These labels have no recipe, so this list is what tells a deliberate silence from an unknown
// name.
const std::vector<std::string>& silentSoundLabels() {
  static const std::vector<std::string> labels = {"OFF", "nashi", "stay"};
  return labels;
}

bool isSilentSoundLabel(const std::string& label) {
  for (const std::string& s : silentSoundLabels())
    if (s == label) return true;
  return false;
}

bool isMusicLabel(const std::string& label) {
  // "OFF" has no recipe, so it needs its own test to count as music. The other silent labels,
  // "nashi" and "stay", give false, as does an unknown label.
  if (label == "OFF") return true;
  const SoundRecipe* r = findSoundRecipe(label);
  return r && r->tune.has_value();
}

// Needs both checks, as neither source covers the other: "stay" is only in the silent list,
// "poko0" only among the recipes, and a bare "poko" in neither.
bool isKnownSoundLabel(const std::string& label) {
  return isSilentSoundLabel(label) || findSoundRecipe(label) != nullptr;
}

}  // namespace yt
