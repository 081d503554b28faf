// MARVET_BONE_ITEM (`p1`): the bone. Its entry and its next two turns each
// give the creature in the holder one step; the turn after the third step
// turns a fallen, unrevived bone into the skeleton; from then on the item
// only passes the turn.
#include "frame/scene_item.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kStay = 2;
constexpr int kOn = 3;
constexpr int kStep = 8;     // the creature's next step, or the skeleton
constexpr int kPasses = 10;  // from here on each turn only passes
constexpr int kLast = kPasses;

class MarvetBoneItem : public frame::SceneItem {
 public:
  MarvetBoneItem() : SceneItem(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kLast)
                                  .label("stay", kStay)
                                  .stop(kStay)
                                  .label("on", kOn)
                                  .at(1, &MarvetBoneItem::onItemStart)
                                  .at(kStep, &MarvetBoneItem::onStep)
                                  .at(kPasses, &MarvetBoneItem::handOnAndRest);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f < kOn) return setShapes({});
    const double drop = 12 * (1 - yt::art::progress(f, kOn, kStep - 1));
    setShapes(art::itemIcon(1, 0, -drop, 14));
  }

 private:
  void onStep() {
    MarvetContainer* g = marvetGame(*this);
    MarvetScene* s = g ? g->scene() : nullptr;
    if (!s) return;
    Clip* creature = s->find("hone.p1");
    if (g->ikikaeri == 1) {
      // A revived creature has no step left that would answer: the item
      // passes, and frame 8 runs again at its next turn.
      handOn();
      prevFrame();
    } else if (g->hone <= 2) {
      // The creature's step ends the turn; the next turn runs frame 8 again.
      if (creature) creature->play();
      prevFrame();
    } else if (g->hone == 3 && g->hone_rakka == 1) {
      if (creature) creature->gotoAndPlay("gaikotsu");
      nextFrame();  // the skeleton's reset ends the turn
    }
    // Otherwise on to frame 10, which passes.
  }
};

RegisterClip<MarvetBoneItem> reg("MARVET_BONE_ITEM");

}  // namespace

}  // namespace yt::marvet
