// The shell's drawing helpers: colour shades, text fields and emblems, so
// every shell clip shares one style.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/games.h"
#include "runtime/clip.h"

namespace yt::app {

// The colour with each channel scaled by `k` (below 1 darker), alpha kept.
Color shade(Color c, double k);
// The colour mixed towards white by `k` (0 unchanged, 1 white).
Color tint(Color c, double k);

// The emblem of a game: a filled figure centred at (cx, cy) within radius r.
std::vector<Shape> emblemShapes(Emblem e, double cx, double cy, double r, Color fill);

}  // namespace yt::app
