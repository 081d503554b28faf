// MARVET_BALL_ITEM (`p3`): the ball. Placed once pipe piece 2 is laid, it
// drops into that pipe and rests there; placed before, it falls into the
// earth and is lost. Either clip ends the turn; later turns pass.
#include "frame/scene_item.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kStay = 2;
constexpr int kOn = 3;
constexpr int kEntry = 7;
constexpr int kLater = 9;

class MarvetBallItem : public frame::SceneItem {
 public:
  MarvetBallItem() : SceneItem(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kLater)
                                  .label("stay", kStay)
                                  .label("on", kOn)
                                  .stops({kStay, kEntry})
                                  .at(1, &MarvetBallItem::onItemStart)
                                  .at(kEntry, &MarvetBallItem::onEntry)
                                  .at(kLater, &MarvetBallItem::handOnAndRest);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f < kOn || f >= kEntry) return setShapes({});
    const double y = -30 + 30 * yt::art::progress(f, kOn, kEntry);
    setShapes({Shape::circle(0, y, 5, art::itemColour(3), art::kInk, 1)});
  }

 private:
  void onEntry() {
    MarvetContainer* g = marvetGame(*this);
    MarvetScene* s = g ? g->scene() : nullptr;
    if (!s) return;
    Clip* ball = g->paip >= 2 ? s->find("t7.paip02.ball") : s->child("ball_rakka");
    if (ball) {
      ball->gotoAndPlay("on");
    } else {
      frame::handOn(*this);
    }
  }
};

RegisterClip<MarvetBallItem> reg("MARVET_BALL_ITEM");

}  // namespace

}  // namespace yt::marvet
