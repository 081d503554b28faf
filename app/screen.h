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
  // The common music rule: while the root's `bgm_on` is true this screen's
  // `s_bgm` plays from `label`; `now_bgm` keeps the label in every case, so
  // switching music on later plays the piece the screen has reached.
  void playMusic(const std::string& label);
};

// The title's music rule: the common rule on the shown screen, the root's
// `vorn`. Does nothing while no app root is on the stage.
void playOnShownScreen(const std::string& label);

}  // namespace yt::app
