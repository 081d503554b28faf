#include "games/fobrel/fobrel_art.h"

#include <algorithm>
#include <cmath>

#include "frame/layout.h"

namespace yt::fobrel::art {

Color withAlpha(Color c, double a) {
  auto alpha = static_cast<uint32_t>(std::clamp(a, 0.0, 1.0) * 255.0 + 0.5);
  return (c & 0x00FFFFFFu) | (alpha << 24);
}

Color mix(Color a, Color b, double k) {
  k = std::clamp(k, 0.0, 1.0);
  auto ch = [&](int shift) {
    double x = ((a >> shift) & 0xFF) * (1 - k) + ((b >> shift) & 0xFF) * k;
    return static_cast<uint32_t>(x + 0.5) << shift;
  };
  return ch(24) | ch(16) | ch(8) | ch(0);
}

double progress(int frame, int first, int last) {
  if (last <= first) return frame >= last ? 1.0 : 0.0;
  return std::clamp((frame - first) / double(last - first), 0.0, 1.0);
}

double lerp(double a, double b, double k) { return a + (b - a) * k; }
Point lerp(Point a, Point b, double k) { return {lerp(a.x, b.x, k), lerp(a.y, b.y, k)}; }

void add(std::vector<Shape>& out, const std::vector<Shape>& more) { out.insert(out.end(), more.begin(), more.end()); }

Shape body(double cx, double cy, double rx, double ry, Color fill) {
  return Shape::ellipse({cx - rx, cy - ry, 2 * rx, 2 * ry}, fill, kInk, 2);
}

std::vector<Shape> eyes(double cx, double cy, double gap, double r, double look) {
  std::vector<Shape> s;
  for (double side : {-1.0, 1.0}) {
    double x = cx + side * gap / 2;
    s.push_back(Shape::circle(x, cy, r, kWhite, kInk, 1.5));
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
  double d = smile * w * 0.35;
  return Shape::line(
      {{cx - w / 2, cy}, {cx - w / 4, cy + d * 0.8}, {cx, cy + d}, {cx + w / 4, cy + d * 0.8}, {cx + w / 2, cy}}, kInk,
      2);
}

Shape star(double cx, double cy, double outer, double inner, int points, Color fill, double turn) {
  std::vector<Point> p;
  for (int i = 0; i < points * 2; ++i) {
    double r = i % 2 == 0 ? outer : inner;
    double a = -M_PI / 2 + turn + i * M_PI / points;
    p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return Shape::polygon(std::move(p), fill, kInk, 1.5);
}

Shape heart(double cx, double cy, double s, Color fill) {
  std::vector<Point> p;
  for (int i = 0; i < 24; ++i) {
    double t = i * 2 * M_PI / 24;
    double x = 16 * std::pow(std::sin(t), 3);
    double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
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
