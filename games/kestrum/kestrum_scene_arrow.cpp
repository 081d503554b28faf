// The two blinking arrows of the adventure. KESTRUM_SCENE_ARROW
// (`all.yazirushi`) blinks after the roll-call and then plays the tray on,
// which starts the hero; KESTRUM_PANDA_ARROW (`all.yazirushi_panda`) blinks
// when the panda joins and then plays the hero on itself.
#include <string>

#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_container.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

constexpr int kFrames = 24;

class KestrumArrow : public Clip {
 public:
  // `resumes`: the scene child that the arrow plays on when it has blinked.
  KestrumArrow(const char* resumes, Point at) : Clip(timeline()), resumes_(resumes), at_(at) {
    setMouseEnabled(false);
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kFrames)
                                  .label("stay", 2)
                                  .stop(2)
                                  .label("on", 3)
                                  .code(1, [](Clip& c) { c.gotoAndStop("stay"); })
                                  .code(7, [](Clip& c) { sound(c, "tenmetsu_on"); })
                                  .code(20, [](Clip& c) { sound(c, "tenmetsu_off"); })
                                  .at(kFrames, &KestrumArrow::onBlinked);
    return t;
  }

 protected:
  // A gold arrow that blinks on from frame 7 to frame 19.
  void frameChanged() override {
    const int f = currentFrame();
    if (f < 7 || f >= 20 || (f / 3) % 2) {
      setShapes({});
      return;
    }
    const double x = at_.x, y = at_.y;
    setShapes({Shape::polygon({{x - 14, y - 30},
                               {x + 14, y - 30},
                               {x + 14, y - 12},
                               {x + 26, y - 12},
                               {x, y + 10},
                               {x - 26, y - 12},
                               {x - 14, y - 12}},
                              art::kGold, art::kInk, 2)});
  }

 private:
  static void sound(Clip& c, const char* label) {
    if (KestrumContainer* g = kestrumGame(c)) g->se_F(label);
  }
  void onBlinked() {
    gotoAndStop("stay");
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    Clip* next = std::string(resumes_) == "panel" ? g->child("panel") : sceneClip(*g, resumes_);
    if (next) next->play();
  }

  const char* resumes_;
  Point at_;
};

class KestrumSceneArrow : public KestrumArrow {
 public:
  KestrumSceneArrow() : KestrumArrow("panel", {40, 400}) {}
};
RegisterClip<KestrumSceneArrow> regArrow("KESTRUM_SCENE_ARROW");

class KestrumPandaArrow : public KestrumArrow {
 public:
  KestrumPandaArrow() : KestrumArrow("player", {400, 90}) {}
};
RegisterClip<KestrumPandaArrow> regPanda("KESTRUM_PANDA_ARROW");

}  // namespace

}  // namespace yt::kestrum
