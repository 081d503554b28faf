// The shell's sound stages: the root's effect stage `s_se` and the music
// stage that the title menu and the placeholder screens hold as `s_bgm`.
#include "runtime/library.h"

namespace yt::app {
namespace {

// SHELL_SE_STAGE: silent at "stay"; "f_push" is the shell's only effect.
// The click sounds on the frame after its label, so that a stop-all later
// in the same tick (the title's arrival right after the back button's
// click) does not cut it off; the trace shows the label when it is sent.
const Timeline& effectTimeline() {
  static const Timeline
      t = Timeline().label("stay", 1).stop(1).label("f_push", 2).sound(3, "f_push").stop(3);
  return t;
}

class ShellEffectStage : public Clip {
 public:
  ShellEffectStage() : Clip(effectTimeline()) { setSoundRole(SoundRole::Effect); }
};

// SHELL_BGM_STAGE: a music stage with no music: it rests at "stay" from its
// first frame and "OFF" silences its channel.
const Timeline& musicTimeline() {
  static const Timeline t = Timeline().label("stay", 1).stop(1).label("OFF", 2).silence(2).stop(3);
  return t;
}

class ShellMusicStage : public Clip {
 public:
  ShellMusicStage() : Clip(musicTimeline()) { setSoundRole(SoundRole::Music); }
};

RegisterClip<ShellEffectStage> regEffect("SHELL_SE_STAGE");
RegisterClip<ShellMusicStage> regMusic("SHELL_BGM_STAGE");

}  // namespace
}  // namespace yt::app
