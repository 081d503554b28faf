// The small looping and hiding clips of the scene: three flame loops of
// the fireplace, the patient's shiver, and the two clips that hide
// themselves (one in the food's slot, one in the medicine's).
#include <cmath>

#include "frame/stop_registry.h"
#include "games/wintam/wintam_art.h"
#include "games/wintam/wintam_container.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

// A loop over frames 1..N. `registers`: stops with the game's stop-all;
// `needsGame`: without the game shown it stops at its last frame.
template <int N, bool Registers, bool NeedsGame>
class Loop : public Clip {
 public:
  explicit Loop(const Timeline& t) : Clip(t) { setMouseEnabled(false); }

  static Timeline build(void (Loop::*last)()) {
    Timeline tl;
    tl.frames(N).at(1, &Loop::onFirstFrame).at(N, last);
    return tl;
  }

 protected:
  void onFirstFrame() {
    if (Registers) frame::registerForStop(*this);
  }
  void onLastFrame() {
    if (NeedsGame && !wintamGame(*this)) {
      stop();
      return;
    }
    gotoAndPlay(1);
  }
};

// Flames: tongues of fire that flicker with the loop's frame.
template <int N, bool NeedsGame>
class FireLoop : public Loop<N, true, NeedsGame> {
 public:
  FireLoop(Color colour, double size) : Loop<N, true, NeedsGame>(timeline()), colour_(colour), size_(size) {
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Loop<N, true, NeedsGame>::build(&FireLoop::onLastFrame);
    return t;
  }

 protected:
  void frameChanged() override {
    int f = this->currentFrame();
    std::vector<Shape> s;
    for (int i = -1; i <= 1; ++i) {
      double h = size_ * (0.8 + 0.25 * std::sin(f * 1.3 + i * 2.0)) * (i == 0 ? 1.2 : 0.8);
      double x = i * size_ * 0.45;
      s.push_back(Shape::polygon({{x - size_ * 0.3, 0}, {x + size_ * 0.3, 0}, {x + 2 * std::sin(f + i), -h}}, colour_));
    }
    this->setShapes(std::move(s));
  }

 private:
  Color colour_;
  double size_;
};

class FireLoopA : public FireLoop<11, true> {
 public:
  FireLoopA() : FireLoop(rgb(0xff7a2f), 20) {}
};
class FireLoopB : public FireLoop<20, false> {
 public:
  FireLoopB() : FireLoop(rgb(0xffa23a), 30) {}
};
class FireLoopC : public FireLoop<20, true> {
 public:
  FireLoopC() : FireLoop(rgb(0xffd34a), 22) {}
};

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
    double d = currentFrame() % 2 ? 3 : -3;
    Color c = art::withAlpha(rgb(0x5a8fd8), 0.8);
    setShapes({Shape::line({{-30 + d, -10}, {-36 + d, -2}, {-30 + d, 6}}, c, 2),
               Shape::line({{30 - d, -10}, {36 - d, -2}, {30 - d, 6}}, c, 2)});
  }
};

// Stops at frame 1 and hides.
class HiddenFood : public Clip {
 public:
  HiddenFood() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(1).stop(1).at(1, &HiddenFood::onFirstFrame);
    return t;
  }

 private:
  void onFirstFrame() { setVisible(false); }
};

// Hides at frame 1 and plays on unseen.
class HiddenMedicine : public Clip {
 public:
  HiddenMedicine() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(10).at(1, &HiddenMedicine::onFirstFrame);
    return t;
  }

 private:
  void onFirstFrame() { setVisible(false); }
};

RegisterClip<FireLoopA> regA("WINTAM_FIRE_LOOP_A");
RegisterClip<FireLoopB> regB("WINTAM_FIRE_LOOP_B");
RegisterClip<FireLoopC> regC("WINTAM_FIRE_LOOP_C");
RegisterClip<PatientLoop> regPatient("WINTAM_PATIENT_LOOP");
RegisterClip<HiddenFood> regFood("WINTAM_HIDDEN_FOOD");
RegisterClip<HiddenMedicine> regMedicine("WINTAM_HIDDEN_MEDICINE");

}  // namespace

}  // namespace yt::wintam
