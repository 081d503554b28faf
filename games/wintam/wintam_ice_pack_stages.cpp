// The ice pack's stage clips `all.p5.p`: the empty cool box (level 1) and
// the ice pack (level 2), which the patient in bed puts on once.
#include "games/wintam/wintam_container.h"
#include "games/wintam/wintam_stage_clip.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

class IcePackStage1 : public StageClip {
 public:
  IcePackStage1() : StageClip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline
        t = base(3).at(2, &IcePackStage1::onPlainStep).at(3, &IcePackStage1::onSkip2Step);
    return t;
  }
};

// Every pass runs the same test on frame 2 (frame 3 steps back onto it).
class IcePack : public StageClip {
 public:
  IcePack() : StageClip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = base(3)
                                  .stop(2)
                                  .child("WINTAM_PROP_ICE_PACK", "hyounou", 1, 3,
                                         Transform::at(0, -30))
                                  .at(2, &IcePack::onOffer)
                                  .at(3, &IcePack::onAgain);
    return t;
  }

 private:
  void onOffer() {
    auto* g = wintamGame(*this);
    if (!g) return;
    if (g->flag("bed") == 1 && g->flag("hyounou") == 0) {
      patientPlays("hyounou");
    } else {
      onPlainStep();
    }
  }
  void onAgain() { prevFrame(); }
};

RegisterClip<IcePackStage1> regStage1("WINTAM_ICE_PACK_STAGE1");
RegisterClip<IcePack> regIcePack("WINTAM_ICE_PACK");

}  // namespace

}  // namespace yt::wintam
