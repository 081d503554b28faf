// MARVET_BRIDGE_TREE (`o1`): the bush by the gap that the digger bridges.
// Its third to fifth stages tell how long a bridge it can carry
// (`hashi_ok` 1 to 3) and, at the fifth, that the ladder can be set. The
// surface event builds the bridge ("hashi", "hashi_2", "hashi_3"); the big
// fire or the pot's installation burns it ("fire_out").
#include "frame/scene_item.h"
#include "frame/stop_registry.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_plant.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kHashi = 37;
constexpr int kBridge1 = 88;
constexpr int kOnBridge1 = 89;
constexpr int kHashi2 = 91;
constexpr int kBridge2 = 124;
constexpr int kOnBridge2 = 125;
constexpr int kFireOut = 127;
constexpr int kBurnt = 131;
constexpr int kBurntDone = 153;
constexpr int kBurntRest = 154;
constexpr int kHashi3 = 156;
constexpr int kBridge3 = 194;
constexpr int kOnBridge3 = 195;
constexpr int kLast = kOnBridge3 + 1;

class MarvetBridgeTree : public Clip {
 public:
  MarvetBridgeTree() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      const auto& ends = bushStages().ends;
      Timeline tl;
      tl.frames(kLast)
          .label("hashi", kHashi)
          .label("hashi_2", kHashi2)
          .label("fire_out", kFireOut)
          .label("hashi_3", kHashi3)
          .stops({kOnBridge1, kOnBridge2, kOnBridge3, kBurntDone, kBurntRest});
      addStages(tl, bushStages());
      // A bridge raises the seed's level (its burning takes that back); the
      // stage that allows the ladder only shows the effect.
      tl.child("LEVELUP", "m5", kBridge1, kBridge1, Transform::at(30, -30))
          .child("LEVELUP", "m5", kBridge2, kBridge2, Transform::at(30, -30))
          .child("LEVELUP", "m5", kBridge3, kBridge3, Transform::at(30, -30))
          .child("LEVELUP", "m17", ends[4], ends[4], Transform::at(0, -30))
          .at(1, &MarvetBridgeTree::onFirstFrame)
          .code(ends[0], [](Clip& c) { stageDone(c, 1); })
          .code(ends[1], [](Clip& c) { stageDone(c, 2); })
          .code(ends[2], [](Clip& c) { stageDone(c, 3); })
          .code(ends[3], [](Clip& c) { stageDone(c, 4); })
          .code(ends[4], [](Clip& c) { stageDone(c, 5); })
          .code(kBridge1, [](Clip& c) { built(c, 1); })
          .code(kBridge2, [](Clip& c) { built(c, 2); })
          .code(kBridge3, [](Clip& c) { built(c, 3); })
          .at(kOnBridge1 + 1, &MarvetBridgeTree::onPlayedOnBridge)
          .at(kOnBridge2 + 1, &MarvetBridgeTree::onPlayedOnBridge)
          .at(kOnBridge3 + 1, &MarvetBridgeTree::onPlayedOnBridge)
          .at(kBurnt, &MarvetBridgeTree::onBurnt)
          .at(kBurntDone, &MarvetBridgeTree::onBurntDone)
          .code(kBurntRest + 1, [](Clip& c) { c.prevFrame(); });
      return tl;
    }();
    return t;
  }

  int stage = 0;  // stages taken

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    std::vector<Shape> s = bush(f >= kHashi ? 1 : growth(bushStages(), f));
    // The bridge: one, two or three spans across the gap, burning, gone.
    auto spans = [&](int n, double k) {
      for (int i = 0; i < n; ++i)
        s.push_back(Shape::rect({14 + 22.0 * i, -6, 22 * k, 4}, rgb(0xb08040), art::kInk, 1));
    };
    if (f >= kHashi && f <= kOnBridge1 + 1) spans(1, yt::art::progress(f, kHashi, kBridge1));
    if (f >= kHashi2 && f <= kOnBridge2 + 1) spans(2, yt::art::progress(f, kHashi2, kBridge2));
    if (f >= kHashi3 && f <= kLast) spans(3, yt::art::progress(f, kHashi3, kBridge3));
    if (f >= kFireOut && f < kBurntDone) {
      spans(2, 1 - yt::art::progress(f, kFireOut, kBurntDone));
      s.push_back(Shape::polygon({{20, -6}, {30, -22}, {40, -6}}, art::kFire));
    }
    setShapes(std::move(s));
  }

 private:
  static MarvetBridgeTree& self(Clip& c) { return static_cast<MarvetBridgeTree&>(c); }

  void onFirstFrame() {
    frame::registerForStop(*this);
    set("takusu", 0);
    stage = 0;
  }

  // What each stage's end sets; a stage counted on a bridge sets the same.
  static void stageDone(Clip& c, int which) {
    MarvetContainer* g = marvetGame(c);
    if (!g) return;
    self(c).stage = which;
    if (which == 3) g->hashi_ok = 1;
    if (which == 4) g->hashi_ok = 2;
    if (which == 5) {
      g->hashi_ok = 3;
      g->hashigo_ok = 1;
    }
  }

  // The seed played the tree while it rests on its bridge: that counts as
  // its next stage, and the bridge stays. (Moving on from here would only
  // step back for good, and the longer bridges and the ladder, which the
  // later stages allow, would never come.)
  void onPlayedOnBridge() {
    const int next = stage + 1;
    prevFrame();
    if (next <= static_cast<int>(bushStages().ends.size())) stageDone(*this, next);
  }

  static void built(Clip& c, int spans) {
    MarvetContainer* g = marvetGame(c);
    MarvetScene* s = g ? g->scene() : nullptr;
    if (!s) return;
    if (Clip* flowerEvent = s->surface(3)) {
      if (g->flower == 1 && g->vase == 1) {
        flowerEvent->gotoAndPlay("flower_go");
      } else {
        flowerEvent->gotoAndStop("flower_stop");
      }
    }
    g->hashi = spans;
    // A longer bridge built over the big fire catches at once.
    if (spans >= 2 && g->bigfire == 1) c.gotoAndPlay("fire_out");
  }

  void onBurnt() {
    MarvetContainer* g = marvetGame(*this);
    if (!g) return;
    g->hashi = 4;
    g->lowerLevel(5);
  }

  void onBurntDone() {
    if (get("takusu") == Value(1)) frame::handOn(*this);
  }
};

RegisterClip<MarvetBridgeTree> reg("MARVET_BRIDGE_TREE");

}  // namespace

}  // namespace yt::marvet
