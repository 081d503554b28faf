// The common steps of WINTAM's stage clips (the slot child `p` that plays
// once per healing pass): a plain step hands the turn on and stops; a skip2
// step raises `skip2` and steps back onto the plain step, whose script runs
// again, so the sequencer passes on without its pause.
#pragma once

#include <string>

#include "runtime/clip.h"
#include "runtime/timeline.h"

namespace yt::wintam {

class StageClip : public Clip {
 public:
  using Clip::Clip;

  // Frames 1 (waits) … `frames`; a stage's own steps come first, then a
  // plain step and a skip2 step on the last two frames.
  static Timeline base(int frames);

 protected:
  void onPlainStep();
  void onSkip2Step();
  void onRegister();
  // The patient (`ons.p`) plays a sequence; its healing step hands back.
  void patientPlays(const std::string& label);
  // Hides or shows one of this stage's props.
  void showProp(const std::string& name, bool shown);
};

}  // namespace yt::wintam
