// TARQUEL's effect stages. Every label plays its sound on its own frame and
// the stage stops on the frame after it, so the same label sent again sounds
// again: `s_se` (the game's effects), `s_anger` ("okoru", shared by every
// angry house) and `s_modoru` (a piece's flight home; "nashi" is its silent
// rest). The music stage `s_bgm` is the shell's silent one: TARQUEL has no
// music.
#include <initializer_list>
#include <string>

#include "runtime/library.h"

namespace yt::tarquel {

namespace {

Timeline effectTimeline(const std::string& rest, std::initializer_list<const char*> labels) {
  Timeline t;
  t.label(rest, 1).stop(1).silence(1);
  int frame = 2;
  for (const char* label : labels) {
    t.label(label, frame).sound(frame, label).stop(frame + 1);
    frame += 2;
  }
  return t;
}

class TarquelEffectStage : public Clip {
 public:
  explicit TarquelEffectStage(const Timeline& t) : Clip(t) {
    setSoundRole(SoundRole::Effect);
    setMouseEnabled(false);
  }
};

struct TarquelSeStage : TarquelEffectStage {
  TarquelSeStage() : TarquelEffectStage(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = effectTimeline("stay", {"push", "tsumamu", "tsumamu_s", "in", "over3",
                                                      "game_clear"});
    return t;
  }
};

struct TarquelAngerStage : TarquelEffectStage {
  TarquelAngerStage() : TarquelEffectStage(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = effectTimeline("stay", {"okoru"});
    return t;
  }
};

struct TarquelReturnStage : TarquelEffectStage {
  TarquelReturnStage() : TarquelEffectStage(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = effectTimeline("nashi", {"modoru"});
    return t;
  }
};

RegisterClip<TarquelSeStage> regSe("TARQUEL_SE_STAGE");
RegisterClip<TarquelAngerStage> regAnger("TARQUEL_ANGER_STAGE");
RegisterClip<TarquelReturnStage> regReturn("TARQUEL_RETURN_STAGE");

}  // namespace

}  // namespace yt::tarquel
