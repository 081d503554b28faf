/*
 * Redraws a pair of eyes whenever the frame of a small looping clip changes, and on the last frame
 * asks the running game whether to go round again. The constructor draws the first picture itself,
 * and loops of equal length share one timeline.
 */
#include "games/humbray/humbray_alive_loop.h"

#include <map>

#include "games/humbray/humbray_art.h"
#include "games/humbray/humbray_container.h"
#include "runtime/library.h"

namespace yt::humbray {

namespace {

class HumbrayAliveLoop : public Clip {
 public:
  HumbrayAliveLoop(int frames, double eyeY, double eyeGap)
      : Clip(timeline(frames)), eyeY_(eyeY), eyeGap_(eyeGap) {
    setClassName("HUMBRAY_ALIVE_LOOP");
    setName("loop");
    art::passTaps(*this);
    frameChanged();
  }

  static const Timeline& timeline(int frames) {
    // The base class needs its timeline before this object's own fields exist, so it comes from a
    // static cache. std::map never moves its elements, which keeps earlier references valid when a
    // new length is added.
    static std::map<int, Timeline> byLength;
    auto it = byLength.find(frames);
    if (it == byLength.end()) {
      Timeline t;
      t.frames(frames).at(frames, &HumbrayAliveLoop::onLastFrame);
      it = byLength.emplace(frames, std::move(t)).first;
    }
    return it->second;
  }

 protected:
  void frameChanged() override {
    // The eyes close on the loop's last frame.
    const bool closed = currentFrame() == totalFrames();
    std::vector<Shape> s;
    for (double side : {-1.0, 1.0}) {
      const double ex = side * eyeGap_ / 2;
      if (closed) {
        s.push_back(Shape::line({{ex - 3, -eyeY_}, {ex + 3, -eyeY_}}, art::kInk, 2));
      } else {
        s.push_back(Shape::circle(ex, -eyeY_, 3.5, art::kWhite, art::kInk, 1.2));
        s.push_back(Shape::circle(ex + 1, -eyeY_, 1.6, art::kInk));
      }
    }
    setShapes(std::move(s));
  }

 private:
  void onLastFrame() {
    HumbrayContainer* g = humbrayGame(*this);
    // With no live game the loop stops as well.
    if (g && g->heart > 0) {
      gotoAndPlay(1);
    } else {
      stop();
    }
  }

  double eyeY_, eyeGap_;
};

}  // namespace

ClipPtr makeAliveLoop(int frames, double eyeY, double eyeGap) {
  return std::make_shared<HumbrayAliveLoop>(frames, eyeY, eyeGap);
}

}  // namespace yt::humbray
