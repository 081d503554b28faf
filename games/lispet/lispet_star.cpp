// LISPET_STAR: the star `kintoun.star`. Hidden until played from "on", it
// comes out in the cloud; at its end it passes the turn on and raises `star`.
#include <algorithm>
#include <cmath>

#include "frame/scene_item.h"
#include "games/lispet/lispet_art.h"
#include "games/lispet/lispet_container.h"
#include "runtime/library.h"

namespace yt::lispet {

namespace {

constexpr int kOn = 2;
constexpr int kOut = 17;

class LispetStar : public Clip {
 public:
  LispetStar() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(kOut).stop(1).label("on", kOn).stop(kOut).at(
        kOut, &LispetStar::onOut);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f < kOn) {
      setShapes({});
      return;
    }
    double k = art::progress(f, kOn, kOut);
    double r = 4 + 9 * k;
    setShapes({Shape::circle(0, 0, r * 1.8, art::withAlpha(art::kGold, 0.3 * k)),
               art::star(0, 0, r, art::kStar, rgb(0xa87c00), 1.2)});
    setRotation(360 * (1 - k));
  }

 private:
  void onOut() {
    LispetContainer* g = lispetGame(*this);
    if (!g) return;
    frame::handOn(*this);
    g->star = 1;
  }
};

RegisterClip<LispetStar> reg("LISPET_STAR");

}  // namespace

}  // namespace yt::lispet
