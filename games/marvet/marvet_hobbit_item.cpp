// MARVET_HOBBIT_ITEM, the scene item `p9`: the hidden panel places no item;
// its entry only starts the digger's entrance on the scene. It never hands
// the turn on itself (the entrance does), and since p9 never joins the
// order, the sequencer never plays it again.
#include "frame/scene_item.h"
#include "games/marvet/marvet_container.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

class MarvetHobbitItem : public frame::SceneItem {
 public:
  MarvetHobbitItem() : SceneItem(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(7)
                                  .label("stay", 2)
                                  .stop(2)
                                  .label("on", 3)
                                  .stop(7)
                                  .at(1, &MarvetHobbitItem::onItemStart)
                                  .at(7, &MarvetHobbitItem::onCallDigger);
    return t;
  }

 private:
  void onCallDigger() {
    MarvetContainer* g = marvetGame(*this);
    if (Clip* scene = g ? g->child("all") : nullptr) scene->gotoAndPlay("on");
  }
};

RegisterClip<MarvetHobbitItem> reg("MARVET_HOBBIT_ITEM");

}  // namespace

}  // namespace yt::marvet
