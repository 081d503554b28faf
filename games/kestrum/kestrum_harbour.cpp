// Item 3, the harbour: KESTRUM_HARBOUR_ITEM (`all.p3`, cap 8) grows for two
// reactions, then waits for the woods' log, then for water in the trench
// to float its barge; later reactions build the ship KESTRUM_HARBOUR_SHIP
// (a raft, then a sailing ship), after which settlers come ("imin"). Its
// waves KESTRUM_HARBOUR_WAVES loop until the sailing ship is built.
#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_item.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

// The item shows from this frame on: KestrumItem gets it as the threshold below which disc and
// caption stay hidden. The waves, barge and ship are placed from here too.
constexpr int kOn = 3;
constexpr int kImin = 44;

class KestrumHarbourItem : public KestrumItem {
 public:
  KestrumHarbourItem() : KestrumItem(timeline(), 3, kOn) {}
  static const Timeline& timeline() {
    // The hand-ons at 16, 26 and 36 split the growth into runs, with the level-ups at 20 and 30
    // falling inside the later two. Frames 37, 39 and 41 are gates; 37 and 41 step back one frame,
    // so renumbering them must keep the frame before each in place.
    static const Timeline t = Timeline()
                                  .frames(47)
                                  .label("stay", 2)
                                  .stop(2)
                                  .label("on", kOn)
                                  .label("imin", kImin)
                                  .child("KESTRUM_HARBOUR_WAVES", "nami", kOn, 47,
                                         Transform::at(0, 34))
                                  .child("KESTRUM_HARBOUR_BARGE", "hashike", kOn, 47,
                                         Transform::at(40, 10))
                                  .child("KESTRUM_HARBOUR_SHIP", "ship", kOn, 47,
                                         Transform::at(-40, 14))
                                  .child("LEVELUP", "m3", 20, 20)
                                  .child("LEVELUP", "m3", 30, 30)
                                  .child("LEVELUP", "m3", kImin, kImin)
                                  .at(1, &KestrumHarbourItem::onItemStart)
                                  .at(16, &KestrumHarbourItem::handOnAndStop)
                                  .at(26, &KestrumHarbourItem::handOnAndStop)
                                  .at(36, &KestrumHarbourItem::handOnAndStop)
                                  .at(37, &KestrumHarbourItem::onWaitForLog)
                                  .at(39, &KestrumHarbourItem::onWaitForWater)
                                  .at(41, &KestrumHarbourItem::onShipStep)
                                  .at(kImin, &KestrumHarbourItem::onSettlers)
                                  .at(47, &KestrumHarbourItem::handOnAndRest);
    return t;
  }

 private:
  void onWaitForLog() {
    KestrumContainer* g = kestrum();
    if (!g) return;
    // A flag not yet set and a log clip that isn't found both give null, so the single test below
    // covers them and play() has a clip to work on.
    Clip* log = g->flag("korokoro_ok") == 1 ? scene("p1.korokoro") : nullptr;
    if (!log) {
      prevFrame();  // back onto 36, which passes the turn on
      return;
    }
    stop();
    log->play();
  }
  void onWaitForWater() {
    KestrumContainer* g = kestrum();
    if (!g) return;
    // Both conditions must hold: `mizo` 2 with `sea` 1 floats the barge, while `mizo` 1 with `sea`
    // 1 only passes the turn on and leaves the barge untouched.
    if (g->flag("mizo") < 2 || g->flag("sea") != 1) {
      handOnAndRest();
      return;
    }
    stop();
    g->set("hashike", 1);
    if (Clip* barge = child("hashike")) barge->play();
  }
  // Stepping back to 40 keeps this frame ahead of the playhead, so each later reaction enters it
  // again and moves the ship one stage: first to its stop at 11, then to 22, which sends the
  // harbour away to "imin".
  void onShipStep() {
    if (!kestrum()) return;
    prevFrame();
    if (Clip* ship = child("ship")) ship->play();
  }
  // With a game present, 41 turns the playhead back, so this frame is reached by the ship's jump
  // to "imin" and not by playing on.
  void onSettlers() {
    if (!kestrum()) return;
    stop();
    if (Clip* settlers = scene("imin")) settlers->play();
  }
};
RegisterClip<KestrumHarbourItem> regItem("KESTRUM_HARBOUR_ITEM");

