// WINTAM's loop family: a clip that plays frames 1..N over and over. Its
// members (the fireplace's flames, the patient's shiver) draw by frame.
#pragma once

#include "frame/stop_registry.h"
#include "games/wintam/wintam_container.h"
#include "runtime/clip.h"
#include "runtime/timeline.h"

namespace yt::wintam {

// A loop over frames 1..N. `registers`: stops with the game's stop-all;
// `needsGame`: without the game shown it stops at its last frame.
template <int N, bool Registers, bool NeedsGame>
class Loop : public Clip {
 public:
  explicit Loop(const Timeline& t) : Clip(t) { setMouseEnabled(false); }

  static Timeline build(void (Loop::*last)()) {
    Timeline tl;
    tl.frames(N).at(1, &Loop::onFirstFrame).at(N, last);
    return tl;
  }

 protected:
  void onFirstFrame() {
    if (Registers) frame::registerForStop(*this);
  }
  void onLastFrame() {
    if (NeedsGame && !wintamGame(*this)) {
      stop();
      return;
    }
    gotoAndPlay(1);
  }
};

}  // namespace yt::wintam
