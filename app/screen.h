// The screen contract: every clip that can be the root's `vorn` (the title
// menu and the eight game containers) has a music stage `s_bgm` with an "OFF"
// label, a `now_bgm` and a `bgm_F`.
#pragma once

#include <string>

#include "runtime/clip.h"

namespace yt::app {

class Screen : public Clip {
 public:
  using Clip::Clip;
  // Plays music on this screen's `s_bgm` as the screen's own rule says.
  virtual void bgm_F(const std::string& label) = 0;
  // The music the screen wants now; absent until the screen first asks.
  Value now_bgm;
  Clip* s_bgm() const { return child("s_bgm"); }
};

// The title's music rule, which several screens share: while the root's
// `bgm_on` is true the shown screen's `s_bgm` plays from `label`; the label
// is kept in the shown screen's `now_bgm` in every case. Does nothing while
// no app root is on the stage.
void playOnShownScreen(const std::string& label);

}  // namespace yt::app
