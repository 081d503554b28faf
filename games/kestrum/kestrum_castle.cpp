// KESTRUM_CASTLE_ITEM (`all.p6`, item 6, cap 5): the king's castle rises
// one step per turn and counts its steps in castle_lv; its third stage
// KESTRUM_CASTLE_TOP (`shiro3`) takes the fourth and fifth steps and can
// burn down through KESTRUM_CASTLE_FIRE (`shiro3.enjou`). Once the soldiers
// are ready, a later turn sends them on their final sortie.
#include "frame/scene_item.h"
#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_container.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

constexpr int kFrames = 45;
// Below this frame frameChanged draws no castle; from it on the soldiers and shiro3 exist as
// children, which the handlers on frames 40 to 43 rely on.
constexpr int kOn = 3;

std::vector<Shape> castleShapes(int steps, bool burnt) {
  const Color wall = burnt ? rgb(0x4a4040) : art::itemColour(6);
  std::vector<Shape> s;
  // The storeys are 60, 46 and 32 wide and 22 high, so three reach up to -66, where the timeline
  // places shiro3. Steps 4 and 5 add nothing here because shiro3 draws them.
  for (int i = 0; i < steps && i < 3; ++i) {
    const double w = 60 - 14 * i;
    s.push_back(Shape::rect({-w / 2, -22.0 * (i + 1), w, 22}, wall, art::kInk, 1.5));
  }
  return s;
}

class KestrumCastleItem : public frame::SceneItem {
 public:
  KestrumCastleItem() : SceneItem(timeline()) { setMouseChildren(false); }
  static const Timeline& timeline() {
    // The item plays on from where it last halted: 17, 27 and 39 count the three storeys, 40 and
    // 41 pass the step to shiro3, and 43 decides on the sortie. The burnt check sits on 29 so that
    // it comes before the third storey.
    static const Timeline t = Timeline()
                                  .frames(kFrames)
                                  .label("stay", 2)
                                  .stop(2)
                                  .label("on", kOn)
                                  .child("KESTRUM_SOLDIERS", "heitai", kOn, kFrames,
                                         Transform::at(-50, 10))
                                  .child("KESTRUM_CASTLE_TOP", "shiro3", kOn, kFrames,
                                         Transform::at(0, -66))
                                  .child("LEVELUP", "m6", 20, 20)
                                  .child("LEVELUP", "m6", 33, 33)
                                  .at(1, &KestrumCastleItem::onItemStart)
                                  .at(17, &KestrumCastleItem::onStepUp)
                                  .at(27, &KestrumCastleItem::onStepUp)
                                  .at(29, &KestrumCastleItem::onUnlessBurnt)
                                  .at(39, &KestrumCastleItem::onStepUp)
                                  .at(40, &KestrumCastleItem::onTopStep)
                                  .at(41, &KestrumCastleItem::onTopStep)
                                  .at(43, &KestrumCastleItem::onSortie)
                                  .at(45, &KestrumCastleItem::handOnAndRest);
    return t;
  }

 protected:
  void frameChanged() override {
    KestrumContainer* g = kestrumGame(*this);
    // From "on" at least one storey is drawn, so the first already stands while castle_lv is 0 and
    // the step to 1 leaves the picture unchanged.
    const int steps = currentFrame() < kOn ? 0 : g ? static_cast<int>(g->flag("castle_lv")) : 1;
    setShapes(
        castleShapes(std::max(steps, currentFrame() >= kOn ? 1 : 0), g && g->flag("houkai") == 1));
  }

