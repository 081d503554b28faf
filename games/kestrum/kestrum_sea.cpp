// Item 7, the sea: KESTRUM_SEA_ITEM (`all.p7`, cap 2) floods the boss's
// trench through KESTRUM_SEA (`all.boss.sea`) to the depth dug so far; with
// no trench the water runs into KESTRUM_LAKE (`all.boss.lake`), is gone
// before the boss plays and dries away at the item's next step.
#include <string>

#include "frame/scene_item.h"
#include "frame/turn_scene.h"
#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_container.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

// Runs item 7's water through three clips that drive one another. The item's frame 9 reads the
// trench depth from `mizo` and sends the sea to the matching `lv` section. Depths 1 to 4 rise
// there and hand on; depth 0 runs to frame 98 and plays the lake, which hands on once it is full.
// `m7` tells the item's frame 10 whether the lake still has to dry, and `sea` is raised at the
// flood and lowered when the lake has filled.
void startAtStay(Clip& c) {
  KestrumContainer* g = kestrumGame(c);
  if (auto* scene = g ? g->all() : nullptr) scene->start_F(c.name());
}

class KestrumSeaItem : public frame::SceneItem {
 public:
  KestrumSeaItem() : SceneItem(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(12)
                                  .label("stay", 2)
                                  .stop(2)
                                  .label("on", 3)
                                  .code(1, [](Clip& c) { startAtStay(c); })
                                  .at(9, &KestrumSeaItem::onFlood)
                                  .at(10, &KestrumSeaItem::onFirstReaction)
                                  .at(12, &KestrumSeaItem::handOnAndRest);
    return t;
  }

 private:
  void onFlood() {
    KestrumContainer* g = game();
    if (!g) return;
    // The item waits on frame 9 while the water runs; without the stop, frame 10 would follow
    // straight after the flood began.
    stop();
    const int depth = static_cast<int>(g->flag("mizo"));
    // Raising `m7` steers a trench flood past the drying step. With `m7` at 1, depth 3 makes it 2,
    // so frame 10 returns early and the item runs on to 12; depth 0 leaves it at 1, and frame 10
    // stops to dry the lake.
    if (depth != 0) g->addFlag("m7", 1);
    g->set("sea", 1);
    // The depth becomes part of the label, so `mizo` has to lie within 0 to 4, the sections
    // KestrumSea defines.
    if (Clip* sea = sceneClip(*g, "boss.sea")) sea->gotoAndPlay("lv" + std::to_string(depth));
  }
  // Water that came before any stomp stands in the lake: it dries now.
  void onFirstReaction() {
    KestrumContainer* g = game();
    if (!g || g->get("m7") != Value(1)) return;
    stop();
    if (Clip* lake = sceneClip(*g, "boss.lake")) lake->gotoAndPlay("jouhatsu");
  }
  KestrumContainer* game() const { return kestrumGame(*this); }
};
RegisterClip<KestrumSeaItem> regItem("KESTRUM_SEA_ITEM");

// The floods of depths 1 to 4 end on frames 27, 45, 64 and 85; depth 0 runs
// over into the lake.
constexpr int kLv[] = {86, 3, 28, 46, 65};
// Both tables are indexed by depth. The sections abut in the order 1, 2, 3, 4, 0, so a frame
// belongs to one depth, and lengthening one section shifts those behind it.
constexpr int kLvEnd[] = {100, 27, 45, 64, 85};

class KestrumSea : public Clip {
 public:
  KestrumSea() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(100).label("stay", 2).stop(2).code(1, [](Clip& c) { c.gotoAndStop("stay"); });
      for (int d = 0; d <= 4; ++d) tl.label("lv" + std::to_string(d), kLv[d]);
      for (int d = 1; d <= 4; ++d)
        tl.code(kLvEnd[d], [](Clip& c) {
          frame::handOn(c);
          // Rests one frame short of the end but inside the section: depth 2 stays on 44, within
          // 28 to 45, so its water remains drawn.
          c.prevFrame();
        });
      tl.code(98, [](Clip& c) {
          KestrumContainer* g = kestrumGame(c);
          if (Clip* lake = g ? sceneClip(*g, "boss.lake") : nullptr) lake->play();
        }).stop(100);
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    int depth = 0;
    double k = 1;
    for (int d = 1; d <= 4; ++d) {
      if (f >= kLv[d] && f <= kLvEnd[d]) {
        depth = d;
        k = art::progress(f, kLv[d], kLvEnd[d]);
      }
    }
    if (depth == 0) {
      setShapes({});
      return;
    }
    const double h = 14.0 * depth * k;
    // The bottom edge is fixed and the top climbs with h. At depth 3 the bottom is 342, and the
    // full h of 42 brings the surface to 300, the same level as for the other depths.
    setShapes(
        {Shape::rect({140, 300 + 14.0 * depth - h, 120, h}, art::withAlpha(art::kWater, 0.85))});
  }
};
RegisterClip<KestrumSea> regSea("KESTRUM_SEA");

class KestrumLake : public Clip {
 public:
  KestrumLake() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(27)
                                  .label("stay", 2)
                                  .stops({2, 12})
                                  .label("jouhatsu", 15)
                                  .code(1, [](Clip& c) { c.gotoAndStop("stay"); })
                                  .at(12, &KestrumLake::onFilled)
                                  .at(27, &KestrumLake::onDried);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    double w = 0;
    if (f >= 3 && f <= 14) w = 90 * art::progress(f, 3, 12);
    if (f >= 15) w = 90 * (1 - art::progress(f, 15, 26));
    if (w <= 0) {
      setShapes({});
      return;
    }
    // The offsets are half the width and half the height, which keeps the pool centred on (60,
    // 440) as it grows and shrinks.
    setShapes({Shape::ellipse({60 - w / 2, 440 - w / 5, w, w / 2.5},
                              art::withAlpha(art::kWater, 0.8), art::kInk, 1)});
  }

 private:
  void onFilled() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    g->set("sea", 0);
    frame::handOn(*this);
  }
  void onDried() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    g->set("m7", 0);
    frame::handOn(*this);
    prevFrame();
  }
};
RegisterClip<KestrumLake> regLake("KESTRUM_LAKE");

}  // namespace

}  // namespace yt::kestrum
