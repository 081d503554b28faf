// MARVET_WATER_ITEM (`p2`): the water item. Its entry sets the water
// source flowing; the item itself hands the turn on, and every later turn
// passes through that frame again.
#include "frame/scene_item.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kStay = 2;
constexpr int kOn = 3;
constexpr int kSourceStarts = 6;
constexpr int kEntryEnd = 24;
constexpr int kSourceFlowing = 3;  // the first frame of the source's flowing stretch

class MarvetWaterItem : public frame::SceneItem {
 public:
  MarvetWaterItem() : SceneItem(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kEntryEnd)
                                  .label("stay", kStay)
                                  .stop(kStay)
                                  .label("on", kOn)
                                  .at(1, &MarvetWaterItem::onItemStart)
                                  .at(kSourceStarts, &MarvetWaterItem::onSourceStarts)
                                  .at(kEntryEnd, &MarvetWaterItem::handOnAndRest);
    return t;
  }

 protected:
  // A drop falls onto the source while the entry runs.
  void frameChanged() override {
    const int f = currentFrame();
    if (f < kOn || f > kSourceStarts) return setShapes({});
    const Rect pond = art::blockBox("b1_1");
    const double y = art::kGroundY - 40 + 40 * yt::art::progress(f, kOn, kSourceStarts);
    setShapes({Shape::circle(pond.x + pond.w / 2, y, 5, art::kWater, art::kInk, 1)});
  }

 private:
  void onSourceStarts() {
    MarvetContainer* g = marvetGame(*this);
    MarvetScene* s = g ? g->scene() : nullptr;
    if (!s) return;
    // Wherever the source rests (dry, or dried by a drought), it flows.
    if (Clip* source = s->child("suigen")) source->gotoAndPlay(kSourceFlowing);
    g->suigen = 1;
  }
};

RegisterClip<MarvetWaterItem> reg("MARVET_WATER_ITEM");

}  // namespace

}  // namespace yt::marvet
