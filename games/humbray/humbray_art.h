// The look of the HUMBRAY field: where the four lanes, the characters and
// the controls stand, one palette, and the few builders the clips share.
// The container sits at the stage origin, so these are stage coordinates.
//
//   header   y 0 … 60     hearts, score, best, level
//   lanes    y 64 … 624   four lanes of 140, one above the other
//   footer   y 632 … 688  the game footer (reset, album, record)
#pragma once

#include <string>
#include <vector>

#include "runtime/art.h"
#include "runtime/clip.h"
#include "runtime/geometry.h"
#include "runtime/shape.h"
#include "runtime/text_field.h"

namespace yt::humbray::art {

using yt::art::add;
using yt::art::mix;
using yt::art::withAlpha;

constexpr double kWidth = 480;
constexpr double kLaneTop = 64;
constexpr double kLaneHeight = 140;
constexpr double kGroundDepth = 116;  // from a lane's top to its ground line
constexpr double kFooterY = 632;

// Where every character stands (its feet) and where the obstacles come in.
constexpr double kCharacterX = 90;
constexpr double kSpawnX = 520;
// Left of every character's figure, tumble included, so a copy past it can
// no longer hit anything.
constexpr double kJudgeX = 50;
constexpr double kMoleLineX = 200;
// The ground pattern repeats every this many pixels, the jump a strip makes.
constexpr double kStripPeriod = 485;

// Lane n (1 … 4): its top and its ground line.
inline double laneTop(int lane) { return kLaneTop + (lane - 1) * kLaneHeight; }
inline double groundY(int lane) { return laneTop(lane) + kGroundDepth; }

constexpr Color kInk = rgb(0x2a2438);
constexpr Color kWhite = rgb(0xffffff);
constexpr Color kPaper = rgb(0xfff6ea);
constexpr Color kSky = rgb(0xcdeaf7);
constexpr Color kHeader = rgb(0xd24c8c);
constexpr Color kGold = rgb(0xffc83d);
constexpr Color kHeart = rgb(0xe8384f);
constexpr Color kTrack = rgb(0xe5d1bf);

// Lane colours (ground, and the character that runs it).
Color laneGround(int lane);
Color laneTint(int lane);

// A pressable rounded button w x h at the clip's origin, with a caption.
void labelledButton(Clip& button, const std::string& caption, double w, double h, Color face,
                    double size = 18);
// A text field added while `parent` is built (before it is on the stage,
// so its first text is not traced).
TextField& caption(Clip& parent, const std::string& name, const std::string& text, double x,
                   double y, double width, Color colour = kInk, double size = 14, bool bold = true);
// Pointer input off for the clip and its children.
void passTaps(Clip& c);
// A filled heart centred at cx, cy.
std::vector<Shape> heart(double cx, double cy, double r, Color fill);
// A shape that is hit and measured but not drawn.
Shape hitArea(Rect r);

}  // namespace yt::humbray::art
