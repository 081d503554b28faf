// The patient's states before the bed: plain (from the tray start),
// "mouhu" (under the blanket) and "makura" (with the pillow), and the snug
// states "hukahuka" and "kani". Each is one clip class, with the frames of
// its sequences.
#include "games/wintam/wintam_art.h"
#include "games/wintam/wintam_container.h"
#include "games/wintam/wintam_patient.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

using Pose = PatientLook::Pose;

// Plain: rests at frame 1 until a remedy is played.
SequenceFrames plainFrames() {
  // The sequences lie back to back: the herb bag's runs from 2 to 63 and the powder's label
  // follows at 64. The last number of a sequence is its stop; if it moved past the next label, the
  // playhead would run on into another remedy. `onLabel` stays 0, so this state has no "on"
  // sequence.
  SequenceFrames f;
  f.frames = 290;
  f.yakusouLabel = 2, f.yakusou[0] = 11, f.yakusou[1] = 63;
  f.konaLabel = 64, f.kona[0] = 73, f.kona[1] = 82, f.kona[2] = 117, f.kona[3] = 127,
  f.kona[4] = 133;
  f.capsuleLabel = 134, f.capsule[0] = 143, f.capsule[1] = 152, f.capsule[2] = 194,
  f.capsule[3] = 200;
  f.kidukuLabel = 201, f.kiduku = 218;
  f.yokeruLabel = 219, f.yokeru = 225;
  f.modoruLabel = 226, f.modoru = 231;
  // The father goes to the floor at 247, the healing step falls at 277, the father is back on at
  // 287 and the patient stops at 290, the state's last frame.
  f.nabeLabel = 232, f.nabe[0] = 247, f.nabe[1] = 277, f.nabe[2] = 287, f.nabe[3] = 290;
  return f;
}

class PatientPlain : public Patient {
 public:
  // The ends come from the same table as the timeline, so a remedy's prop disappears just where
  // its sequence stops. Changing the numbers in one place keeps both in step.
  PatientPlain() : Patient(timeline(), {Pose::Sitting, art::kSickSkin, -1}) {
    setSequenceEnds(sequenceEnds(plainFrames()));
  }
  static const Timeline& timeline() {
    // The stop at 1 is the resting place; without it the patient would run straight into the herb
    // bag's sequence at 2. The shiver's span repeats the table's length, 290, and has to change
    // with it.
    static const Timeline t = build(plainFrames())
                                  .stop(1)
                                  .child("WINTAM_PATIENT_LOOP", "shiver", 1, 290,
                                         Transform::at(0, 6));
    return t;
  }
};

// Under the blanket: takes the blanket from the bed (8) and heals (29).
SequenceFrames blanketFrames() {
  SequenceFrames f;
  f.frames = 323;
  f.yakusouLabel = 30, f.yakusou[0] = 40, f.yakusou[1] = 95;
  // kona[2] and kona[3] stay 0, so here the paper and the cup are not shown again: the cup is
  // hidden at 105, the powder at 114, and the step and stop come at 165.
  f.konaLabel = 96, f.kona[0] = 105, f.kona[1] = 114, f.kona[4] = 165;
  f.capsuleLabel = 166, f.capsule[0] = 175, f.capsule[1] = 184, f.capsule[2] = 222,
  f.capsule[3] = 230;
  f.kidukuLabel = 231, f.kiduku = 248;
  f.yokeruLabel = 249, f.yokeru = 255;
  f.modoruLabel = 256, f.modoru = 268;
  f.nabeLabel = 269, f.nabe[0] = 280, f.nabe[1] = 310, f.nabe[2] = 320, f.nabe[3] = 323;
  return f;
}

class PatientBlanket : public Patient {
 public:
  // From state to state the skin mix moves toward the healthy colour (0.25, 0.45, 0.6, 0.75) and
  // the smile rises from -0.6 to 0.5, so a new state should keep to that order.
  PatientBlanket()
      : Patient(timeline(), {Pose::Wrapped, art::mix(art::kSickSkin, art::kSkin, 0.25), -0.6}) {
    setSequenceEnds(sequenceEnds(blanketFrames()));
  }
  static const Timeline& timeline() {
    static const Timeline t = build(blanketFrames())
                                  .stop(29)
                                  .child("WINTAM_PATIENT_LOOP", "shiver", 1, 29,
                                         Transform::at(0, -62))
                                  .child("WINTAM_ITEM2_LEVEL_VIEW", "bed_lv", 1, 323,
                                         Transform::at(-96, -100))
                                  .at(8, &PatientBlanket::onTakeBlanket)
                                  .at(29, &PatientBlanket::onHealStepAndStop);
    return t;
  }

 private:
  void onTakeBlanket() {
    auto* g = game();
    if (!g) return;
    // Hides the bed's own blanket once the patient has it, so that it is not seen twice; the clip
    // stays in place and can be shown again.
    if (Clip* blanket = g->find("all.p2.p.mouhu")) blanket->setVisible(false);
  }
};

// With the pillow: takes it from the bed (2); `makura` and a healing step (24).
SequenceFrames pillowFrames() {
  SequenceFrames f;
  f.frames = 393;
  // A longer lead-in than in the other states: the bag is hidden 50 frames after the label (25 to
  // 75), against 9 in the plain state.
  f.yakusouLabel = 25, f.yakusou[0] = 75, f.yakusou[1] = 130;
  f.konaLabel = 131, f.kona[0] = 149, f.kona[1] = 158, f.kona[4] = 212;
  f.capsuleLabel = 213, f.capsule[0] = 231, f.capsule[1] = 240, f.capsule[2] = 278,
  f.capsule[3] = 287;
  f.kidukuLabel = 288, f.kiduku = 305;
  f.yokeruLabel = 306, f.yokeru = 312;
  f.modoruLabel = 313, f.modoru = 325;
  f.nabeLabel = 326, f.nabe[0] = 343, f.nabe[1] = 373, f.nabe[2] = 383, f.nabe[3] = 393;
  return f;
}

