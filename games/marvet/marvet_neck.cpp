// MARVET_NECK (`t7.kubi`, and the bone creature's own `hone.p1.kubi`): the
// creature's long neck. Once the creature has its limbs and the bone has
// reached level 4, the neck stands stretched up to tree t7 (and the
// creature's own is hidden). Thrown a ball, it catches it, lifts it up
// through the neck ball `kubi_ball`, lets it into pipe piece 2 through the
// lid and has the pipe kick it down the trees. A catch after exactly one
// kick finishes the game.
#include "frame/stop_registry.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kStay = 2;
constexpr int kBall = 3;
constexpr int kCatch = 6;
constexpr int kLift = 25;
constexpr int kOpenLid = 31;
constexpr int kSecondCatch = 42;
constexpr int kCloseLid = 50;
constexpr int kKick = 118;
constexpr int kKaeru = 119;
constexpr int kBack = 135;

class MarvetNeck : public Clip {
 public:
  MarvetNeck() : Clip(timeline()) {
    art::passTaps(*this);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kBack)
                                  .label("stay", kStay)
                                  .label("ball", kBall)
                                  .label("kaeru", kKaeru)
                                  .stops({1, kStay, kKick})
                                  .at(1, &MarvetNeck::onFirstFrame)
                                  .at(kCatch, &MarvetNeck::onCatch)
                                  .at(kLift, &MarvetNeck::onLift)
                                  .at(kOpenLid, &MarvetNeck::onOpenLid)
                                  .at(kSecondCatch, &MarvetNeck::onSecondCatch)
                                  .at(kCloseLid, &MarvetNeck::onCloseLid)
                                  .at(kKick, &MarvetNeck::onKick)
                                  .at(kBack, &MarvetNeck::onBack);
    return t;
  }

 protected:
  // The neck rises from below the tree to its top; the head nods down to
  // catch and up to the pipe.
  void frameChanged() override {
    const int f = currentFrame();
    double nod = 0;
    if (f >= kBall && f < kLift) nod = yt::art::progress(f, kBall, kCatch + 4);
    if (f >= kLift && f < kCloseLid) nod = 1 - yt::art::progress(f, kLift, kOpenLid);
    if (f >= kKaeru) nod = yt::art::progress(f, kKaeru, kBack);
    const Color skin = art::mix(art::itemColour(1), art::kGrass, 0.35);
    const double hx = 6 + 10 * nod, hy = -4 + 10 * nod;
    setShapes({Shape::line({{0, 90}, {4, 40}, {0, 10}, {hx, hy}}, art::kInk, 8),
               Shape::line({{0, 90}, {4, 40}, {0, 10}, {hx, hy}}, skin, 5.5),
               Shape::ellipse({hx - 6, hy - 5, 14, 9}, skin, art::kInk, 1.2),
               Shape::circle(hx + 3, hy - 2, 1.4, art::kInk)});
  }

 private:
  Clip* tree() const { return parent(); }
  Clip* lid() const { return tree() ? tree()->find("paip02.p2") : nullptr; }

  // The creature's own neck stays as it is; on tree t7 the neck shows only
  // once it can have stretched there, and the creature's own then hides.
  void onFirstFrame() {
    MarvetContainer* g = marvetGame(*this);
    MarvetScene* s = g ? g->scene() : nullptr;
    if (!s) return;
    frame::registerForStop(*this);
    Clip* holder = tree() ? tree()->parent() : nullptr;
    if (holder && holder->name() == "hone") return;
    if (!tree() || tree()->name() != "t7") return setVisible(false);
    if (g->levelNumber(1) >= 4 && g->teashi_ok == 1) {
      if (Clip* own = s->find("hone.p1.kubi")) own->setVisible(false);
    } else {
      setVisible(false);
    }
  }
  void onCatch() {
    MarvetContainer* g = marvetGame(*this);
    if (!g) return stop();
    if (g->levelNumber(3) < g->cap(3)) {
      g->setLevel(3, g->levelNumber(3) + 1);
      g->max_i += 1;
    }
  }
  void onLift() {
    if (!marvetGame(*this) || !tree()) return stop();
    if (Clip* neckBall = tree()->child("kubi_ball")) neckBall->gotoAndPlay("ageru");
  }
  void onOpenLid() {
    if (!marvetGame(*this)) return stop();
    if (Clip* l = lid()) l->gotoAndPlay("hiraku");
  }
  // Caught again after one kick: the game ends (the animation goes on).
  void onSecondCatch() {
    MarvetContainer* g = marvetGame(*this);
    if (!g) return stop();
    if (g->kick_first == 1) g->finishGame();
  }
  void onCloseLid() {
    if (!marvetGame(*this)) return stop();
    if (Clip* l = lid()) l->gotoAndPlay("toziru");
  }
  void onKick() {
    if (!marvetGame(*this) || !tree()) return;
    if (Clip* pipe = tree()->child("paip02")) pipe->gotoAndPlay("kick");
  }
  void onBack() {
    if (!marvetGame(*this)) return stop();
    gotoAndStop("stay");
  }
};

// MARVET_NECK_BALL (`kubi_ball` of a neck tree): the ball going up the
// neck to the pipe's lid ("ageru") and gone into the pipe ("non").
class MarvetNeckBall : public Clip {
 public:
  MarvetNeckBall() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline
        t = Timeline().frames(21).label("ageru", 2).label("non", 21).stops({1, 20, 21});
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f < 2 || f > 20) return setShapes({});
    const double k = yt::art::progress(f, 2, 20);
    setShapes({Shape::circle(10 - 2 * k, -2 - 10 * k, 4, art::itemColour(3), art::kInk, 1)});
  }
};

RegisterClip<MarvetNeck> reg("MARVET_NECK");
RegisterClip<MarvetNeckBall> regBall("MARVET_NECK_BALL");

}  // namespace

}  // namespace yt::marvet
