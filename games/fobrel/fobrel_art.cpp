/*
 * Builds the scene's figures from a centre and a few sizes, keeping no state between calls. The
 * shape builders only return shapes for the caller to place in a clip, while the caption adds its
 * text field to the given parent itself. Y grows downwards, which decides the signs throughout,
 * and pupils follow their whites in the lists so that they lie on top.
 */
#include "games/fobrel/fobrel_art.h"

#include <cmath>

#include "frame/layout.h"

namespace yt::fobrel::art {

Shape body(double cx, double cy, double rx, double ry, Color fill) {
  return Shape::ellipse({cx - rx, cy - ry, 2 * rx, 2 * ry}, fill, kInk, 2);
}

std::vector<Shape> eyes(double cx, double cy, double gap, double r, double look) {
  std::vector<Shape> s;
  for (double side : {-1.0, 1.0}) {
    double x = cx + side * gap / 2;
    s.push_back(Shape::circle(x, cy, r, kWhite, kInk, 1.5));
    // At look = 1 and r = 5 the pupil moves 2.25 sideways and is 2.5 in radius, so it reaches 4.75
    // and stays inside the white; a look beyond -1 to 1 would push it over the rim.
    s.push_back(Shape::circle(x + look * r * 0.45, cy + r * 0.1, r * 0.5, kInk));
  }
  return s;
}

std::vector<Shape> closedEyes(double cx, double cy, double gap, double r) {
  std::vector<Shape> s;
  for (double side : {-1.0, 1.0}) {
    double x = cx + side * gap / 2;
    s.push_back(Shape::line({{x - r, cy}, {x, cy + r * 0.45}, {x + r, cy}}, kInk, 2));
  }
  return s;
}

std::vector<Shape> angryEyes(double cx, double cy, double gap, double r) {
  std::vector<Shape> s;
  for (double side : {-1.0, 1.0}) {
    double x = cx + side * gap / 2;
    // The upper lid slopes down towards the middle of the face: the outer corner is 0.9 r above
    // cy, the inner one 0.1 r.
    s.push_back(Shape::polygon({{x - r, cy - r * (side < 0 ? 0.9 : 0.1)},
                                {x + r, cy - r * (side < 0 ? 0.1 : 0.9)},
                                {x + r * 0.8, cy + r * 0.7},
                                {x - r * 0.8, cy + r * 0.7}},
                               kWhite, kInk, 1.5));
    s.push_back(Shape::circle(x, cy + r * 0.25, r * 0.4, rgb(0xc0202a)));
  }
  return s;
}

Shape mouth(double cx, double cy, double w, double smile) {
  // A positive depth lowers the middle into a smile: w = 14 and smile = 0.9 give 4.41.
  double d = smile * w * 0.35;
  return Shape::line({{cx - w / 2, cy},
                      {cx - w / 4, cy + d * 0.8},
                      {cx, cy + d},
                      {cx + w / 4, cy + d * 0.8},
                      {cx + w / 2, cy}},
                     kInk, 2);
}

Shape star(double cx, double cy, double outer, double inner, int points, Color fill, double turn) {
  return yt::art::star(cx, cy, outer, inner, points, fill, kInk, 1.5, turn);
}

Shape heart(double cx, double cy, double s, Color fill) {
  std::vector<Point> p;
  for (int i = 0; i < 24; ++i) {
    double t = i * 2 * M_PI / 24;
    double x = 16 * std::pow(std::sin(t), 3);
    double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    // The curve's x spans -16 to 16, so the heart is 2 s wide; its y points up and is therefore
    // subtracted, putting the tip 17 s / 16 below cy.
    p.push_back({cx + x * s / 16, cy - y * s / 16});
  }
  return Shape::polygon(std::move(p), fill, kInk, 1.5);
}

void caption(Clip& parent, const std::string& text, double x, double y, double width) {
  auto t = frame::layout::makeText("caption", x - width / 2, y, width, 12, kInk, true);
  t->setText(text);
  parent.addChild(t);
}

}  // namespace yt::fobrel::art
