// Item 1, the woods: KESTRUM_WOODS_ITEM (`all.p1`, cap 5) with the woods
// KESTRUM_WOODS (`p1.woods`) and the rolling log KESTRUM_ROLLING_LOG
// (`p1.korokoro`). A log falls at the first reaction (or, once the trench
// has cracked the ground, the woods go straight to their end); the third
// stomp readies the bomb, the fourth spends it; the bomb goes off in a
// reaction only while it is ready and the sea has come.
#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_item.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

constexpr int kOn = 3;
constexpr int kEnd = 22;

class KestrumWoodsItem : public KestrumItem {
 public:
  KestrumWoodsItem() : KestrumItem(timeline(), 1, kOn) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(23)
                                  .label("stay", 2)
                                  .stop(2)
                                  .label("on", kOn)
                                  .label("end", kEnd)
                                  .child("KESTRUM_WOODS", "woods", kOn, 23, Transform::at(-30, -10))
                                  .child("KESTRUM_ROLLING_LOG", "korokoro", kOn, 23)
                                  .at(1, &KestrumWoodsItem::onItemStart)
                                  .at(18, &KestrumWoodsItem::handOnAndStop)
                                  .at(19, &KestrumWoodsItem::onFirstReaction)
                                  .at(21, &KestrumWoodsItem::onLaterReaction)
                                  .at(23, &KestrumWoodsItem::handOnAndRest);
    return t;
  }

 private:
  void onFirstReaction() {
    KestrumContainer* g = kestrum();
    if (!g) return;
    // Stopped first: the woods may send this item on to "end" at once.
    stop();
    if (Clip* woods = child("woods")) woods->gotoAndPlay(g->flag("mizo") >= 3 ? "zd_lv2" : "lv2");
  }
  void onLaterReaction() {
    KestrumContainer* g = kestrum();
    if (!g) return;
    prevFrame();
    Clip* bomb = g->flag("bomb_ready_ok") == 1 && g->flag("sea") == 1 ? scene("p1.woods.bomb")
                                                                      : nullptr;
    if (bomb) bomb->gotoAndPlay(2);
    else handOn();
  }
};
RegisterClip<KestrumWoodsItem> regItem("KESTRUM_WOODS_ITEM");

class KestrumWoods : public Clip {
 public:
  KestrumWoods() : Clip(timeline()) { frameChanged(); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(24)
                                  .stops({1, 18, 23, 24})
                                  .label("lv2", 2)
                                  .label("zd_lv2", 24)
                                  .child("LEVELUP", "m1", 6, 6)
                                  .child("LEVELUP", "m1", 15, 15)
                                  .child("LEVELUP", "m1", 20, 20)
                                  .child("LEVELUP", "m1", 24, 24)
                                  .child("KESTRUM_WOODS_BOMB", "bomb", 18, 18, Transform::at(20, 0))
                                  .child("KESTRUM_WOODS_LOG", "log", 12, 24, Transform::at(10, 30))
                                  .at(12, &KestrumWoods::onLogFallen)
                                  .code(18, [](Clip& c) { setFlag(c, "bomb_ready_ok", 1); })
                                  .code(23, [](Clip& c) { setFlag(c, "bomb_ready_ok", 0); })
                                  .at(24, &KestrumWoods::onCracked);
    return t;
  }

 protected:
  // Three trees, growing with each change of the woods.
  void frameChanged() override {
    const int f = currentFrame();
    const int growth = f >= 24 ? 1 : f >= 20 ? 4 : f >= 15 ? 3 : f >= 6 ? 2 : 1;
    std::vector<Shape> s;
    for (int i = 0; i < 3; ++i) {
      const double x = i * 18.0, h = 10 + growth * 5;
      s.push_back(Shape::rect({x - 2, 0, 4, 10}, art::kWood));
      s.push_back(Shape::polygon({{x - 9, 2}, {x + 9, 2}, {x, -h}},
                                 f >= 24 ? art::mix(art::kLeaf, art::kEarth, 0.6) : art::kLeaf,
                                 art::kInk, 1));
    }
    setShapes(s);
  }

 private:
  static void setFlag(Clip& c, const char* key, int v) {
    if (KestrumContainer* g = kestrumGame(c)) g->set(key, v);
  }
  void onLogFallen() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    stop();
    g->set("woodsfoll", 1);
    g->set("korokoro_ok", 1);
    frame::handOn(*this);
  }
  void onCracked() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    g->set("korokoro_ok", 1);
    if (Clip* item = parent()) item->gotoAndPlay("end");
  }
};
RegisterClip<KestrumWoods> regWoods("KESTRUM_WOODS");

// The rolling log: played by the harbour, it rolls down and sets off the
// woods' log, whose end hands the turn on.
class KestrumRollingLog : public Clip {
 public:
  KestrumRollingLog() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(65)
                                  .label("stay", 2)
                                  .stops({2, 65})
                                  .child("LEVELUP", "m3", 40, 40)
                                  .code(1, [](Clip& c) { c.gotoAndStop("stay"); })
                                  .at(65, &KestrumRollingLog::onRolled);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f < 3 || f >= 65) {
      setShapes({});
      return;
    }
    const double k = art::progress(f, 3, 64);
    setShapes(
        {Shape::roundRect({-14 + 20 * k, 60 + 190 * k, 28, 10}, 5, art::kWood, art::kInk, 1)});
  }

 private:
  void onRolled() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    if (Clip* log = sceneClip(*g, "p1.woods.log")) log->play();
  }
};
RegisterClip<KestrumRollingLog> regRolling("KESTRUM_ROLLING_LOG");

}  // namespace

}  // namespace yt::kestrum
