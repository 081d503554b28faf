// KESTRUM_FIRE: the fire breath worn by the boss and the winged monster. It
// burns from its creation (a loop at "be") until sent to "finish".
#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_container.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

class KestrumFire : public Clip {
 public:
  KestrumFire() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(6)
                                  .label("be", 3)
                                  .label("finish", 5)
                                  .stop(6)
                                  .code(2, [](Clip& c) { sound(c, "fire"); })
                                  .code(4, [](Clip& c) { c.gotoAndPlay("be"); })
                                  .code(5, [](Clip& c) { sound(c, "fire_off"); });
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f < 2 || f > 4) {
      setShapes({});
      return;
    }
    const double r = f == 3 ? 16 : 12;
    setShapes({Shape::ellipse({-r, -r * 0.7, 3 * r, 1.4 * r}, art::withAlpha(art::kFire, 0.85)),
               Shape::ellipse({-r * 0.4, -r * 0.35, 1.6 * r, 0.7 * r}, art::kGold)});
  }

 private:
  static void sound(Clip& c, const char* label) {
    if (KestrumContainer* g = kestrumGame(c)) g->se_F(label);
  }
};
RegisterClip<KestrumFire> reg("KESTRUM_FIRE");

}  // namespace

}  // namespace yt::kestrum
