// The pair's `p` (FOBREL_PAIR_DRILL): the twins' drill. Held at "doril"
// through most sections, crushed ("tsubure") after a burst, and in the
// finale ("gattai") the combined figure with the banner over it. Its own
// `p` (FOBREL_DRILL_BIT) has a "doril" pose.
#include <cmath>

#include "games/fobrel/fobrel_art.h"
#include "runtime/library.h"

namespace yt::fobrel {

namespace {

// The first three frames are single poses, each with its own stop, so the drill holds one until it
// is sent elsewhere. Only "gattai" plays on, from frame 4 to its stop at 300.
constexpr int kDoril = 2;
constexpr int kTsubure = 3;
constexpr int kGattai = 4;
constexpr int kFrames = 300;

class PairDrill : public Clip {
 public:
  PairDrill() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }

  static const Timeline& timeline() {
    // The banner enters at frame 30, the same frame at which frameChanged ends the growth of the
    // combined figure; change the two together.
    static const Timeline t = Timeline()
                                  .frames(kFrames)
                                  .stops({1, kDoril, kTsubure, kFrames})
                                  .label("doril", kDoril)
                                  .label("tsubure", kTsubure)
                                  .label("gattai", kGattai)
                                  .child("FOBREL_STILL_CLIP_42", "trail", kGattai, kFrames,
                                         Transform::at(0, -60))
                                  .child("FOBREL_DRILL_BIT", "p", 1, kFrames, Transform::at(0, -16))
                                  .child("FOBREL_CONG_BANNER", "CONGm", 30, kFrames,
                                         Transform::at(0, -340));
    return t;
  }

 protected:
  void frameChanged() override {
    using namespace art;
    const int f = currentFrame();
    if (f >= kGattai) {
      // The combined figure grows out of the twins' place.
      double k = progress(f, kGattai, 30);
      // The scale must be set ahead of the test below: it changes from frame to frame, from 0.2 up
      // to 1, while the shapes are built only once for the whole finale.
      setScale(0.2 + 0.8 * k);
      if (look_ == kGattai) return;
      look_ = kGattai;
      std::vector<Shape> s;
      s.push_back(Shape::polygon({{-70, -80}, {-100, -40}, {-66, -50}}, kSteel, kInk, 2));
      s.push_back(Shape::polygon({{70, -80}, {100, -40}, {66, -50}}, kSteel, kInk, 2));
      s.push_back(Shape::ellipse({-72, -150, 72, 130}, kTwinRed, kInk, 2));
      s.push_back(Shape::ellipse({0, -150, 72, 130}, kTwinBlue, kInk, 2));
      s.push_back(Shape::ellipse({-40, -110, 80, 60}, mix(kJet, kWhite, 0.3), kInk, 2));
      add(s, eyes(0, -96, 34, 10));
      s.push_back(mouth(0, -66, 26, 0.9));
      s.push_back(Shape::polygon({{-14, -20}, {14, -20}, {0, 20}}, kSteel, kInk, 2));
      s.push_back(star(0, -170, 14, 6, 5, kGold));
      setShapes(std::move(s));
      return;
    }
    // Undoes the finale's scale, which may have been left part-way, before a small pose is shown.
    // It too has to come before the early return.
    setScale(1);
    if (look_ == f) return;
    look_ = f;
    if (f == kTsubure) {
      setShapes({Shape::ellipse({-18, -4, 36, 8}, kSteel, kInk, 2)});
    } else {
      // The tip points up, since y grows downwards: 26 high at "doril" and 18 on frame 1. The
      // crushed pose above is a flat disc around the same base line.
      double h = f == kDoril ? 26 : 18;
      setShapes({Shape::polygon({{-9, 0}, {9, 0}, {0, -h}}, kSteel, kInk, 2)});
    }
  }

 private:
  // Holds the frame number for the three small poses and kGattai for every finale frame. The two
  // can't clash, as frames from kGattai on never reach the second test; -1 forces the first
  // drawing.
  int look_ = -1;
};

// The drill's tip: it spins out at "doril".
class DrillBit : public Clip {
 public:
  // Nothing needs drawing here, because the tip is empty on frame 1. Both frames stop, so it
  // changes pose only when told to.
  DrillBit() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(2).stop(1).label("doril", 2).stop(2);
    return t;
  }

 protected:
  void frameChanged() override {
    if (currentFrame() == 2) {
      setShapes({art::star(0, -8, 7, 3, 4, art::kGold)});
    } else {
      // Clears the star when the tip goes back from "doril" to frame 1.
      setShapes({});
    }
  }
};

RegisterClip<PairDrill> reg("FOBREL_PAIR_DRILL");
RegisterClip<DrillBit> regBit("FOBREL_DRILL_BIT");

}  // namespace

}  // namespace yt::fobrel
