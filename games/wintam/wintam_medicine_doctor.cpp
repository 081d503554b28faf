// WINTAM_MEDICINE_DOCTOR `all.p3.p`, the medicine's last stage (level 6):
// the doctor. With the patient in bed the doctor treats them ("dr"); before
// that the doctor tries an injection, which a patient without a pillow
// dodges once; the next pass always succeeds. Afterwards every pass is a
// plain step (frames 213 and 214).
#include <cmath>

#include "frame/scene_item.h"
#include "games/wintam/wintam_art.h"
#include "games/wintam/wintam_container.h"
#include "games/wintam/wintam_stage_clip.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

constexpr int kInjectionCheck = 40;
constexpr int kDodged = 134;
constexpr int kSuccess = 212;
constexpr int kNon = 213;

class MedicineDoctor : public StageClip {
 public:
  MedicineDoctor() : StageClip(timeline()) {}

  static const Timeline& timeline() {
    static const Timeline t = base(214)
                                  .label("seikou", 135)
                                  .label("non", kNon)
                                  .child("WINTAM_PROP_DOCTOR", "dr", 1, 214,
                                         Transform::at(-52, 100))
                                  .child("WINTAM_PROP_DOCTOR_BAG", "p", 1, 214,
                                         Transform::at(16, -6))
                                  .child("WINTAM_PROP_SYRINGE", "chusha", 1, 214,
                                         Transform::at(-20, -14))
                                  .at(2, &MedicineDoctor::onChoose)
                                  .at(kInjectionCheck, &MedicineDoctor::onInjectionCheck)
                                  .at(43, &MedicineDoctor::onPatientDodges)
                                  .at(kDodged, &MedicineDoctor::onDodged)
                                  .at(kSuccess, &MedicineDoctor::onSuccess)
                                  .at(214, &MedicineDoctor::onAfterwards);
    return t;
  }

 protected:
  // The syringe goes to the patient, back after a dodge, and in again.
  void frameChanged() override {
    Clip* syringe = child("chusha");
    if (!syringe) return;
    int f = currentFrame();
    Point rest{-20, -14}, patient{-110, -30};
    double k = 0;
    if (f >= 3 && f <= kInjectionCheck) k = art::progress(f, 3, kInjectionCheck);
    if (f > kInjectionCheck && f <= kDodged) k = 1 - art::progress(f, kInjectionCheck, 60);
    if (f >= 135 && f <= kSuccess) k = art::progress(f, 135, 190);
    syringe->setPosition(rest.x + (patient.x - rest.x) * k, rest.y + (patient.y - rest.y) * k);
    syringe->setRotation(f >= 135 && f <= kSuccess ? -20 * std::sin(f * 0.6) : 0);
  }

 private:
  void onChoose() {
    auto* g = wintamGame(*this);
    if (!g) return;
    if (g->flag("bed") == 1) {
      patientPlays("dr");
      gotoAndStop("non");
    }
  }

  void onInjectionCheck() {
    auto* g = wintamGame(*this);
    if (!g) return;
    if (g->flag("makura") == 1) {
      gotoAndPlay("seikou");
    } else {
      patientPlays("kiduku");
      stop();
    }
  }

  void onPatientDodges() { patientPlays("yokeru"); }

  void onDodged() {
    stop();
    patientPlays("modoru");
  }

  void onSuccess() {
    stop();
    auto* g = wintamGame(*this);
    if (!g) return;
    healingStep(*g);
  }

  void onAfterwards() {
    frame::handOn(*this);
    prevFrame();
  }
};

RegisterClip<MedicineDoctor> reg("WINTAM_MEDICINE_DOCTOR");

}  // namespace

}  // namespace yt::wintam
