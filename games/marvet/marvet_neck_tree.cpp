// MARVET_NECK_TREE (`t4`, `t7`): the two tall trees that carry the pipes.
// Their fourth stage tells the pipe that the trees stand tall enough
// (`tane` 4). From "ball_start" the kicked ball runs down between them,
// and `t7`, at the end, hands it to pipe 4's balls. Also here: the neck's
// ball `kubi_ball`, lifted into the pipe ("ageru") and gone ("non").
#include "frame/stop_registry.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_plant.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kFourthStage = 28;
constexpr int kBallStart = 55;
constexpr int kFirstHide = 59;
constexpr int kSecond = 65;
constexpr int kThird = 90;
constexpr int kThirdAgain = 91;
constexpr int kBallOut = 101;

class MarvetNeckTree : public Clip {
 public:
  MarvetNeckTree() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(kBallOut).label("ball_start", kBallStart).stop(kBallOut);
      addStages(tl, tallTreeStages());
      // The pipe pieces, the neck and the bare top live through every stage
      // of the tree: the pipe may be laid before the seed comes.
      const Transform top = Transform::at(0, -70);
      tl.child("MARVET_PIPE_1", "paip01", 1, kBallOut, top)
          .child("MARVET_PIPE_3", "paip03", 1, kBallOut, top)
          .child("MARVET_NECKLESS_TREE", "kubi_nashi", 1, kBallOut, top)
          .child("MARVET_NECK", "kubi", 1, kBallOut, Transform::at(14, -70))
          .child("MARVET_NECK_BALL", "kubi_ball", 1, kBallOut, Transform::at(14, -70))
          .child("MARVET_PIPE_RING", "paip02", 1, kBallOut, top)
          .child("MARVET_FRUIT", "mi", tallTreeStages().ends[4], tallTreeStages().rest + 1,
                 Transform::at(8, -50));
      for (int i = 1; i <= 3; ++i) {
        tl.child("MARVET_TREE_BALL", "ball" + std::to_string(i), kBallStart, kBallOut,
                 Transform::at(10, -62 + 18 * i));
      }
      tl.at(1, &MarvetNeckTree::onFirstFrame)
          .at(kFourthStage, &MarvetNeckTree::onFourthStage)
          .at(kFirstHide, &MarvetNeckTree::onFirstHide)
          .at(kSecond, &MarvetNeckTree::onSecond)
          .at(kThird, &MarvetNeckTree::onThird)
          .at(kThirdAgain, &MarvetNeckTree::onThird)
          .at(kBallOut, &MarvetNeckTree::onBallOut);
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    setShapes(tallTree(f >= kBallStart ? 1 : growth(tallTreeStages(), f)));
  }

 private:
  bool isT7() const { return name() == "t7"; }
  void ball(int i, bool shown) {
    if (Clip* b = child("ball" + std::to_string(i))) b->setVisible(shown);
  }

  void onFirstFrame() { frame::registerForStop(*this); }

  void onFourthStage() {
    if (MarvetContainer* g = marvetGame(*this)) g->tane = 4;
  }

  void onFirstHide() {
    if (!marvetGame(*this)) return;
    ball(2, false);
    if (!isT7()) ball(1, false);
  }

  void onSecond() {
    if (!marvetGame(*this)) return;
    if (isT7()) {
      ball(1, false);
      ball(2, false);
    } else {
      ball(2, true);
    }
  }

  void onThird() {
    if (!marvetGame(*this)) return;
    ball(1, false);
    ball(3, !isT7());
  }

  void onBallOut() {
    MarvetScene* s = marvetScene(*this);
    if (!s || !isT7()) return;
    for (const char* b : {"paip4_5.paip4.ball1", "paip4_5.paip4.ball2"}) {
      if (Clip* c = s->find(b)) c->gotoAndPlay("on");
    }
  }
};

class MarvetTreeBall : public Clip {
 public:
  MarvetTreeBall() : Clip(timeline()) {
    art::passTaps(*this);
    setShapes({Shape::circle(0, 0, 5, art::itemColour(3), art::kInk, 1)});
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().stop(1);
    return t;
  }
};

class MarvetFruit : public Clip {
 public:
  MarvetFruit() : Clip(timeline()) {
    art::passTaps(*this);
    setShapes({Shape::circle(0, 0, 4, rgb(0xe0603a), art::kInk, 1)});
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().stop(1);
    return t;
  }
};

RegisterClip<MarvetNeckTree> reg("MARVET_NECK_TREE");
RegisterClip<MarvetTreeBall> regTreeBall("MARVET_TREE_BALL");
RegisterClip<MarvetFruit> regFruit("MARVET_FRUIT");

}  // namespace

}  // namespace yt::marvet
