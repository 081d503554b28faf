// LISPET_STAR_CUE (`p6`, level m6, cap 2): its entry brings the star out in
// the riding cloud; the star ends the step. It has no marker of its own: m6
// rises when the cloud item sets the star on the tree top.
#include "games/lispet/lispet_item.h"
#include "runtime/library.h"

namespace yt::lispet {

namespace {

constexpr int kOn = 3;

class LispetStarCue : public LispetItem {
 public:
  LispetStarCue() : LispetItem(timeline(), 6, kOn, {}) {}

  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(11)
                                  .label("stay", 2)
                                  .stop(2)
                                  .label("on", kOn)
                                  .stop(9)
                                  .at(1, &LispetStarCue::onItemStart)
                                  .at(9, &LispetStarCue::onStarOut)
                                  .at(11, &LispetStarCue::handOnAndRest);
    return t;
  }

 private:
  void onStarOut() {
    LispetContainer* g = lispet();
    if (!g) return;
    if (Clip* star = g->find("all.kintoun.star")) star->gotoAndPlay("on");
  }
};

RegisterClip<LispetStarCue> reg("LISPET_STAR_CUE");

}  // namespace

}  // namespace yt::lispet
