// WINTAM_PATIENT_IN_BED: the patient at the area's "bed". Besides the
// common remedies (for which the worn ice pack is set aside and put back)
// the patient here puts the ice pack on ("hyounou"), is treated by the
// doctor ("dr"), eats the stew while the father waits at the bed ("nabe"),
// and plays the healing finale ("kaihuku") that sends the tray to "finish".
#include <cmath>

#include "games/wintam/wintam_art.h"
#include "games/wintam/wintam_container.h"
#include "games/wintam/wintam_patient.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

using Pose = PatientLook::Pose;

SequenceFrames inBedFrames() {
  SequenceFrames f;
  f.frames = 663;
  f.onLabel = 9, f.on = 35;
  f.yakusouLabel = 36, f.yakusou[0] = 51, f.yakusou[1] = 107;
  f.konaLabel = 108, f.kona[0] = 122, f.kona[1] = 131, f.kona[2] = 166, f.kona[3] = 176,
  f.kona[4] = 187;
  f.capsuleLabel = 188, f.capsule[0] = 202, f.capsule[1] = 211, f.capsule[2] = 253,
  f.capsule[3] = 264;
  return f;
}

constexpr int kHyounouEnd = 308;
constexpr int kDrStart = 311;
constexpr int kDrEnd = 425;
constexpr int kNabeEnd = 483;
constexpr int kJump = 579;
constexpr int kLanded = 601;
constexpr int kGrab = 640;
constexpr int kPutOn = 649;
constexpr int kFinaleEnd = 663;

