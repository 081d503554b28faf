// LISPET_LEVEL_GATE: the power switch at the foot of the trunk. It holds a
// level marker `m1` on its second frame. On its first frame it stays there
// while item p1's level is 1 and otherwise goes to its second frame. The
// gate is made with the scene at every game start, when every level is 1,
// so in play it rests on its first frame and its marker never raises m1.
#include "games/lispet/lispet_art.h"
#include "games/lispet/lispet_container.h"
#include "runtime/library.h"

namespace yt::lispet {

namespace {

class LispetLevelGate : public Clip {
 public:
  LispetLevelGate() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(2)
                                  .stop(2)
                                  .child("LEVELUP", "m1", 2, 2, Transform::at(0, -20))
                                  .at(1, &LispetLevelGate::onFirstFrame);
    return t;
  }

 protected:
  void frameChanged() override { draw(currentFrame() >= 2); }

 private:
  void onFirstFrame() {
    draw(false);
    LispetContainer* g = lispetGame(*this);
    if (!g) return;
    if (g->level(1) == Value(1)) {
      stop();
    } else {
      gotoAndStop(2);
    }
  }
  void draw(bool on) {
    setShapes({Shape::roundRect({-9, -7, 18, 14}, 3, rgb(0x3a3f52), art::kInk, 1),
               Shape::circle(0, 0, 3.5, on ? art::kGold : art::kUnlit)});
  }
};

RegisterClip<LispetLevelGate> reg("LISPET_LEVEL_GATE");

}  // namespace

}  // namespace yt::lispet
