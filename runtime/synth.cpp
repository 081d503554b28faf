// Renders a label's recipe into mono 16-bit samples: effects once, music as a
// loop whose notes wrap around its end so the loop has no seam.
#include "runtime/synth.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <sstream>

namespace yt {
namespace {

constexpr int kRate = 22050;
constexpr double kTwoPi = 6.283185307179586;
// Peaks after normalising: effects at about -6 dBFS, music a little under
// them so effects stay audible over it. Dense sounds (a bare square wave) are
// held to a loudness cap instead, so they do not jump out over the others.
constexpr double kEffectPeak = 0.5;
constexpr double kMusicPeak = 0.42;
constexpr double kLoudnessCap = 0.24;  // RMS, of full scale

uint32_t fnv1a(const std::string& s) {
  uint32_t h = 2166136261u;
  for (unsigned char c : s) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

// White noise from our own generator, so the sounds are the same on every
// platform and every run.
struct NoiseSource {
  uint32_t state;
  double next() {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;  // [-1, 1)
  }
};

double oscillator(Wave wave, double phase) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTwoPi * phase);
    case Wave::Square:
      return phase < 0.5 ? 1.0 : -1.0;
    case Wave::Triangle:
      return 1.0 - 4.0 * std::fabs(phase - 0.5);
    case Wave::Saw:
      return 2.0 * phase - 1.0;
    default:
      return 0.0;
  }
}

// Adds `tone` into `out` from sample `offset`. With `wrap` the tone continues
// from the buffer's start when it runs past its end (music loops); otherwise
// `out` must be long enough.
void renderTone(const Tone& tone, std::vector<double>& out, std::size_t offset, bool wrap,
                uint32_t seed) {
  const std::size_t count = static_cast<std::size_t>(std::lround(tone.length * kRate));
  if (count == 0 || out.empty()) return;
  const bool noisy = tone.wave == Wave::Noise || tone.wave == Wave::Hiss;
  const double glide = tone.freq > 0 && tone.freqEnd > 0 ? std::log(tone.freqEnd / tone.freq) : 0.0;
  NoiseSource noise{seed | 1u};
  double phase = 0, lowpass = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Most tones hold their pitch: no exponential to work out per sample.
    double freq = glide != 0 ? tone.freq * std::exp(glide * (t / tone.length)) : tone.freq;
    if (tone.vibratoDepth > 0)
      freq *= 1.0 + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoRate * t);

    double sample;
    if (noisy) {
      // One-pole low-pass at `freq`; the high-pass is what the low-pass removes.
      const double a = 1.0 - std::exp(-kTwoPi * freq / kRate);
      const double white = noise.next();
      lowpass += a * (white - lowpass);
      if (tone.wave == Wave::Noise)
        sample = lowpass * std::min(6.0, std::sqrt((2.0 - a) / a)) *
                 0.6;  // keep its loudness near white noise
      else sample = white - lowpass;
    } else {
      sample = oscillator(tone.wave, phase);
      phase += freq / kRate;
      phase -= std::floor(phase);
    }

    double env = tone.level;
    if (tone.attack > 0 && t < tone.attack) env *= t / tone.attack;
    if (tone.decay > 0) env *= std::exp(-tone.decay * t);
    const double left = tone.length - t;
    if (tone.release > 0 && left < tone.release) env *= std::max(0.0, left / tone.release);
    if (tone.tremoloRate > 0) env *= 0.5 - 0.5 * std::cos(kTwoPi * tone.tremoloRate * t);

    std::size_t at = offset + i;
    if (at >= out.size()) {
      if (!wrap) break;
      at %= out.size();
    }
    out[at] += sample * env;
  }
}

std::vector<int16_t> normalised(const std::vector<double>& mix, double peakTarget) {
  double peak = 0, energy = 0;
  for (double v : mix) {
    peak = std::max(peak, std::fabs(v));
    energy += v * v;
  }
  if (peak <= 0) return std::vector<int16_t>(mix.size(), 0);
  const double rms = std::sqrt(energy / static_cast<double>(mix.size()));
  const double scale = std::min(peakTarget / peak, kLoudnessCap / rms);
  std::vector<int16_t> out(mix.size());
  for (std::size_t i = 0; i < mix.size(); ++i)
    out[i] = static_cast<int16_t>(std::lround(std::clamp(mix[i] * scale, -1.0, 1.0) * 32767.0));
  return out;
}

Pcm renderEffect(const std::vector<Tone>& tones, uint32_t seed) {
  double end = 0;
  for (const Tone& t : tones) end = std::max(end, t.start + t.length);
  std::vector<double> mix(static_cast<std::size_t>(std::lround(end * kRate)) + 1, 0.0);
  for (std::size_t i = 0; i < tones.size(); ++i) {
    const Tone& t = tones[i];
    renderTone(t, mix, static_cast<std::size_t>(std::lround(t.start * kRate)), false,
               seed + 7919u * static_cast<uint32_t>(i));
  }
  Pcm pcm;
  pcm.rate = kRate;
  pcm.samples = normalised(mix, kEffectPeak);
  return pcm;
}

// ---- Music

