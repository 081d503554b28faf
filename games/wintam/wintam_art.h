// The look of the WINTAM scene: one palette and a few figure builders, so
// every clip of the nursing puzzle is drawn in the same flat style.
#pragma once

#include <string>
#include <vector>

#include "runtime/art.h"
#include "runtime/clip.h"
#include "runtime/shape.h"

namespace yt::wintam::art {

// Item colours (also the panels' faces).
constexpr Color kFamily = rgb(0x3f7fd0);
constexpr Color kBed = rgb(0x8a5a3c);
constexpr Color kMedicine = rgb(0x2fa58c);
constexpr Color kStew = rgb(0xd9822b);
constexpr Color kIce = rgb(0x66c6ee);
constexpr Color kFire = rgb(0xe2462f);

constexpr Color kInk = rgb(0x2b2b3a);
constexpr Color kWhite = rgb(0xffffff);
constexpr Color kSkin = rgb(0xf5c9a0);
constexpr Color kSickSkin = rgb(0xc9d9a8);
constexpr Color kFever = rgb(0xf08a7a);
constexpr Color kWood = rgb(0x9a6a44);
constexpr Color kDarkWood = rgb(0x6b4329);
constexpr Color kStone = rgb(0x9c968f);
constexpr Color kPot = rgb(0x4a4a55);
constexpr Color kGlow = rgb(0xffe066);
constexpr Color kHealthy = rgb(0x3aa0ff);
constexpr Color kBarRed = rgb(0xe84a4a);
constexpr Color kBlanket = rgb(0x8e6cc8);
constexpr Color kQuilt = rgb(0xe8a0b4);
constexpr Color kPillow = rgb(0xf4f0e6);

// The shared colour, tween and shape helpers, under this scene's art.
using yt::art::add;
using yt::art::mix;
using yt::art::progress;
using yt::art::withAlpha;

// A standing person centred on x with the feet at y; `h` is the height.
std::vector<Shape> person(double x, double y, double h, Color clothes, Color skin);
// A face (head with eyes and mouth) centred at cx, cy; `smile` from -1 (sad)
// to 1 (happy).
std::vector<Shape> face(double cx, double cy, double r, Color skin, double smile);
// A closed or open eye pair, mouth etc. are part of face().

// A short caption under an item: a text field added while `parent` is built.
void caption(Clip& parent, const std::string& text, double x, double y, double width,
             Color colour = kInk, double size = 13);

}  // namespace yt::wintam::art
