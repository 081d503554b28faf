// FOBREL_DRILL_POSE: does not register; a little drill sign by the nest
// whose drill `p` stands at "doril"; it loops from "be" to frame 17.
#include "games/fobrel/fobrel_art.h"
#include "runtime/library.h"

namespace yt::fobrel {

namespace {

class DrillPose : public Clip {
 public:
  DrillPose() : Clip(timeline()) {
    setMouseEnabled(false);
    setShapes({Shape::line({{0, 0}, {0, -24}}, rgb(0x6b4a2c), 3)});
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(46)
                                  .label("be", 2)
                                  .stop(46)
                                  .child("FOBREL_DRILL_BIT", "p", 1, 46, Transform::at(0, -24))
                                  .child("FOBREL_PAIR_SHADOW", "shadow", 1, 46,
                                         Transform::at(0, 0).scaled(0.15))
                                  .at(1, &DrillPose::onFirstFrame)
                                  .code(17, [](Clip& c) { c.gotoAndPlay("be"); });
    return t;
  }

 protected:
  void onFirstFrame() {
    if (Clip* bit = child("p")) bit->gotoAndStop("doril");
  }
  void frameChanged() override {
    if (Clip* bit = child("p")) bit->setRotation((currentFrame() - 2) * 24.0);
  }
};

RegisterClip<DrillPose> regDrillPose("FOBREL_DRILL_POSE");

}  // namespace

}  // namespace yt::fobrel
