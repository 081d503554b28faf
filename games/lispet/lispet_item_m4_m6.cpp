// LISPET_ITEM_M4_M6 (`p4`, level m4, cap 3; it also carries the marker `m6`
// of the star cue). The cloud item: after its entry it waits, replay after
// replay, for the hobbit to come (`hobit_ok`); then it takes the hobbit onto
// its small cloud, snows on the first ground row and starts the riding
// cloud `kintoun` on its stages. Its section "starPut", entered only from the
// cloud on the star route, sets the star on the tree top, switches the
// tree's power on and ends the turn.
#include <algorithm>
#include <cmath>
#include <string>

#include "frame/turn_scene.h"
#include "games/lispet/lispet_art.h"
#include "games/lispet/lispet_item.h"
#include "runtime/library.h"

namespace yt::lispet {

namespace {

constexpr int kOn = 3;
constexpr int kWait = 31;
constexpr int kTakeOver = 65;
constexpr int kOwnSnow = 107;
constexpr int kStarPut = 200;
constexpr int kPowerOn = 254;
constexpr int kTurnEnd = 295;
constexpr int kLast = 297;

// Ground row 1, one tile per frame listed.
constexpr int kRowOneFrames[9] = {147, 153, 160, 166, 172, 178, 184, 190, 195};

using art::lerp;
using art::progress;
using art::share;

// The small cloud that fetches the hobbit.
class SmallCloud : public Clip {
 public:
  SmallCloud() {
    art::passTaps(*this);
    setShapes(art::cloud(0, 0, 62, art::kWhite));
  }
};

// The hobbit riding the cloud item.
class Rider : public Clip {
 public:
  Rider() {
    art::passTaps(*this);
    setShapes(art::hobbit(0, 0));
  }
};

// The star that p4 sets on the tree top; it shines brighter once the power is on.
class PlacedStar : public Clip {
 public:
  PlacedStar() { art::passTaps(*this); }
  void shine(double k) {
    std::vector<Shape> s;
    if (k > 0) {
      s.push_back(Shape::circle(0, 0, 16 + 18 * k, art::withAlpha(art::kGold, 0.25 * k)));
      for (int i = 0; i < 8; ++i) {
        double a = i * M_PI / 4;
        s.push_back(Shape::line({{std::cos(a) * 16, std::sin(a) * 16},
                                 {std::cos(a) * (18 + 14 * k), std::sin(a) * (18 + 14 * k)}},
                                art::withAlpha(art::kGold, 0.8), 2));
      }
    }
    s.push_back(art::star(0, 0, 15, art::kStar, rgb(0xa87c00), 1.5));
    setShapes(s);
  }
};

class LispetItemM4M6 : public LispetItem {
 public:
  LispetItemM4M6()
      : LispetItem(timeline(), 4, kOn, {{kWait + 1, 89}, {90, 197}, {kStarPut, kTurnEnd}}) {}

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(kLast)
          .label("stay", 2)
          .stop(2)
          .label("on", kOn)
          .label("starPut", kStarPut)
          .stops({197, 198, 199, kTurnEnd})
          .child("LISPET_SMALL_CLOUD", "mini", kWait, 89)
          .child("LISPET_CLOUD_BODY", "cloud", 90, 196)
          .child("LISPET_RIDER", "rider", kTakeOver, 196)
          .child("LISPET_PLACED_STAR", "placed_star", kStarPut, kLast)
          .child("LEVELUP", "m4", kTakeOver + 1, kTakeOver + 1, art::markerAt(4))
          .child("LEVELUP", "m4", 196, 196, art::markerAt(4))
          .child("LEVELUP", "m6", kPowerOn, kPowerOn,
                 Transform::at(art::treeTop().x, art::treeTop().y - 24))
          .at(1, &LispetItemM4M6::onItemStart)
          .at(29, &LispetItemM4M6::handOnAndStop)
          .at(kWait, &LispetItemM4M6::onWaitForHobbit)
          .at(kTakeOver, &LispetItemM4M6::onTakeHobbitOver)
          .at(89, &LispetItemM4M6::handOnAndStop)
          .at(kOwnSnow, &LispetItemM4M6::onOwnCloudSnows)
          .at(197, &LispetItemM4M6::onPlayCloud)
          .at(198, &LispetItemM4M6::onPlayCloud)
          .at(199, &LispetItemM4M6::onPlayCloud)
          .at(kPowerOn, &LispetItemM4M6::onPowerOn)
          .at(kTurnEnd, &LispetItemM4M6::onEndTurn)
          .at(kLast, &LispetItemM4M6::handOnAndRest);
      for (int i = 0; i < 9; ++i) {
        const std::string tile = "ground.g1_" + std::to_string(i + 1);
        tl.code(kRowOneFrames[i],
                [tile](Clip& c) { static_cast<LispetItemM4M6&>(c).whiten(tile); });
      }
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    LispetItem::frameChanged();
    const int f = currentFrame();
    const Point home = {art::badge(4).x, art::badge(4).y - 36};
    const Point aboveHobbit = {hobbitX_, art::kGroundY - 62};
    const Point lifted = {300, 330};
    if (Clip* mini = child("mini")) {
      Point at = f < 60 ? lerp(home, aboveHobbit, progress(f, kWait, 60))
                        : (f < kTakeOver ? aboveHobbit
                                         : lerp(aboveHobbit, lifted, progress(f, kTakeOver, 89)));
      mini->setPosition(at.x, at.y);
      place("rider", at);
    }
    if (Clip* body = child("cloud")) {
      const Point overFirst = {art::tileCentre(1, 1).x, 360};
      const Point overLast = {art::tileCentre(1, 9).x, 360};
      Point at = f < kOwnSnow
                     ? lerp(lifted, overFirst, progress(f, 90, kOwnSnow))
                     : (f < 135 ? overFirst : lerp(overFirst, overLast, progress(f, 135, 183)));
      body->setPosition(at.x, at.y);
      place("rider", at);
    }
    if (auto* star = dynamic_cast<PlacedStar*>(child("placed_star"))) {
      const Point fetched = {art::kTreeX, 40};
      Point at = lerp(fetched, art::treeTop(), progress(f, kStarPut, kPowerOn));
      star->setPosition(at.x, at.y);
      star->shine(f < kPowerOn ? 0 : std::min(1.0, share(f, kPowerOn, kTurnEnd)));
    }
  }

