// The medicine's stage clips `all.p3.p` before the doctor: herbs (level 1),
// powder (2), capsule (3), and two plain stages (4 and 5). The patient takes
// the remedy with the stage's props and makes the healing step.
#include "games/wintam/wintam_container.h"
#include "games/wintam/wintam_stage_clip.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

// Frame 2 rests the stage and leaves the pass to the patient's "yakusou" sequence. That sequence
// makes the healing step at its own end, so onTake makes none; a second one here would count the
// remedy twice.
class MedicineHerbs : public StageClip {
 public:
  MedicineHerbs() : StageClip(timeline()) {}
  static const Timeline& timeline() {
    // The child name is half of a contract: Patient::onHideHerbBag looks it up as
    // "all.p3.p.hukuro". After a rename on one side only, the lookup finds nothing and the bag
    // stays in view without an error.
    static const Timeline t = base(4)
                                  .stop(2)
                                  .child("WINTAM_PROP_HERB_BAG", "hukuro", 1, 4,
                                         Transform::at(0, -6))
                                  .at(2, &MedicineHerbs::onTake)
                                  .at(3, &MedicineHerbs::onPlainStep)
                                  .at(4, &MedicineHerbs::onSkip2Step);
    return t;
  }

 private:
  void onTake() { patientPlays("yakusou"); }
};

class MedicinePowder : public StageClip {
 public:
  // The paper lies at the powder's own place (-14, -6) and starts hidden. During "kona" the
  // patient hides the powder and shows the paper, so one seems to turn into the other.
  MedicinePowder() : StageClip(timeline()) { showProp("kami", false); }
  static const Timeline& timeline() {
    static const Timeline t = base(4)
                                  .stop(2)
                                  .child("WINTAM_PROP_CUP", "cup", 1, 4, Transform::at(20, -6))
                                  .child("WINTAM_PROP_POWDER", "kona", 1, 4, Transform::at(-14, -6))
                                  .child("WINTAM_PROP_PAPER", "kami", 1, 4, Transform::at(-14, -6))
                                  .at(2, &MedicinePowder::onTake)
                                  .at(3, &MedicinePowder::onPlainStep)
                                  .at(4, &MedicinePowder::onSkip2Step);
    return t;
  }

 private:
  void onTake() { patientPlays("kona"); }
};

// Works like the powder stage but without a paper. The patient's "capsule" sequence hides the cup
// and brings it back, while the capsule itself is not shown again.
class MedicineCapsule : public StageClip {
 public:
  MedicineCapsule() : StageClip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = base(4)
                                  .stop(2)
                                  .child("WINTAM_PROP_CUP", "cup", 1, 4, Transform::at(20, -6))
                                  .child("WINTAM_PROP_CAPSULE", "capsule", 1, 4,
                                         Transform::at(-14, -10))
                                  .at(2, &MedicineCapsule::onTake)
                                  .at(3, &MedicineCapsule::onPlainStep)
                                  .at(4, &MedicineCapsule::onSkip2Step);
    return t;
  }

 private:
  void onTake() { patientPlays("capsule"); }
};

// Levels 4 and 5: the table is being stocked for the doctor; a plain step
// in the healing pass.
class MedicinePlain : public StageClip {
 public:
  // Has no stop on frame 2, unlike the remedy stages, because no patient sequence is started that
  // would have to finish first.
  MedicinePlain() : StageClip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = base(3)
                                  .child("WINTAM_PROP_BOTTLES", "bin", 1, 3, Transform::at(0, -6))
                                  .at(2, &MedicinePlain::onPlainStep)
                                  .at(3, &MedicinePlain::onSkip2Step);
    return t;
  }
};

RegisterClip<MedicineHerbs> regHerbs("WINTAM_MEDICINE_HERBS");
RegisterClip<MedicinePowder> regPowder("WINTAM_MEDICINE_POWDER");
RegisterClip<MedicineCapsule> regCapsule("WINTAM_MEDICINE_CAPSULE");
// Levels 4 and 5 share one class and one timeline, so a change to MedicinePlain shows at both.
RegisterClip<MedicinePlain> regStage4("WINTAM_MEDICINE_STAGE4");
RegisterClip<MedicinePlain> regStage5("WINTAM_MEDICINE_STAGE5");

}  // namespace

}  // namespace yt::wintam
