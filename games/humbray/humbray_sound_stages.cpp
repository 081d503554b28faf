// HUMBRAY's two sound stages: the effect stage `s_se` and the music stage
// `s_bgm`. A label plays its sound on its first frame; the stage then moves
// one frame on and stops, so the same label sent again plays again.
#include <string>
#include <vector>

#include "runtime/library.h"

namespace yt::humbray {

namespace {

const std::vector<std::string>& effectLabels() {
  static const std::vector<std::string> labels = {
      "push", "sousa", "go",     "stop",   "start",     "seikou",  "lvl_up", "miss",   "gameover",
      "kesu", "jump",  "jump_s", "tataku", "boad_over", "tinpani", "open",   "hakushu"};
  return labels;
}

// Frame 1 rests silent, "stay" on frame 2; each effect has two frames.
const Timeline& effectTimeline() {
  static const Timeline t = [] {
    Timeline tl;
    tl.stop(1).label("stay", 2).stop(2);
    int f = 3;
    for (const std::string& label : effectLabels()) {
      tl.label(label, f).sound(f, label).stop(f + 1);
      f += 2;
    }
    tl.frames(f - 1);
    return tl;
  }();
  return t;
}

class HumbraySeStage : public Clip {
 public:
  HumbraySeStage() : Clip(effectTimeline()) { setSoundRole(SoundRole::Effect); }
};

// Frame 1 rests silent; "OFF" silences; the game's loop and its quiet
// version for the title and the game over.
const Timeline& musicTimeline() {
  static const Timeline t = Timeline()
                                .frames(7)
                                .stop(1)
                                .label("OFF", 2)
                                .silence(2)
                                .stop(3)
                                .label("Lv1", 4)
                                .sound(4, "Lv1")
                                .stop(5)
                                .label("Lv1_stop", 6)
                                .sound(6, "Lv1_stop")
                                .stop(7);
  return t;
}

class HumbrayBgmStage : public Clip {
 public:
  HumbrayBgmStage() : Clip(musicTimeline()) { setSoundRole(SoundRole::Music); }
};

RegisterClip<HumbraySeStage> regSe("HUMBRAY_SE_STAGE");
RegisterClip<HumbrayBgmStage> regBgm("HUMBRAY_BGM_STAGE");

}  // namespace

}  // namespace yt::humbray
