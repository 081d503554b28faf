// The bed's stage clips `all.p2.p`: the blanket (level 1), the pillow
// (levels 2 to 4) and the made bed (level 5).
#include "games/wintam/wintam_container.h"
#include "games/wintam/wintam_stage_clip.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

// Level 1: the patient takes the blanket (the area's "mouhu").
class BedBlanket : public StageClip {
 public:
  BedBlanket() : StageClip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = base(4)
                                  .stop(2)
                                  .child("WINTAM_PROP_BLANKET", "mouhu", 1, 4,
                                         Transform::at(48, -14))
                                  .at(2, &BedBlanket::onBlanket)
                                  .at(3, &BedBlanket::onPlainStep)
                                  .at(4, &BedBlanket::onSkip2Step);
    return t;
  }

 private:
  void onBlanket() {
    auto* g = wintamGame(*this);
    if (!g) return;
    if (Clip* area = g->area()) area->gotoAndStop("mouhu");
  }
};

// Levels 2 to 4: the pillow step first, then a healing step of the patient
// at every later pass (frames 3, 4 and 5).
class BedPillow : public StageClip {
 public:
  BedPillow() : StageClip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = base(7)
                                  .stops({2, 3, 4, 5})
                                  .child("WINTAM_PROP_PILLOW", "makura", 1, 7,
                                         Transform::at(-66, -16))
                                  .at(2, &BedPillow::onPillow)
                                  .at(3, &BedPillow::onPatientHeals)
                                  .at(4, &BedPillow::onPatientHeals)
                                  .at(5, &BedPillow::onPatientHeals)
                                  .at(6, &BedPillow::onPlainStep)
                                  .at(7, &BedPillow::onSkip2Step);
    return t;
  }

 private:
  void onPillow() {
    auto* g = wintamGame(*this);
    if (!g) return;
    if (Clip* area = g->area()) area->gotoAndStop("makura");
  }
  void onPatientHeals() { patientPlays("on"); }
};

// Level 5: one healing step of the patient, one plain step, then skip2.
class BedStage5 : public StageClip {
 public:
  BedStage5() : StageClip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = base(4)
                                  .stop(2)
                                  .at(2, &BedStage5::onPatientHeals)
                                  .at(3, &BedStage5::onPlainStep)
                                  .at(4, &BedStage5::onSkip2Step);
    return t;
  }

 private:
  void onPatientHeals() { patientPlays("on"); }
};

RegisterClip<BedBlanket> regBlanket("WINTAM_BED_BLANKET");
RegisterClip<BedPillow> regPillow("WINTAM_BED_PILLOW");
RegisterClip<BedStage5> regStage5("WINTAM_BED_STAGE5");

}  // namespace

}  // namespace yt::wintam
