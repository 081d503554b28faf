// SOLBIN_TOWER_FRONT `all.yagura_mae`: the tower's sixth stage. Its build
// halts on frame 28 until its SOLBIN_POKO_BURST has popped five times and
// resumed it; a burst that ends before the front reaches 28 has resumed it
// already, so the front plays on there. It holds the bridge fence `saku`,
// the front tree `tree` (which the animal area's tree chain may start
// before the front is built, so it stands on every frame) and the front
// ladder `hashigo`, the first of the ladder chain to the tree house
// (solbin_tree_house.cpp).
#include <vector>

#include "games/solbin/solbin_area.h"
#include "runtime/art.h"
#include "runtime/library.h"
#include "runtime/shape.h"

namespace yt::solbin {

namespace {

using area::SolbinArea;

constexpr int kOn = 10;
constexpr int kHalt = 28;
constexpr int kEnd = 37;

class SolbinTowerFront : public SolbinArea {
 public:
  SolbinTowerFront() : SolbinArea(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(kEnd);
      area::restsAtStay(tl);
      tl.label("on", kOn)
          .child("SOLBIN_POKO_BURST", "burst", 16, kEnd)
          .child("SOLBIN_GLASS_DISPLAY", "glass", kOn, kEnd, Transform::at(0, 10));
      pokoOn(tl, "bokosuka", {11});
      pokoOn(tl, "poko", {22, 26, 29});
      tl.at(kHalt, &SolbinTowerFront::onHalt)
          .child("LEVELUP", "m5", 33, 33)
          .code(kEnd,
                [](Clip& c) {
                  if (!area::game(c)) return;
                  setFlag(c, "yagura_mae_ok", true);
                  handOn(c);
                })
          .stop(kEnd)
          .child("SOLBIN_BRIDGE_FENCE", "saku", 1, kEnd, Transform::at(-40, 0))
          .child("SOLBIN_FRONT_TREE", "tree", 1, kEnd, Transform::at(50, 0))
          .child("SOLBIN_FRONT_LADDER", "hashigo", 1, kEnd, Transform::at(20, -10));
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f < kOn) {
      setShapes({});
      return;
    }
    const double h = 40 * art::progress(f, kOn, kOn + 27);
    setShapes({Shape::rect({-30, -h, 60, h}, rgb(0xb07a4a), rgb(0x6a4a2a), 1)});
  }

 private:
  // The burst resumes the front when it ends; when it has ended already,
  // its resume is not waited for again.
  void onHalt() {
    Clip* burst = child("burst");
    if (burst && burst->currentFrame() >= burst->totalFrames()) return;
    stop();
  }
};

RegisterClip<SolbinTowerFront> regFront("SOLBIN_TOWER_FRONT");

}  // namespace

}  // namespace yt::solbin
