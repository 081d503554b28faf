// MARVET_NECKLESS_TREE (`t7.kubi_nashi`): the bare top of tree t7 where no
// neck waits. A ball thrown there falls on it and is lost ("ball"); one
// thrown by the turtle bounces off the turtle's head and is lost ("bound").
// Either way the ball's level drops to 0 and the game is finished.
#include <cmath>

#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kRest = 1;
constexpr int kBall = 2;
constexpr int kBallLost = 37;
constexpr int kBound = 38;
constexpr int kOffTheHead = 52;
constexpr int kBoundLost = 74;
constexpr int kBoundEnd = 97;

class MarvetNecklessTree : public Clip {
 public:
  MarvetNecklessTree() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kBoundEnd)
                                  .label("ball", kBall)
                                  .label("bound", kBound)
                                  .stop(kRest)
                                  // A level-up nothing reads, as the ball comes.
                                  .child("LEVELUP", "m16", 4, 4, Transform::at(0, -30))
                                  .at(kBallLost, &MarvetNecklessTree::onBallFell)
                                  .at(kOffTheHead, &MarvetNecklessTree::onOffTheHead)
                                  .at(kBoundLost, &MarvetNecklessTree::onBoundLost)
                                  .at(kBoundEnd, &MarvetNecklessTree::onBoundEnd);
    return t;
  }

 protected:
  // The ball drops onto the bare top and rolls off ("ball"), or comes up,
  // bounces off and flies away ("bound").
  void frameChanged() override {
    const int f = currentFrame();
    double x = 0, y = 0;
    if (f >= kBall && f <= kBallLost) {
      const double k = yt::art::progress(f, kBall, kBallLost);
      x = k < 0.5 ? 0 : 40 * (k - 0.5);
      y = k < 0.5 ? -40 + 80 * k : 80 * (k - 0.5) * (k - 0.5) * 4;
    } else if (f >= kBound && f <= kBoundLost) {
      const double k = yt::art::progress(f, kBound, kBoundLost);
      x = -50 * k;
      y = 60 - 120 * std::sin(k * M_PI * 0.8);
    } else {
      return setShapes({});
    }
    setShapes({Shape::circle(x, y, 4, art::itemColour(3), art::kInk, 1)});
  }

 private:
  // The ball is lost: its level drops to 0 and the game is finished.
  bool loseTheBall() {
    MarvetContainer* g = marvetGame(*this);
    if (!g) {
      stop();
      return false;
    }
    g->setLevel(3, 0);
    g->finishGame();
    return true;
  }
  void onBallFell() {
    if (loseTheBall()) gotoAndStop(kRest);
  }
  void onBoundLost() { loseTheBall(); }
  void onOffTheHead() {
    MarvetScene* s = marvetScene(*this);
    if (!s) return stop();
    if (Clip* head = s->find("hone.p1.kame_head")) head->gotoAndPlay("bound");
  }
  void onBoundEnd() {
    if (!marvetGame(*this)) return stop();
    gotoAndStop(kRest);
  }
};

RegisterClip<MarvetNecklessTree> reg("MARVET_NECKLESS_TREE");

}  // namespace

}  // namespace yt::marvet
