/*
 * Assembles recipe table rows: tones are built singly or as arpeggios, joined into layers, then
 * paired with a label by effect(), while music() does the same for a tune.
 */
#include "runtime/sound_recipe.h"

#include <utility>

namespace yt {

Tone tone(Wave wave, double start, double length, double f0, double f1) {
  Tone t;
  t.wave = wave;
  t.start = start;
  t.length = length;
  t.freq = f0;
  t.freqEnd = f1 < 0 ? f0 : f1;
  return t;
}

Tones arpeggio(Wave wave, std::initializer_list<double> pitches, double step, double length,
               double lastLength, double level, double decay) {
  Tones out;
  int i = 0;
  const int n = static_cast<int>(pitches.size());
  for (double f : pitches) {
    out.push_back(tone(wave, i * step, i == n - 1 ? lastLength : length, f).lvl(level).dec(decay));
    ++i;
  }
  return out;
}

// Start times are kept, so parts that all begin at 0 sound together.
Tones join(std::initializer_list<Tones> parts) {
  Tones out;
  for (const Tones& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Leaves `tune` unset, which marks an effect; music() sets it and leaves the tones empty.
SoundEntry effect(std::string label, Tones tones) {
  return {std::move(label), SoundRecipe{std::move(tones), std::nullopt}};
}

SoundEntry music(std::string label, Tune tune) {
  return {std::move(label), SoundRecipe{{}, std::move(tune)}};
}

}  // namespace yt
