// MARVET_PIPE_BALL (`t7.paip02.ball`): the ball in pipe piece 2. Placed
// after the piece, the ball drops into the pipe and rests there, which ends
// the ball item's turn; the kick takes it out ("non"), the lid puts back the
// one the neck lifted ("on_stay").
#include "frame/scene_item.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kHidden = 1;
constexpr int kOn = 2;
constexpr int kInPipe = 11;
constexpr int kNon = 12;
constexpr int kOnStay = 13;

class MarvetPipeBall : public Clip {
 public:
  MarvetPipeBall() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kOnStay)
                                  .label("on", kOn)
                                  .label("non", kNon)
                                  .label("on_stay", kOnStay)
                                  .stops({kHidden, kInPipe, kNon, kOnStay})
                                  .at(kInPipe, &MarvetPipeBall::onInPipe);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f == kHidden || f == kNon) return setShapes({});
    const double y = f < kInPipe ? -40 * (1 - yt::art::progress(f, kOn, kInPipe)) : 0;
    setShapes({Shape::circle(-4, y, 4, art::itemColour(3), art::kInk, 1)});
  }

 private:
  void onInPipe() {
    MarvetContainer* g = marvetGame(*this);
    if (!g) return;
    g->ball_ok = 1;
    frame::handOn(*this);
  }
};

RegisterClip<MarvetPipeBall> reg("MARVET_PIPE_BALL");

}  // namespace

}  // namespace yt::marvet
