// WINTAM_HP_METER_DRIVER `ons.meter.scpt_meter`: moves the bar. "on_shoki"
// drains it in the opening; "on" lets it follow `hp` after a healing step,
// starts the patient's "+5" popup and, once the bar has settled, hands the
// turn back to the order sequencer (unless a longer sequence holds it).
#include "frame/turn_scene.h"
#include "frame/stop_registry.h"
#include "games/wintam/wintam_container.h"
#include "games/wintam/wintam_hp_bar.h"
#include "runtime/library.h"
#include "runtime/stage.h"

namespace yt::wintam {

namespace {

constexpr int kAreaWaitFrame = 56;
const char* const kDrainListener = "drain";
const char* const kFollowListener = "follow";

class HpMeterDriver : public Clip {
 public:
  HpMeterDriver() : Clip(timeline()) { setVisible(false); }

  int gen_i = 0;  // the drain's pixels per frame

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(16)
          .stop(1)
          .label("off", 2)
          .stop(2)
          .label("on", 9)
          .stop(9)
          .label("on_shoki", 16)
          .stop(16)
          .at(1, &HpMeterDriver::onFirstFrame)
          .at(9, &HpMeterDriver::onFollow)
          .at(16, &HpMeterDriver::onDrain);
      return tl;
    }();
    return t;
  }

 private:
  HpBar* bar() const { return parent() ? dynamic_cast<HpBar*>(parent()->child("bar")) : nullptr; }

  void onFirstFrame() {
    gen_i = 3;
    frame::registerForStop(*this);
  }

  void onDrain() {
    if (!wintamGame(*this)) return;
    stage().addFrameListener(*this, kDrainListener, [this] { drainFrame(); });
  }

  void drainFrame() {
    auto* g = wintamGame(*this);
    HpBar* b = bar();
    if (!g || !b) {
      stage().removeFrameListener(*this, kDrainListener);
      return;
    }
    double hp = static_cast<double>(g->flag("hp"));
    if (b->width() > hp) {
      b->setWidth(b->width() <= gen_i ? 0 : b->width() - gen_i);
      return;
    }
    b->setWidth(0);
    stage().removeFrameListener(*this, kDrainListener);
    // Only an area still waiting for the drain plays on: a skip tap during
    // the drain has already taken it to the tray start, which must run once.
    Clip* area = g->area();
    if (area && area->currentFrame() == kAreaWaitFrame) area->play();
    gotoAndStop("off");
  }

  void onFollow() {
    auto* g = wintamGame(*this);
    if (!g) return;
    stage().addFrameListener(*this, kFollowListener, [this] { followFrame(); });
    if (Clip* popup = g->find("all.ons.p.up_i")) popup->gotoAndPlay("on");
  }

  void followFrame() {
    auto* g = wintamGame(*this);
    HpBar* b = bar();
    if (!g || !b) {
      stage().removeFrameListener(*this, kFollowListener);
      return;
    }
    double hp = static_cast<double>(g->flag("hp"));
    if (b->width() < hp) {
      b->setWidth(b->width() + 1);
    } else if (b->width() > hp) {
      b->setWidth(b->width() - 2);
    } else {
      settle(*g);
    }
  }

  void settle(WintamContainer& g) {
    stage().removeFrameListener(*this, kFollowListener);
    if (g.flag("seikai") == 1) {
      // The perfect order's power chain: father and both children.
      g.setFlag("tokurei", 1);
      for (const char* who : {"all.p1.p", "all.p1.c1", "all.p1.c2"}) {
        if (Clip* c = g.find(who)) c->gotoAndStop("power");
      }
    }
    if (g.flag("tokurei") == 0) {
      if (auto* scene = dynamic_cast<frame::TurnScene*>(g.child("all"))) scene->junbanNext();
    }
    if (g.flag("heal") == 21) {
      if (Clip* meter = parent()) meter->gotoAndPlay("blue_on");
    }
    gotoAndStop("off");
  }
};

RegisterClip<HpMeterDriver> reg("WINTAM_HP_METER_DRIVER");

}  // namespace

}  // namespace yt::wintam
