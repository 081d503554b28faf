/*
 * Builds the faces, moods and backdrop as lists of flat shapes, where a later entry is painted
 * over an earlier one. Faces are laid out around the origin in unscaled units with negative y
 * upwards, and positions, sizes and line widths are all multiplied by k, so a face keeps its
 * proportions at any scale. A face is assembled from a colour pair and a feature split into shapes
 * behind and in front of the head. Eyes, mouths and moods come as separate shapes for the caller
 * to lay over it. Nothing here keeps state between calls.
 */
#include "games/tarquel/tarquel_art.h"

#include <cmath>

namespace yt::tarquel::art {

namespace {

// Takes unscaled numbers and scales them itself, so callers must not multiply by k first: radius
// 32 at k 0.5 gives radius 16 with an outline of 1.
Shape circle(double cx, double cy, double r, Color fill, double k) {
  return Shape::circle(cx * k, cy * k, r * k, fill, kInk, 2 * k);
}

std::vector<Point> scaled(std::vector<Point> pts, double k) {
  for (Point& p : pts) p = {p.x * k, p.y * k};
  return pts;
}

Shape polygon(std::vector<Point> pts, Color fill, double k) {
  return Shape::polygon(scaled(std::move(pts), k), fill, kInk, 2 * k);
}

// Designs 1 to 3 paint their ears in the head colour and use the feature colour for the inner ear
// or muzzle; the others never use the head colour in their feature.
struct Design {
  Color head;
  Color feature;
};

// Entry order is the design number less one, and must stay in step with the cases in feature() and
// the range check in faceDesign().
constexpr Design kDesigns[9] = {
    {rgb(0xe5484d), rgb(0xb8323a)},  // 1 cat ears
    {rgb(0xb07a4a), rgb(0xe0b88a)},  // 2 bear ears and muzzle
    {rgb(0xf4a7c0), rgb(0xfde2ea)},  // 3 long bunny ears
    {rgb(0x6cc04a), rgb(0xffe14d)},  // 4 antennae
    {rgb(0xf5c93a), rgb(0xf08a24)},  // 5 a tuft of feathers
    {rgb(0x9a6bd6), rgb(0xf2f2f2)},  // 6 horns
    {rgb(0x5b9be6), rgb(0xf05a5a)},  // 7 a bobble hat
    {rgb(0xdedee8), rgb(0xf2b705)},  // 8 a crown
    {rgb(0xf7923a), rgb(0x3f9a3a)},  // 9 a leaf on a stem
};

// What is drawn behind the head (ears, antennae) and on top of it (hats).
void feature(int design, const Design& d, double k, std::vector<Shape>& behind,
             std::vector<Shape>& front) {
  switch (design) {
    case 1:
      behind.push_back(polygon({{-30, -12}, {-24, -44}, {-6, -28}}, d.head, k));
      behind.push_back(polygon({{30, -12}, {24, -44}, {6, -28}}, d.head, k));
      front.push_back(Shape::polygon(scaled({{-24, -20}, {-22, -36}, {-12, -27}}, k), d.feature));
      front.push_back(Shape::polygon(scaled({{24, -20}, {22, -36}, {12, -27}}, k), d.feature));
      break;
    case 2:
      behind.push_back(circle(-24, -24, 11, d.head, k));
      behind.push_back(circle(24, -24, 11, d.head, k));
      front.push_back(Shape::ellipse({-13 * k, 4 * k, 26 * k, 18 * k}, d.feature));
      break;
    case 3:
      // Each ear spans y -66 to -22, while the head's edge at the ear's middle is near -29, so the
      // head hides the lower end. The inner ear stops at -30 and so stays off the face though it
      // is painted in front.
      behind.push_back(Shape::ellipse({-22 * k, -66 * k, 16 * k, 44 * k}, d.head, kInk, 2 * k));
      behind.push_back(Shape::ellipse({6 * k, -66 * k, 16 * k, 44 * k}, d.head, kInk, 2 * k));
      front.push_back(Shape::ellipse({-18 * k, -60 * k, 8 * k, 30 * k}, d.feature));
      front.push_back(Shape::ellipse({10 * k, -60 * k, 8 * k, 30 * k}, d.feature));
      break;
    case 4:
      behind.push_back(Shape::line(scaled({{-10, -28}, {-18, -50}}, k), kInk, 2.5 * k));
      behind.push_back(Shape::line(scaled({{10, -28}, {18, -50}}, k), kInk, 2.5 * k));
      behind.push_back(circle(-18, -52, 6, d.feature, k));
      behind.push_back(circle(18, -52, 6, d.feature, k));
      break;
    case 5:
      behind.push_back(Shape::ellipse({-14 * k, -50 * k, 10 * k, 24 * k}, d.feature, kInk, 2 * k));
      behind.push_back(Shape::ellipse({-5 * k, -56 * k, 10 * k, 28 * k}, d.feature, kInk, 2 * k));
      behind.push_back(Shape::ellipse({4 * k, -50 * k, 10 * k, 24 * k}, d.feature, kInk, 2 * k));
      break;
    case 6:
      behind.push_back(polygon({{-22, -18}, {-26, -48}, {-8, -28}}, d.feature, k));
      behind.push_back(polygon({{22, -18}, {26, -48}, {8, -28}}, d.feature, k));
      break;
    case 7:
      front.push_back(Shape::polygon(
          scaled({{-29, -18}, {-23, -34}, {-10, -42}, {10, -42}, {23, -34}, {29, -18}}, k),
          d.feature, kInk, 2 * k));
      // Pushed after the cap so that the brim, from y -22 to -15, covers the cap's lower edge at
      // -18.
      front.push_back(Shape::rect({-30 * k, -22 * k, 60 * k, 7 * k}, kWhite, kInk, 1.5 * k));
      front.push_back(circle(0, -46, 8, kWhite, k));
      break;
    case 8:
      front.push_back(
          polygon({{-20, -24}, {-22, -50}, {-10, -36}, {0, -54}, {10, -36}, {22, -50}, {20, -24}},
                  d.feature, k));
      front.push_back(Shape::circle(0, -40 * k, 3 * k, rgb(0xe5484d)));
      break;
    case 9:
      behind.push_back(Shape::line(scaled({{0, -30}, {2, -44}}, k), rgb(0x6b4a2a), 3 * k));
      behind.push_back(polygon({{2, -42}, {16, -54}, {30, -48}, {18, -38}}, d.feature, k));
      break;
    default:
      break;
  }
}

}  // namespace

std::vector<Shape> boardBackdrop() {
  std::vector<Shape> s = {
      Shape::rect({0, 0, 480, 692}, kSky),
      Shape::roundRect({48, 78, 384, 384}, 26, kBoard, mix(kBoard, kInk, 0.35), 3),
      Shape::roundRect({8, 464, 464, 164}, 22, kTray, mix(kTray, kInk, 0.3), 2),
  };
  // Little flowers in the corners of the meadow.
  for (Point p : {Point{22, 40}, Point{456, 54}, Point{24, 440}, Point{458, 420}}) {
    s.push_back(yt::art::star(p.x, p.y, 9, 5, 5, rgb(0xfff4f4), mix(kInk, kWhite, 0.4), 1));
    s.push_back(Shape::circle(p.x, p.y, 3, kGold));
  }
  return s;
}

std::vector<Shape> faceDesign(int design, double k) {
  // Must come before the lookup, since design 0 would index entry -1.
  if (design < 1 || design > 9) return {};
  const Design& d = kDesigns[design - 1];
  std::vector<Shape> behind, front;
  feature(design, d, k, behind, front);
  // The head has to follow these shapes to cover their bases, and the cheeks precede the front
  // shapes so that a hat or muzzle lies over them.
  std::vector<Shape> out = behind;
  out.push_back(circle(0, 0, kHeadRadius, d.head, k));
  out.push_back(Shape::circle(-19 * k, 9 * k, 6 * k, withAlpha(rgb(0xff6f8a), 0.45)));
  out.push_back(Shape::circle(19 * k, 9 * k, 6 * k, withAlpha(rgb(0xff6f8a), 0.45)));
  add(out, front);
  return out;
}

std::vector<Shape> eyes(double cy, bool shut, double k) {
  if (shut) {
    return {Shape::line({{-15 * k, cy * k}, {-7 * k, cy * k}}, kInk, 2.5 * k),
            Shape::line({{7 * k, cy * k}, {15 * k, cy * k}}, kInk, 2.5 * k)};
  }
  // Both glints sit 1.5 right of and above their pupil rather than mirrored, so the eyes seem lit
  // from one side.
  return {Shape::circle(-11 * k, cy * k, 4.5 * k, kInk),
          Shape::circle(11 * k, cy * k, 4.5 * k, kInk),
          Shape::circle(-9.5 * k, (cy - 1.5) * k, 1.5 * k, kWhite),
          Shape::circle(12.5 * k, (cy - 1.5) * k, 1.5 * k, kWhite)};
}

// cy is the height of the corners, not the middle: with cy 8 and width 18 the ends lie at y 8 and
// the middle sags to 14.3.
Shape smile(double cy, double width, double k) {
  std::vector<Point> pts;
  for (int i = 0; i <= 8; ++i) {
    double t = i / 8.0;
    pts.push_back({(t - 0.5) * width * k, (cy + std::sin(t * M_PI) * width * 0.35) * k});
  }
  return Shape::line(std::move(pts), kInk, 2.5 * k);
}

// The height runs from 3 at open 0 to 12 at open 1, growing equally above and below cy; open is
// not clamped.
Shape openMouth(double cy, double open, double k) {
  double h = 3 + 9 * open;
  return Shape::ellipse({-6 * k, (cy - h / 2) * k, 12 * k, h * k}, rgb(0x9a2a3a), kInk, 2 * k);
}

std::vector<Shape> contentLook(double k) {
  std::vector<Shape> s;
  for (double side : {-1.0, 1.0}) {
    std::vector<Point> arc;
    for (int i = 0; i <= 6; ++i) {
      double t = i / 6.0;
      // Subtracting the sine arches the eye upwards: the right one runs from x 6 to 16, with its
      // ends at y -4 and its top at -8.
      arc.push_back({(side * 11 + (t - 0.5) * 10) * k, (-4 - std::sin(t * M_PI) * 4) * k});
    }
    s.push_back(Shape::line(std::move(arc), kInk, 2.5 * k));
  }
  s.push_back(smile(8, 18, k));
  return s;
}

std::vector<Shape> angryLook(double k) {
  std::vector<Shape> s = {
      Shape::line({{-18 * k, -14 * k}, {-5 * k, -8 * k}}, kInk, 3 * k),
      Shape::line({{18 * k, -14 * k}, {5 * k, -8 * k}}, kInk, 3 * k),
      Shape::circle(-11 * k, -2 * k, 3.5 * k, kInk),
      Shape::circle(11 * k, -2 * k, 3.5 * k, kInk),
  };
  std::vector<Point> frown;
  for (int i = 0; i <= 8; ++i) {
    double t = i / 8.0;
    // The reverse of smile(): the corners stay at y 16 and the middle rises to 10.
    frown.push_back({(t - 0.5) * 18 * k, (16 - std::sin(t * M_PI) * 6) * k});
  }
  s.push_back(Shape::line(std::move(frown), kInk, 3 * k));
  return s;
}

std::vector<Shape> angerMark(double cx, double cy, double size) {
  std::vector<Shape> s;
  const double g = size * 0.18, r = size * 0.5;
  for (int q = 0; q < 4; ++q) {
    // q walks the four quadrants, top pair first. At size 30, g is 5.4 and r is 15, so the first
    // stroke runs from (-5.4, -15) through its bend at (-5.4, -5.4) to (-15, -5.4), leaving an
    // open cross in the middle.
    double sx = q % 2 ? 1 : -1, sy = q < 2 ? -1 : 1;
    s.push_back(Shape::line(
        {{cx + sx * g, cy + sy * r}, {cx + sx * g, cy + sy * g}, {cx + sx * r, cy + sy * g}},
        kAnger, size * 0.16));
  }
  return s;
}

}  // namespace yt::tarquel::art