// Each play from outside carries the ship from one stop to the next: nothing drawn at 1, the raft
// at 11, the sailing ship at 22. The two later stops record their stage in a flag and hand on the
// turn.
class KestrumHarbourShip : public Clip {
 public:
  KestrumHarbourShip() : Clip(timeline()) {}
  static const Timeline& timeline() {
    // The two voyages share the name "ship" on separate frames, 11 to 21 and 22, so the hero's
    // path "p3.ship.ship" leads to the voyage of the stage reached.
    static const Timeline t = Timeline()
                                  .frames(22)
                                  .stops({1, 11, 22})
                                  .child("LEVELUP", "m3", 6, 6)
                                  .child("LEVELUP", "m3", 16, 16)
                                  // The voyage of the adventure: by raft, then by sailing ship.
                                  .child("KESTRUM_RAFT_VOYAGE", "ship", 11, 21)
                                  .child("KESTRUM_VOYAGE", "ship", 22, 22)
                                  .at(11, &KestrumHarbourShip::onRaft)
                                  .at(22, &KestrumHarbourShip::onSailingShip);
    return t;
  }

 protected:
  // The picture is rebuilt from the frame number alone, so a jump to any frame draws correctly.
  // The hull appears at 6 and the mast and sail at 16, the same frames as the level-up signs.
  void frameChanged() override {
    const int f = currentFrame();
    std::vector<Shape> s;
    if (f >= 6) s.push_back(Shape::rect({-16, 0, 32, 6}, art::kWood, art::kInk, 1));
    if (f >= 16) {
      s.push_back(Shape::line({{0, 0}, {0, -28}}, art::kInk, 2));
      s.push_back(Shape::polygon({{1, -26}, {18, -6}, {1, -6}}, art::kWhite, art::kInk, 1));
    }
    setShapes(s);
  }

 private:
  void onRaft() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    g->set("ikada", 1);
    frame::handOn(*this);
  }
  void onSailingShip() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    g->set("hosen", 1);
    // Moves the harbour out of its loop between 40 and 41; without this the settlers' frame would
    // not be reached.
    if (Clip* harbour = parent()) harbour->gotoAndStop("imin");
    frame::handOn(*this);
  }
};
RegisterClip<KestrumHarbourShip> regShip("KESTRUM_HARBOUR_SHIP");

class KestrumHarbourWaves : public Clip {
 public:
  KestrumHarbourWaves() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(70)
                                  .at(47, &KestrumHarbourWaves::onCalmOnceSailing)
                                  .code(70, [](Clip& c) { c.gotoAndPlay(1); });
    return t;
  }

 protected:
  void frameChanged() override {
    // Shifts the line right by 1.2 a frame and starts over every tenth: frame 9 gives 10.8, frame
    // 10 gives 0.
    const double dx = (currentFrame() % 10) * 1.2;
    setShapes(
        {Shape::line({{-40 + dx, 0}, {-30 + dx, -3}, {-20 + dx, 0}, {-10 + dx, -3}, {0 + dx, 0}},
                     art::kWater, 2)});
  }

 private:
  // The flag is read only on this frame, so a ship finished while the waves are at 50 lets them
  // run to 70, restart at 1 and come to rest here at 47.
  void onCalmOnceSailing() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) {
      stop();
      return;
    }
    if (g->flag("hosen") == 1) stop();
  }
};
RegisterClip<KestrumHarbourWaves> regWaves("KESTRUM_HARBOUR_WAVES");

// The settlers `all.imin`: come in once the sailing ship is built.
class KestrumImin : public Clip {
 public:
  KestrumImin() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(20).stops({1, 20});
    return t;
  }

 protected:
  void frameChanged() override {
    std::vector<Shape> s;
    const int f = currentFrame();
    for (int i = 0; i < 3 && f > 1; ++i) {
      // The settlers stand 14 apart and walk 2 to the right each frame: the first is at 44 on
      // frame 2 and at 80 on frame 20, where the timeline stops.
      const double x = 40 + i * 14 + f * 2.0;
      s.push_back(Shape::circle(x, 430, 5, rgb(0xf1c9a0), art::kInk, 1));
      s.push_back(Shape::rect({x - 4, 435, 8, 10}, rgb(0xc08040)));
    }
    setShapes(s);
  }
};
RegisterClip<KestrumImin> regImin("KESTRUM_IMIN");

}  // namespace

}  // namespace yt::kestrum
