/*
 * Keeps one process-wide table of sound labels and recipes, which registration fills and the query
 * functions read. Each entry, whether it comes from a direct call or from a RegisterSounds object,
 * goes through registerSound, which alone changes the table. The silent labels are a separate
 * fixed list, so they are known without having a recipe.
 */
#include "runtime/sound_registry.h"

#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace yt {
namespace {

struct SoundTable {
  std::vector<std::string> labels;
  std::unordered_map<std::string, SoundRecipe> recipes;
};

// Reached from other libraries' static registrars, so built on first use.
SoundTable& table() {
  static SoundTable t;
  return t;
}

}  // namespace

void registerSound(const std::string& label, SoundRecipe recipe) {
  SoundTable& t = table();
  auto [it, fresh] = t.recipes.try_emplace(label,
                                           std::move(recipe));  // leaves `recipe` alone when taken
  // Only a new label joins the ordered list, so a repeat with an equal recipe leaves no duplicate
  // there.
  if (fresh) {
    t.labels.push_back(label);
  } else if (!(it->second == recipe)) {
    throw std::logic_error("sound \"" + label + "\" is registered twice with different recipes");
  }
}

RegisterSounds::RegisterSounds(std::initializer_list<SoundEntry> entries) {
  for (const SoundEntry& e : entries) registerSound(e.label, e.recipe);
}

RegisterSounds::RegisterSounds(const std::vector<SoundEntry>& entries) {
  for (const SoundEntry& e : entries) registerSound(e.label, e.recipe);
}

const SoundRecipe* findSoundRecipe(const std::string& label) {
  const auto& recipes = table().recipes;
  auto it = recipes.find(label);
  // The pointer outlives later registrations: an unordered_map keeps its elements in place when it
  // rehashes, and nothing here erases one.
  return it == recipes.end() ? nullptr : &it->second;
}

const std::vector<std::string>& allSoundLabels() { return table().labels; }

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
  // Answered before the lookup, so "OFF" needs no recipe with a tune.
  if (label == "OFF") return true;
  const SoundRecipe* r = findSoundRecipe(label);
  return r && r->tune.has_value();
}

bool isKnownSoundLabel(const std::string& label) {
  return isSilentSoundLabel(label) || findSoundRecipe(label) != nullptr;
}

}  // namespace yt
