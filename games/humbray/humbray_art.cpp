/*
 * Turns lane numbers, sizes and captions into colours, shapes and text fields, so that the clips
 * using these builders share one look.
 */
#include "games/humbray/humbray_art.h"

#include "runtime/text_field.h"

namespace yt::humbray::art {

// A lane outside 1 to 3 takes lane 4's colour, here and in laneTint.
Color laneGround(int lane) {
  switch (lane) {
    case 1:
      return rgb(0xa7c46a);
    case 2:
      return rgb(0x8bb85c);
    case 3:
      return rgb(0xc9a46c);
    default:
      return rgb(0xb08a5a);
  }
}

Color laneTint(int lane) {
  switch (lane) {
    case 1:
      return rgb(0x4f8fd8);
    case 2:
      return rgb(0xe5574a);
    case 3:
      return rgb(0xf0a92a);
    default:
      return rgb(0x8756cc);
  }
}

void labelledButton(Clip& button, const std::string& text, double w, double h, Color face,
                    double size) {
  // The translucent shadow sits 4 pixels lower and comes first in the list, so the face covers all
  // but its lower edge.
  button.setShapes({Shape::roundRect({0, 4, w, h}, h / 4, 0x55000000u),
                    Shape::roundRect({0, 0, w, h}, h / 4, face, kInk, 2)});
  // The text is taken to be 1.3 times its size in height: with h 40 and size 18, y is (40 - 23.4)
  // / 2 = 8.3.
  caption(button, "label", text, 0, (h - size * 1.3) / 2, w, kWhite, size);
}

TextField& caption(Clip& parent, const std::string& name, const std::string& text, double x,
                   double y, double width, Color colour, double size, bool bold) {
  return addTextField(parent, name, x, y, width, {size, colour, bold, TextField::Align::Center},
                      text);
}

void passTaps(Clip& c) {
  c.setMouseEnabled(false);
  c.setMouseChildren(false);
}

std::vector<Shape> heart(double cx, double cy, double r, Color fill) {
  return {Shape::circle(cx - r * 0.5, cy - r * 0.2, r * 0.55, fill),
          Shape::circle(cx + r * 0.5, cy - r * 0.2, r * 0.55, fill),
          Shape::polygon({{cx - r * 1.02, cy}, {cx + r * 1.02, cy}, {cx, cy + r}}, fill)};
}

Shape hitArea(Rect r) { return Shape::rect(r, 0); }

}  // namespace yt::humbray::art
