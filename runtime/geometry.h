// Points, rectangles, affine matrices and a clip's placement.
#pragma once

#include <algorithm>
#include <cmath>

namespace yt {

struct Point {
  double x = 0, y = 0;
  bool operator==(const Point&) const = default;
};

struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Rect&) const = default;
  bool empty() const { return w <= 0 || h <= 0; }
  // The edges count as inside, so a point on the border of two touching rectangles is in both.
  bool contains(Point p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  // An empty side is left out, so a union can grow from a default Rect without being pulled
  // towards the origin. {0, 0, 10, 10} with {20, 5, 10, 10} gives {0, 0, 30, 15}.
  Rect united(const Rect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    double r = std::max(x + w, o.x + o.w), b = std::max(y + h, o.y + o.h);
    return {l, t, r - l, b - t};
  }
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  bool operator==(const Matrix&) const = default;

  static Matrix place(double x, double y, double sx, double sy, double rotationDeg) {
    // Most clips are unturned: the same numbers as cos 0 and sin 0 give.
    if (rotationDeg == 0) return {sx, 0.0 * sx, -0.0 * sy, sy, x, y};
    double r = rotationDeg * M_PI / 180.0;
    double cs = std::cos(r), sn = std::sin(r);
    // Scales first, then turns, then moves. At 90 degrees with scales 2 and 3 this is about {0, 2,
    // -3, 0, x, y}, so the point (1, 0) lands at (x, y + 2).
    return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
  }
  // this applied after `inner`: (this * inner)(p) = this(inner(p))
  Matrix operator*(const Matrix& m) const {
    // Order matters: the outer matrix goes on the left. One that scales by 2, times one that moves
    // by (5, 0), gives tx 10, because the inner move is scaled too.
    return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Matrix inverted() const {
    double det = a * d - b * c;
    // A zero scale flattens the plane and cannot be undone; the all-zero matrix sends every point
    // to (0, 0) and avoids the division by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The move is undone through the inverted scale and turn: with scale 2 and tx 10, ia is 0.5
    // and the new tx is -5, so 10 maps back to 0.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // The upright box around the four mapped corners: a 10 by 10 square turned 45 degrees gives
  // about 14.14 each way. Taking minima and maxima keeps the size non-negative when the matrix
  // mirrors.
  Rect apply(const Rect& r) const {
    Point p[4] = {apply(Point{r.x, r.y}), apply(Point{r.x + r.w, r.y}),
                  apply(Point{r.x, r.y + r.h}), apply(Point{r.x + r.w, r.y + r.h})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
      l = std::min(l, q.x), t = std::min(t, q.y), rr = std::max(rr, q.x), bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
  }
};

// Where a child stands in its parent, as timelines declare it.
struct Transform {
  double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;

  static Transform at(double x, double y) {
    Transform t;
    t.x = x;
    t.y = y;
    return t;
  }
  Transform scaled(double s) const {
    Transform t = *this;
    t.scaleX = t.scaleY = s;
    return t;
  }
  Transform faded(double a) const {
    Transform t = *this;
    t.alpha = a;
    return t;
  }
  Transform turned(double deg) const {
    Transform t = *this;
    t.rotation = deg;
    return t;
  }
  // k is not clamped, so values outside 0 to 1 run past the ends. Rotation is blended as a plain
  // number: from 350 to 10 at k 0.5 gives 180, not 0.
  static Transform lerp(const Transform& a, const Transform& b, double k) {
    auto m = [k](double p, double q) { return p + (q - p) * k; };
    return {m(a.x, b.x),
            m(a.y, b.y),
            m(a.scaleX, b.scaleX),
            m(a.scaleY, b.scaleY),
            m(a.rotation, b.rotation),
            m(a.alpha, b.alpha)};
  }
};

// Colour transform: each channel c' = c * mult + offset (offsets 0..255);
// composed down the tree.
struct ColorTransform {
  double rMul = 1, gMul = 1, bMul = 1, aMul = 1;
  double rOff = 0, gOff = 0, bOff = 0, aOff = 0;

  bool identity() const {
    return rMul == 1 && gMul == 1 && bMul == 1 && aMul == 1 && rOff == 0 && gOff == 0 &&
           bOff == 0 && aOff == 0;
  }
  bool operator==(const ColorTransform&) const = default;
  // this applied after `inner`
  ColorTransform operator*(const ColorTransform& in) const {
    // The inner offset goes through the outer multiplier: an inner rOff of 100 under an rMul of
    // 0.5 adds 50 to the outer offset. Nothing is clamped here.
    return {rMul * in.rMul,        gMul * in.gMul,        bMul * in.bMul,
            aMul * in.aMul,        rOff + rMul * in.rOff, gOff + gMul * in.gOff,
            bOff + bMul * in.bOff, aOff + aMul * in.aOff};
  }
};

}  // namespace yt
