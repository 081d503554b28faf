// MARVET_BALL_THROW: the revived creature throws the ball up to tree t7.
// The monster's throw reaches the neck there; the turtle's bounces off its
// own head; the meat's falls short ("dame") onto the bare tree top. Each
// loss ends the game where the tree top takes the ball.
#include "frame/stop_registry.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kCheck = 2;
constexpr int kReachesTree = 11;
constexpr int kThrown = 16;
constexpr int kDame = 20;
constexpr int kFallsOnTop = 30;
constexpr int kFailed = 35;
constexpr int kLast = 61;
// The creature frame where the monster waits for its throw.
constexpr int kMonsterWaits = 68;

class MarvetBallThrow : public Clip {
 public:
  MarvetBallThrow() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kLast)
                                  .label("dame", kDame)
                                  .stops({kThrown, kLast})
                                  .child("MARVET_THROWN_BALL", "ball1", 1, kLast)
                                  .at(1, &MarvetBallThrow::onFirstFrame)
                                  .at(kCheck, &MarvetBallThrow::onCheck)
                                  .at(kReachesTree, &MarvetBallThrow::onReachesTree)
                                  .at(kThrown, &MarvetBallThrow::onCreatureOn)
                                  .at(kFallsOnTop, &MarvetBallThrow::onFallsOnTop)
                                  .at(kFailed, &MarvetBallThrow::onCreatureOn);
    return t;
  }

 protected:
  void frameChanged() override {
    Clip* ball = child("ball1");
    if (!ball) return;
    const int f = currentFrame();
    double y = 0;
    if (f < kThrown) {
      y = -120 * yt::art::progress(f, 1, kReachesTree);
    } else if (f >= kDame) {
      // Up, not high enough, and down again.
      const double k = yt::art::progress(f, kDame, kFallsOnTop);
      y = -70 * 4 * k * (1 - k);
    }
    ball->setVisible(f < kThrown || (f >= kDame && f <= kFallsOnTop));
    ball->setY(y - 20);
  }

 private:
  Clip* tree(const char* path) const {
    MarvetScene* s = marvetScene(*this);
    return s ? s->find(path) : nullptr;
  }
  // The creature whose form shows this throw.
  Clip* creature() const { return parent(); }

  void onFirstFrame() {
    frame::registerForStop(*this);
    play();
  }

  void onCheck() {
    MarvetContainer* g = marvetGame(*this);
    if (!g) return stop();
    if (!(g->ikikaeri == 1 && g->hone >= 2)) gotoAndPlay("dame");
  }

  void onReachesTree() {
    MarvetContainer* g = marvetGame(*this);
    if (!g) return;
    if (g->hone == 2) {
      if (Clip* top = tree("t7.kubi_nashi")) top->gotoAndPlay("bound");
    } else if (Clip* neck = tree("t7.kubi")) {
      neck->gotoAndPlay("ball");
    }
  }

  void onFallsOnTop() {
    if (!marvetGame(*this)) return;
    if (Clip* top = tree("t7.kubi_nashi")) top->gotoAndPlay("ball");
  }

  // Only the monster waits for its throw; meat and turtle rest where their
  // form ends, and playing them on would carry them into the monster's
  // frames.
  void onCreatureOn() {
    if (!marvetGame(*this)) return;
    Clip* c = creature();
    if (c && c->currentFrame() == kMonsterWaits) c->play();
  }
};

class MarvetThrownBall : public Clip {
 public:
  MarvetThrownBall() : Clip(timeline()) {
    art::passTaps(*this);
    setShapes({Shape::circle(0, 0, 5, art::itemColour(3), art::kInk, 1)});
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().stop(1);
    return t;
  }
};

RegisterClip<MarvetBallThrow> reg("MARVET_BALL_THROW");
RegisterClip<MarvetThrownBall> regBall("MARVET_THROWN_BALL");

}  // namespace

}  // namespace yt::marvet
