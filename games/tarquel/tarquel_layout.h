// Where TARQUEL's clips stand on the 480x800 stage (the container sits at
// the origin), fixed so that scripts can drag by coordinates:
//   houses h1..h9   at x 120, 240, 360 by y 150, 270, 390, row by row
//   homes p1..p5    at y 510, x 60, 150, 240, 330, 420
//   homes p6..p9    at y 590, x 105, 195, 285, 375
//   footer          y 632 … 688; the app footer follows from y 692
// Round a piece's centre, the grab disc has a radius of 40 and the catch
// disc one of 70: on a house point the catch covers that house alone,
// midway between two neighbours it covers both.
#pragma once

#include "runtime/geometry.h"

namespace yt::tarquel::layout {

constexpr double kHouseSpacing = 120;
constexpr double kHouseSize = 108;
constexpr double kGrabRadius = 40;
constexpr double kCatchRadius = 70;
constexpr double kFooterY = 632;
constexpr double kFooterHeight = 56;

// The point of house h<n>, n from 1 to 9.
constexpr Point housePoint(int n) {
  return {120 + kHouseSpacing * ((n - 1) % 3), 150 + kHouseSpacing * ((n - 1) / 3)};
}

// The home spot of piece p<n>, n from 1 to 9.
constexpr Point homeSpot(int n) {
  return n <= 5 ? Point{60.0 + 90 * (n - 1), 510} : Point{105.0 + 90 * (n - 6), 590};
}

}  // namespace yt::tarquel::layout
