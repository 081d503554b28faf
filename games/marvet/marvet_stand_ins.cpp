/*
 * Supplies simple clips that take the place of scene items, flows and trees and report back once a
 * short stretch of frames has run. A caller starts one by label; the last frame of that stretch
 * hands the turn on, sets a flag in the container, or starts another clip of the scene. Items
 * report through SceneItem, flows through handBack, and the neck tree through its own handler.
 * Flows and the tree look up the scene at each report and do nothing without it.
 */
#include "games/marvet/marvet_stand_ins.h"

#include <string>
#include <vector>

#include "frame/scene_item.h"
#include "frame/stop_registry.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

// ---- items ------------------------------------------------------------------

constexpr int kItemStay = 2;
constexpr int kItemOn = 3;
constexpr int kItemEntryEnd = 8;
// Lies past the entry's end at 8, so an item played on from there reaches 10 and hands on again.
constexpr int kItemStep = 10;

// A scene item whose entry and every replay hand the turn on.
class StandInItem : public frame::SceneItem {
 public:
  StandInItem() : SceneItem(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kItemStep)
                                  .label("stay", kItemStay)
                                  .stop(kItemStay)
                                  .label("on", kItemOn)
                                  .at(1, &StandInItem::onFirstFrame)
                                  .at(kItemEntryEnd, &StandInItem::handOnAndStop)
                                  .at(kItemStep, &StandInItem::handOnAndRest);
    return t;
  }

 private:
  void onFirstFrame() {
    // The icon number is the name without its first character, so "p8" gives 8. std::stoi throws
    // when no number follows that character; shorter names get no icon.
    if (name().size() > 1) setShapes(art::itemIcon(std::stoi(name().substr(1)), 0, 0, 16));
    onItemStart();
  }
};

// ---- flows, trees and pipes --------------------------------------------------

const std::vector<std::string>& flowLabels() {
  // The order fixes the frames: flowTimeline gives index i six frames from 2 + 6i, so "on" has 2
  // to 7 and "rakka", at index 5, has 32 to 37.
  static const std::vector<std::string> labels = {
      "on",       "hashi",    "hashi_2", "hashi_3", "fire_out", "rakka",
      "hashigo_go", "non",    "kanbatsu"};
  return labels;
}
constexpr int kStretch = 6;

// What a stand-in does when the stretch of a label ends: the hand-back the
// scene or an event waits on.
void handBack(Clip& self, const std::string& label) {
  MarvetContainer* g = marvetGame(self);
  MarvetScene* s = g ? g->scene() : nullptr;
  if (!s) return;
  // "hashigo_go" also begins with "hashi", so it is shut out by name; otherwise it would set hashi
  // to 3.
  if (label.rfind("hashi", 0) == 0 && label != "hashigo_go") {
    g->hashi = label == "hashi" ? 1 : label == "hashi_2" ? 2 : 3;
    Clip* flowerEvent = s->surface(3);
    // MarvetSurfaceEvent sets tsubo_flower when the flower is in, so a later crossing gets
    // "flower_stop".
    const bool flowerWaits = g->flower == 1 && g->vase == 1 && g->tsubo_flower == 0;
    if (flowerEvent) flowerEvent->gotoAndPlay(flowerWaits ? "flower_go" : "flower_stop");
  } else if (label == "fire_out") {
    g->hashi = 4;
  } else if (label == "rakka") {
    if (Clip* catcher = s->surface(0)) catcher->gotoAndPlay("catch");
  }
}

Timeline flowTimeline(bool withParts) {
  Timeline t;
  const auto& labels = flowLabels();
  // Frame 1 is for resting; nine labels of six frames make 55 in all.
  const int frames = 1 + kStretch * static_cast<int>(labels.size());
  t.frames(frames).stop(1);
  for (size_t i = 0; i < labels.size(); ++i) {
    const int first = 2 + kStretch * static_cast<int>(i);
    const std::string label = labels[i];
    // The label is copied into the lambda because the timeline outlives this loop; a reference
    // would dangle.
    t.label(label, first).stop(first + kStretch - 1).code(first + kStretch - 1, [label](Clip& c) {
      handBack(c, label);
    });
  }
  // StandInPart is built without a part of its own, or each part would hold another without end.
  if (withParts) {
    t.child("MARVET_STAND_IN_PART", "eda", 1, frames);
  }
  return t;
}

class StandIn : public Clip {
 public:
  StandIn() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = flowTimeline(true);
    return t;
  }
};

class StandInPart : public Clip {
 public:
  StandInPart() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = flowTimeline(false);
    return t;
  }
};

// ---- the trees that carry the pipe -------------------------------------------

constexpr int kBallStart = 2;
constexpr int kBallDown = 8;

// t4 and t7 with the pipe pieces, the neck, the bare top and the neck's
// ball; the kicked ball's way down them hands on to pipe 4 at once.
class StandInNeckTree : public Clip {
 public:
  StandInNeckTree() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kBallDown)
                                  .label("ball_start", kBallStart)
                                  .stops({1, kBallDown})
                                  .child("MARVET_PIPE_1", "paip01", 1, kBallDown, Transform::at(0, -70))
                                  .child("MARVET_PIPE_3", "paip03", 1, kBallDown, Transform::at(0, -70))
                                  .child("MARVET_NECKLESS_TREE", "kubi_nashi", 1, kBallDown, Transform::at(0, -70))
                                  .child("MARVET_NECK", "kubi", 1, kBallDown, Transform::at(14, -70))
                                  .child("MARVET_NECK_BALL", "kubi_ball", 1, kBallDown, Transform::at(14, -70))
                                  .child("MARVET_PIPE_RING", "paip02", 1, kBallDown, Transform::at(0, -70))
                                  .at(1, &StandInNeckTree::onFirstFrame)
                                  .at(kBallDown, &StandInNeckTree::onBallDown);
    return t;
  }

 private:
  void onFirstFrame() { frame::registerForStop(*this); }
  void onBallDown() {
    MarvetScene* s = marvetScene(*this);
    // t4 and t7 share this class; the name test keeps a run of t4 from starting pipe 4's balls as
    // well.
    if (!s || name() != "t7") return;
    for (const char* ball : {"paip4_5.paip4.ball1", "paip4_5.paip4.ball2"}) {
      if (Clip* b = s->find(ball)) b->gotoAndPlay("on");
    }
  }
};

RegisterClip<StandInItem> regItem(kStandInItemClass);
RegisterClip<StandIn> regFlow(kStandInClass);
RegisterClip<StandInPart> regPart("MARVET_STAND_IN_PART");
RegisterClip<StandInNeckTree> regNeckTree(kStandInNeckTreeClass);

}  // namespace

}  // namespace yt::marvet
