// FOBREL_ITEM6 (`p6`), the roamer: it counts its first three showings in
// `enchu_lv`; then it wanders between home and item 5's `enchu`, or, once
// item 2's pair has attacked it, plays the pair's creatures through their
// forms "lv2" and "lv3", or, after a fight or a fall ("kenka"), passes for
// good.
#include <cmath>

#include "frame/scene_item.h"
#include "games/fobrel/fobrel_art.h"
#include "games/fobrel/fobrel_container.h"
#include "runtime/library.h"

namespace yt::fobrel {

namespace {

constexpr int kStay = 2;
constexpr int kOn = 3;
constexpr int kAttack = 54;
constexpr int kKenka = 76;
constexpr int kGo1 = 83;
constexpr int kGo2 = 90;
constexpr int kNon = 97;
constexpr int kFrames = 102;

class FobrelItem6 : public frame::SceneItem {
 public:
  FobrelItem6() : SceneItem(timeline()) {
    setVisible(false);
    art::caption(*this, "Roamer", 0, 24);
  }

  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kFrames)
                                  .label("stay", kStay)
                                  .stop(kStay)
                                  .label("on", kOn)
                                  .label("attack", kAttack)
                                  .stop(kAttack)
                                  .label("kenka", kKenka)
                                  .stop(kKenka)
                                  .label("go1", kGo1)
                                  .stop(kGo1)
                                  .label("go2", kGo2)
                                  .stop(kGo2)
                                  .label("non", kNon)
                                  .stop(kNon)
                                  .stops({72, 73})
                                  .child("FOBREL_BLINK_TIMER3", "eye", 1, kFrames,
                                         Transform::at(0, -6))
                                  // Its level rises at its entry; the creatures' "lv2" and "lv3"
                                  // take it to its cap.
                                  .child("LEVELUP", "m6", 12, 12, Transform::at(0, -40))
                                  .at(1, &FobrelItem6::onItemStart)
                                  .at(6, &FobrelItem6::onEyesOpen)
                                  .at(16, &FobrelItem6::onEyesOpen)
                                  .at(21, &FobrelItem6::onEntryEnd)
                                  .at(36, &FobrelItem6::onStageEnd)
                                  .at(51, &FobrelItem6::onStageEnd)
                                  .at(53, &FobrelItem6::onFirstDecision)
                                  .at(72, &FobrelItem6::onCreaturesLv2)
                                  .at(73, &FobrelItem6::onCreaturesLv3)
                                  .at(75, &FobrelItem6::handOnAndRest)
                                  .at(82, &FobrelItem6::handOnAndRest)
                                  .at(89, &FobrelItem6::onReturnDecision)
                                  .at(96, &FobrelItem6::onBackFromGo2)
                                  .at(kFrames, &FobrelItem6::onDecisionAfterNon);
    return t;
  }

 protected:
  Clip* enchu(FobrelContainer& g) const { return g.sceneClip("p5.enchu"); }
  void playEnchu(FobrelContainer& g, const char* section) {
    if (Clip* e = enchu(g)) e->gotoAndPlay(section);
  }
  bool item5Free(FobrelContainer& g) const { return g.get("ppp5") == Value(1); }
  bool item5Placed(FobrelContainer& g) const { return g.get("ppp5") == Value(0); }

  // Item 6's art wakes its eyes during the entry (twice: open, then awake).
  void onEyesOpen() {
    if (Clip* eye = child("eye")) eye->play();
  }

  void onEntryEnd() {
    FobrelContainer* g = gameOrStop(*this);
    if (!g) return;
    g->setFlag("enchu_lv", 1);
    handOnAndStop();
  }

  void onStageEnd() {
    FobrelContainer* g = gameOrStop(*this);
    if (!g) return;
    g->addFlag("enchu_lv", 1);
    handOnAndStop();
  }

  // In each branch that plays the enchu, the enchu hands the turn on.
  void onFirstDecision() {
    FobrelContainer* g = gameOrStop(*this);
    if (!g) return;
    if (item5Placed(*g) && g->level(5) == Value(1)) {
      playEnchu(*g, "hamaru");
      gotoAndStop("kenka");
    } else if (item5Free(*g)) {
      playEnchu(*g, "go1");
      gotoAndStop("go1");
    } else if (g->level(5) == Value(2)) {
      playEnchu(*g, "go2");
      gotoAndStop("go2");
    } else {
      handOnAndRest();
    }
  }

  void onCreaturesLv2() { playCreatures("lv2"); }
  void onCreaturesLv3() { playCreatures("lv3"); }
  void playCreatures(const char* form) {
    FobrelContainer* g = gameOrStop(*this);
    if (!g) return;
    for (const char* path : {"p2.p.p1.p", "p2.p.p2.p"}) {
      if (Clip* c = g->sceneClip(path)) c->gotoAndPlay(form);
    }
  }

  void onReturnDecision() {
    FobrelContainer* g = gameOrStop(*this);
    if (!g) return;
    if (item5Placed(*g) && g->level(5) == Value(1)) {
      playEnchu(*g, "re_hamaru");
      gotoAndStop("kenka");
    } else if (item5Free(*g)) {
      playEnchu(*g, "re1");
      gotoAndStop("non");
    } else {
      handOnAndRest();
    }
  }

  void onBackFromGo2() {
    FobrelContainer* g = gameOrStop(*this);
    if (!g) return;
    playEnchu(*g, "re2");
    gotoAndStop("non");
  }

  // It looks at item 5's level alone here: an item 5 never placed (level
  // 1) counts as placed at level 1.
  void onDecisionAfterNon() {
    FobrelContainer* g = gameOrStop(*this);
    if (!g) return;
    if (g->level(5) == Value(1)) {
      playEnchu(*g, "hamaru");
      gotoAndStop("kenka");
    } else if (g->level(5) == Value(2)) {
      playEnchu(*g, "go2");
      gotoAndStop("go2");
    } else {
      handOnAndRest();
    }
  }

  // Its pose by state: pops in, hops in its stages, shakes when attacked,
  // sits dizzy after a fight or a fall, walks while it wanders.
  void frameChanged() override {
    using namespace art;
    const int f = currentFrame();
    setVisible(f >= kOn);
    int look = f < kAttack ? 0 : f < kKenka ? 1 : f < kGo1 ? 2 : f < kNon ? 3 : 0;
    setRotation(look == 1 ? 10 * std::sin(f * 2.0) : look == 3 ? 6 * std::sin(f * 1.3) : 0);
    if (f >= kOn && f <= 21) setScale(0.3 + 0.7 * progress(f, kOn, 12));
    if (look == look_) return;
    look_ = look;
    std::vector<Shape> s;
    s.push_back(Shape::ellipse({-18, 16, 36, 8}, kShadow));
    Color fill = look == 1 ? mix(kRoamer, rgb(0xd03030), 0.35) : kRoamer;
    s.push_back(Shape::line({{-12, 10}, {-16, 20}}, kInk, 3));
    s.push_back(Shape::line({{12, 10}, {16, 20}}, kInk, 3));
    s.push_back(body(0, 0, 22, 18, fill));
    s.push_back(mouth(0, 8, 10, look == 2 || look == 1 ? -0.6 : 0.6));
    if (look == 2) {
      s.push_back(star(-14, -26, 6, 2.5, 5, kGold, 0.3));
      s.push_back(star(12, -30, 5, 2, 5, kGold));
    }
    setShapes(std::move(s));
  }

 private:
  int look_ = -1;
};

RegisterClip<FobrelItem6> reg("FOBREL_ITEM6");

}  // namespace

}  // namespace yt::fobrel
