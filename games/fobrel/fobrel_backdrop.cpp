// FOBREL_BACKDROP: sky, hills and ground, with a drifting cloud and the sign.
#include "frame/layout.h"
#include "games/fobrel/fobrel_art.h"
#include "runtime/library.h"

namespace yt::fobrel {

namespace {

class Backdrop : public Clip {
 public:
  Backdrop() : Clip(timeline()) {
    setMouseEnabled(false);
    using namespace art;
    const double h = frame::layout::kSceneHeight;
    // Order matters: the hills are whole ellipses, spanning y 270 to 470 and 250 to 470, and the
    // ground drawn after them hides what lies below kGroundY, leaving only their tops. The line
    // comes last to mark the horizon over both.
    setShapes({Shape::rect({0, 0, 480, h}, kSky),
               Shape::ellipse({-80, kGroundY - 80, 360, 200}, mix(kGrass, kSky, 0.35)),
               Shape::ellipse({220, kGroundY - 100, 380, 220}, mix(kGrass, kSky, 0.25)),
               Shape::rect({0, kGroundY, 480, h - kGroundY}, kGrass),
               Shape::line({{0, kGroundY}, {480, kGroundY}}, kDarkGrass, 2)});
  }
  static const Timeline& timeline() {
    // The cloud and the sign are child clips with timelines of their own, so this one needs a
    // single frame.
    static const Timeline t = Timeline()
                                  .child("FOBREL_LOOP_CLIP_46", "cloud", 1, 1,
                                         Transform::at(130, 60))
                                  .child("FOBREL_STILL_CLIP_13", "sign", 1, 1,
                                         Transform::at(450, 476));
    return t;
  }
};

RegisterClip<Backdrop> regBackdrop("FOBREL_BACKDROP");

}  // namespace

}  // namespace yt::fobrel
