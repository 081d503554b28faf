/*
 * Draws Mama's body and lets its frame number pace item 4 and the birth. The idle loop on frames 2
 * to 19 repeats until `go` has counted two passes, each playing the parent on, and then rests.
 * Item 4 later jumps it to "big" and, if births are allowed, to "born", where an egg flies to item
 * 2's pair and the baby clip there starts as the egg vanishes.
 */
#include "games/fobrel/fobrel_item4_body.h"

#include <cmath>

#include "games/fobrel/fobrel_art.h"
#include "games/fobrel/fobrel_container.h"
#include "runtime/library.h"

namespace yt::fobrel {

namespace {

constexpr int kBe = 2;
constexpr int kBorn = 20;
constexpr int kEggFrom = 31;
constexpr int kEggTo = 63;
// Lies past the stop at 118, so "born" never runs on into the swollen pose; it takes a jump.
constexpr int kBig = 119;
constexpr int kFrames = 119;

}  // namespace

const Timeline& FobrelItem4Body::timeline() {
  static const Timeline t = Timeline()
                                .frames(kFrames)
                                .label("be", kBe)
                                .label("born", kBorn)
                                .stop(118)
                                .label("big", kBig)
                                .stop(kBig)
                                .child("FOBREL_ITEM4_FACE", "p", 1, kFrames, Transform::at(0, -14))
                                .child("FOBREL_ITEM4_JAW", "ago", 1, kFrames, Transform::at(0, 14))
                                // The birth raises item 4's level.
                                .child("LEVELUP", "m4", 45, 45, Transform::at(0, -70))
                                .at(1, &FobrelItem4Body::onFirstFrame)
                                .at(7, &FobrelItem4Body::onIdleStep)
                                .at(19, &FobrelItem4Body::onIdleEnd)
                                .at(31, &FobrelItem4Body::onBabyBorn)
                                .at(kEggTo, &FobrelItem4Body::onBabiesStart);
  return t;
}

FobrelItem4Body::FobrelItem4Body() : Clip(timeline()) {
  setMouseEnabled(false);
  frameChanged();
}

void FobrelItem4Body::onFirstFrame() {
  if (!registerOrStop(*this)) return;
  // The idle loop returns to "be", not to frame 1, so looping keeps the count.
  go = 0;
  play();
}

void FobrelItem4Body::onIdleStep() {
  if (!gameOrStop(*this)) return;
  // The first pass frees item 4 from its stop at 41, the second from its stop at 50; at 3 the
  // counting ends.
  if (go == 1 || go == 2) {
    go += 1;
    if (Clip* item = parent()) item->play();
  }
}

void FobrelItem4Body::onIdleEnd() {
  if (!gameOrStop(*this)) return;
  if (go >= 3) {
    stop();
  } else {
    gotoAndPlay("be");
  }
}

void FobrelItem4Body::onBabyBorn() {
  FobrelContainer* g = gameOrStop(*this);
  if (g) g->setFlag("baby_born", 1);
}

void FobrelItem4Body::onBabiesStart() {
  FobrelContainer* g = gameOrStop(*this);
  if (!g) return;
  if (Clip* baby = g->sceneClip("p2.p.baby")) baby->gotoAndPlay("born");
}

// Mama breathes in her idle loop, swells in "big" and squeezes an egg that
// flies over to the twins' nest in "born".
void FobrelItem4Body::frameChanged() {
  using namespace art;
  const int f = currentFrame();
  if (f < kBorn) {
    // Frames 2 to 19 span one full wave, so the scale is 1 at both ends and the loop shows no
    // jump.
    setScale(1 + 0.03 * std::sin((f - kBe) * 2 * M_PI / 17));
  } else if (f == kBig) {
    setScale(1.22);
  } else {
    // Starts at the 1.22 of "big", as the shake is zero on frame 20.
    setScale(1.22 - 0.22 * progress(f, kBorn, 30) +
             (f < 31 ? 0.08 * std::sin((f - kBorn) * 1.5) : 0));
  }
  const bool egg = f >= kEggFrom && f < kEggTo;
  // The egg needs new shapes on each frame of its flight; otherwise look stays 0 and the body
  // isn't rebuilt.
  int look = egg ? f : 0;
  if (look == look_) return;
  look_ = look;
  std::vector<Shape> s;
  s.push_back(Shape::ellipse({-46, -40, 92, 84}, kMama, kInk, 2));
  s.push_back(Shape::ellipse({-30, 4, 60, 34}, mix(kMama, kWhite, 0.45)));
  s.push_back(Shape::ellipse({-56, 10, 20, 14}, kMama, kInk, 2));
  s.push_back(Shape::ellipse({36, 10, 20, 14}, kMama, kInk, 2));
  if (egg) {
    // From Mama to the babies' place in item 2's pair (wherever the pair
    // stands now), in an arc.
    Point from{0, 0};
    Point to{kItem2At.x - kItem4At.x, kItem2At.y + 34 - kItem4At.y};
    FobrelContainer* g = fobrelGame(*this);
    if (Clip* babies = g ? g->sceneClip("p2.p.baby") : nullptr)
      to = stageToLocal(babies->localToStage({0, 0}));
    double k = progress(f, kEggFrom, kEggTo - 1);
    Point at = lerp(from, to, k);
    // The lift is zero at both ends and 120 halfway.
    at.y -= std::sin(k * M_PI) * 120;
    s.push_back(Shape::ellipse({at.x - 9, at.y - 12, 18, 24}, rgb(0xfff3d6), kInk, 2));
  }
  setShapes(std::move(s));
}

namespace {
RegisterClip<FobrelItem4Body> reg("FOBREL_ITEM4_BODY");
}  // namespace

}  // namespace yt::fobrel
