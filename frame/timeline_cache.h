// One timeline per game and piece, built from the game's row on first use
// and kept for the life of the program (clips hold a reference to it).
#pragma once

#include <functional>
#include <string>

#include "frame/game_params.h"
#include "runtime/timeline.h"

namespace yt::frame {

const Timeline& cachedTimeline(const GameParams& p, const std::string& piece,
                               const std::function<Timeline(const GameParams&)>& build);

}  // namespace yt::frame
