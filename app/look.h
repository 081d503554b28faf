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

struct TextStyle {
  double size = 18;
  Color colour = rgb(0xFFFFFF);
  bool bold = true;
  TextField::Align align = TextField::Align::Center;
};

// Adds a text field named `name` to `parent`, its box `width` wide at
// (x, y). Called while `parent` is built, before it is on the stage, so the
// text does not show in the trace.
TextField& addText(Clip& parent, const std::string& name, const std::string& text, double x,
                   double y, double width, const TextStyle& style);

// The emblem of a game: a filled figure centred at (cx, cy) within radius r.
std::vector<Shape> emblemShapes(Emblem e, double cx, double cy, double r, Color fill);

}  // namespace yt::app
