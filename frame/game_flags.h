// A game's flags as data: each flag's name and the value it takes at every
// game start. A container's resetGameFlags() (or onGameStart()) hands its
// table to resetFlags; the game's clips read and write the flags as loose
// members of `vorn` (GameContainer::flag / setFlag, or Clip::get / set where
// a flag is a truth value compared loosely).
#pragma once

#include <span>

#include "runtime/clip.h"
#include "runtime/value.h"

namespace yt::frame {

struct GameFlag {
  const char* name;
  Value reset;  // the value at a game start
};

// Every flag of `flags` to its start value, on `vorn`.
inline void resetFlags(Clip& vorn, std::span<const GameFlag> flags) {
  for (const GameFlag& f : flags) vorn.set(f.name, f.reset);
}

}  // namespace yt::frame
