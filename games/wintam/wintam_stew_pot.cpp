// WINTAM_STEW_POT `all.p4.p`, the food's stage (levels 1 and 2): the
// ingredients `shokuzai`, the pot `nabe` (hidden until the father puts the
// ingredients in) and its steam `yuge`. Before the stew: one plain step,
// then skip2. The father brings the cooked pot back to "on": one plain step
// more, then skip2.
#include "games/wintam/wintam_stage_clip.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

class StewPot : public StageClip {
 public:
  StewPot() : StageClip(timeline()) { showProp("nabe", false); }

  static const Timeline& timeline() {
    static const Timeline
        t = base(6)
                .label("on", 4)
                .stop(4)
                .child("WINTAM_PROP_INGREDIENTS", "shokuzai", 1, 6, Transform::at(0, 0))
                .child("WINTAM_POT", "nabe", 1, 6, Transform::at(0, 0))
                // A fresh steam clip with the cooked pot: it steams from the start.
                .child("WINTAM_STEW_STEAM", "yuge", 1, 3, Transform::at(0, -30))
                .child("WINTAM_STEW_STEAM", "yuge", 4, 6, Transform::at(0, -30))
                .at(1, &StewPot::onRegister)
                .at(2, &StewPot::onPlainStep)
                .at(3, &StewPot::onSkip2Step)
                .at(5, &StewPot::onPlainStep)
                .at(6, &StewPot::onSkip2Step);
    return t;
  }
};

RegisterClip<StewPot> reg("WINTAM_STEW_POT");

}  // namespace

}  // namespace yt::wintam
