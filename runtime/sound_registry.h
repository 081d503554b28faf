// The sound labels known to the synthesizer and their recipes. The shell,
// the order-puzzle frame and each game register the labels they send, at
// start-up: `static const RegisterSounds sounds({effect("p_ok", {...}), ...});`
// A label several of them use may be registered by each, with the same
// recipe, so it sounds the same everywhere.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "runtime/sound_recipe.h"

namespace yt {

// Adds `label`. Registering a label again with the same recipe is allowed;
// with a different recipe it throws std::logic_error naming the label.
void registerSound(const std::string& label, SoundRecipe recipe);

struct RegisterSounds {
  explicit RegisterSounds(std::initializer_list<SoundEntry> entries);
  explicit RegisterSounds(const std::vector<SoundEntry>& entries);
};

// nullptr for a label nobody registered.
const SoundRecipe* findSoundRecipe(const std::string& label);
// Every registered label, in the order of registration.
const std::vector<std::string>& allSoundLabels();

// "OFF", "nashi" and "stay": labels whose frames hold no sound, so sending a
// stage there silences it. They synthesize to an empty buffer.
const std::vector<std::string>& silentSoundLabels();
bool isSilentSoundLabel(const std::string& label);
bool isMusicLabel(const std::string& label);  // "OFF" counts as music
// Registered labels, plus the silent ones.
bool isKnownSoundLabel(const std::string& label);

}  // namespace yt
