// WINTAM_PATIENT_AREA: the scene child `ons`. Holds the patient `p` (a
// different clip in each state, one span per state label), the HP meter,
// the chimney's smoke emitter and the family's three power beams. Plays the
// opening ("pita": the health drains) and starts the tray at "skip".
#include "frame/panel_tray.h"
#include "frame/stop_registry.h"
#include "games/wintam/wintam_container.h"
#include "games/wintam/wintam_hp_bar.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

// Runs the scene around the patient from one 122-frame timeline. Frame 1 registers the clip and
// jumps to "be", where frames 2 to 6 loop until the playhead is sent elsewhere. The drain from
// "pita" holds at 56, and "skip" at 74 starts the tray. The later labels stop on their own frames,
// so a state is chosen by going to its label. The spans of `p` join without gap or overlap, so the
// path to the patient stays the same while the clip behind it changes.
constexpr Transform kPatientAt = {240, 300, 1, 1, 0, 1};

class PatientArea : public Clip {
 public:
  PatientArea() : Clip(timeline()) {}

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(122)
          .label("be", 2)
          .label("pita", 7)
          .stop(56)
          .label("skip", 74)
          .stop(74)
          .label("mouhu", 80)
          .stop(80)
          .label("makura", 90)
          .stop(90)
          .label("hukahuka", 100)
          .stop(100)
          .label("kani", 110)
          .stop(110)
          .label("bed", 122)
          .stop(122)
          .child("WINTAM_PATIENT_PLAIN", "p", 1, 79, kPatientAt)
          .child("WINTAM_PATIENT_BLANKET", "p", 80, 89, kPatientAt)
          .child("WINTAM_PATIENT_PILLOW", "p", 90, 99, kPatientAt)
          .child("WINTAM_PATIENT_SNUG", "p", 100, 109, kPatientAt)
          .child("WINTAM_PATIENT_KANI", "p", 110, 121, kPatientAt)
          .child("WINTAM_PATIENT_IN_BED", "p", 122, 122, kPatientAt)
          .child("WINTAM_HP_METER", "meter", 1, 122, Transform::at(150, 94).scaled(1.3))
          .child("WINTAM_SMOKE_EMITTER", "kemuri", 1, 122, Transform::at(72, 0))
          .child("WINTAM_POWER_BEAM_1", "power1", 1, 122, Transform::at(400, 408))
          .child("WINTAM_POWER_BEAM_2", "power2", 1, 122, Transform::at(352, 432))
          .child("WINTAM_POWER_BEAM_3", "power3", 1, 122, Transform::at(448, 432))
          .at(1, &PatientArea::onFirstFrame)
          .at(6, &PatientArea::onIdleLoop)
          .at(34, &PatientArea::onDrainStart)
          .at(74, &PatientArea::onTrayStart);
      return tl;
    }();
    return t;
  }

 private:
  void onFirstFrame() {
    // Without a game the clip rests on frame 1 and never enters the loop.
    if (!wintamGame(*this)) {
      stop();
      return;
    }
    frame::registerForStop(*this);
    gotoAndPlay("be");
  }

  void onIdleLoop() {
    if (!wintamGame(*this)) {
      stop();
      return;
    }
    // Goes back to frame 2, not 1, so a round of the loop does not register the clip again.
    gotoAndPlay("be");
  }

  void onDrainStart() {
    auto* g = wintamGame(*this);
    if (!g) return;
    g->setFlag("hp", 0);
    if (Clip* driver = find("meter.scpt_meter")) driver->gotoAndStop("on_shoki");
  }

  void onTrayStart() {
    auto* g = wintamGame(*this);
    if (!g) return;
    if (Clip* tray = g->child("panel")) tray->play();
    // Repeats the reset of frame 34, because a jump straight to "skip" passes over that frame; the
    // bar is emptied at once.
    g->setFlag("hp", 0);
    if (auto* bar = dynamic_cast<HpBar*>(find("meter.bar"))) bar->setWidth(0);
  }
};

RegisterClip<PatientArea> reg("WINTAM_PATIENT_AREA");

}  // namespace

}  // namespace yt::wintam
