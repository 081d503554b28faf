// LISPET_TIER_CASCADE: the snow on one layer of a small tree. Played from
// "on", the layer turns white and, three frames on, starts the snow of the
// layer below it: the piece `t1` starts `t2.p`, the one in `t2` starts
// `t3.p`, the one in `t3` starts `t4.p`; the one in `t4` ends the cascade.
#include <algorithm>
#include <string>

#include "frame/live_game.h"
#include "games/lispet/lispet_art.h"
#include "runtime/library.h"

namespace yt::lispet {

namespace {

constexpr int kOn = 2;
constexpr int kNext = 4;
constexpr int kWhite = 8;

class LispetTierCascade : public Clip {
 public:
  LispetTierCascade() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kWhite)
                                  .stop(1)
                                  .label("on", kOn)
                                  .stop(kWhite)
                                  .at(1, &LispetTierCascade::onFirstFrame)
                                  .at(kNext, &LispetTierCascade::onNextLayer);
    return t;
  }

 protected:
  void frameChanged() override { draw(art::progress(currentFrame(), 1, kWhite)); }

 private:
  // 1 for the piece `t1`, else the number of the layer that holds it.
  int layer() const {
    if (name() == "t1") return 1;
    return parent() ? art::digitAt(parent()->name(), 1) : 0;
  }
  Clip* tree() const {
    if (name() == "t1") return parent();
    return parent() ? parent()->parent() : nullptr;
  }

  void onFirstFrame() { draw(0); }

  void onNextLayer() {
    if (!frame::liveScreen(*this)) {
      stop();
      return;
    }
    const int k = layer();
    if (k < 1 || k > 3) return;
    Clip* t = tree();
    if (Clip* next = t ? t->find("t" + std::to_string(k + 1) + ".p") : nullptr)
      next->gotoAndPlay("on");
  }

  void draw(double white) {
    if (white <= 0) {
      setShapes({});
      return;
    }
    const double w = 10 + 6 * std::max(layer(), 1);
    setShapes(
        {Shape::polygon({{0, 0}, {w * 0.36, 10}, {w * 0.12, 8}, {-w * 0.1, 11}, {-w * 0.36, 10}},
                        art::withAlpha(art::kSnow, white))});
  }
};

RegisterClip<LispetTierCascade> reg("LISPET_TIER_CASCADE");

}  // namespace

}  // namespace yt::lispet
