/*
 * Computes the tray's panel grid from the panel count and builds the shared button and text
 * pieces; panelOrigin builds on panelBox, so both follow the same columns and gaps.
 */
#include "frame/layout.h"

#include <algorithm>
#include "runtime/text_field.h"

namespace yt::frame::layout {

namespace {
constexpr double kTrayInnerWidth = 424;  // the order reveal button sits to the right
constexpr double kGap = 6;
}  // namespace

// Up to 6 panels share one row, more are split over two with the odd one on top: 7 gives 4
// columns. The minimum of 1 keeps panelBox from dividing by zero.
static int columns(int count) { return count <= 6 ? std::max(count, 1) : (count + 1) / 2; }
static int rows(int count) { return count <= 6 ? 1 : 2; }

Rect panelBox(int count) {
  int cols = columns(count);
  double w = (kTrayInnerWidth - kGap * (cols + 1)) / cols;
  double h = rows(count) == 1 ? kTrayHeight - 2 * kGap : (kTrayHeight - 3 * kGap) / 2;
  return {0, 0, w, h};
}

Point panelOrigin(int i, int count) {
  int cols = columns(count);
  Rect b = panelBox(count);
  // Panel 5 of 7 has index 4, so column 0 of row 1.
  int idx = std::max(i - 1, 0);
  int col = idx % cols, row = idx / cols;
  return {kGap + col * (b.w + kGap), kGap + row * (b.h + kGap)};
}

std::vector<Shape> buttonShapes(double w, double h, Color face, bool pressed) {
  double r = std::min(h, w) / 4;
  double drop = pressed ? 1 : 4;
  std::vector<Shape> s;
  s.push_back(Shape::roundRect({0, drop, w, h}, r, 0x66000000u));
  s.push_back(Shape::roundRect({0, pressed ? 3.0 : 0.0, w, h}, r, face, kInk, 2));
  return s;
}

std::shared_ptr<TextField> makeText(const std::string& name, double x, double y, double w,
                                    double size, Color color, bool bold) {
  return makeTextField(name, x, y, w, {size, color, bold, TextField::Align::Center});
}

}  // namespace yt::frame::layout
