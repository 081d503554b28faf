/*
 * Draws the patient and runs the remedy sequences that the stage clips ask for by label. A table
 * of frame numbers describes each variant: build turns it into labels and frame handlers, and
 * sequenceEnds lists where each sequence finishes. The handlers change the medicine stage's props,
 * move the father and make the healing step or hand the turn on. Each frame change redraws the
 * whole figure from the pose, the current label and those end frames, so the table has to serve
 * both the handlers and the drawing.
 */
#include "games/wintam/wintam_patient.h"

#include <cmath>

#include "frame/scene_item.h"
#include "frame/stop_registry.h"
#include "games/wintam/wintam_art.h"
#include "games/wintam/wintam_container.h"

namespace yt::wintam {

namespace {

using Pose = PatientLook::Pose;

// The face is placed apart from the body, so each point must fit the shapes in frameChanged. Lying
// gives (-62, -24), on the pillow that spans x -84 to -40 and y -38 to -16.
Point faceCentre(Pose pose) {
  switch (pose) {
    case Pose::Sitting:
      return {0, 6};
    case Pose::Wrapped:
      return {0, -62};
    case Pose::SittingUp:
      return {-34, -58};
    case Pose::Lying:
      return {-62, -24};
  }
  return {0, 0};
}

// A frame of 0 in the table means that this variant lacks the step; it gets no handler.
void bindIf(Timeline& tl, int frame, void (Patient::*fn)()) {
  if (frame > 0) tl.at(frame, fn);
}

}  // namespace

// look_ has to be set before the first drawing, which reads the pose. During construction the call
// resolves to Patient's own frameChanged, not to an override in a derived class.
Patient::Patient(const Timeline& t, PatientLook look) : Clip(t), look_(look) {
  setMouseChildren(false);
  frameChanged();
}

Timeline Patient::build(const SequenceFrames& f) {
  Timeline tl;
  tl.frames(f.frames);
  auto label = [&](const char* name, int frame) {
    if (frame > 0) tl.label(name, frame);
  };
  label("on", f.onLabel);
  label("yakusou", f.yakusouLabel);
  label("kona", f.konaLabel);
  label("capsule", f.capsuleLabel);
  label("kiduku", f.kidukuLabel);
  label("yokeru", f.yokeruLabel);
  label("modoru", f.modoruLabel);
  label("nabe", f.nabeLabel);
  // The popup spans the whole timeline so that it is there in every sequence. HpMeterDriver finds
  // it by the name "up_i" when the bar begins to follow `hp`.
  tl.child("WINTAM_HEAL_POPUP", "up_i", 1, f.frames, Transform::at(0, 0));
  tl.at(1, &Patient::onRegister);
  bindIf(tl, f.on, &Patient::onHealStepAndStop);
  bindIf(tl, f.yakusou[0], &Patient::onHideHerbBag);
  bindIf(tl, f.yakusou[1], &Patient::onHealStepAndStop);
  bindIf(tl, f.kona[0], &Patient::onHideCup);
  bindIf(tl, f.kona[1], &Patient::onHideKona);
  bindIf(tl, f.kona[2], &Patient::onShowKami);
  bindIf(tl, f.kona[3], &Patient::onShowCup);
  bindIf(tl, f.kona[4], &Patient::onHealStepAndStop);
  bindIf(tl, f.capsule[0], &Patient::onHideCup);
  bindIf(tl, f.capsule[1], &Patient::onHideCapsule);
  bindIf(tl, f.capsule[2], &Patient::onShowCup);
  bindIf(tl, f.capsule[3], &Patient::onHealStepAndStop);
  // The three parts of the injection alternate with MedicineDoctor. Its frame 40 stops and starts
  // "kiduku"; the end of "kiduku" plays the stage on to frame 43, which starts "yokeru"; frame 134
  // starts "modoru", whose end hands the turn on. None of them heals.
  bindIf(tl, f.kiduku, &Patient::onNoticeNeedle);
  bindIf(tl, f.yokeru, &Patient::onStop);
  bindIf(tl, f.modoru, &Patient::onHandOnAndStop);
  // The stew heals in the middle: its healing step comes at nabe[1], and the sequence itself stops
  // only at nabe[3].
  bindIf(tl, f.nabe[0], &Patient::onFatherToFloor);
  bindIf(tl, f.nabe[1], &Patient::onStewStep);
  bindIf(tl, f.nabe[2], &Patient::onFatherOn);
  bindIf(tl, f.nabe[3], &Patient::onStop);
  return tl;
}

// Each end must be the frame where build binds the sequence's stopping handler, for example
// kona[4] for "kona". A sequence without a label or an end is left out and so never counts as
// active.
std::vector<std::pair<std::string, int>> sequenceEnds(const SequenceFrames& f) {
  std::vector<std::pair<std::string, int>> e;
  auto add = [&](const char* name, int label, int end) {
    if (label > 0 && end > 0) e.emplace_back(name, end);
  };
  add("on", f.onLabel, f.on);
  add("yakusou", f.yakusouLabel, f.yakusou[1]);
  add("kona", f.konaLabel, f.kona[4]);
  add("capsule", f.capsuleLabel, f.capsule[3]);
  add("kiduku", f.kidukuLabel, f.kiduku);
  add("yokeru", f.yokeruLabel, f.yokeru);
  add("modoru", f.modoruLabel, f.modoru);
  add("nabe", f.nabeLabel, f.nabe[3]);
  return e;
}

WintamContainer* Patient::game() const { return wintamGame(*this); }

// Which props exist depends on the medicine's current stage, so null is a normal result and the
// callers check for it.
Clip* Patient::medicineProp(const std::string& name) const {
  auto* g = game();
  return g ? g->find("all.p3.p." + name) : nullptr;
}

void Patient::onRegister() { frame::registerForStop(*this); }

void Patient::onHealStep() {
  if (auto* g = game()) healingStep(*g);
}

// Stops before looking for the game, so the sequence rests on its last frame even when no game is
// there.
void Patient::onHealStepAndStop() {
  stop();
  onHealStep();
}

void Patient::onHideHerbBag() {
  if (Clip* c = medicineProp("hukuro")) c->setVisible(false);
}
void Patient::onHideCup() {
  if (Clip* c = medicineProp("cup")) c->setVisible(false);
}
void Patient::onHideKona() {
  if (Clip* c = medicineProp("kona")) c->setVisible(false);
}
void Patient::onShowKami() {
  if (Clip* c = medicineProp("kami")) c->setVisible(true);
}
void Patient::onShowCup() {
  if (Clip* c = medicineProp("cup")) c->setVisible(true);
}
void Patient::onHideCapsule() {
  if (Clip* c = medicineProp("capsule")) c->setVisible(false);
}

void Patient::onNoticeNeedle() {
  stop();
  auto* g = game();
  if (!g) return;
  if (Clip* stage = g->find("all.p3.p")) stage->play();
}

void Patient::onStop() { stop(); }

void Patient::onFatherToFloor() {
  auto* g = game();
  if (!g) return;
  if (Clip* father = g->find("all.p1.p")) father->gotoAndPlay("yuka");
}

// The flag has to be set before the healing step: once the bar settles, HpMeterDriver passes the
// turn on only while "tokurei" is 0, and the stew sequence still has frames to play.
void Patient::onStewStep() {
  auto* g = game();
  if (!g) return;
  g->setFlag("tokurei", 1);
  healingStep(*g);
}

void Patient::onFatherOn() {
  auto* g = game();
  if (!g) return;
  if (Clip* father = g->find("all.p1.p")) father->play();
}

// A dodged injection makes no healing step, so the meter will not move the order forward; the turn
// is handed on here instead.
void Patient::onHandOnAndStop() {
  stop();
  frame::handOn(*this);
}

// The end frame is exclusive: with an end of 30, frame 29 still returns the name and frame 30
// returns an empty string. The prop in the hand therefore disappears on the sequence's last frame.
std::string Patient::activeSequence() const {
  const std::string& label = currentLabel();
  for (const auto& [name, end] : ends_) {
    if (name == label) return currentFrame() < end ? name : "";
  }
  return "";
}

// The figure in its pose, with the prop of the remedy it is taking.
void Patient::frameChanged() {
  using namespace art;
  const Pose pose = look_.pose;
  const std::string seq = activeSequence();
  // The dodged injection: aside at "yokeru", back over "modoru".
  double dodge = 0;
  const std::string& label = currentLabel();
  // Tests the label, not `seq`, because `seq` is already empty on the last frame of "yokeru" while
  // the patient must stay aside until "modoru" begins.
  if (label == "yokeru") dodge = -26;
  // The loop only fetches the end frame of "modoru". Halfway through, the offset is -26 * 0.5 =
  // -13, and at the end it is 0.
  for (const auto& [name, end] : ends_) {
    if (label == "modoru" && name == "modoru") {
      dodge = -26 * (1 - progress(currentFrame(), timeline().frameOf("modoru"), end));
    }
  }
  Point fc = faceCentre(pose);
  fc.x += dodge;
  std::vector<Shape> s;
  const Color pyjama = rgb(0x7fa3c9);
  // Shapes that include `dodge` move aside with the patient; the floor mat, the cover when sitting
  // up and the pillow leave it out and stay put.
  switch (pose) {
    case Pose::Sitting:
      s.push_back(Shape::roundRect({dodge - 18, 22, 36, 40}, 10, pyjama, kInk, 1.5));
      s.push_back(Shape::roundRect({dodge - 24, 58, 48, 12}, 6, pyjama, kInk, 1.5));
      s.push_back(Shape::roundRect({-44, 64, 88, 8}, 4, rgb(0xc9b27c)));  // a floor mat
      break;
    case Pose::Wrapped:
      s.push_back(
          Shape::polygon({{dodge - 36, -8}, {dodge - 18, -70}, {dodge + 18, -70}, {dodge + 36, -8}},
                         kBlanket, kInk, 1.5));
      break;
    case Pose::SittingUp:
      s.push_back(Shape::roundRect({dodge - 52, -50, 36, 46}, 10, pyjama, kInk, 1.5));
      s.push_back(Shape::roundRect({-40, -22, 128, 16}, 8, rgb(0xdfe8f2), kInk, 1.5));
      break;
    case Pose::Lying:
      s.push_back(Shape::roundRect({-84, -38, 44, 22}, 10, kPillow, kInk, 1.2));
      s.push_back(Shape::roundRect({dodge - 46, -32, 136, 26}, 10, kQuilt, kInk, 1.5));
      for (int i = 0; i < 4; ++i)
        s.push_back(Shape::circle(dodge - 26 + i * 30, -19, 4, withAlpha(kWhite, 0.8)));
      break;
  }
  add(s, face(fc.x, fc.y, 16, look_.skin, look_.smile));
  if (look_.smile < 0.3)
    s.push_back(Shape::ellipse({fc.x - 13, fc.y + 1, 7, 4}, withAlpha(kFever, 0.7)));
  // The remedy on its way to the mouth.
  Point hand{fc.x + 20, fc.y + 8};
  // The props hang on `hand`, which follows the face, so they fit every pose and the dodge: lying
  // without a dodge puts it at (-42, -16).
  if (seq == "yakusou") {
    s.push_back(Shape::ellipse({hand.x - 6, hand.y - 5, 14, 8}, rgb(0x4caf50), kInk, 1));
  } else if (seq == "kona") {
    s.push_back(Shape::polygon(
        {{hand.x - 6, hand.y + 4}, {hand.x + 8, hand.y + 4}, {hand.x + 1, hand.y - 6}}, kWhite,
        kInk, 1));
  } else if (seq == "capsule") {
    s.push_back(Shape::roundRect({hand.x - 7, hand.y - 3, 14, 7}, 3.5, rgb(0xe84a4a), kInk, 1));
  } else if (seq == "nabe") {
    s.push_back(Shape::ellipse({hand.x - 10, hand.y - 2, 22, 12}, kStew, kInk, 1));
    s.push_back(Shape::circle(hand.x + 1, hand.y - 10, 3, withAlpha(kWhite, 0.8)));
  } else if (seq == "kiduku") {
    s.push_back(Shape::rect({fc.x + 18, fc.y - 34, 5, 14}, rgb(0xe84a4a)));
    s.push_back(Shape::rect({fc.x + 18, fc.y - 17, 5, 5}, rgb(0xe84a4a)));
  } else if (seq == "on") {
    s.push_back(Shape::circle(fc.x + 22, fc.y - 20, 5, withAlpha(kGlow, 0.9)));
  }
  drawExtras(s);
  setShapes(std::move(s));
}

}  // namespace yt::wintam
