// HUMBRAY_EMPTY_FIELD_TIMER (`scpt_zero`): when the field has been empty for
// ten frames it makes one lane, drawn at random, spawn on its next frame on
// which it is open (its spawner's divisor goes to 0). `kesu` arms it ("on")
// when the last obstacle leaves; `shougai` sends it to "off" at every
// spawn, which only shows the idle picture and ends no countdown.
#include <cmath>

#include "games/humbray/humbray_art.h"
#include "games/humbray/humbray_container.h"
#include "games/humbray/humbray_obstacle.h"
#include "runtime/library.h"
#include "runtime/random.h"
#include "runtime/stage.h"

namespace yt::humbray {

namespace {

constexpr int kOn = 14;
constexpr int kOff = 15;
const char* const kCountdown = "countdown";

class HumbrayEmptyFieldTimer : public Clip {
 public:
  HumbrayEmptyFieldTimer() : Clip(timeline()) { art::passTaps(*this); }

  long long count = 10;  // signed: it runs to -1

  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kOff)
                                  .label("on", kOn)
                                  .label("off", kOff)
                                  .stops({kOn, kOff})
                                  .at(1, &HumbrayEmptyFieldTimer::onFirstFrame)
                                  .at(kOn, &HumbrayEmptyFieldTimer::onArmed);
    return t;
  }

 protected:
  // An hourglass while armed, dim while idle.
  void frameChanged() override {
    const Color c = currentFrame() == kOn ? art::kGold : art::withAlpha(art::kWhite, 0.35);
    setShapes({Shape::polygon({{-6, -8}, {6, -8}, {0, 0}}, c),
               Shape::polygon({{-6, 8}, {6, 8}, {0, 0}}, c)});
  }

 private:
  void onFirstFrame() { gotoAndStop("on"); }

  void onArmed() {
    if (!humbrayGame(*this)) return;
    stage().addFrameListener(*this, kCountdown, [this] { countdownFrame(); });
    count = 10;
  }

  void countdownFrame() {
    HumbrayContainer* g = humbrayGame(*this);
    if (!g) {
      stage().removeFrameListener(*this, kCountdown);
      return;
    }
    count -= 1;
    if (count >= 0) return;
    const int r = static_cast<int>(std::floor(random01() * 4));
    if (auto* spawner = dynamic_cast<HumbrayObstacle*>(g->child(std::string(kKinds[r]) + "_org")))
      spawner->k = 0;
    stage().removeFrameListener(*this, kCountdown);
    gotoAndStop("off");
  }
};

RegisterClip<HumbrayEmptyFieldTimer> reg("HUMBRAY_EMPTY_FIELD_TIMER");

}  // namespace

}  // namespace yt::humbray
