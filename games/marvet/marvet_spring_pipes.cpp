// MARVET_SPRING_PIPES (`paip4_5`): the kicked ball's way over the springs.
// Sent "bane" by pipe 4's first ball, it bounces the ball on spring b3,
// b2 and b1 into pipe 5. A spring on no pedestal loses the ball and
// finishes the game ("no_spring"); a spring on its pedestal below its top
// level swallows the ball ("non": the spring's own "supo" goes on); with no
// spring at all the ball bounces over the two upper ones only.
#include "games/marvet/marvet_spring_pipes.h"

#include <cmath>

#include "frame/stop_registry.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kBane = 2;
constexpr int kOnSpring3 = 8;
constexpr int kOnSpring2 = 19;
constexpr int kOnSpring1 = 30;
constexpr int kIntoPipe5 = 41;
constexpr int kBaneEnd = 42;
constexpr int kNoSpring = 43;
constexpr int kNoSpringEnd = 120;
constexpr int kNon = 121;

class MarvetSpringPipes : public Clip {
 public:
  MarvetSpringPipes() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kNon)
                                  .label("bane", kBane)
                                  .label("no_spring", kNoSpring)
                                  .label("non", kNon)
                                  .stops({1, kBaneEnd, kNoSpringEnd, kNon})
                                  .child("MARVET_PIPE_4", "paip4", 1, kNon)
                                  .child("MARVET_PIPE_5", "paip5", 1, kNon)
                                  .at(1, &MarvetSpringPipes::onFirstFrame)
                                  .at(kOnSpring3, &MarvetSpringPipes::onSpring3)
                                  .at(kOnSpring2, &MarvetSpringPipes::onSpring2)
                                  .at(kOnSpring1, &MarvetSpringPipes::onSpring1)
                                  .at(kIntoPipe5, &MarvetSpringPipes::onIntoPipe5)
                                  .at(kNoSpringEnd, &MarvetSpringPipes::onLost);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    Point p;
    double alpha = 1;
    if (f >= kBane && f <= kIntoPipe5) {
      // Hops between the pipe, the three spring tops and pipe 5's mouth.
      const Point stops[] = {kPipe4Mouth, kSpringTops[2], kSpringTops[1], kSpringTops[0],
                             kPipe5Mouth};
      const int frames[] = {kBane, kOnSpring3, kOnSpring2, kOnSpring1, kIntoPipe5};
      int i = 0;
      while (i < 3 && f > frames[i + 1]) ++i;
      const double k = yt::art::progress(f, frames[i], frames[i + 1]);
      p = {stops[i].x + (stops[i + 1].x - stops[i].x) * k,
           stops[i].y + (stops[i + 1].y - stops[i].y) * k - 26 * std::sin(k * M_PI) * (i > 0)};
    } else if (f >= kNoSpring && f <= kNoSpringEnd) {
      // Off the bare spring and down out of sight.
      const double k = yt::art::progress(f, kNoSpring, kNoSpringEnd);
      p = {kSpringTops[2].x + 30 * k, kSpringTops[2].y + 60 * k * k};
      alpha = 1 - k;
    } else {
      return setShapes({});
    }
    setShapes({Shape::circle(p.x, p.y - 4, 4, art::withAlpha(art::itemColour(3), alpha),
                             art::withAlpha(art::kInk, alpha), 1)});
  }

 private:
  Clip* spring(const char* name) const {
    MarvetScene* s = marvetScene(*this);
    Clip* item = s ? s->child("p8") : nullptr;
    return item ? item->child(name) : nullptr;
  }

  void onFirstFrame() { frame::registerForStop(*this); }

  void onSpring3() {
    MarvetContainer* g = marvetGame(*this);
    if (!g) return stop();
    if (g->bane == 2) {
      g->setLevel(3, 0);
      gotoAndPlay("no_spring");
    } else if (g->bane == 1 && g->levelNumber(8) < 2) {
      gotoAndStop("non");
      if (Clip* b3 = spring("b3")) b3->gotoAndPlay("supo");
    } else if (g->bane == 1) {
      if (Clip* b3 = spring("b3")) b3->gotoAndPlay("boyon");
    }
  }
  void onSpring2() {
    if (!marvetGame(*this)) return stop();
    if (Clip* b2 = spring("b2")) b2->gotoAndPlay("boyon");
  }
  void onSpring1() {
    if (!marvetGame(*this)) return stop();
    if (Clip* b1 = spring("b1")) b1->gotoAndPlay("boyon");
  }
  void onIntoPipe5() {
    if (!marvetGame(*this)) return stop();
    if (Clip* pipe = child("paip5")) pipe->gotoAndStop("ball");
  }
  // The ball met a spring on no pedestal and is lost.
  void onLost() {
    if (MarvetContainer* g = marvetGame(*this)) g->finishGame();
  }
};

RegisterClip<MarvetSpringPipes> reg("MARVET_SPRING_PIPES");

}  // namespace

}  // namespace yt::marvet
