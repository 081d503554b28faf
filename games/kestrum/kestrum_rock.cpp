// Item 4, the rock: KESTRUM_ROCK (`all.p4`, cap 3). Its rock `ooiwa` with
// the inner rock KESTRUM_INNER_ROCK (`ooiwa.ooiwa`) and the treasure inside
// stands in the scene from the start. The rock waits for the treasure item,
// then opens; its next reaction puts up the block KESTRUM_BLOCKING
// (`kinshi`), which raises the dungeon when the dungeon is placed.
//
// Item 5, the treasure: KESTRUM_TREASURE_ITEM (`all.p5`, cap 2) shows the
// treasure KESTRUM_TREASURE inside the rock at its entry; the rock's
// opening opens it.
#include "frame/scene_item.h"
#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_item.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

// Runs two items whose timelines wait for each other through the game's `takara` flag and through
// clips that stop and start one another. The treasure item brings up the chest and sets the flag;
// only then does the rock, on its frame 18, start the inner rock, which opens the outer rock and
// later the chest. An item that starts another clip stops itself first, and that clip passes the
// turn on at its end. The rock's following step works the same way with the block. Both items have
// their "on" label on this frame.
constexpr int kOn = 3;

// The outer rock is placed from frame 1 because it is visible before the item is used, while the
// block exists only from "on". Frames 17, 18 and 19 are separate resting points, so the rock needs
// several reactions to get through them.
class KestrumRock : public KestrumItem {
 public:
  KestrumRock() : KestrumItem(timeline(), 4, kOn) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(21)
                                  .label("stay", 2)
                                  .stop(2)
                                  .label("on", kOn)
                                  .child("KESTRUM_OUTER_ROCK", "ooiwa", 1, 21,
                                         Transform::at(0, -36))
                                  .child("KESTRUM_BLOCKING", "kinshi", kOn, 21,
                                         Transform::at(-60, 10))
                                  .at(1, &KestrumRock::onItemStart)
                                  .at(17, &KestrumRock::handOnAndStop)
                                  .at(18, &KestrumRock::onWaitForTreasure)
                                  .at(19, &KestrumRock::onBlock)
                                  .at(21, &KestrumRock::handOnAndRest);
    return t;
  }

 private:
  // Without the flag the playhead ends on 17 again, so the next reaction runs into 18 and repeats
  // the test. With the flag the rock stays on 18, and its next reaction goes on to the block on
  // 19.
  void onWaitForTreasure() {
    KestrumContainer* g = kestrum();
    if (!g) return;
    if (g->flag("takara") != 1) {
      prevFrame();  // back onto 17, which passes the turn on
      return;
    }
    stop();
    // The path goes from the item `p4` through the outer rock to the inner one; both are called
    // `ooiwa`. The inner rock rests on frame 2 until this call and hands on at its frame 61.
    if (Clip* inner = scene("p4.ooiwa.ooiwa")) inner->play();
  }
  void onBlock() {
    if (!kestrum()) return;
    stop();
    // The rock waits on 19 while the block rises; the block's own last frame decides how the turn
    // goes on.
    if (Clip* block = child("kinshi")) block->play();
  }
};
RegisterClip<KestrumRock> regRock("KESTRUM_ROCK");

// The rock itself: opened by the inner rock.
class KestrumOuterRock : public Clip {
 public:
  // Draws the closed rock at once, without waiting for a frame change.
  KestrumOuterRock() : Clip(timeline()) { frameChanged(); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(20).stops({1, 20}).child("KESTRUM_INNER_ROCK",
                                                                         "ooiwa", 1, 20);
    return t;
  }

 protected:
  void frameChanged() override {
    // Each half moves outwards by `open`: at 0 the gap runs from x = -2 to 2, and at 16 from -18
    // to 18.
    const double open = art::progress(currentFrame(), 2, 20) * 16;
    setShapes(
        {Shape::polygon({{-30 - open, 16}, {-22 - open, -14}, {-2 - open, -22}, {-2 - open, 16}},
                        art::kStone, art::kInk, 1.5),
         Shape::polygon({{2 + open, 16}, {2 + open, -22}, {22 + open, -14}, {30 + open, 16}},
                        art::kStone, art::kInk, 1.5)});
  }
};
RegisterClip<KestrumOuterRock> regOuter("KESTRUM_OUTER_ROCK");

