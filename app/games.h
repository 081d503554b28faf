// The eight games of the pack: the root label each is reached by, the name
// shown on its title button, its container class and its colour.
#pragma once

#include <array>
#include <string>

#include "runtime/shape.h"

namespace yt::app {

enum class Emblem { Circle, Star, Triangle, Diamond, Hexagon, Square, Ring, Cross };

struct GameEntry {
  const char* label;      // root label and title button suffix ("fobrel")
  const char* name;       // shown on the button, prefix of its classes ("FOBREL")
  const char* container;  // clip class shown as `vorn` at the label
  Color colour;
  Emblem emblem;
};

// In the order of the title menu (and of the game labels on the root).
const std::array<GameEntry, 8>& games();
// The entry with this root label, or nullptr.
const GameEntry* gameByLabel(const std::string& label);
// The entry with this root label; throws std::invalid_argument when the pack
// has none, so a game naming a label the pack lacks stops at start-up.
const GameEntry& gameEntry(const std::string& label);

}  // namespace yt::app
