// MARVET_LADDER (`hobbit_hashigo`): the digger sets his ladder against the
// tree o2. With the bridge burnt it does nothing and ends nothing.
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kOn = 2;
constexpr int kLadderSet = 47;

class MarvetLadder : public Clip {
 public:
  MarvetLadder() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kLadderSet)
                                  .stops({1, kLadderSet})
                                  .label("on", kOn)
                                  .child("LEVELUP", "m9", 30, 30, Transform::at(0, -60))
                                  .at(kOn, &MarvetLadder::onStart)
                                  .at(kLadderSet, &MarvetLadder::onLadderSet);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f == 1) return setShapes({});
    const double h = 70 * yt::art::progress(f, kOn, kLadderSet);
    const Color wood = rgb(0x9a6b3a);
    std::vector<Shape> s{Shape::line({{-8, 0}, {-8, -h}}, wood, 2.5),
                         Shape::line({{8, 0}, {8, -h}}, wood, 2.5)};
    for (double y = -8; y > -h; y -= 10) s.push_back(Shape::line({{-8, y}, {8, y}}, wood, 2));
    setShapes(std::move(s));
  }

 private:
  void onStart() {
    MarvetContainer* g = marvetGame(*this);
    if (!g) {
      stop();
      return;
    }
    if (g->hashi == 4) prevFrame();  // back to rest at frame 1
  }

  void onLadderSet() {
    MarvetContainer* g = marvetGame(*this);
    MarvetScene* s = g ? g->scene() : nullptr;
    if (!s) return;
    if (Clip* tree = s->child("o2")) tree->gotoAndPlay("hashigo_go");
    g->hashigo = 1;
    // Set from the level-6 wait, it ends the turn, unless the torch walk
    // that goes with it leads the scene on (seiki).
    if (s->standsAtWaitFrame() && g->seiki != 1) s->prevFrame();
  }
};

RegisterClip<MarvetLadder> reg("MARVET_LADDER");

}  // namespace

}  // namespace yt::marvet
