// The lists of logs and fence pieces not laid yet, which the fishing pond
// and the fence builder draw from. Each starts empty on its holder's first
// frame; the pieces placed in the holder append themselves on their "stay"
// frame, when the scene is created.
#pragma once

#include <memory>
#include <vector>

#include "runtime/clip.h"

namespace yt::solbin {

struct LogHolder {
  std::vector<std::weak_ptr<Clip>> maruta_array;
};

struct FencePieceHolder {
  std::vector<std::weak_ptr<Clip>> saku_array;
};

}  // namespace yt::solbin
