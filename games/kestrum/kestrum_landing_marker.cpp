// KESTRUM_LANDING_MARKER (`all.boss.vorn`): where things land in the world.
// A dropped item's landing (go to "on" and stop) starts the turn's
// sequencer; a summoned monster's landing (played on from "on" while
// boss_turn is 1) brings the next monster of `all.zako` in instead.
#include "frame/turn_scene.h"
#include "games/kestrum/kestrum_container.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

class KestrumLandingMarker : public Clip {
 public:
  KestrumLandingMarker() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(20)
                                  .label("stay", 1)
                                  .stop(1)
                                  .label("on", 16)
                                  .at(16, &KestrumLandingMarker::onLanded)
                                  .at(20, &KestrumLandingMarker::onMonsterLanded);
    return t;
  }

 private:
  void onLanded() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g || g->flag("boss_turn") != 0) return;
    gotoAndStop("stay");
    if (Clip* seq = sceneClip(*g, "junban")) seq->gotoAndPlay("start");
  }
  void onMonsterLanded() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    if (Clip* monsters = sceneClip(*g, "zako")) monsters->play();
    g->set("boss_turn", 0);
    gotoAndStop("stay");
  }
};
RegisterClip<KestrumLandingMarker> reg("KESTRUM_LANDING_MARKER");

}  // namespace

}  // namespace yt::kestrum
