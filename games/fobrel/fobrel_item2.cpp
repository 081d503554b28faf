// FOBREL_ITEM2 (`p2`), the nest of the twins: the home of item 2's pair
// `p`. Its stages play the pair's entry and its two growths, then choose by
// the game flags between the pair's walk (and fight), its split and its
// "kaeru".
#include "frame/scene_item.h"
#include "games/fobrel/fobrel_art.h"
#include "games/fobrel/fobrel_container.h"
#include "games/fobrel/fobrel_item2_pair.h"
#include "runtime/library.h"

namespace yt::fobrel {

namespace {

constexpr int kStay = 2;
constexpr int kOn = 3;
constexpr int kSaigo = 60;  // after the split; also "be"
constexpr int kFrames = 61;

// The nest and the little things around it (item 2's art), shown from the
// entry on.
class Item2Nest : public Clip {
 public:
  Item2Nest() : Clip(timeline()) {
    using namespace art;
    setMouseEnabled(false);
    std::vector<Shape> s;
    s.push_back(Shape::ellipse({-92, -8, 184, 44}, kSoil, kInk, 2));
    s.push_back(Shape::ellipse({-74, -2, 148, 26}, rgb(0x8a5f3a)));
    for (int i = 0; i < 7; ++i) {
      double x = -80 + i * 27;
      s.push_back(Shape::line({{x, 6}, {x + 12, -4}, {x + 24, 8}}, rgb(0x6b4a2c), 2));
    }
    setShapes(std::move(s));
    caption(*this, "Twins", 0, 50);
  }
  static const Timeline& timeline() {
    static const Timeline
        t = Timeline()
                .child("FOBREL_LOOP_CLIP_20", "grass", 1, 1, Transform::at(-100, 10))
                .child("FOBREL_LOOP_CLIP_16P", "flag", 1, 1, Transform::at(96, -4))
                .child("FOBREL_LOOP_CLIP_29", "butterfly", 1, 1, Transform::at(-70, -70))
                .child("FOBREL_LEAF_TRIO", "leaves", 1, 1, Transform::at(70, 18))
                .child("FOBREL_LEAF_PAIR", "leaves2", 1, 1, Transform::at(-60, 22))
                .child("FOBREL_DRILL_POSE", "sign", 1, 1, Transform::at(118, 20))
                .child("FOBREL_M2_RESET_CLIP", "stone", 1, 1, Transform::at(-118, 24));
    return t;
  }
};

class FobrelItem2 : public frame::SceneItem {
 public:
  FobrelItem2() : SceneItem(timeline()) {}

  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kFrames)
                                  .label("stay", kStay)
                                  .stop(kStay)
                                  .label("on", kOn)
                                  .label("saigo", kSaigo)
                                  .label("be", kSaigo)
                                  .stops({56, 58, 59})
                                  .child("FOBREL_ITEM2_NEST", "nest", 1, kFrames)
                                  .child("FOBREL_ITEM2_PAIR", "p", 1, kFrames)
                                  // Its level rises in its stages 2 and 3.
                                  .child("LEVELUP", "m2", 32, 32, Transform::at(0, -70))
                                  .child("LEVELUP", "m2", 47, 47, Transform::at(0, -80))
                                  .at(1, &FobrelItem2::onItemStart)
                                  .at(10, &FobrelItem2::onPairEntry)
                                  .at(24, &FobrelItem2::handOnAndStop)
                                  .at(25, &FobrelItem2::onPairGrows)
                                  .at(39, &FobrelItem2::handOnAndStop)
                                  .at(40, &FobrelItem2::onPairGrowsWithDrill)
                                  .at(54, &FobrelItem2::handOnAndStop)
                                  .at(56, &FobrelItem2::onEnchuTest)
                                  .at(58, &FobrelItem2::onKaeruTest)
                                  .at(59, &FobrelItem2::onPairPlaysOn)
                                  .at(61, &FobrelItem2::onPairPlaysOnAgain);
    return t;
  }

 protected:
  Clip* pair() const { return child("p"); }

  void onPairEntry() {
    if (!gameOrStop(*this)) return;
    if (Clip* p = pair()) p->gotoAndPlay("shoki");
  }

  void onPairGrows() {
    if (!gameOrStop(*this)) return;
    if (Clip* p = pair()) p->gotoAndPlay("lvl2");
  }

  void onPairGrowsWithDrill() {
    if (!gameOrStop(*this)) return;
    if (Clip* p = pair()) p->gotoAndPlay("lvl2");
    if (Clip* drill = find("p.p.p")) drill->gotoAndStop("doril");
  }

  // Stage 4, by item 6's progress: the walk (which ends in a fight), a wait
  // while item 6 has not come in, or the split.
  void onEnchuTest() {
    FobrelContainer* g = gameOrStop(*this);
    if (!g) return;
    const long long lv = g->flag("enchu_lv");
    Clip* p = pair();
    if (lv == 1 || lv == 2) {
      if (p) p->gotoAndPlay("walk");
      stop();
    } else if (lv == 0) {
      handOnAndRest();
    } else {
      if (p) {
        p->gotoAndPlay("sakeru");
        for (const char* part : {"p1", "p2", "kage1", "kage2"}) {
          if (Clip* c = p->child(part)) c->setVisible(false);
        }
      }
      gotoAndStop("saigo");
    }
  }

  // Stage 5: "kaeru" after a fight that entangled no one and burst nothing;
  // otherwise item 2 waits here for the rest of the game.
  void onKaeruTest() {
    FobrelContainer* g = gameOrStop(*this);
    if (!g) return;
    if (g->flag("karamaru") == 0 && g->flag("baby_bokan") == 0) {
      g->setFlag("baby_ok", 1);
      g->setFlag("baby_gattai", 1);
      if (Clip* p = pair()) p->gotoAndPlay("kaeru");
    } else {
      handOnAndRest();
    }
  }

  // Stage 6: the pair plays on from the stop where "kaeru" ended.
  void onPairPlaysOn() {
    if (!gameOrStop(*this)) return;
    if (Clip* p = pair()) p->play();
  }

  // The showing after the split: the pair's next section hands the turn on.
  void onPairPlaysOnAgain() {
    if (!gameOrStop(*this)) return;
    if (Clip* p = pair()) p->play();
    gotoAndStop("be");
  }

  // The nest shows from the entry on; the pair's creatures with it.
  void frameChanged() override {
    const bool shown = currentFrame() >= kOn;
    if (shown == shown_) return;
    shown_ = shown;
    if (Clip* nest = child("nest")) nest->setVisible(shown);
    if (auto* p = dynamic_cast<FobrelItem2Pair*>(pair())) p->showCreatures(shown);
  }

 private:
  bool shown_ = true;  // forces the first change to hide the nest
};

RegisterClip<Item2Nest> regNest("FOBREL_ITEM2_NEST");
RegisterClip<FobrelItem2> reg("FOBREL_ITEM2");

}  // namespace

}  // namespace yt::fobrel
