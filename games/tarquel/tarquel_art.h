// The look of TARQUEL: one palette, the nine face designs and the few
// figure builders the board, the pieces and the screens share (flat shapes
// with an ink outline).
#pragma once

#include <vector>

#include "runtime/art.h"
#include "runtime/shape.h"

namespace yt::tarquel::art {

using yt::art::add;
using yt::art::lerp;
using yt::art::mix;
using yt::art::progress;
using yt::art::star;
using yt::art::withAlpha;

constexpr Color kInk = rgb(0x2b2b3a);
constexpr Color kWhite = rgb(0xffffff);
constexpr Color kPaper = rgb(0xfdf8ee);
constexpr Color kSky = rgb(0xcfe9d6);
constexpr Color kBoard = rgb(0x9ccf7f);
constexpr Color kTray = rgb(0xe8d9b8);
constexpr Color kTile = rgb(0xf6efdc);
constexpr Color kTileFine = rgb(0xfff4c2);
constexpr Color kTileAnger = rgb(0xf7b0a0);
constexpr Color kGlow = rgb(0xffc83d);
constexpr Color kAnger = rgb(0xe0402a);
constexpr Color kButton = rgb(0x4f8fd8);
constexpr Color kDimmed = rgb(0xb8b8c0);
constexpr Color kGold = rgb(0xf2b705);

// The radius of a face's head; the features reach a little beyond it.
constexpr double kHeadRadius = 32;

// The container's own picture: the meadow, the board and the home tray.
std::vector<Shape> boardBackdrop();

// Face design 1 … 9 centred on the origin: a head in its own colour with a
// feature of its own (ears, horns, a hat …); 0 or out of range draws nothing.
std::vector<Shape> faceDesign(int design, double scale = 1);

// Eyes at (0, cy): open dots, or shut lines while blinking.
std::vector<Shape> eyes(double cy, bool shut, double scale = 1);
// A content face (happy eyes and a smile) and an angry one (slanted brows,
// a frown), drawn over a design.
std::vector<Shape> contentLook(double scale = 1);
std::vector<Shape> angryLook(double scale = 1);
// A mouth: a smile, or open by `open` (0 … 1).
Shape smile(double cy, double width, double scale = 1);
Shape openMouth(double cy, double open, double scale = 1);
// The anger mark (four bent strokes) centred at cx, cy.
std::vector<Shape> angerMark(double cx, double cy, double size);

}  // namespace yt::tarquel::art
