// The shared drawing helpers: colour arithmetic, frame tweens, the star.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "runtime/art.h"

namespace yt {
namespace {

// Half opacity is 0.5 * 255 = 127.5, which rounds up to 0x80; 2.0 is held at 0xFF and -1.0 at
// 0x00.
TEST(ArtColour, WithAlphaReplacesOnlyTheAlphaAndClampsIt) {
  EXPECT_EQ(art::withAlpha(rgb(0x123456), 0.5), 0x80123456u);
  EXPECT_EQ(art::withAlpha(0x11223344u, 2.0), 0xFF223344u);
  EXPECT_EQ(art::withAlpha(rgb(0x123456), -1.0), 0x00123456u);
}

// With k 0.25, red goes from 0x10 a quarter of the way to 0x50, giving 0x20; blue goes from 0x30
// towards 0xF0, giving 0x60.
TEST(ArtColour, MixBlendsEveryChannelRoundedWithKClamped) {
  struct Case {
    Color a, b;
    double k;
    Color expected;
  } cases[] = {
      {rgb(0x000000), rgb(0xffffff), 0.5, rgb(0x808080)},  // 127.5 rounds up
      {rgb(0x102030), rgb(0x5060f0), 0.25, rgb(0x203060)},
      {0x00000000u, 0xFF000000u, 0.5, 0x80000000u},  // alpha blends too
      {rgb(0x102030), rgb(0x5060f0), -1, rgb(0x102030)},
      {rgb(0x102030), rgb(0x5060f0), 3, rgb(0x5060f0)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(art::mix(c.a, c.b, c.k), c.expected) << std::hex << c.a << " " << c.b << " k " << c.k;
  }
}

// An empty span such as 5 to 5 would divide by zero, so it acts as a step: 0 before frame 5 and 1
// from it on.
TEST(ArtTween, ProgressIsClampedAndStepsWhenTheSpanIsEmpty) {
  EXPECT_DOUBLE_EQ(art::progress(5, 0, 10), 0.5);
  EXPECT_DOUBLE_EQ(art::progress(-3, 0, 10), 0.0);
  EXPECT_DOUBLE_EQ(art::progress(20, 0, 10), 1.0);
  EXPECT_DOUBLE_EQ(art::progress(4, 5, 5), 0.0);
  EXPECT_DOUBLE_EQ(art::progress(5, 5, 5), 1.0);
}

// A k of 1.5 overshoots to 15, so a caller that must stay within the ends has to limit k first.
TEST(ArtTween, LerpDoesNotClamp) {
  EXPECT_DOUBLE_EQ(art::lerp(0, 10, 1.5), 15);
  Point p = art::lerp(Point{0, 10}, Point{10, 30}, 0.25);
  EXPECT_DOUBLE_EQ(p.x, 2.5);
  EXPECT_DOUBLE_EQ(p.y, 15);
}

TEST(ArtShape, StarAlternatesTipsAndNotchesFromStraightUp) {
  Shape s = art::star(100, 50, 10, 4, 5, rgb(0xffcc00), rgb(0x222222), 1.5);
  EXPECT_EQ(s.kind, Shape::Kind::Polygon);
  EXPECT_EQ(s.fill, rgb(0xffcc00));
  EXPECT_EQ(s.stroke, rgb(0x222222));
  EXPECT_DOUBLE_EQ(s.strokeWidth, 1.5);
  ASSERT_EQ(s.points.size(), 10u);
  EXPECT_NEAR(s.points[0].x, 100, 1e-9);
  // y grows downwards, so the first tip lies at 50 - 10 = 40. Five tips and five notches make ten
  // points.
  EXPECT_NEAR(s.points[0].y, 40, 1e-9);
  for (size_t i = 0; i < s.points.size(); ++i) {
    double r = std::hypot(s.points[i].x - 100, s.points[i].y - 50);
    EXPECT_NEAR(r, i % 2 == 0 ? 10 : 4, 1e-9) << "point " << i;
  }
  // A quarter turn carries the first tip from the top to the right, to (10, 0).
  Shape turned = art::star(0, 0, 10, 4, 4, 0, 0, 0, M_PI / 2);
  ASSERT_EQ(turned.points.size(), 8u);
  EXPECT_NEAR(turned.points[0].x, 10, 1e-9);
  EXPECT_NEAR(turned.points[0].y, 0, 1e-9);
}

}  // namespace
}  // namespace yt
