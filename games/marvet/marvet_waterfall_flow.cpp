// MARVET_WATERFALL_FLOW (`taki01`): once the pedestals stand, the water
// runs down the dug layers in steps and over the three pedestals; then the
// scene plays on and ends the turn.
#include "frame/stop_registry.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_fall_path.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kStay = 2;
constexpr int kGo = 3;
constexpr int kLevelMarker = 28;
constexpr int kDone = 32;

class MarvetWaterfallFlow : public Clip {
 public:
  MarvetWaterfallFlow() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(kDone)
          .label("stay", kStay)
          .label("go01", kGo)
          .stops({kStay, kDone})
          .child("LEVELUP", "m2", kLevelMarker, kLevelMarker, Transform::at(230, 330))
          .at(1, &MarvetWaterfallFlow::onFirstFrame)
          .at(kDone, &MarvetWaterfallFlow::onDone);
      for (const FallStep& step : fallPath()) {
        tl.code(step.waterfallFrame, [&step](Clip& c) {
          if (MarvetScene* s = marvetScene(c)) runFallStep(*s, step, false);
        });
      }
      return tl;
    }();
    return t;
  }

 private:
  void onFirstFrame() {
    frame::registerForStop(*this);
    gotoAndStop(kStay);
  }
  void onDone() {
    MarvetContainer* g = marvetGame(*this);
    MarvetScene* s = g ? g->scene() : nullptr;
    if (!s) return;
    g->dandan_taki = 1;
    s->play();
  }
};

RegisterClip<MarvetWaterfallFlow> reg("MARVET_WATERFALL_FLOW");

}  // namespace

}  // namespace yt::marvet
