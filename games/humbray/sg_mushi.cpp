/*
 * Moves one insect across lane 2 and judges it against `mam`. startCopy draws the kind and sets
 * the picture to match; step then runs the judgement, the reopening of the lane and the crawl, in
 * that order. The kind decides which value of mam_j is a success, and score_i and miss_i record
 * that a verdict has fallen. The picture is a separate child clip with one frame for each kind.
 */
#include "games/humbray/sg_mushi.h"

#include <cmath>

#include "games/humbray/humbray_art.h"
#include "games/humbray/humbray_character_wrapper.h"
#include "games/humbray/humbray_container.h"
#include "runtime/library.h"
#include "runtime/random.h"

namespace yt::humbray {

namespace {

constexpr ObstacleFrames kInsectFrames{13, 25, 32, 18};
constexpr double kCrawl = 9;

// Edges count as touching: a box from 0 to 10 overlaps one that starts at 10.
bool overlap(const Rect& a, const Rect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

}  // namespace

SgMushi::SgMushi() : HumbrayObstacle("mushi", 2, kInsectFrames, timeline()) {
  ClipPtr picture = createClip("HUMBRAY_INSECT_PICTURE");
  picture->setName("p");
  addChild(picture);
}

const Timeline& SgMushi::timeline() {
  static const Timeline t = buildTimeline(kInsectFrames);
  return t;
}

// A judged insect fades a little as it goes on to the left edge.
void SgMushi::frameChanged() { setAlpha(currentLabel() == "ok" ? 0.55 : 1.0); }

void SgMushi::startCopy() {
  // Half and half for a draw from 0 up to but not including 1: 0.49 gives 0, a cockroach, and 0.5
  // gives 1, a beetle.
  const int draw = static_cast<int>(std::floor(random01() * 2));
  zokusei = draw == 0 ? "goki" : "kabuto";
  if (draw == 1) {
    // Only the beetle needs the jump, as a new picture already rests on the cockroach.
    if (Clip* p = child("p")) p->gotoAndStop("kabuto");
  }
}

void SgMushi::step(HumbrayContainer& g) {
  Clip* mam = g.child("mam");
  const bool goki = zokusei == "goki";
  // Both flags at 1 mean not judged yet; a success clears score_i and a miss clears miss_i, so
  // later steps skip the judgement.
  if (mam && miss_i == 1 && score_i == 1) {
    const Rect own = bounds(), theirs = mam->bounds();
    const bool touches = overlap(own, theirs);
    if ((goki && touches && g.mam_j == 1) || (!goki && touches && g.mam_j == 0)) {
      score_i = 0;
      g.seikou_F("2");
      gotoAndStop("ok");
    }
    // Asked again because the success just above may have cleared score_i in this same step.
    if (score_i == 1 && miss_i == 1) {
      const bool inside = theirs.contains(localToStage({0, 0}));
      // A cockroach touching while mam_j is 0 is not yet a miss: mam_j can still turn to 1 until
      // the insect's reference point is inside `mam`'s box. A beetle is decided at the first
      // touch, a success with mam_j at 0 and a miss otherwise.
      if ((goki && inside && g.mam_j == 0) || (!goki && touches)) {
        if (auto* w = dynamic_cast<HumbrayCharacterWrapper*>(mam)) {
          w->miss = 1;
          w->miss_i = zokusei;
        }
        miss_i = 0;
        g.miss("2");
      }
    }
  }
  iwa_ok_k += 1;
  // iwa_ok_i lets each copy open the lane once; if mushi_ok is not 0 at count 17, a later step
  // does it.
  if (iwa_ok_k >= 17 && g.mushi_ok == 0 && iwa_ok_i == 1) {
    iwa_ok_i = 0;
    g.mushi_ok = 1;
  }
  if (g.heart > 0) setX(x() - kCrawl);
  leaveAtLeftEdge(g);
}

namespace {

// The insect's picture: a cockroach on frame 1, the beetle at "kabuto".
class InsectPicture : public Clip {
 public:
  InsectPicture() : Clip(timeline()) {
    art::passTaps(*this);
    setShapes(cockroach());
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(2).stop(1).label("kabuto", 2).stop(2);
    return t;
  }

 protected:
  // Redraws on each jump, so gotoAndStop("kabuto") is enough to change the insect.
  void frameChanged() override { setShapes(currentFrame() == 2 ? beetle() : cockroach()); }

 private:
  static std::vector<Shape> cockroach() {
    const Color body = rgb(0x7a3f1d);
    std::vector<Shape> s;
    // The legs come first in the list so that the body lies over their upper ends.
    for (double lx : {-7.0, 0.0, 7.0})
      s.push_back(Shape::line({{lx, 0}, {lx - 4, 9}}, art::kInk, 2));
    s.push_back(Shape::ellipse({-15, -9, 30, 16}, body, art::kInk, 1.5));
    s.push_back(Shape::line({{0, -9}, {0, 7}}, rgb(0x4a250f), 1.2));
    s.push_back(Shape::line({{-14, -4}, {-22, -12}}, art::kInk, 1.2));
    s.push_back(Shape::line({{-14, -1}, {-22, -2}}, art::kInk, 1.2));
    return s;
  }
  static std::vector<Shape> beetle() {
    const Color shell = rgb(0x2f5e3a);
    std::vector<Shape> s;
    for (double lx : {-7.0, 0.0, 7.0})
      s.push_back(Shape::line({{lx, 0}, {lx - 4, 9}}, art::kInk, 2));
    s.push_back(Shape::ellipse({-13, -12, 28, 20}, shell, art::kInk, 1.5));
    s.push_back(Shape::polygon({{-12, -4}, {-20, -16}, {-16, -3}}, shell, art::kInk, 1.5));
    s.push_back(Shape::circle(4, -5, 3, rgb(0x7fb88d)));
    return s;
  }
};

RegisterClip<SgMushi> regMushi("SG_MUSHI");
// The name must match the one the SgMushi constructor passes to createClip.
RegisterClip<InsectPicture> regPicture("HUMBRAY_INSECT_PICTURE");

}  // namespace

}  // namespace yt::humbray
