// The look of the FOBREL scene: one palette, the items' places and a few
// figure builders, so every creature is drawn in the same flat style (filled
// shapes with an ink outline, white eyes with dark pupils).
#pragma once

#include <string>
#include <vector>

#include "runtime/art.h"
#include "runtime/clip.h"
#include "runtime/geometry.h"
#include "runtime/shape.h"

namespace yt::fobrel::art {

// Item colours (also the panels' faces).
constexpr Color kSprout = rgb(0x4caf50);
constexpr Color kTwinRed = rgb(0xe0533d);
constexpr Color kTwinBlue = rgb(0x3d7fe0);
constexpr Color kJet = rgb(0x6c8fa8);
constexpr Color kMama = rgb(0xf08ab4);
constexpr Color kSnipper = rgb(0xf2c230);
constexpr Color kRoamer = rgb(0x8e5cc8);

constexpr Color kInk = rgb(0x2b2b3a);
constexpr Color kWhite = rgb(0xffffff);
constexpr Color kSky = rgb(0xbfe3f5);
constexpr Color kNightSky = rgb(0x27305a);
constexpr Color kGrass = rgb(0x8fcf6a);
constexpr Color kDarkGrass = rgb(0x5f9f45);
constexpr Color kSoil = rgb(0xa8794f);
constexpr Color kStone = rgb(0xb7b2a8);
constexpr Color kSteel = rgb(0x9aa4ae);
constexpr Color kFlame = rgb(0xff8a2a);
constexpr Color kGold = rgb(0xffc83d);
constexpr Color kShadow = 0x55000000u;
constexpr Color kSmoke = rgb(0xd8d8d8);
constexpr Color kBaby = rgb(0xf7b26b);
constexpr Color kHeart = rgb(0xf0507a);

// Where the items stand in the scene (the scene's own coordinates; the
// scene is 480 wide and layout::kSceneHeight high, the tray lies below it).
constexpr double kGroundY = 350;
constexpr Point kItem1At{60, 440};
constexpr Point kItem2At{235, 400};
constexpr Point kItem3At{370, 118};
constexpr Point kItem3ShadowAt{362, 462};
constexpr Point kItem4At{90, 272};
constexpr Point kItem5At{412, 370};
constexpr Point kItem6At{250, 232};
// The enchu stands beside item 5 (in item 5's coordinates).
constexpr Point kEnchuAt{-72, 28};

// The shared colour, tween and shape helpers, under this scene's art.
using yt::art::add;
using yt::art::lerp;
using yt::art::mix;
using yt::art::progress;
using yt::art::withAlpha;

// A round creature body centred at cx, cy.
Shape body(double cx, double cy, double rx, double ry, Color fill);
// Two open eyes around cx (gap between their centres), pupils looking by `look`
// (-1 left … 1 right).
std::vector<Shape> eyes(double cx, double cy, double gap, double r, double look = 0);
// Two closed eyes (a blink).
std::vector<Shape> closedEyes(double cx, double cy, double gap, double r);
// Slanted angry eyes.
std::vector<Shape> angryEyes(double cx, double cy, double gap, double r);
// A mouth: smile from -1 (frown) to 1 (grin).
Shape mouth(double cx, double cy, double w, double smile);
// A star with n points, outlined in ink.
Shape star(double cx, double cy, double outer, double inner, int points, Color fill,
           double turn = 0);
Shape heart(double cx, double cy, double s, Color fill);

// A short caption under an item: a text field added while `parent` is built
// (before it is on the stage, so it does not show in the trace).
void caption(Clip& parent, const std::string& text, double x, double y, double width = 90);

}  // namespace yt::fobrel::art