 private:
  // The rider sits on whichever cloud carries it.
  void place(const char* name, Point cloudAt) {
    if (Clip* c = child(name)) c->setPosition(cloudAt.x, cloudAt.y - 8);
  }

  // While the hobbit has not come, every replay passes the turn on at once
  // and steps back, so the next replay tests again.
  void onWaitForHobbit() {
    LispetContainer* g = lispet();
    if (!g) return;
    if (g->hobit_ok == 1) {
      if (Clip* hobbit = g->find("all.p3.hobit")) hobbitX_ = hobbit->x();
      return;
    }
    handOnAndRest();
  }

  void onTakeHobbitOver() {
    LispetContainer* g = lispet();
    if (!g) return;
    if (Clip* hobbit = g->find("all.p3.hobit")) hobbit->setVisible(false);
    if (Clip* shadow = g->find("all.p3.hobit_shadow")) shadow->setVisible(false);
  }

  void onOwnCloudSnows() {
    if (!lispet()) return;
    if (Clip* snow = find("cloud.p")) snow->gotoAndStop("snow");
  }

  void whiten(const std::string& tile) {
    LispetContainer* g = lispet();
    if (!g) return;
    if (Clip* t = g->find(tile)) t->play();
  }

  void onPlayCloud() {
    LispetContainer* g = lispet();
    if (!g) return;
    if (Clip* cloud = g->find("all.kintoun")) cloud->play();
  }

  // The power: the scene shows the frame of p1's level, and from now on each
  // decoration set moves it one frame on.
  void onPowerOn() {
    LispetContainer* g = lispet();
    if (!g) return;
    if (Clip* all = scene()) all->gotoAndStop(static_cast<int>(g->level(1).toInt()));
    g->dengen = 1;
  }

  void onEndTurn() {
    LispetContainer* g = lispet();
    if (!g) return;
    if (auto* all = dynamic_cast<frame::TurnScene*>(scene())) all->end();
  }

  double hobbitX_ = 262;
};

RegisterClip<SmallCloud> regMini("LISPET_SMALL_CLOUD");
RegisterClip<Rider> regRider("LISPET_RIDER");
RegisterClip<PlacedStar> regStar("LISPET_PLACED_STAR");
RegisterClip<LispetItemM4M6> reg("LISPET_ITEM_M4_M6");

}  // namespace

}  // namespace yt::lispet
