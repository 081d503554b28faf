// Where the frame's pieces stand on the 480x800 stage, and the common look
// (colours, a pressable button, a text field) the pieces and games share.
//   scene `all`      y 0 … 480 (the games draw their scene here)
//   tray `panel`     y 486 … 626
//   footer `footer`  y 632 … 688 (retry left, fast-forward right)
//   the app footer (from y 692) and the banner below it are the shell's.
#pragma once

#include <memory>
#include <string>

#include "runtime/clip.h"
#include "runtime/geometry.h"
#include "runtime/shape.h"
#include "runtime/text_field.h"

namespace yt::frame::layout {

constexpr double kSceneHeight = 480;
constexpr double kTrayY = 486;
constexpr double kTrayHeight = 140;
constexpr double kFooterY = 632;
constexpr double kFooterHeight = 56;
constexpr double kFooterButtonH = 44;
constexpr double kHowToW = 56;

constexpr Color kInk = rgb(0x2b2b3a);
constexpr Color kPaper = rgb(0xfdf8ee);
constexpr Color kButton = rgb(0x4f8fd8);
constexpr Color kButtonDark = rgb(0x2f5f9a);
constexpr Color kDimmed = rgb(0xb8b8c0);
constexpr Color kHighlight = rgb(0xffc83d);

// The top-left corner of panel i (1-based) of `count` panels in the tray.
Point panelOrigin(int i, int count);
Rect panelBox(int count);  // a panel's box in its own coordinates

// A pressable rounded button of size w x h with its shadow (own coordinates).
std::vector<Shape> buttonShapes(double w, double h, Color face, bool pressed = false);
// A text field placed at x, y in a box of width w.
std::shared_ptr<TextField> makeText(const std::string& name, double x, double y, double w,
                                    double size, Color color, bool bold = false);

}  // namespace yt::frame::layout
