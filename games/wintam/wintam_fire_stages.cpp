// The fireplace's stage clips `all.p6.p` (levels 1 to 4). Each sends a
// fresh warmth beam `dan` to the patient in its first healing pass (one
// healing step); the fully lit fire's stage then gives one plain step and
// skip2 from then on.
#include "games/wintam/wintam_art.h"
#include "games/wintam/wintam_stage_clip.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

template <int Level>
class FireStage : public StageClip {
 public:
  FireStage() : StageClip(timeline()) {
    // The hearth glows warmer with every level.
    double r = 40 + 10 * Level;
    setShapes({Shape::ellipse({-r, -r * 0.6, 2 * r, 1.2 * r},
                              art::withAlpha(art::kGlow, 0.08 + 0.05 * Level))});
    setMouseEnabled(false);
  }
  static const Timeline& timeline() {
    static const Timeline t = base(4)
                                  .stop(2)
                                  .child("WINTAM_WARMTH_BEAM", "dan", 1, 4, Transform::at(0, 20))
                                  .at(1, &FireStage::onRegister)
                                  .at(2, &FireStage::onWarm)
                                  .at(3, &FireStage::onPlainStep)
                                  .at(4, &FireStage::onSkip2Step);
    return t;
  }

 private:
  void onWarm() {
    if (Clip* beam = child("dan")) beam->gotoAndPlay("on");
  }
};

RegisterClip<FireStage<1>> reg1("WINTAM_FIRE_STAGE1");
RegisterClip<FireStage<2>> reg2("WINTAM_FIRE_STAGE2");
RegisterClip<FireStage<3>> reg3("WINTAM_FIRE_STAGE3");
RegisterClip<FireStage<4>> reg4("WINTAM_FIRE_STAGE4");

}  // namespace

}  // namespace yt::wintam
