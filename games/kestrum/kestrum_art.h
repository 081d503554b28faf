// The look of the KESTRUM world: one palette, where every piece stands and
// a few figure builders. The scene sits at the stage origin, so positions
// here are stage coordinates (the world `all.boss` sits at 0, 0 too).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/art.h"
#include "runtime/clip.h"
#include "runtime/shape.h"
#include "runtime/text_field.h"

namespace yt::kestrum::art {

using yt::art::mix;
using yt::art::progress;
using yt::art::withAlpha;

constexpr Color kInk = rgb(0x22202e);
constexpr Color kWhite = rgb(0xffffff);
constexpr Color kSky = rgb(0xbfe3f5);
constexpr Color kGrass = rgb(0x78b856);
constexpr Color kEarth = rgb(0x8a6a44);
constexpr Color kTrench = rgb(0x4a3524);
constexpr Color kWater = rgb(0x3f86d6);
constexpr Color kStone = rgb(0x9a9aa6);
constexpr Color kWood = rgb(0x8b5a2b);
constexpr Color kLeaf = rgb(0x2f8a3e);
constexpr Color kFire = rgb(0xf2792a);
constexpr Color kGold = rgb(0xf5c842);
constexpr Color kBoss = rgb(0x6b3fa0);
constexpr Color kMonster = rgb(0x3aa37d);

// Caption and colour of item n (1 … 8), also the panels' faces.
std::string itemCaption(int n);
Color itemColour(int n);

// Where item n's badge stands in the scene.
Point itemSpot(int n);

// Where the hearts of a fight stand: the hero's (1 … 6) and the enemy's
// (1 … 16, the boss's extra hearts 13 … 16 among them).
Point heroHeartSpot(int n);
Point enemyHeartSpot(int n);

// A labelled box centred at 0, 0.
std::vector<Shape> box(double w, double h, Color fill);

// A text field child `name`, its text centred on x, y.
TextField& addText(Clip& parent, const std::string& name, double x, double y, double size,
                   Color colour = kInk, double width = 80);

}  // namespace yt::kestrum::art