class PatientInBed : public Patient {
 public:
  PatientInBed()
      : Patient(timeline(), {Pose::Lying, art::mix(art::kSickSkin, art::kSkin, 0.9), 0.7}) {
    auto ends = sequenceEnds(inBedFrames());
    ends.emplace_back("hyounou", kHyounouEnd);
    ends.emplace_back("dr", kDrEnd);
    ends.emplace_back("nabe", kNabeEnd);
    ends.emplace_back("kaihuku", kFinaleEnd + 1);
    setSequenceEnds(std::move(ends));
  }

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl = build(inBedFrames());
      tl.label("hyounou", 265)
          .label("dr", 309)
          .label("nabe", 426)
          .label("kaihuku", 484)
          .child("LEVELUP", "m2", 2, 2, Transform::at(0, -60))
          .child("WINTAM_ITEM2_LEVEL_VIEW", "bed_lv", 3, 663, Transform::at(-96, -100))
          .child("WINTAM_PATIENT_GLOW", "p", 1, 663, Transform::at(-40, -24))
          .child("WINTAM_WORN_ICE_PACK", "hyounou", 1, 663, Transform::at(-62, -40))
          .at(8, &PatientInBed::onHandOnAndStop)
          // The remedies: the ice pack aside at the start, back at the step.
          .at(37, &PatientInBed::onIceAside)
          .at(38, &PatientInBed::onIceAsideNext)
          .at(107, &PatientInBed::onIceBack)
          .at(108, &PatientInBed::onIceAside)
          .at(109, &PatientInBed::onIceAsideNext)
          .at(187, &PatientInBed::onIceBack)
          .at(188, &PatientInBed::onIceAside)
          .at(189, &PatientInBed::onIceAsideNext)
          .at(264, &PatientInBed::onIceBack)
          // The ice pack goes on.
          .at(277, &PatientInBed::onTakeIcePack)
          .at(291, &PatientInBed::onIceOff)
          .at(300, &PatientInBed::onIceOn)
          .at(kHyounouEnd, &PatientInBed::onIcePackWorn)
          // The doctor.
          .at(kDrStart, &PatientInBed::onDoctorArrives)
          .at(kDrEnd, &PatientInBed::onHealStepAndStop)
          // The stew in bed.
          .at(426, &PatientInBed::onIceAside)
          .at(427, &PatientInBed::onIceAsideNext)
          .at(440, &PatientInBed::onFatherAtBed)
          .at(466, &PatientInBed::onHealStep)
          .at(kNabeEnd, &PatientInBed::onStewEaten)
          // The healing finale.
          .at(486, &PatientInBed::onIceAside)
          .at(487, &PatientInBed::onIceAsideNext)
          .at(535, &PatientInBed::onGlow)
          .at(550, &PatientInBed::onYellow)
          .at(kJump, &PatientInBed::onJump)
          .at(kLanded, &PatientInBed::onLand)
          .at(616, &PatientInBed::onBound)
          .at(620, &PatientInBed::onBound)
          .at(623, &PatientInBed::onBound)
          .at(kGrab, &PatientInBed::onGrab)
          .at(kPutOn, &PatientInBed::onPutOn)
          .at(652, &PatientInBed::onTwist)
          .at(656, &PatientInBed::onTwist)
          .at(kFinaleEnd, &PatientInBed::onFinaleEnd);
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    int f = currentFrame();
    if (currentLabel() == "kaihuku" && f >= kJump) {
      drawUp(f);
      return;
    }
    Patient::frameChanged();
  }

  void drawExtras(std::vector<Shape>& s) override {
    using namespace art;
    int f = currentFrame();
    if (activeSequence() == "dr" && f >= kDrStart) {
      // The doctor at the foot of the bed, listening with a stethoscope.
      add(s, person(120, 70, 116, kWhite, kSkin));
      s.push_back(Shape::rect({112, -22, 16, 5}, rgb(0xe84a4a)));
      s.push_back(Shape::line({{104, -10}, {60, -10}, {10, -18 + 3 * std::sin(f * 0.3)}}, kInk, 2));
    }
    if (currentLabel() == "kaihuku" && f >= 536) {
      s.push_back(Shape::circle(-62, -24, 22, withAlpha(kGlow, 0.35)));
    }
  }

 private:
  Clip* worn() const { return child("hyounou"); }
  bool wearsIcePack() const {
    auto* g = game();
    return g && g->flag("hyounou") == 1;
  }

  void onIceAside() {
    if (!game()) return;
    if (Clip* w = worn()) w->gotoAndStop(wearsIcePack() ? "on" : "stay");
  }
  void onIceAsideNext() {
    if (!game()) return;
    if (Clip* w = worn(); w && wearsIcePack()) w->gotoAndStop("off");
  }
  void onIceBack() {
    if (!game()) return;
    if (Clip* w = worn(); w && wearsIcePack()) w->gotoAndStop("on");
  }

  void onTakeIcePack() {
    auto* g = game();
    if (!g) return;
    if (Clip* pack = g->find("all.p5.p.hyounou")) pack->setVisible(false);
  }
  void onIceOff() {
    if (!game()) return;
    if (Clip* w = worn()) w->gotoAndStop("off");
  }
  void onIceOn() {
    if (!game()) return;
    if (Clip* w = worn()) w->gotoAndStop("on");
  }
  void onIcePackWorn() {
    auto* g = game();
    if (!g) return;
    g->setFlag("hyounou", 1);
    onHealStepAndStop();
  }

  void onDoctorArrives() {
    auto* g = game();
    if (!g) return;
    onIceAside();  // the doctor's visit leaves a worn ice pack on
    if (Clip* dr = g->find("all.p3.p.dr")) dr->setVisible(false);
    if (Clip* syringe = g->find("all.p3.p.chusha")) syringe->setVisible(false);
  }

  // The father waits at the bed until the stew is eaten.
  void onFatherAtBed() {
    auto* g = game();
    if (!g) return;
    if (Clip* father = g->find("all.p1.p")) father->gotoAndStop("bed");
  }
  void onStewEaten() {
    stop();
    onIceBack();
    onFatherOn();
  }

  void onGlow() {
    stop();
    if (!game()) return;
    if (Clip* glow = child("p")) glow->gotoAndPlay("gurade");
  }
  void onYellow() {
    if (!game()) return;
    if (Clip* glow = child("p")) glow->gotoAndPlay("kiiro");
  }
  void sound(const char* label) {
    if (auto* g = game()) g->se_F(label);
  }
  void onJump() { sound("jump"); }
  void onLand() { sound("chakuchi"); }
  void onBound() { sound("bound"); }
  void onGrab() { sound("tsukamu"); }
  void onPutOn() { sound("tsukeru"); }
  void onTwist() { sound("nezikomu"); }
  void onFinaleEnd() {
    stop();
    auto* g = game();
    if (!g) return;
    if (Clip* tray = g->child("panel")) tray->gotoAndPlay("finish");
    g->se_F("kime");
  }

  // Out of bed: the jump, the landing and bounces, the scarf and the hat.
  void drawUp(int f) {
    using namespace art;
    // Out of bed the set-aside ice pack and the bed's badge stay behind, unseen.
    for (const char* left : {"hyounou", "bed_lv"}) {
      if (Clip* c = child(left)) c->setVisible(false);
    }
    double x = 0, y = 70;
    if (f < kLanded) {
      double k = progress(f, kJump, kLanded);
      x = 60 * k;
      y = -10 + 80 * k - 90 * std::sin(k * 3.14159);
    } else {
      x = 60;
      if (f < kGrab) y = 70 - 14 * std::fabs(std::sin((f - kLanded) * 0.35));
    }
    std::vector<Shape> s = person(x, y, 104, rgb(0x7fa3c9), kSkin);
    bool armsUp = f >= kFinaleEnd - 4 || f < kLanded;
    double sy = y - 66;
    s.push_back(Shape::line({{x - 16, sy}, {x - 30, sy + (armsUp ? -30 : 26)}}, rgb(0x7fa3c9), 7));
    s.push_back(Shape::line({{x + 16, sy}, {x + 30, sy + (armsUp ? -30 : 26)}}, rgb(0x7fa3c9), 7));
    if (f >= kGrab && f < kPutOn) s.push_back(Shape::roundRect({x + 24, sy - 6, 30, 10}, 4, kFire));
    if (f >= kPutOn) s.push_back(Shape::roundRect({x - 22, sy - 4, 44, 10}, 4, kFire, kInk, 1));
    if (f >= 652) {
      double twist = f >= 656 ? 0 : 8 * std::sin(f);
      s.push_back(
          Shape::polygon({{x - 18 + twist, y - 96}, {x + 18 + twist, y - 96}, {x + twist, y - 122}},
                         kFamily, kInk, 1));
      s.push_back(Shape::circle(x + twist, y - 124, 5, kWhite, kInk, 1));
    }
    s.push_back(Shape::circle(x, y - 84, 30, withAlpha(kGlow, 0.3)));
    setShapes(std::move(s));
  }
};

