// The look of the MARVET cut-away: one palette, the earth blocks' states,
// the digger figure and where the pieces stand. Scene and container sit at
// the stage origin, so positions below are stage coordinates.
#pragma once

#include <string>
#include <vector>

#include "runtime/art.h"
#include "runtime/clip.h"
#include "runtime/geometry.h"
#include "runtime/shape.h"

namespace yt::marvet::art {

constexpr Color kInk = rgb(0x2a1e16);
constexpr Color kSky = rgb(0xa9d8f0);
constexpr Color kGrass = rgb(0x5fae3c);
constexpr Color kEarth = rgb(0x9a6a3d);
constexpr Color kEarthDark = rgb(0x7b5230);
constexpr Color kDug = rgb(0x3b2a1e);
constexpr Color kWater = rgb(0x3d8fe0);
constexpr Color kGold = rgb(0xf2c230);
constexpr Color kBlack = rgb(0x1f1f24);
constexpr Color kDry = rgb(0xc9a66b);
constexpr Color kSkin = rgb(0xf1c59a);
constexpr Color kCoat = rgb(0xc0482f);
constexpr Color kWhite = rgb(0xffffff);
constexpr Color kFire = rgb(0xf0622a);

using yt::art::add;
using yt::art::mix;
using yt::art::withAlpha;

// Item captions and colours in panel order p1 … p10.
const std::string& itemCaption(int n);
Color itemColour(int n);
// The picture of item n within radius r around cx, cy (panel faces).
std::vector<Shape> itemIcon(int n, double cx, double cy, double r);

// The digger with his feet at x, y; `pose` 0 standing, 1 asleep, 2 digging.
std::vector<Shape> digger(double x, double y, int pose = 0);

// Where the earth of the cut-away begins, and a block's box (by name
// "b3_16"); blocks that are no block of the scene get an empty box.
constexpr double kGroundY = 112;
Rect blockBox(const std::string& name);
// Every block name the scene holds, in layout order.
const std::vector<std::string>& blockNames();
// Whether block `name` holds a grass tuft `green`.
bool holdsTuft(const std::string& name);

// A clip that lets taps through to what lies beneath.
void passTaps(Clip& c);
// A text field added while `parent` is built (not traced).
void caption(Clip& parent, const std::string& name, const std::string& text, double x, double y,
             double width, Color colour = kInk, double size = 11, bool bold = true);

}  // namespace yt::marvet::art
