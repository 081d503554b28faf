// The chimney's smoke: WINTAM_SMOKE_EMITTER (`ons.kemuri`) and the puffs
// KEMURI_UP it makes. The emitter draws every frame; after a puff the next
// comes one, two or three frames later, each equally likely.
#include "app/app_root.h"
#include "games/wintam/wintam_art.h"
#include "games/wintam/wintam_container.h"
#include "runtime/library.h"
#include "runtime/random.h"
#include "runtime/stage.h"

namespace yt::wintam {

namespace {

const char* const kListener = "smoke";

class SmokeEmitter : public Clip {
 public:
  SmokeEmitter() : Clip(timeline()) { setMouseEnabled(false); }

  // The countdown is lowered before each draw, so a reset to 4 makes the next draw one out of
  // three.
  const int kkk_org = 4;
  int kkk = 0;        // the countdown
  int kakuritsu = 0;  // the draw

  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(2)
                                  .label("stay", 2)
                                  .stop(2)
                                  .at(1, &SmokeEmitter::onFirstFrame)
                                  .at(2, &SmokeEmitter::onStay);
    return t;
  }

 private:
  void onFirstFrame() {
    kkk = kkk_org;
    gotoAndStop("stay");
  }

  // Listening starts only when there is a game; the listener's key is the one onEveryFrame later
  // uses to remove it.
  void onStay() {
    if (!wintamGame(*this)) return;
    stage().addFrameListener(*this, kListener, [this] { onEveryFrame(); });
  }

  // After a puff the count goes 3, 2, 1. The first draw hits with 1/3, the second with 2/3 * 1/2 =
  // 1/3, and the third always hits, which takes the last 1/3.
  void onEveryFrame() {
    auto* g = wintamGame(*this);
    if (!g) {
      stage().removeFrameListener(*this, kListener);
      stop();
      return;
    }
    kkk -= 1;
    // The floor keeps the range at one or more; at one the draw can only give 0.
    if (kkk < 1) kkk = 1;
    kakuritsu = static_cast<int>(random01() * kkk);
    if (kakuritsu == 0) {
      kkk = kkk_org;
      // x() and y() are in the parent's space, so the parent does the conversion to stage
      // coordinates.
      Point at = parent() ? parent()->localToStage({x(), y()}) : Point{x(), y()};
      g->dupli_kemuri(at.x, at.y, name().substr(0, 1));
    }
  }
};

RegisterClip<SmokeEmitter> regEmitter("WINTAM_SMOKE_EMITTER");

// One puff: takes its random size at frame 7, drifts up and fades, and
// removes itself at frame 18.
class SmokePuff : public Clip {
 public:
  SmokePuff() : Clip(timeline()) {
    setMouseEnabled(false);
    setVisible(false);
  }

  // This default holds until frame 7 draws the real size.
  double sss = 0.5;  // the puff's scale

  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(19)
                                  .label("on", 2)
                                  .label("stay", 19)
                                  .stop(19)
                                  .at(1, &SmokePuff::onFirstFrame)
                                  .at(7, &SmokePuff::onTakeSize)
                                  .at(18, &SmokePuff::onRemove)
                                  .at(19, &SmokePuff::onRest);
    return t;
  }

 protected:
  void frameChanged() override {
    int f = currentFrame();
    if (f < 2 || f >= 18) return;
    // The start point is read once, on the first visible frame, so a position set after
    // construction counts. Each later place is worked out from it, and the drift does not add up.
    if (!baseSet_) {
      baseX_ = x(), baseY_ = y(), baseSet_ = true;
    }
    double k = art::progress(f, 2, 17);
    setVisible(true);
    // The puff starts 8 above its base at frame 2 and ends 28 above and 16 to the right at frame
    // 17, where its alpha reaches 0.
    setPosition(baseX_ + 16 * k, baseY_ - 8 - 20 * k);
    setAlpha(0.85 * (1 - k));
    // Until frame 6 the growth ignores the drawn size: 0.38 at frame 2, 0.54 at frame 6. At frame
    // 17 a size of 0.5 has grown to 0.8.
    double grow = f < 7 ? 0.3 + 0.04 * f : sss * (1 + 0.6 * k);
    setScale(grow);
    setShapes({Shape::circle(0, 0, 18, rgb(0xdcdce4)), Shape::circle(12, -6, 12, rgb(0xeeeef4))});
  }

 private:
  void onFirstFrame() { gotoAndPlay("on"); }
  void onTakeSize() {
    // Cutting to a whole number first gives steps of 0.01 from 0.40 to 0.59.
    sss = static_cast<int>(random01() * 20 + 40) / 100.0;
    setScale(sss);
  }
  void onRemove() {
    if (app::AppRoot::get()) removeFromParent();
  }
  // A puff that onRemove left in place comes to rest here, already faded out.
  void onRest() { gotoAndStop("stay"); }

  bool baseSet_ = false;
  double baseX_ = 0, baseY_ = 0;
};

RegisterClip<SmokePuff> regPuff("KEMURI_UP");

}  // namespace

}  // namespace yt::wintam