// "C5" -> Hz; "F#4", "Bb3" with accidentals. Returns 0 for anything else.
double noteFrequency(const std::string& token) {
  static const int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (token.size() < 2 || token[0] < 'A' || token[0] > 'G') return 0;
  int semitone = semitones[token[0] - 'A'];
  std::size_t i = 1;
  if (token[i] == '#') {
    ++semitone;
    ++i;
  } else if (token[i] == 'b') {
    --semitone;
    ++i;
  }
  if (i >= token.size() || token[i] < '0' || token[i] > '9') return 0;
  const int octave = token[i] - '0';
  const int midi = 12 * (octave + 1) + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

struct Note {
  int step;
  int steps;
  double freq;
};

std::vector<std::string> tokens(const std::string& row) {
  std::istringstream in(row);
  std::vector<std::string> out;
  for (std::string tok; in >> tok;) out.push_back(tok);
  return out;
}

std::vector<Note> parseNotes(const std::vector<std::string>& row) {
  std::vector<Note> notes;
  bool holding = false;
  for (int step = 0; step < static_cast<int>(row.size()); ++step) {
    const std::string& tok = row[step];
    if (tok == "-") {
      if (holding) ++notes.back().steps;
    } else if (const double f = noteFrequency(tok); f > 0) {
      notes.push_back({step, 1, f});
      holding = true;
    } else {
      holding = false;  // a rest
    }
  }
  return notes;
}

double partLevel(Wave wave) {
  // Square and saw carry more energy than sine and triangle at the same peak.
  return wave == Wave::Square || wave == Wave::Saw ? 0.3 : 0.55;
}

// Plays a row of notes through the loop, repeating the row when it is shorter
// than the loop.
void renderPart(const std::vector<std::string>& row, Wave wave, double level, double decay,
                double stepSeconds, int loopSteps, std::vector<double>& mix, uint32_t seed) {
  if (row.empty()) return;
  const std::vector<Note> notes = parseNotes(row);
  const int rowSteps = static_cast<int>(row.size());
  for (int base = 0; base < loopSteps; base += rowSteps) {
    for (const Note& n : notes) {
      if (base + n.step >= loopSteps) continue;
      Tone t;
      t.wave = wave;
      t.length = n.steps * stepSeconds * 0.95;
      t.freq = t.freqEnd = n.freq;
      t.level = level;
      t.attack = 0.008;
      t.decay = decay;
      t.release = 0.03;
      renderTone(t, mix,
                 static_cast<std::size_t>(std::lround((base + n.step) * stepSeconds * kRate)), true,
                 seed);
    }
  }
}

void renderDrums(const std::string& row, double stepSeconds, int loopSteps,
                 std::vector<double>& mix, uint32_t seed) {
  if (row.empty()) return;
  const int rowSteps = static_cast<int>(row.size());
  for (int step = 0; step < loopSteps; ++step) {
    std::vector<Tone> hit;
    switch (row[step % rowSteps]) {
      case 'k': {
        Tone kick;
        kick.wave = Wave::Sine;
        kick.length = 0.18;
        kick.freq = 130;
        kick.freqEnd = 45;
        kick.level = 0.9;
        kick.attack = 0.001;
        kick.decay = 18;
        hit.push_back(kick);
        break;
      }
      case 's': {
        Tone rattle;
        rattle.wave = Wave::Hiss;
        rattle.length = 0.12;
        rattle.freq = rattle.freqEnd = 1500;
        rattle.level = 0.45;
        rattle.attack = 0.001;
        rattle.decay = 25;
        Tone body;
        body.wave = Wave::Triangle;
        body.length = 0.08;
        body.freq = body.freqEnd = 190;
        body.level = 0.35;
        body.attack = 0.001;
        body.decay = 30;
        hit.push_back(rattle);
        hit.push_back(body);
        break;
      }
      case 'h': {
        Tone hat;
        hat.wave = Wave::Hiss;
        hat.length = 0.035;
        hat.freq = hat.freqEnd = 6000;
        hat.level = 0.22;
        hat.attack = 0.001;
        hat.decay = 60;
        hat.release = 0.01;
        hit.push_back(hat);
        break;
      }
      default:
        break;
    }
    for (const Tone& t : hit)
      renderTone(t, mix, static_cast<std::size_t>(std::lround(step * stepSeconds * kRate)), true,
                 seed + 104729u * static_cast<uint32_t>(step));
  }
}

Pcm renderTune(const Tune& tune, uint32_t seed) {
  const double stepSeconds = 60.0 / tune.bpm / 2.0;  // eighth notes
  const std::vector<std::string> melody = tokens(tune.melody);
  const std::vector<std::string> bass = tokens(tune.bass);
  const int loopSteps = static_cast<int>(std::max(melody.size(), bass.size()));
  std::vector<double> mix(static_cast<std::size_t>(std::lround(loopSteps * stepSeconds * kRate)),
                          0.0);
  renderPart(melody, tune.melodyWave, partLevel(tune.melodyWave), 4, stepSeconds, loopSteps, mix,
             seed);
  renderPart(bass, tune.bassWave, partLevel(tune.bassWave) * 0.9, 2, stepSeconds, loopSteps, mix,
             seed + 1);
  renderDrums(tune.drums, stepSeconds, loopSteps, mix, seed + 2);
  Pcm pcm;
  pcm.rate = kRate;
  pcm.samples = normalised(mix, kMusicPeak);
  pcm.loops = true;
  return pcm;
}

Pcm neutralBlip() {
  Tone t;
  t.wave = Wave::Sine;
  t.length = 0.08;
  t.freq = t.freqEnd = 660;
  t.level = 0.8;
  t.decay = 20;
  return renderEffect({t}, 1);
}

}  // namespace

Pcm synthesize(const std::string& label) {
  if (isSilentSoundLabel(label)) {
    Pcm silence;
    silence.rate = kRate;
    return silence;
  }
  const SoundRecipe* recipe = findSoundRecipe(label);
  if (!recipe) return neutralBlip();
  const uint32_t seed = fnv1a(label);
  return recipe->tune ? renderTune(*recipe->tune, seed) : renderEffect(recipe->tones, seed);
}

}  // namespace yt
