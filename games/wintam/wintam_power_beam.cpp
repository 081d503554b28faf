// WINTAM_POWER_BEAM_1, _2 and _3 (`ons.power1` … `power3`): the family's
// healing chain. Father, first child and second child each send a beam to
// the patient; each beam is one healing step and hands the chain on to the
// next family member who has come, or ends it.
#include <cmath>

#include "frame/stop_registry.h"
#include "games/wintam/wintam_art.h"
#include "games/wintam/wintam_container.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

// Where the patient's chest is, in the area's coordinates.
constexpr Point kPatientChest = {240, 280};

// A beam waits unseen at "stay" until it is sent to "on", then plays to its step frame, where its
// handler heals, passes the chain on or ends it, and returns the beam to "stay". The flags
// `child1` and `child2` decide how far the chain goes.
class PowerBeam : public Clip {
 public:
  PowerBeam(const Timeline& t, Color colour, int stepFrame)
      : Clip(t), colour_(colour), step_(stepFrame) {
    setMouseEnabled(false);
  }

  // The handler sits on the last frame, which has no stop of its own; the jump back to "stay"
  // inside the handler is what ends the beam.
  static Timeline build(int stepFrame, void (PowerBeam::*onStep)()) {
    Timeline tl;
    tl.frames(stepFrame)
        .label("stay", 1)
        .stop(1)
        .label("on", 2)
        .at(1, &PowerBeam::onFirstFrame)
        .at(stepFrame, onStep);
    return tl;
  }

  void onBeam1() {
    auto* g = wintamGame(*this);
    if (!g) return;
    // Heals before `tokurei` is changed below, so the step still sees the value with which the
    // beam arrived.
    healingStep(*g);
    if (g->flag("child1") == 0) {
      g->setFlag("tokurei", 0);
      // With `child1` at 0 the chain ends and the father goes back to "stay". Otherwise he keeps
      // his pose, and the beam that ends the chain sends him back together with the children who
      // joined.
      toStay(*g, {"all.p1.p"});
    } else {
      g->setFlag("tokurei", 1);
      if (Clip* next = g->find("all.ons.power2")) next->gotoAndPlay("on");
    }
    gotoAndStop("stay");
  }

  void onBeam2() {
    auto* g = wintamGame(*this);
    if (!g) return;
    healingStep(*g);
    if (g->flag("child2") == 0) {
      g->setFlag("tokurei", 0);
      toStay(*g, {"all.p1.p", "all.p1.c1"});
    } else {
      g->setFlag("tokurei", 1);
      if (Clip* next = g->find("all.ons.power3")) next->gotoAndPlay("on");
    }
    gotoAndStop("stay");
  }

  void onBeam3() {
    auto* g = wintamGame(*this);
    if (!g) return;
    // Unlike in the first two beams, the flags are set before the healing step, so that step runs
    // with `tokurei` and `seikai` at 0 and `power_done` at 1.
    g->setFlag("tokurei", 0);
    g->setFlag("seikai", 0);
    g->setFlag("power_done", 1);
    healingStep(*g);
    toStay(*g, {"all.p1.p", "all.p1.c1", "all.p1.c2"});
    gotoAndStop("stay");
  }

 protected:
  // The beam grows from the family member to the patient, then fades.
  void frameChanged() override {
    int f = currentFrame();
    if (f == 1) {
      setShapes({});
      return;
    }
    // Shapes are drawn relative to the beam's own position, so the target is converted: the first
    // beam, placed at (400, 408), aims at (-160, -128).
    Point to{kPatientChest.x - x(), kPatientChest.y - y()};
    // Integer division splits the run: with a step frame of 34 the beam grows from 2 to 22, then
    // its fade factor falls from 1.0 to 0.4 by 34.
    double grow = art::progress(f, 2, step_ * 2 / 3);
    double fade = 1.0 - 0.6 * art::progress(f, step_ * 2 / 3, step_);
    Point tip{to.x * grow, to.y * grow};
    double pulse = 6 + 3 * std::sin(f * 0.9);
    setShapes({Shape::line({{0, 0}, tip}, art::withAlpha(colour_, 0.45 * fade), pulse * 2.2),
               Shape::line({{0, 0}, tip}, art::withAlpha(art::kWhite, 0.9 * fade), pulse * 0.6),
               Shape::circle(0, 0, 10 + pulse, art::withAlpha(colour_, 0.6 * fade)),
               Shape::circle(tip.x, tip.y, 6 + pulse, art::withAlpha(art::kGlow, 0.9 * fade))});
  }

 private:
  void onFirstFrame() { frame::registerForStop(*this); }

  static void toStay(WintamContainer& g, std::initializer_list<const char*> who) {
    for (const char* w : who) {
      if (Clip* c = g.find(w)) c->gotoAndStop("stay");
    }
  }

  Color colour_;
  int step_;
};

template <int N>
class Beam : public PowerBeam {
 public:
  Beam() : PowerBeam(timeline(), colour(), stepFrame()) {}
  // Static, as are the colour and the timeline, because they are passed to the base constructor
  // before the object exists. An N other than 1 or 2 gets the third beam's values.
  static constexpr int stepFrame() { return N == 1 ? 34 : N == 2 ? 29 : 32; }
  static constexpr Color colour() {
    return N == 1 ? art::kFamily : N == 2 ? rgb(0xf2a33a) : rgb(0xe86fa8);
  }
  static const Timeline& timeline() {
    static const Timeline t = build(stepFrame(), N == 1   ? &PowerBeam::onBeam1
                                                 : N == 2 ? &PowerBeam::onBeam2
                                                          : &PowerBeam::onBeam3);
    return t;
  }
};

RegisterClip<Beam<1>> reg1("WINTAM_POWER_BEAM_1");
RegisterClip<Beam<2>> reg2("WINTAM_POWER_BEAM_2");
RegisterClip<Beam<3>> reg3("WINTAM_POWER_BEAM_3");

}  // namespace

}  // namespace yt::wintam
