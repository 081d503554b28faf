// WINTAM_PATIENT_LOOP: the patient's shiver.
#include "games/wintam/wintam_art.h"
#include "games/wintam/wintam_loop.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

// The patient's shiver: cold lines on both sides.
class PatientLoop : public Loop<5, false, true> {
 public:
  PatientLoop() : Loop(timeline()) { frameChanged(); }
  static const Timeline& timeline() {
    static const Timeline t = build(&PatientLoop::onLastFrame);
    return t;
  }

 protected:
  void frameChanged() override {
    // The offset flips with the frame's parity and is mirrored between the sides: on odd frames
    // the lines start at x -27 and 27, on even frames at -33 and 33, so they close in and spread
    // by turns.
    double d = currentFrame() % 2 ? 3 : -3;
    Color c = art::withAlpha(rgb(0x5a8fd8), 0.8);
    setShapes({Shape::line({{-30 + d, -10}, {-36 + d, -2}, {-30 + d, 6}}, c, 2),
               Shape::line({{30 - d, -10}, {36 - d, -2}, {30 - d, 6}}, c, 2)});
  }
};

RegisterClip<PatientLoop> regPatient("WINTAM_PATIENT_LOOP");

}  // namespace

}  // namespace yt::wintam
