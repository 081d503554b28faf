// MARVET_SEED_ITEM (`p5`): the seed. At its placement every plant of the
// three rows takes its first stage; then it waits for the river, and from
// the first turn the river flows every turn lifts the rows by one more
// stage, seven levels in all. Each level is a cascade of thirteen passes,
// one a frame, that sprouts the plants one after another from t11, s9 and
// o6 downwards; the thirteenth ends the turn.
#include <string>

#include "frame/scene_item.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr unsigned kTOrg = 12, kSOrg = 9, kOOrg = 6;

struct Level {
  const char* label;
  int cascade;  // the pass frame; the frame after it loops back to it
  bool sRow, oRow;
  const char* endLabel;
  int end;
};
constexpr Level kLevels[] = {
    {"on", 10, true, true, "lv1end", 15},    {"lv2", 18, true, true, "lv2end", 22},
    {"lv3", 23, true, true, "lv3end", 27},   {"lv4", 28, true, true, "lv4end", 32},
    {"lv5", 33, false, true, "lv5end", 37},  {"lv6", 38, false, false, "lv6end", 42},
    {"lv7", 43, false, false, "lv7end", 47},
};
constexpr int kStay = 2;
constexpr int kWaitRest = 16;
constexpr int kRiverCheck = 17;
constexpr int kPassRest = 48;
constexpr int kPass = 49;

class MarvetSeedItem : public frame::SceneItem {
 public:
  MarvetSeedItem() : SceneItem(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(kPass).label("stay", kStay).stop(kStay).at(1, &MarvetSeedItem::onFirstFrame);
      for (int i = 0; i < 7; ++i) {
        const Level& l = kLevels[i];
        tl.label(l.label, l.cascade)
            .label(l.endLabel, l.end)
            .stop(l.end)
            .code(l.cascade, [i](Clip& c) { static_cast<MarvetSeedItem&>(c).pass(i); })
            .code(l.cascade + 1, [i](Clip& c) { c.gotoAndPlay(kLevels[i].label); })
            .at(l.end, &MarvetSeedItem::onLevelEnd);
        // The seed's level rises with each level after the first: the
        // digger's choices read a level of 1 as a seed that has not grown.
        if (i > 0) tl.child("LEVELUP", "m5", l.end, l.end, Transform::at(0, -30));
      }
      // The rows at their full height: one more, so that with the bridge
      // tree's the seed can reach its top level.
      tl.child("LEVELUP", "m5", kLevels[6].end, kLevels[6].end, Transform::at(0, -44));
      tl.at(kRiverCheck, &MarvetSeedItem::onRiverCheck).at(kPass, &MarvetSeedItem::handOnAndRest);
      return tl;
    }();
    return t;
  }

  unsigned t = kTOrg, s = kSOrg, o = kOOrg;

 protected:
  void frameChanged() override {
    // The seed in the ground once placed.
    if (currentFrame() <= kStay) return setShapes({});
    setShapes({Shape::ellipse({-5, -3, 10, 6}, art::itemColour(5), art::kInk, 1)});
  }

 private:
  void onFirstFrame() {
    registerForStop();
    resetCounters();
    if (MarvetScene* sc = marvetScene(*this)) {
      for (int n = 1; n <= 12; ++n) rest(*sc, "t" + std::to_string(n));
      for (int n = 1; n <= 9; ++n) rest(*sc, "s" + std::to_string(n));
      for (int n = 1; n <= 6; ++n) rest(*sc, "o" + std::to_string(n));
    }
    gotoAndStop("stay");
  }
  static void rest(MarvetScene& sc, const std::string& name) {
    if (Clip* plant = sc.child(name)) plant->gotoAndStop("stay");
  }
  void resetCounters() {
    t = kTOrg;
    s = kSOrg;
    o = kOOrg;
  }

  // One pass of a level's cascade.
  void pass(int level) {
    MarvetContainer* g = marvetGame(*this);
    MarvetScene* sc = g ? g->scene() : nullptr;
    if (!sc) return stop();
    const Level& l = kLevels[level];
    if (level == 0) g->tane = 1;
    auto grow = [&](const std::string& name) {
      Clip* plant = sc->child(name);
      if (!plant) return;
      if (level == 0) {
        plant->gotoAndPlay("on");
      } else {
        plant->play();
      }
    };
    if (t == 0) {
      handOn();
      gotoAndStop(l.endLabel);
      return;
    }
    // Trees the pipe laid before the seed holds down stay unsprouted.
    const bool heldDown = (t <= 5 && g->mochiageru == 0) || (t <= 7 && g->mochiageru2 == 0);
    if (!heldDown) grow("t" + std::to_string(t));
    t -= 1;
    if (l.sRow && s >= 1) {
      if (!(s <= 2 && g->mochiageru2 == 0)) grow("s" + std::to_string(s));
      s -= 1;
    }
    if (l.oRow && o >= 1) {
      grow("o" + std::to_string(o));
      o -= 1;
    }
  }

  void onLevelEnd() { resetCounters(); }

  // Before its second level the seed waits for the river, passing.
  void onRiverCheck() {
    MarvetContainer* g = marvetGame(*this);
    if (!g || g->taki == 1) return;
    handOn();
    prevFrame();
  }
};

RegisterClip<MarvetSeedItem> reg("MARVET_SEED_ITEM");

}  // namespace

}  // namespace yt::marvet