// Acts as the clock of the opening. Frame 20 starts the outer rock, whose 19 steps to its last
// frame fit in before frame 53 starts the chest, and frame 61 ends the step.
class KestrumInnerRock : public Clip {
 public:
  KestrumInnerRock() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(61)
                                  .label("stay", 2)
                                  .stops({2, 61})
                                  .child("KESTRUM_TREASURE", "takara", 1, 61)
                                  .child("LEVELUP", "m4", 30, 30)
                                  .code(1, [](Clip& c) { c.gotoAndStop("stay"); })
                                  .code(20,
                                        [](Clip& c) {
                                          // The parent is the outer rock, which rests on its frame
                                          // 1 until now.
                                          if (kestrumGame(c) && c.parent()) c.parent()->play();
                                        })
                                  .code(53,
                                        [](Clip& c) {
                                          // The chest should be resting on 17 here, so play()
                                          // carries it into the opening frames; from frame 1 it
                                          // would play its appearance instead.
                                          if (Clip* treasure = c.child("takara");
                                              treasure && kestrumGame(c))
                                            treasure->play();
                                        })
                                  .code(61, [](Clip& c) { frame::handOn(c); });
    return t;
  }
};
RegisterClip<KestrumInnerRock> regInner("KESTRUM_INNER_ROCK");

// The block in front of the dungeon.
class KestrumBlocking : public Clip {
 public:
  KestrumBlocking() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(19)
                                  .stops({1, 19})
                                  .child("LEVELUP", "m4", 10, 10)
                                  .at(19, &KestrumBlocking::onBlocked);
    return t;
  }

 protected:
  void frameChanged() override {
    const double k = art::progress(currentFrame(), 2, 19);
    if (k <= 0) {
      setShapes({});
      return;
    }
    // The lower edge stays at y = 10 while the top climbs: k = 0.5 gives a top of -3 and a height
    // of 13.
    setShapes({Shape::rect({-12, 10 - 26 * k, 24, 26 * k}, art::mix(art::kStone, art::kInk, 0.2),
                           art::kInk, 1.5)});
  }

 private:
  void onBlocked() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    // Set before the branch, so it holds on both paths and before the overlay starts.
    g->set("tosenbo", 1);
    // A non-zero `ppp2` ends the step here. With 0 this method does not hand on; it starts the
    // overlay, on a label chosen by `orb_ok`.
    if (g->get("ppp2") != Value(0)) {
      frame::handOn(*this);
      return;
    }
    if (Clip* overlay = sceneClip(*g, "p2_max"))
      overlay->gotoAndPlay(g->get("orb_ok") == Value(true) ? "on" : "on_sub");
  }
};
RegisterClip<KestrumBlocking> regBlocking("KESTRUM_BLOCKING");

class KestrumTreasureItem : public KestrumItem {
 public:
  KestrumTreasureItem() : KestrumItem(timeline(), 5, kOn) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(11)
                                  .label("stay", 2)
                                  .stop(2)
                                  .label("on", kOn)
                                  .at(1, &KestrumTreasureItem::startAtStay)
                                  .at(9, &KestrumTreasureItem::onShowTreasure)
                                  .at(11, &KestrumTreasureItem::handOnAndRest);
    return t;
  }

 private:
  // Stops on 9 while the chest plays from 2 to 17, where the chest hands on. The flag set at the
  // end is what lets the rock past its frame 18.
  void onShowTreasure() {
    KestrumContainer* g = kestrum();
    if (!g) return;
    stop();
    if (Clip* treasure = scene("p4.ooiwa.ooiwa.takara")) treasure->gotoAndPlay("stay");
    g->set("takara", 1);
  }
};
RegisterClip<KestrumTreasureItem> regItem("KESTRUM_TREASURE_ITEM");

// The chest in the rock: shown by the treasure item (it ends that step),
// opened by the inner rock.
class KestrumTreasure : public Clip {
 public:
  KestrumTreasure() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(27)
                                  .label("stay", 2)
                                  .stops({1, 17, 27})
                                  .child("LEVELUP", "m5", 22, 22)
                                  // The legendary sword, opened by the hero after the bomb.
                                  .child("KESTRUM_SWORD_CHEST", "takara", 1, 27)
                                  .code(17, [](Clip& c) { frame::handOn(c); });
    return t;
  }

 protected:
  // Frame 1 is empty, so the chest stays unseen until the treasure item sends it to "stay". It is
  // drawn closed up to its stop on 17 and open from 18.
  void frameChanged() override {
    const int f = currentFrame();
    if (f == 1) {
      setShapes({});
      return;
    }
    // Raising the lid by 8 moves its top from y = -12 to -20, which leaves a gap above the box.
    const double lid = f >= 18 ? -8 : 0;
    setShapes({Shape::rect({-10, -8, 20, 12}, art::kGold, art::kInk, 1.5),
               Shape::rect({-11, -12 + lid, 22, 5}, art::kWood, art::kInk, 1)});
  }
};
RegisterClip<KestrumTreasure> regTreasure("KESTRUM_TREASURE");

}  // namespace

}  // namespace yt::kestrum
