// The sounds of the games, made in code: every effect and music label gets a
// short synthesized sound (a few oscillators with envelopes, or a looping
// melody with bass and drums). The same label sounds the same in every game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace yt {

struct Pcm {
  int rate = 22050;
  std::vector<int16_t> samples;  // mono
  bool loops = false;
};

bool isMusicLabel(const std::string& label);
// Audible labels, plus the silent ones below.
bool isKnownSoundLabel(const std::string& label);
// "OFF", "nashi" and "stay": labels whose frames hold no sound, so sending a
// stage there silences it. They synthesize to an empty buffer.
bool isSilentSoundLabel(const std::string& label);
// Every audible label the games use, frame labels first.
const std::vector<std::string>& allSoundLabels();
const std::vector<std::string>& silentSoundLabels();
// Deterministic; an unknown label gives a short neutral blip.
Pcm synthesize(const std::string& label);

// ---- Recipes: what synthesize renders. The table is in sound_labels.cpp.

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
  double start = 0;       // s
  double length = 0.1;    // s
  double freq = 440;      // Hz; for the noises, the filter's corner
  double freqEnd = 440;   // Hz at the end of the tone
  double level = 1;
  double attack = 0.004;  // s
  double decay = 0;       // exponential decay rate, 1/s (0: held)
  double release = 0.02;  // s of fade at the end, so nothing clicks
  double vibratoRate = 0, vibratoDepth = 0;  // Hz, fraction of the frequency
  double tremoloRate = 0;                    // Hz of full-depth amplitude flutter

  Tone& lvl(double v) { level = v; return *this; }
  Tone& dec(double v) { decay = v; return *this; }
  Tone& att(double v) { attack = v; return *this; }
  Tone& rel(double v) { release = v; return *this; }
  Tone& vib(double rate, double depth) { vibratoRate = rate; vibratoDepth = depth; return *this; }
  Tone& trem(double rate) { tremoloRate = rate; return *this; }
};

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
};

struct SoundRecipe {
  std::vector<Tone> tones;  // an effect
  std::optional<Tune> tune;  // set for music
};

// nullptr for a label no game uses.
const SoundRecipe* findSoundRecipe(const std::string& label);

}  // namespace yt
