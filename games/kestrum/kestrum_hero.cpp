// After the roll-call the scene's arrow KESTRUM_SCENE_ARROW (`all.yazirushi`)
// hands back to the tray, which starts the hero KESTRUM_HERO
// (`all.player`). The hero's adventure is not built yet: the hero ends the
// game at once with game over, so every game reaches its end and the retry
// button blinks.
#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_container.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

class KestrumSceneArrow : public Clip {
 public:
  KestrumSceneArrow() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(12)
                                  .label("stay", 1)
                                  .stop(1)
                                  .label("on", 2)
                                  .at(12, &KestrumSceneArrow::onPointed);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f == 1) {
      setShapes({});
      return;
    }
    const double x = 40 + f * 4.0;
    setShapes({Shape::polygon({{x, 380}, {x + 24, 392}, {x, 404}}, art::kGold, art::kInk, 2)});
  }

 private:
  void onPointed() {
    gotoAndStop("stay");
    KestrumContainer* g = kestrumGame(*this);
    if (Clip* tray = g ? g->child("panel") : nullptr) tray->play();
  }
};
RegisterClip<KestrumSceneArrow> regArrow("KESTRUM_SCENE_ARROW");

class KestrumHero : public Clip {
 public:
  KestrumHero() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(2).stops({1, 2}).at(2, &KestrumHero::onGameOver);
    return t;
  }

 private:
  void onGameOver() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    g->bgm_F("gameover");
    g->omake_on_F();
  }
};
RegisterClip<KestrumHero> regHero("KESTRUM_HERO");

}  // namespace

}  // namespace yt::kestrum