class PatientPillow : public Patient {
 public:
  PatientPillow()
      : Patient(timeline(), {Pose::SittingUp, art::mix(art::kSickSkin, art::kSkin, 0.45), -0.2}) {
    setSequenceEnds(sequenceEnds(pillowFrames()));
  }
  static const Timeline& timeline() {
    // The pillow behind the patient appears at frame 2, the same frame that hides the one on the
    // bed, so the two pictures trade places without a gap.
    static const Timeline t = build(pillowFrames())
                                  .stop(24)
                                  .child("WINTAM_PROP_PILLOW", "pillow", 2, 393,
                                         Transform::at(-34, -30))
                                  .child("WINTAM_ITEM2_LEVEL_VIEW", "bed_lv", 1, 393,
                                         Transform::at(-96, -100))
                                  .at(2, &PatientPillow::onTakePillow)
                                  .at(24, &PatientPillow::onPillowStep);
    return t;
  }

 private:
  void onTakePillow() {
    auto* g = game();
    if (!g) return;
    if (Clip* pillow = g->find("all.p2.p.makura")) pillow->setVisible(false);
  }
  void onPillowStep() {
    auto* g = game();
    if (!g) return;
    // The flag is set before the healing step, so it is already 1 while that step runs.
    g->setFlag("makura", 1);
    onHealStepAndStop();
  }
};

// Snug ("hukahuka") and "kani": the bed's level marker once, then the turn
// goes on (8); the same sequences in both.
SequenceFrames snugFrames() {
  // No `kiduku`, `yokeru` or `modoru` here: their labels stay 0 and the timeline has none of them.
  // Frames 1 to 8 are the entry, and "on" from 9 to 35 is a healing step of its own.
  SequenceFrames f;
  f.frames = 341;
  f.onLabel = 9, f.on = 35;
  f.yakusouLabel = 36, f.yakusou[0] = 51, f.yakusou[1] = 107;
  f.konaLabel = 108, f.kona[0] = 122, f.kona[1] = 131, f.kona[2] = 166, f.kona[3] = 176,
  f.kona[4] = 187;
  f.capsuleLabel = 188, f.capsule[0] = 202, f.capsule[1] = 211, f.capsule[2] = 253,
  f.capsule[3] = 264;
  f.nabeLabel = 265, f.nabe[0] = 292, f.nabe[1] = 322, f.nabe[2] = 332, f.nabe[3] = 341;
  return f;
}

class PatientSnug : public Patient {
 public:
  PatientSnug()
      : Patient(timeline(), {Pose::Lying, art::mix(art::kSickSkin, art::kSkin, 0.6), 0.2}) {
    setSequenceEnds(sequenceEnds(snugFrames()));
  }
  // Shared by "kani", which plays the same sequences.
  static const Timeline& timeline() {
    // LEVELUP is present for frame 2 alone and the level view takes over from 3. Later sequences
    // start at 9 or beyond, so the marker does not play again unless the state is entered anew.
    static const Timeline t = build(snugFrames())
                                  .child("LEVELUP", "m2", 2, 2, Transform::at(0, -60))
                                  .child("WINTAM_ITEM2_LEVEL_VIEW", "bed_lv", 3, 341,
                                         Transform::at(-96, -100))
                                  .at(8, &PatientSnug::onHandOnAndStop);
    return t;
  }
};

// "kani": snug in bed, waving both hands like a crab's claws.
class PatientKani : public Patient {
 public:
  PatientKani()
      : Patient(PatientSnug::timeline(),
                {Pose::Lying, art::mix(art::kSickSkin, art::kSkin, 0.75), 0.5}) {
    setSequenceEnds(sequenceEnds(snugFrames()));
  }

 protected:
  void drawExtras(std::vector<Shape>& s) override {
    // Three frames up, three frames down: at frame 7 the remainder is 1 and the hands end at y
    // -48, at frame 10 it is 4 and they end at -40. The pose depends on the frame alone, so a
    // stopped patient holds it.
    double wave = (currentFrame() % 6 < 3) ? -4 : 4;
    for (double x : {-30.0, 10.0}) {
      // Adds to the list without clearing it, since the figure's own shapes are already in there.
      s.push_back(Shape::line({{x, -30}, {x - 6, -44 + wave}}, art::kSkin, 5));
      s.push_back(Shape::circle(x - 6, -46 + wave, 5, art::kSkin, art::kInk, 1));
    }
  }
};

// The names have to match the strings with which PatientArea places its `p` children; they are
// plain text, so the compiler does not catch a mismatch.
RegisterClip<PatientPlain> regPlain("WINTAM_PATIENT_PLAIN");
RegisterClip<PatientBlanket> regBlanket("WINTAM_PATIENT_BLANKET");
RegisterClip<PatientPillow> regPillow("WINTAM_PATIENT_PILLOW");
RegisterClip<PatientSnug> regSnug("WINTAM_PATIENT_SNUG");
RegisterClip<PatientKani> regKani("WINTAM_PATIENT_KANI");

}  // namespace

}  // namespace yt::wintam
