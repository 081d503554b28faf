// SG_IWA, the rock of lane 1 (`wom` jumps it), and SG_ANA, the hole of
// lane 3 (`coco` jumps it): copies move at the lane's speed, hit when the
// character's box holds their reference point, pass at the judge line and
// open their lane again on their 17th step.
#include "games/humbray/humbray_art.h"
#include "games/humbray/humbray_obstacle.h"
#include "runtime/library.h"

namespace yt::humbray {

namespace {

constexpr ObstacleFrames kRockFrames{13, 20, 25, 0};
constexpr ObstacleFrames kHoleFrames{13, 20, 26, 0};

class SgIwa : public HumbrayObstacle {
 public:
  SgIwa() : HumbrayObstacle("iwa", 1, kRockFrames, timeline()) {
    // The reference point is the rock's middle, 12 above the ground.
    setShapes({Shape::polygon({{-14, 12}, {-12, -4}, {-4, -12}, {8, -11}, {14, 0}, {13, 12}},
                              rgb(0x8d8f98), art::kInk, 2),
               Shape::polygon({{-6, -6}, {2, -9}, {6, -4}}, rgb(0xb9bbc4))});
  }
  static const Timeline& timeline() {
    static const Timeline t = buildTimeline(kRockFrames);
    return t;
  }
};

class SgAna : public HumbrayObstacle {
 public:
  SgAna() : HumbrayObstacle("ana", 3, kHoleFrames, timeline()) {
    // A dark hole in the ground, its reference point just above the ground.
    setShapes({Shape::ellipse({-22, -3, 44, 16}, rgb(0x3a2a1c), rgb(0x6b4f33), 2),
               Shape::ellipse({-16, 1, 32, 8}, rgb(0x1c140d))});
  }
  static const Timeline& timeline() {
    static const Timeline t = buildTimeline(kHoleFrames);
    return t;
  }
};

RegisterClip<SgIwa> regIwa("SG_IWA");
RegisterClip<SgAna> regAna("SG_ANA");

}  // namespace

}  // namespace yt::humbray
