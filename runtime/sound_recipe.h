// What the synthesizer renders for a sound label: an effect made of a few
// tones, or a music loop. Each layer and each game writes the recipes of its
// own labels (see sound_registry.h); the helpers below keep those tables short.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace yt {

enum class Wave {
  Sine,
  Square,
  Triangle,
  Saw,
  Noise,  // white noise through a low-pass at the tone's frequency
  Hiss,   // white noise through a high-pass at the tone's frequency
};

// One voice of an effect: an oscillator gliding from `freq` to `freqEnd`
// (exponentially) under an attack / exponential decay / release envelope.
struct Tone {
  Wave wave = Wave::Sine;
  double start = 0;      // s
  double length = 0.1;   // s
  double freq = 440;     // Hz; for the noises, the filter's corner
  double freqEnd = 440;  // Hz at the end of the tone
  double level = 1;
  double attack = 0.004;                     // s
  double decay = 0;                          // exponential decay rate, 1/s (0: held)
  double release = 0.02;                     // s of fade at the end, so nothing clicks
  double vibratoRate = 0, vibratoDepth = 0;  // Hz, fraction of the frequency
  double tremoloRate = 0;                    // Hz of full-depth amplitude flutter

  Tone& lvl(double v) {
    level = v;
    return *this;
  }
  Tone& dec(double v) {
    decay = v;
    return *this;
  }
  Tone& att(double v) {
    attack = v;
    return *this;
  }
  Tone& rel(double v) {
    release = v;
    return *this;
  }
  Tone& vib(double rate, double depth) {
    vibratoRate = rate;
    vibratoDepth = depth;
    return *this;
  }
  Tone& trem(double rate) {
    tremoloRate = rate;
    return *this;
  }

  bool operator==(const Tone&) const = default;
};

using Tones = std::vector<Tone>;

// A music loop. Each of the three parts is a row of steps (eighth notes),
// tokens separated by spaces: a note such as "C5", "F#4" or "Bb3", "-" to hold
// the previous note one step longer, "." for a rest. Drums are one character
// a step: 'k' kick, 's' snare, 'h' hi-hat, '.' nothing.
struct Tune {
  double bpm = 120;
  std::string melody;
  Wave melodyWave = Wave::Square;
  std::string bass;
  Wave bassWave = Wave::Triangle;
  std::string drums;

  bool operator==(const Tune&) const = default;
};

struct SoundRecipe {
  Tones tones;               // an effect
  std::optional<Tune> tune;  // set for music

  bool operator==(const SoundRecipe&) const = default;
};

// ---- Helpers for writing recipe tables.

// Pitches used by the effects (equal temperament, A4 = 440 Hz).
namespace pitch {
constexpr double C4 = 261.63, D4 = 293.66, F4 = 349.23, Fs4 = 369.99, G4 = 392.00;
constexpr double C5 = 523.25, E5 = 659.26, G5 = 783.99, A5 = 880.00, B5 = 987.77;
constexpr double C6 = 1046.50, D6 = 1174.66, E6 = 1318.51, G6 = 1567.98, B6 = 1975.53;
constexpr double C7 = 2093.00, D7 = 2349.32, E7 = 2637.02;
}  // namespace pitch

// A tone from `start` lasting `length`, gliding from `f0` to `f1` (steady
// when `f1` is left out).
Tone tone(Wave wave, double start, double length, double f0, double f1 = -1);

// Notes of `wave` one after another, `step` apart, each `length` long and
// the last one `lastLength` long.
Tones arpeggio(Wave wave, std::initializer_list<double> pitches, double step, double length,
               double lastLength, double level, double decay);

Tones join(std::initializer_list<Tones> parts);

// One row of a recipe table.
struct SoundEntry {
  std::string label;
  SoundRecipe recipe;
};
SoundEntry effect(std::string label, Tones tones);
SoundEntry music(std::string label, Tune tune);

}  // namespace yt
