// The look of the LISPET winter scene: one palette, a few figure builders
// and where every piece stands, so the tree, the ground, the clouds and the
// figures line up with each other. Scene, items and container all sit at the
// stage origin, so the positions below are stage coordinates.
#pragma once

#include <string>
#include <vector>

#include "runtime/art.h"
#include "runtime/clip.h"
#include "runtime/geometry.h"
#include "runtime/shape.h"

namespace yt::lispet::art {

// Item colours (also the panels' faces), in item order p1 … p6.
constexpr Color kOrnaments = rgb(0xd8413f);
constexpr Color kLights = rgb(0xf0a92a);
constexpr Color kHobbit = rgb(0x6f8f3a);
constexpr Color kCloud = rgb(0x8fc3ea);
constexpr Color kMoles = rgb(0x94683f);
constexpr Color kStar = rgb(0xf6d23c);

constexpr Color kInk = rgb(0x1d2238);
constexpr Color kWhite = rgb(0xffffff);
constexpr Color kSnow = rgb(0xf4f8ff);
constexpr Color kNight = rgb(0x101a3c);
constexpr Color kNightLow = rgb(0x27386a);
constexpr Color kHill = rgb(0x9fb3d6);
constexpr Color kEarth = rgb(0x4b5e45);
constexpr Color kPine = rgb(0x2f7d4e);
constexpr Color kPineDark = rgb(0x1e5736);
constexpr Color kTrunk = rgb(0x6e4a2c);
constexpr Color kGold = rgb(0xffd34d);
constexpr Color kSkin = rgb(0xf3c69c);
constexpr Color kSanta = rgb(0xd23a34);
constexpr Color kUnlit = rgb(0x59606f);

// The shared colour and shape helpers, under this scene's art.
using yt::art::add;
using yt::art::mix;
using yt::art::progress;
using yt::art::withAlpha;

// A five-pointed star centred at cx, cy.
Shape star(double cx, double cy, double r, Color fill, Color stroke = 0, double sw = 0);
// A cloud of three puffs, `w` wide, centred at cx, cy.
std::vector<Shape> cloud(double cx, double cy, double w, Color fill);
// The little hobbit standing with its feet at x, y.
std::vector<Shape> hobbit(double x, double y);
// The picture of item n (1 … 6) centred at cx, cy within radius r: the
// item badges and the panel pictures share it.
std::vector<Shape> itemIcon(int n, double cx, double cy, double r);
Color itemColour(int n);
const std::string& itemCaption(int n);

// A text field added while `parent` is built (before it is on the stage,
// so the text is not traced).
void caption(Clip& parent, const std::string& name, const std::string& text, double x, double y,
             double width, Color colour = kInk, double size = 12, bool bold = true);

// Passes taps through a decoration and all its children.
void passTaps(Clip& c);

// A whole number from a character of a name ("t3" at 1 gives 3); 0 when
// there is none.
int digitAt(const std::string& name, size_t index);

// ---- where things stand -----------------------------------------------------

constexpr double kTreeX = 240;
constexpr double kGroundY = 446;  // the ground line: feet and tree bases
// The ground's lower edge: the scene's own strip ends here, and the panel
// tray below must stay uncovered (its panels show their order number at
// the top).
constexpr double kGroundBottom = 480;

// A tier of the big tree: tier 1 is the top, tier 4 the widest at the bottom.
struct TierGeom {
  double apexY, baseY, width;
  double height() const { return baseY - apexY; }
};
TierGeom tier(int k);
// Within a tier (apex at 0, 0): light n (1 … 5), decoration d (1 … 8), mole.
Point lightInTier(int k, int n);
Point decorationInTier(int k, int d);
Point moleInTier(int k);
// On the stage.
Point lightOnStage(int k, int n);
Point treeTop();

// Ground tiles: row 1 g1_1 … g1_9, row 2 g2_2 … g2_15, row 3 g3_1 … g3_19.
Rect tile(int row, int index);
Point tileCentre(int row, int index);

// The seventeen small trees o1 … o17 (the base of each).
Point smallTree(int i);

// The item badges of p1 … p6, and where a level marker of the item stands
// (above its badge, far enough from the stage's edge for the effect).
Point badge(int n);
Transform markerAt(int n);

// ---- tweens over a clip's frames ---------------------------------------------

// How far frame f is from `first` (0) to `last` (1); not clamped.
double share(int f, int first, int last);
// From a to b by k (not clamped); tweens over frames pass progress(), which
// clamps.
using yt::art::lerp;
using yt::art::progress;

}  // namespace yt::lispet::art
