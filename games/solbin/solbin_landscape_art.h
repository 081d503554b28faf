// The look of the landscape's pond, cliff and animal area: one palette.
// Each area draws around its own origin; the scene places it.
#pragma once

#include "runtime/art.h"
#include "runtime/geometry.h"
#include "runtime/shape.h"

namespace yt::solbin::look {

using yt::art::mix;
using yt::art::progress;
using yt::art::withAlpha;

constexpr Color kInk = rgb(0x2e2a24);
constexpr Color kEarth = rgb(0x9a7248);
constexpr Color kHole = rgb(0x5e4128);
constexpr Color kWater = rgb(0x3f8fdc);
constexpr Color kRock = rgb(0xa89a86);
constexpr Color kStone = rgb(0x7d7264);
constexpr Color kGrass = rgb(0x6fbf4a);
constexpr Color kLeaf = rgb(0x2f8a3e);
constexpr Color kWood = rgb(0x9a6636);
constexpr Color kGlint = rgb(0xeaf6ff);
constexpr Color kAnimal = rgb(0xf1e3cf);
constexpr Color kBird = rgb(0xf2b632);

}  // namespace yt::solbin::look
