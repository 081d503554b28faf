/*
 * Builds small pictures as lists of vector shapes and works out where the pieces of the scene
 * stand. Nothing here keeps changing state: the tables are constant, so the lookups can be called
 * in any order. The tree's positions start from tier(), and the InTier functions measure from the
 * tree's middle line and the tier's apex until lightOnStage() shifts a light to stage coordinates.
 * Items, badges and tiles get their places from their own numbers, with markerAt() built on
 * badge() and tileCentre() on tile().
 */
#include "games/lispet/lispet_art.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "runtime/clip.h"
#include "runtime/text_field.h"

namespace yt::lispet::art {

// The full yt::art path is needed because plain art:: in here means this namespace. The second
// radius is 0.45 of the first, so r = 20 gives 9.
Shape star(double cx, double cy, double r, Color fill, Color stroke, double sw) {
  return yt::art::star(cx, cy, r, r * 0.45, 5, fill, stroke, sw);
}

// The outlined ellipse comes first so that the unstroked puffs and the strip cover the outline
// where they overlap it. With w = 100, h is 42 and the cloud reaches from cy - 35.7 to cy + 21, so
// cy isn't its vertical middle.
std::vector<Shape> cloud(double cx, double cy, double w, Color fill) {
  const double h = w * 0.42;
  Color edge = mix(fill, kInk, 0.25);
  return {
      Shape::ellipse({cx - w / 2, cy - h * 0.2, w, h * 0.7}, fill, edge, 1.5),
      Shape::circle(cx - w * 0.2, cy - h * 0.15, h * 0.45, fill),
      Shape::circle(cx + w * 0.12, cy - h * 0.3, h * 0.55, fill),
      Shape::rect({cx - w * 0.42, cy, w * 0.84, h * 0.28}, fill),
  };
}

// (x, y) is the ground point between the feet, and the hat's tip is at y - 46. The sizes are
// fixed, unlike those of itemIcon().
std::vector<Shape> hobbit(double x, double y) {
  std::vector<Shape> s;
  s.push_back(Shape::roundRect({x - 9, y - 22, 18, 20}, 6, rgb(0x5d7f33), kInk, 1.5));  // coat
  s.push_back(Shape::rect({x - 7, y - 4, 5, 4}, rgb(0x8a5a34)));                        // feet
  s.push_back(Shape::rect({x + 2, y - 4, 5, 4}, rgb(0x8a5a34)));
  s.push_back(Shape::circle(x, y - 30, 9, kSkin, kInk, 1.5));  // head
  s.push_back(
      Shape::polygon({{x - 10, y - 32}, {x, y - 46}, {x + 10, y - 32}}, rgb(0x3f6a2a), kInk, 1.2));
  s.push_back(Shape::circle(x - 3, y - 30, 1.3, kInk));
  s.push_back(Shape::circle(x + 3, y - 30, 1.3, kInk));
  return s;
}

// Sizes and offsets scale with r, but stroke widths don't. A number outside 1 … 6 gives an empty
// list.
std::vector<Shape> itemIcon(int n, double cx, double cy, double r) {
  std::vector<Shape> s;
  switch (n) {
    case 1:  // a bauble
      s.push_back(Shape::circle(cx, cy + r * 0.12, r * 0.62, kOrnaments, kInk, 1.5));
      s.push_back(Shape::rect({cx - r * 0.18, cy - r * 0.68, r * 0.36, r * 0.22}, kGold, kInk, 1));
      s.push_back(Shape::circle(cx - r * 0.2, cy - r * 0.08, r * 0.14, withAlpha(kWhite, 0.8)));
      break;
    case 2:  // a chain of three bulbs
      s.push_back(Shape::line(
          {{cx - r * 0.8, cy - r * 0.3}, {cx, cy + r * 0.05}, {cx + r * 0.8, cy - r * 0.3}}, kInk,
          1.6));
      s.push_back(Shape::ellipse({cx - r * 0.62, cy - r * 0.15, r * 0.32, r * 0.5}, rgb(0xe84b4b),
                                 kInk, 1));
      s.push_back(
          Shape::ellipse({cx - r * 0.16, cy + r * 0.1, r * 0.32, r * 0.5}, kLights, kInk, 1));
      s.push_back(
          Shape::ellipse({cx + r * 0.3, cy - r * 0.15, r * 0.32, r * 0.5}, rgb(0x4b8be8), kInk, 1));
      break;
    case 3: {  // the hobbit's face under its hood
      s.push_back(Shape::polygon(
          {{cx - r * 0.7, cy + r * 0.1}, {cx, cy - r * 0.85}, {cx + r * 0.7, cy + r * 0.1}},
          rgb(0x3f6a2a), kInk, 1.2));
      s.push_back(Shape::circle(cx, cy + r * 0.15, r * 0.5, kSkin, kInk, 1.5));
      s.push_back(Shape::circle(cx - r * 0.17, cy + r * 0.1, r * 0.07, kInk));
      s.push_back(Shape::circle(cx + r * 0.17, cy + r * 0.1, r * 0.07, kInk));
      break;
    }
    case 4:  // a cloud with snow
      add(s, cloud(cx, cy - r * 0.1, r * 1.5, kWhite));
      for (int i = -1; i <= 1; ++i)
        s.push_back(Shape::circle(cx + i * r * 0.4, cy + r * 0.55, r * 0.09, kCloud));
      break;
    case 5:  // a mole peeking out
      s.push_back(
          Shape::ellipse({cx - r * 0.7, cy - r * 0.45, r * 1.4, r * 1.1}, kMoles, kInk, 1.5));
      s.push_back(Shape::circle(cx, cy + r * 0.05, r * 0.16, rgb(0xf08aa0)));
      s.push_back(Shape::circle(cx - r * 0.28, cy - r * 0.18, r * 0.08, kInk));
      s.push_back(Shape::circle(cx + r * 0.28, cy - r * 0.18, r * 0.08, kInk));
      // The strip comes last to hide the mole's lower edge: the body ends at cy + 0.65r, the strip
      // covers 0.5r to 0.68r.
      s.push_back(Shape::rect({cx - r * 0.8, cy + r * 0.5, r * 1.6, r * 0.18}, rgb(0x6b4b2a)));
      break;
    case 6:  // the star
      s.push_back(star(cx, cy, r * 0.8, kStar, rgb(0xa87c00), 1.5));
      break;
    default:
      break;
  }
  return s;
}

Color itemColour(int n) {
  static const Color colours[] = {kOrnaments, kLights, kHobbit, kCloud, kMoles, kStar};
  return n >= 1 && n <= 6 ? colours[n - 1] : kUnlit;
}

// The strings are static, so the returned reference stays valid after the call, also for the empty
// one an unknown number gets.
const std::string& itemCaption(int n) {
  static const std::string captions[] = {"Baubles", "Lights", "Hobbit", "Cloud", "Moles", "Star"};
  static const std::string none;
  return n >= 1 && n <= 6 ? captions[n - 1] : none;
}

void caption(Clip& parent, const std::string& name, const std::string& text, double x, double y,
             double width, Color colour, double size, bool bold) {
  addTextField(parent, name, x, y, width, {size, colour, bold, TextField::Align::Center}, text);
}

void passTaps(Clip& c) {
  c.setMouseEnabled(false);
  c.setMouseChildren(false);
}

// Reads a single digit: "p12" at index 1 gives 1, not 12. A result of 0 can mean a real '0',
// another character or an index past the end. The cast keeps isdigit defined for negative chars.
int digitAt(const std::string& name, size_t index) {
  if (index >= name.size() || !std::isdigit(static_cast<unsigned char>(name[index]))) return 0;
  return name[index] - '0';
}

// ---- where things stand -----------------------------------------------------

TierGeom tier(int k) {
  switch (k) {
    case 1:
      return {95, 165, 110};
    case 2:
      return {140, 235, 170};
    case 3:
      return {195, 300, 225};
    default:
      return {250, 375, 280};
  }
}

// Lights 1 … 5 spread from -0.34 to 0.34 of the width, inside the tier's edge, which is at 0.37 at
// this height. Light 3 hangs in the middle with the full sag of 7; the ends have practically none.
// n isn't clamped.
Point lightInTier(int k, int n) {
  TierGeom g = tier(k);
  double t = (n - 1) / 4.0;  // 0 … 1 across the tier
  double x = g.width * (-0.34 + 0.68 * t);
  double sag = 7 * std::sin(M_PI * t);
  return {x, g.height() * 0.74 + sag};
}

Point decorationInTier(int k, int d) {
  TierGeom g = tier(k);
  // (share of the half width at that height, share of the height)
  static const double at[8][2] = {{-0.62, 0.55}, {-0.3, 0.38}, {0.0, 0.55}, {0.3, 0.38},
                                  {0.62, 0.55},  {-0.5, 0.93}, {0.5, 0.93}, {0.0, 0.95}};
  int i = std::clamp(d, 1, 8) - 1;
  double y = g.height() * at[i][1];
  // The tier widens evenly from its apex, so a share of this half width keeps a decoration within
  // the slope. Decoration 1 sits at 0.55 of the height, where half is 0.275 of the width, and so
  // goes 0.1705 of the width to the left.
  double half = g.width / 2 * (y / g.height());
  return {half * at[i][0], y};
}

Point moleInTier(int k) {
  TierGeom g = tier(k);
  return {g.width / 2 - 16, g.height() - 6};
}

Point lightOnStage(int k, int n) {
  Point p = lightInTier(k, n);
  return {kTreeX + p.x, tier(k).apexY + p.y};
}

Point treeTop() { return {kTreeX, tier(1).apexY - 6}; }

// Index 2 is the first place in row 2 (x = 58), while the other rows start at 1. The index isn't
// checked, and any other row number gets the bottom row.
Rect tile(int row, int index) {
  switch (row) {
    case 1:
      return {132 + 24.0 * (index - 1), 448, 24, 9};
    case 2:
      return {58 + 26.0 * (index - 2), 458, 26, 10};
    default:
      return {7 + 24.5 * (index - 1), 469, 24.5, kGroundBottom - 469};
  }
}

Point tileCentre(int row, int index) {
  Rect r = tile(row, index);
  return {r.x + r.w / 2, r.y + r.h / 2};
}

Point smallTree(int i) {
  // Eight on the left, nine on the right, each side in a back and a front row.
  static const Point at[17] = {{20, 432},  {50, 432},  {80, 432},  {110, 432}, {35, 446},
                               {65, 446},  {95, 446},  {125, 446}, {360, 432}, {390, 432},
                               {420, 432}, {450, 432}, {345, 446}, {375, 446}, {405, 446},
                               {435, 446}, {465, 446}};
  return at[std::clamp(i, 1, 17) - 1];
}

// The clamp pulls the marker inwards from the outer columns: badge 1 at (46, 150) gives (64, 110),
// badge 4 gives x = 416.
Transform markerAt(int n) {
  Point b = badge(n);
  return Transform::at(std::clamp(b.x, 64.0, 416.0), b.y - 40);
}

Point badge(int n) {
  static const Point at[6] = {{46, 150}, {46, 232}, {46, 314}, {434, 150}, {434, 232}, {434, 314}};
  return at[std::clamp(n, 1, 6) - 1];
}

// Not clamped: frames outside first … last give values below 0 or above 1. The double divisor
// keeps the fraction, and last must differ from first.
double share(int f, int first, int last) { return (f - first) / double(last - first); }

}  // namespace yt::lispet::art
