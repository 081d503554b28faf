// SG_MOGURA, the moles of lane 4: each rides its lift `lift` across the
// field at the lane's speed, which follows `tama`'s walking and stopping. A
// mole hits when its raised hit area `lift.hhh` holds `tama`'s reference
// point; the lane opens again once the copy is past the mole line.
#include "games/humbray/humbray_art.h"
#include "games/humbray/humbray_container.h"
#include "games/humbray/humbray_obstacle.h"
#include "runtime/library.h"

namespace yt::humbray {

namespace {

constexpr ObstacleFrames kMoleFrames{13, 29, 35, 0};

class SgMogura : public HumbrayObstacle {
 public:
  SgMogura() : HumbrayObstacle("mogura", 4, kMoleFrames, timeline()) {
    // The lift's shaft in the ground; the mole itself is the lift's child.
    setShapes({Shape::rect({-16, 2, 32, 10}, rgb(0x6b4f33), art::kInk, 1.5)});
    ClipPtr lift = createClip("HUMBRAY_MOLE_LIFT");
    lift->setName("lift");
    addChild(lift);
  }
  static const Timeline& timeline() {
    static const Timeline t = buildTimeline(kMoleFrames);
    return t;
  }

 protected:
  bool hitsCharacter(HumbrayContainer& g) const override {
    Clip* area = find("lift.hhh");
    Clip* tama = g.child("tama");
    return area && tama && area->bounds().contains(tama->localToStage({0, 0}));
  }
  bool opensLane(HumbrayContainer& g) const override { return x() < g.mogura_hantei_x; }
};

RegisterClip<SgMogura> reg("SG_MOGURA");

}  // namespace

}  // namespace yt::humbray
