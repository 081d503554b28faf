/*
 * Builds the scene's figures as plain shape lists scaled from one size, so callers can append arms
 * or hats before handing the list to a clip; only the caption adds a child to its parent directly.
 */
#include "games/wintam/wintam_art.h"

#include "app/look.h"
#include "runtime/text_field.h"

namespace yt::wintam::art {

std::vector<Shape> face(double cx, double cy, double r, Color skin, double smile) {
  std::vector<Shape> s;
  s.push_back(Shape::circle(cx, cy, r, skin, kInk, 1.5));
  s.push_back(Shape::circle(cx - r * 0.38, cy - r * 0.15, r * 0.12, kInk));
  s.push_back(Shape::circle(cx + r * 0.38, cy - r * 0.15, r * 0.12, kInk));
  // With y growing downwards, a positive bend lifts the mouth's ends and lowers its middle: r 10
  // and smile 1 give 1.5 each way, 0 a flat line.
  double my = cy + r * 0.42, bend = r * 0.3 * smile;
  s.push_back(Shape::line(
      {{cx - r * 0.35, my - bend * 0.5}, {cx, my + bend * 0.5}, {cx + r * 0.35, my - bend * 0.5}},
      kInk, 1.6));
  return s;
}

std::vector<Shape> person(double x, double y, double h, Color clothes, Color skin) {
  std::vector<Shape> s;
  double headR = h * 0.16;
  // For h 100 the head takes the top 32, the torso the next 50 and the legs the last 18, ending at
  // y.
  double bodyTop = y - h + headR * 2;
  s.push_back(
      Shape::roundRect({x - h * 0.2, bodyTop, h * 0.4, h * 0.5}, h * 0.1, clothes, kInk, 1.5));
  s.push_back(Shape::rect({x - h * 0.15, bodyTop + h * 0.5, h * 0.1, y - bodyTop - h * 0.5}, kInk));
  s.push_back(Shape::rect({x + h * 0.05, bodyTop + h * 0.5, h * 0.1, y - bodyTop - h * 0.5}, kInk));
  add(s, face(x, y - h + headR, headR, skin, 0.8));
  return s;
}

void caption(Clip& parent, const std::string& text, double x, double y, double width, Color colour,
             double size) {
  addTextField(parent, "caption", x - width / 2, y, width,
               {size, colour, true, TextField::Align::Center}, text);
}

}  // namespace yt::wintam::art