 private:
  void onStepUp() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    g->addFlag("castle_lv", 1);
    // The storey count follows castle_lv and not the frame, so raising the flag calls for a
    // redraw; the hand-on comes last, when the new level is already set.
    frameChanged();
    handOnAndStop();
  }
  // A burnt castle passes every later turn.
  void onUnlessBurnt() {
    KestrumContainer* g = kestrumGame(*this);
    if (g && g->flag("houkai") == 1) handOnAndRest();
  }
  void onTopStep() {
    stop();
    // The item hands nothing on itself here: shiro3 plays to its frame 8, or on the second call to
    // 18, and its onStepUp raises castle_lv and hands the turn on.
    if (Clip* top = child("shiro3"); top && kestrumGame(*this)) top->play();
  }
  // Waits for the soldiers to be ready; with the rock's block up they take
  // the orb to the dungeon.
  void onSortie() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    if (g->flag("saishu_ok") != 1) {
      handOnAndRest();
      return;
    }
    // Nothing is handed on at this point; the item waits on 43 and hands on from frame 45 once it
    // is played again.
    stop();
    if (Clip* soldiers = child("heitai"))
      soldiers->gotoAndPlay(g->flag("tosenbo") == 0 ? "saishu" : "saishu_toosenbo");
  }
};
RegisterClip<KestrumCastleItem> reg("KESTRUM_CASTLE_ITEM");

class KestrumCastleTop : public Clip {
 public:
  KestrumCastleTop() : Clip(timeline()) { frameChanged(); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(24)
                                  .stops({1, 24})
                                  .label("houkai", 24)
                                  .child("LEVELUP", "m6", 5, 5)
                                  .child("LEVELUP", "m6", 15, 15)
                                  .child("KESTRUM_CASTLE_FIRE", "enjou", 1, 24)
                                  .at(8, &KestrumCastleTop::onStepUp)
                                  .at(18, &KestrumCastleTop::onStepUp)
                                  .at(24, &KestrumCastleTop::onBurntDown);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    // The fourth step shows one floor from frame 8, the fifth a second floor and the roof from 18;
    // frame 24 clears them for the burnt castle.
    const int floors = f >= 24 ? 0 : f >= 18 ? 2 : f >= 8 ? 1 : 0;
    std::vector<Shape> s;
    for (int i = 0; i < floors; ++i)
      s.push_back(Shape::rect({-12, -18.0 * (i + 1), 24, 18}, art::itemColour(6), art::kInk, 1.5));
    if (floors == 2)
      s.push_back(Shape::polygon({{-14, -36}, {14, -36}, {0, -56}}, art::kGold, art::kInk, 1.5));
    setShapes(s);
  }

 private:
  void onStepUp() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    g->addFlag("castle_lv", 1);
    // stop() precedes the hand-on, so it cannot undo a play() that the hand-on may bring about.
    // The storeys below need no redraw, as they end at three.
    stop();
    frame::handOn(*this);
  }
  // The castle has burnt down: the winged monster flies on.
  void onBurntDown() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    if (Clip* m = sceneClip(*g, "zako.zako01")) m->play();
  }
};
RegisterClip<KestrumCastleTop> regTop("KESTRUM_CASTLE_TOP");

class KestrumCastleFire : public Clip {
 public:
  KestrumCastleFire() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(46).stops({1, 46}).at(46,
                                                                      &KestrumCastleFire::onBurnt);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f == 1) {
      setShapes({});
      return;
    }
    // The flames flicker through five sizes, one per frame: r is 10, 13, 16, 19, 22 and then 10
    // again.
    const double r = 10 + (f % 5) * 3;
    setShapes({Shape::ellipse({-r, 40 - 2 * r, 2 * r, 2.4 * r}, art::withAlpha(art::kFire, 0.8)),
               Shape::ellipse({-r / 2, 46 - r, r, 1.2 * r}, art::kGold)});
  }

 private:
  void onBurnt() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    // The flags are set before the jump because frame 24 of shiro3 plays the monster on, and
    // because the item's wall colour and its check on frame 29 read houkai.
    g->set("m6", 0);
    g->set("houkai", 1);
    if (Clip* top = parent()) top->gotoAndStop("houkai");
  }
};
RegisterClip<KestrumCastleFire> regFire("KESTRUM_CASTLE_FIRE");

}  // namespace

}  // namespace yt::kestrum
