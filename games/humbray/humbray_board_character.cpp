// The board's four cheering characters (`k_o`, `k_c`, `k_t`, `k_n`,
// HUMBRAY_BOARD_CHARACTER): each bobs in its own HUMBRAY_ACT_LOOP, back to
// "act" on frame 17, 9 or 21, and throws its arms up at "banzai".
#include <cmath>
#include <map>

#include "games/humbray/humbray_art.h"
#include "games/humbray/humbray_container.h"
#include "runtime/library.h"

namespace yt::humbray {

namespace {

// The bobbing figure itself, kept as a child clip so that it can loop on its own while its parent
// stands still on a frame.
class HumbrayActLoop : public Clip {
 public:
  HumbrayActLoop(int loopEnd, Color colour) : Clip(timeline(loopEnd)), colour_(colour) {
    setClassName("HUMBRAY_ACT_LOOP");
    setName("act");
    art::passTaps(*this);
    frameChanged();
  }

  static const Timeline& timeline(int loopEnd) {
    static std::map<int, Timeline> byEnd;
    auto it = byEnd.find(loopEnd);
    if (it == byEnd.end()) {
      Timeline t;
      t.frames(loopEnd).label("act", 1).at(loopEnd, &HumbrayActLoop::onLoopEnd);
      it = byEnd.emplace(loopEnd, std::move(t)).first;
    }
    return it->second;
  }

 protected:
  void frameChanged() override {
    // One full sine wave per loop, between -4 and 4, back at 0 on the last frame so that the
    // restart does not jump. The top edge rises by bob and the height grows by the same amount,
    // which keeps the feet at y 0.
    const double bob = 4 * std::sin(2 * M_PI * currentFrame() / totalFrames());
    setShapes({Shape::roundRect({-16, -44 - bob, 32, 44 + bob}, 12, colour_, art::kInk, 2),
               Shape::circle(-5, -32 - bob, 2, art::kInk),
               Shape::circle(5, -32 - bob, 2, art::kInk)});
  }

 private:
  void onLoopEnd() {
    if (humbrayGame(*this)) {
      gotoAndPlay("act");
    } else {
      stop();
    }
  }

  Color colour_;
};

class HumbrayBoardCharacter : public Clip {
 public:
  HumbrayBoardCharacter() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(2)
                                  .label("banzai", 2)
                                  .stops({1, 2})
                                  .at(1, &HumbrayBoardCharacter::onFirstFrame);
    return t;
  }

 protected:
  void frameChanged() override {
    // Only the raised arms are drawn here; the body between them is the child loop, which goes on
    // bobbing.
    if (currentFrame() != 2) return;
    const Color c = art::laneTint(lane_);
    setShapes(
        {Shape::line({{-14, -30}, {-24, -60}}, c, 5), Shape::line({{14, -30}, {24, -60}}, c, 5)});
  }

 private:
  void onFirstFrame() {
    // The name decides lane and loop length, and is read on the first frame because a clip is
    // named after its construction. "k_t" gives lane 3 and 21 frames; "k_n" falls through to lane
    // 4 and 17 frames.
    const std::string who = name();
    lane_ = who == "k_o" ? 1 : who == "k_c" ? 2 : who == "k_t" ? 3 : 4;
    const int loopEnd = lane_ == 2 ? 9 : lane_ == 3 ? 21 : 17;
    addChild(std::make_shared<HumbrayActLoop>(loopEnd, art::laneTint(lane_)));
  }

  int lane_ = 1;
};

RegisterClip<HumbrayBoardCharacter> regCharacter("HUMBRAY_BOARD_CHARACTER");

}  // namespace

}  // namespace yt::humbray