RegisterClip<PatientInBed> reg("WINTAM_PATIENT_IN_BED");

// The ice pack the patient wears in bed: "stay" (not worn), "on" (on the
// forehead), "off" (set aside on the bed).
class WornIcePack : public Clip {
 public:
  WornIcePack() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t =
        Timeline().frames(3).label("stay", 1).stop(1).label("on", 2).stop(2).label("off", 3).stop(
            3);
    return t;
  }

 protected:
  void frameChanged() override {
    int f = currentFrame();
    if (f == 1) {
      setShapes({});
      return;
    }
    double dx = f == 3 ? 112 : 0, dy = f == 3 ? 22 : 0;
    setShapes({Shape::roundRect({dx - 16, dy - 6, 32, 12}, 5, art::kIce, art::kInk, 1.2),
               Shape::rect({dx - 10, dy - 3, 20, 2}, art::withAlpha(art::kWhite, 0.8))});
  }
};

RegisterClip<WornIcePack> regWorn("WINTAM_WORN_ICE_PACK");

// The glow of the healed patient: "gurade" spreads a warm gradient and, at
// its frame 25, plays the patient on with "healest"; "kiiro" turns it
// golden and rests at frame 40.
class PatientGlow : public Clip {
 public:
  PatientGlow() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(40)
                                  .stop(1)
                                  .label("gurade", 2)
                                  .label("kiiro", 26)
                                  .stop(40)
                                  .at(2, &PatientGlow::onSpread)
                                  .at(25, &PatientGlow::onHealed);
    return t;
  }

 protected:
  void frameChanged() override {
    int f = currentFrame();
    if (f == 1) {
      setShapes({});
      return;
    }
    double k = f <= 25 ? art::progress(f, 2, 25) : 1.0;
    Color c = f <= 25 ? art::mix(art::kWhite, art::kGlow, k)
                      : art::mix(art::kGlow, rgb(0xffb300), art::progress(f, 26, 40));
    double r = 30 + 90 * k;
    setShapes({Shape::ellipse({-r, -r * 0.6, 2 * r, 1.2 * r}, art::withAlpha(c, 0.35)),
               Shape::ellipse({-r * 0.6, -r * 0.36, 1.2 * r, 0.72 * r}, art::withAlpha(c, 0.45))});
  }

 private:
  void onSpread() { play(); }
  void onHealed() {
    auto* g = wintamGame(*this);
    if (!g) return;
    if (Clip* patient = parent()) patient->play();
    g->se_F("healest");
  }
};

RegisterClip<PatientGlow> regGlow("WINTAM_PATIENT_GLOW");

}  // namespace

}  // namespace yt::wintam
