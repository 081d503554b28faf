// The patient `all.ons.p`: one clip class per state of the patient area
// (plain, blanket, pillow, snug, "kani", in bed). Every state performs the
// items' remedies as labelled sequences that end in one healing step; the
// frames of each sequence's events differ by state and are given as a
// table, from which the state's timeline is built.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "runtime/clip.h"
#include "runtime/shape.h"
#include "runtime/timeline.h"

namespace yt::wintam {

class WintamContainer;

// The frames of the common sequences in one state; 0: the state has no
// such event (and no such label when the label's frame is 0).
struct SequenceFrames {
  int frames = 1;
  int onLabel = 0, on = 0;                // healing step, stop
  int yakusouLabel = 0, yakusou[2] = {};  // hide the herb bag; step, stop
  int konaLabel = 0, kona[5] = {};        // hide cup, hide powder, show paper, show cup; step, stop
  int capsuleLabel = 0, capsule[4] = {};  // hide cup, hide capsule, show cup; step, stop
  int kidukuLabel = 0, kiduku = 0;        // stop; the medicine's stage plays on
  int yokeruLabel = 0, yokeru = 0;        // stop
  int modoruLabel = 0, modoru = 0;        // hand the turn back, stop
  int nabeLabel = 0, nabe[4] = {};        // father to the floor; step (tokurei 1); father on; stop
};

// How the patient is drawn in a state.
struct PatientLook {
  enum class Pose { Sitting, Wrapped, SittingUp, Lying };
  Pose pose = Pose::Sitting;
  Color skin = 0;
  double smile = -1;
};

class Patient : public Clip {
 public:
  Patient(const Timeline& t, PatientLook look);

  // A state's timeline with its common sequences bound.
  static Timeline build(const SequenceFrames& f);

 protected:
  WintamContainer* game() const;
  Clip* medicineProp(const std::string& name) const;

  void onRegister();
  void onHealStep();         // a healing step; the patient plays on
  void onHealStepAndStop();  // a healing step, then stop
  void onHideHerbBag();
  void onHideCup();
  void onHideKona();
  void onShowKami();
  void onShowCup();
  void onHideCapsule();
  void onNoticeNeedle();  // stop; the medicine's stage plays on
  void onStop();
  void onFatherToFloor();
  void onStewStep();  // tokurei 1, then the healing step
  void onFatherOn();
  // junbanNext, stop: the end of "modoru" and the snug and bed states' entry.
  void onHandOnAndStop();

  void frameChanged() override;
  // Extra pictures of a state on top of the figure (the bed's doctor).
  virtual void drawExtras(std::vector<Shape>&) {}
  // The end frame of the sequence at `label`: the remedy's prop shows until then.
  void setSequenceEnds(std::vector<std::pair<std::string, int>> ends) { ends_ = std::move(ends); }
  const PatientLook& look() const { return look_; }
  // The sequence playing now ("" while the patient rests).
  std::string activeSequence() const;

 private:
  PatientLook look_;
  std::vector<std::pair<std::string, int>> ends_;
};

// The end frames of the common sequences of a table, for setSequenceEnds.
std::vector<std::pair<std::string, int>> sequenceEnds(const SequenceFrames& f);

}  // namespace yt::wintam
