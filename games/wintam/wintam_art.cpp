#include "games/wintam/wintam_art.h"

#include <algorithm>
#include <cmath>

#include "app/look.h"

namespace yt::wintam::art {

Color withAlpha(Color c, double a) {
  auto alpha = static_cast<uint32_t>(std::clamp(a, 0.0, 1.0) * 255.0 + 0.5);
  return (alpha << 24) | (c & 0x00FFFFFFu);
}

Color mix(Color a, Color b, double k) {
  k = std::clamp(k, 0.0, 1.0);
  auto ch = [&](int shift) {
    double va = (a >> shift) & 0xFF, vb = (b >> shift) & 0xFF;
    return static_cast<uint32_t>(va + (vb - va) * k + 0.5) << shift;
  };
  return 0xFF000000u | ch(16) | ch(8) | ch(0);
}

void add(std::vector<Shape>& out, const std::vector<Shape>& more) {
  out.insert(out.end(), more.begin(), more.end());
}

std::vector<Shape> face(double cx, double cy, double r, Color skin, double smile) {
  std::vector<Shape> s;
  s.push_back(Shape::circle(cx, cy, r, skin, kInk, 1.5));
  s.push_back(Shape::circle(cx - r * 0.38, cy - r * 0.15, r * 0.12, kInk));
  s.push_back(Shape::circle(cx + r * 0.38, cy - r * 0.15, r * 0.12, kInk));
  double my = cy + r * 0.42, bend = r * 0.3 * smile;
  s.push_back(Shape::line({{cx - r * 0.35, my - bend * 0.5}, {cx, my + bend * 0.5}, {cx + r * 0.35, my - bend * 0.5}},
                          kInk, 1.6));
  return s;
}

std::vector<Shape> person(double x, double y, double h, Color clothes, Color skin) {
  std::vector<Shape> s;
  double headR = h * 0.16;
  double bodyTop = y - h + headR * 2;
  s.push_back(Shape::roundRect({x - h * 0.2, bodyTop, h * 0.4, h * 0.5}, h * 0.1, clothes, kInk, 1.5));
  s.push_back(Shape::rect({x - h * 0.15, bodyTop + h * 0.5, h * 0.1, y - bodyTop - h * 0.5}, kInk));
  s.push_back(Shape::rect({x + h * 0.05, bodyTop + h * 0.5, h * 0.1, y - bodyTop - h * 0.5}, kInk));
  add(s, face(x, y - h + headR, headR, skin, 0.8));
  return s;
}

void caption(Clip& parent, const std::string& text, double x, double y, double width, Color colour,
             double size) {
  app::TextStyle style;
  style.size = size;
  style.colour = colour;
  style.bold = true;
  style.align = TextField::Align::Center;
  app::addText(parent, "caption", text, x - width / 2, y, width, style);
}

double progress(int frame, int first, int last) {
  if (last <= first) return frame >= last ? 1.0 : 0.0;
  return std::clamp(double(frame - first) / double(last - first), 0.0, 1.0);
}

}  // namespace yt::wintam::art
