// Item 2, the dungeon: KESTRUM_DUNGEON_ITEM (`all.p2`, cap 3) passes every
// turn after its entry; it rises when the soldiers bring the orb ("lvl2")
// and when the rock's blocking plays the overlay KESTRUM_DUNGEON_OVERLAY
// (`all.p2_max`), which raises it to "lvl_max" ("on" with the orb, else
// "on_sub") and ends the rock's step.
#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_item.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

constexpr int kOn = 3;
constexpr int kLvl2 = 25;
// At 46 or later: the dungeon rests at 55 before the overlay hands on, so a
// reaction of the dungeon right after the rock's is never lost.
constexpr int kLvlMax = 46;

class KestrumDungeonItem : public KestrumItem {
 public:
  KestrumDungeonItem() : KestrumItem(timeline(), 2, kOn) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(57)
                                  .label("stay", 2)
                                  .label("on", kOn)
                                  .label("lvl2", kLvl2)
                                  .label("lvl_max", kLvlMax)
                                  .stops({2, 35, 55})
                                  .child("LEVELUP", "m2", 30, 30)
                                  .child("LEVELUP", "m2", 50, 50)
                                  .at(1, &KestrumDungeonItem::onItemStart)
                                  .at(19, &KestrumDungeonItem::handOnAndRest)
                                  .at(37, &KestrumDungeonItem::handOnAndRest)
                                  .at(57, &KestrumDungeonItem::handOnAndRest);
    return t;
  }

 protected:
  void frameChanged() override {
    KestrumItem::frameChanged();
    if (currentFrame() >= kLvl2) {
      std::vector<Shape> s = shapes();
      s.push_back(Shape::circle(0, -26, currentFrame() >= kLvlMax ? 8 : 5,
                                art::withAlpha(rgb(0x9be7ff), 0.9), art::kInk, 1));
      setShapes(s);
    }
  }
};
RegisterClip<KestrumDungeonItem> regItem("KESTRUM_DUNGEON_ITEM");

class KestrumDungeonOverlay : public Clip {
 public:
  KestrumDungeonOverlay() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(34)
                                  .label("stay", 2)
                                  .label("on", 3)
                                  .label("on_sub", 20)
                                  .stops({2, 17, 34})
                                  .child("LEVELUP", "m2", 5, 5, Transform::at(400, 120))
                                  .child("LEVELUP", "m2", 22, 22, Transform::at(400, 120))
                                  .code(1, [](Clip& c) { c.gotoAndStop("stay"); })
                                  .code(7, raiseDungeon)
                                  .code(17, [](Clip& c) { frame::handOn(c); })
                                  .code(24, raiseDungeon)
                                  .code(34, [](Clip& c) { frame::handOn(c); });
    return t;
  }

 private:
  static void raiseDungeon(Clip& c) {
    KestrumContainer* g = kestrumGame(c);
    if (Clip* dungeon = g ? sceneClip(*g, "p2") : nullptr) dungeon->gotoAndPlay("lvl_max");
  }
};
RegisterClip<KestrumDungeonOverlay> regOverlay("KESTRUM_DUNGEON_OVERLAY");

}  // namespace

}  // namespace yt::kestrum
