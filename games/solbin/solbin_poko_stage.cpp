// SOLBIN_POKO_STAGE `vorn.s_poko`: the short-sound stage. Its labels are a
// sound name, a variant number and "_s" for the fast version (poko0,
// poko2_s, tenmetsu10_s …): 42 in all. Each plays its sound and runs to a
// frame that stops. Played only through vorn.se_poko_F.
#include <string>
#include <vector>

#include "app/app_root.h"
#include "runtime/library.h"
#include "runtime/timeline.h"

namespace yt::solbin {

namespace {

struct ShortSound {
  const char* name;
  int variants;
};

constexpr ShortSound kShortSounds[] = {
    {"poko", 3},     {"poko_s", 3}, {"poko_ss", 3}, {"poko_medal", 1}, {"bokosu", 1},
    {"bokosuka", 1}, {"bumo", 1},   {"in", 1},      {"nyoro2", 1},     {"nyoro3", 1},
    {"nyoro6", 1},   {"nyoro7", 1}, {"seisei", 1},  {"shun", 1},       {"tenmetsu1", 1},
};

constexpr int kStretch = 4;  // frames per label: the sound, then a stop

class SolbinPokoStage : public Clip {
 public:
  SolbinPokoStage() : Clip(timeline()) { setSoundRole(SoundRole::Effect); }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.label("stay", 2).stop(2);
      int f = 3;
      for (const ShortSound& s : kShortSounds) {
        for (int v = 0; v < s.variants; ++v) {
          for (const char* suffix : {"", "_s"}) {
            const std::string label = s.name + std::to_string(v) + suffix;
            tl.label(label, f).sound(f, label).stop(f + kStretch - 1);
            f += kStretch;
          }
        }
      }
      tl.frames(f - 1).code(1, [](Clip& c) {
        if (app::AppRoot::get() && c.onStage()) {
          c.gotoAndStop("stay");
        } else {
          c.stop();
        }
      });
      return tl;
    }();
    return t;
  }
};

RegisterClip<SolbinPokoStage> reg("SOLBIN_POKO_STAGE");

}  // namespace

}  // namespace yt::solbin
