// WINTAM_FATHER `all.p1.p`: the family's stage clip at every level. Each
// healing pass plays him into his decision (frame 8): cook the stew when the
// fire is lit and the ingredients are there, else (until the full chain has
// been shown) the perfect order's finale or the family's power chain, else
// nothing (skip2). The stew walks him to the food, the fire and the patient.
#include <cmath>

#include "frame/order_sequencer.h"
#include "frame/turn_scene.h"
#include "games/wintam/wintam_art.h"
#include "games/wintam/wintam_container.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

constexpr const char* kPerfectOrder = "p3,p2,p6,p1,p5,p4";

// Where he stands, in the family slot's coordinates, while he cooks.
constexpr Point kHome = {0, 0};
constexpr Point kAtFood = {-250, 0};
constexpr Point kAtFire = {-250, -90};
constexpr Point kAtPatient = {-100, -90};

using yt::art::lerp;

class Father : public Clip {
 public:
  Father() : Clip(timeline()) { frameChanged(); }

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(280)
          .stop(1)
          // Playing on from frame 1 passes "stay" into the decision; others
          // send him there with a go-to-and-stop.
          .label("stay", 4)
          .label("on", 8)
          .label("cook", 10)
          .stop(202)
          .label("yuka", 203)
          .stop(208)
          .label("bed", 209)
          .label("power", 248)
          .stop(248)
          .label("banzai", 250)
          .child("WINTAM_FATHER_POT", "p", 1, 280, Transform::at(-30, -46))
          .child("LEVELUP", "m4", 100, 100, Transform::at(0, -116))
          .at(8, &Father::onDecision)
          .at(41, &Father::onIngredientsIntoPot)
          .at(53, &Father::onTakePot)
          .at(125, &Father::onSteam)
          .at(160, &Father::onPotBack)
          .at(173, &Father::onLadle)
          .at(202, &Father::onServe)
          .at(234, &Father::onStewDone)
          .at(248, &Father::onPower)
          .at(280, &Father::onBanzaiLoop);
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    int f = currentFrame();
    Point at = kHome;
    if (f >= 10 && f <= 41) at = lerp(kHome, kAtFood, art::progress(f, 10, 36));
    if (f > 41 && f <= 53) at = kAtFood;
    if (f > 53 && f <= 150) at = lerp(kAtFood, kAtFire, art::progress(f, 54, 80));
    if (f > 150 && f <= 173) at = lerp(kAtFire, kAtFood, art::progress(f, 151, 160));
    if (f > 173 && f <= 233) at = lerp(kAtFood, kAtPatient, art::progress(f, 174, 196));
    if (f >= 209 && f <= 233) at = lerp(kAtPatient, kHome, art::progress(f, 214, 233));
    double hop = f >= 250 ? -10 * std::fabs(std::sin(f * 0.4)) : 0;
    setPosition(at.x, at.y + hop);
    if (Clip* pot = child("p")) pot->setVisible(f > 53 && f <= 160);
    redraw();
  }

 private:
  WintamContainer* game() const { return wintamGame(*this); }
  Clip* foodStage(WintamContainer& g) const { return g.find("all.p4.p"); }

  void onDecision() {
    auto* g = game();
    if (!g) return;
    if (g->flag("cooking") == 0 && g->flag("danro_ok") == 1 && g->flag("shokuzai") == 1) {
      g->setFlag("tokurei", 1);
      gotoAndPlay("cook");
      return;
    }
    if (g->flag("power_done") == 0) {
      if (placedOrder(*g) == kPerfectOrder) {
        // The sequencer plays the family once more after this visit.
        if (auto* scene = g->all()) {
          if (auto* seq = scene->junban()) seq->k -= 1;
        }
        g->setFlag("seikai", 1);
        if (Clip* patient = g->patient()) patient->gotoAndPlay("hyounou");
        gotoAndStop(1);
        return;
      }
      if (g->flag("child1") == 1) toPower(*g, "all.p1.c1");
      if (g->flag("child2") == 1) toPower(*g, "all.p1.c2");
      gotoAndStop("power");
      return;
    }
    g->setFlag("skip2", 1);
    if (auto* scene = g->all()) scene->junbanNext();
    gotoAndStop(1);
  }

  static std::string placedOrder(const WintamContainer& g) {
    std::string out;
    for (const auto& name : g.junban) {
      if (!out.empty()) out += ',';
      out += name;
    }
    return out;
  }

  static void toPower(WintamContainer& g, const char* path) {
    if (Clip* c = g.find(path)) c->gotoAndStop("power");
  }

  void onIngredientsIntoPot() {
    auto* g = game();
    if (!g) return;
    if (Clip* food = foodStage(*g)) {
      if (Clip* c = food->child("shokuzai")) c->setVisible(false);
      if (Clip* c = food->child("nabe")) c->setVisible(true);
    }
  }

  void onTakePot() {
    auto* g = game();
    if (!g) return;
    if (Clip* food = foodStage(*g)) {
      if (Clip* c = food->child("nabe")) c->setVisible(false);
    }
  }

  void onSteam() {
    auto* g = game();
    if (!g) return;
    g->setFlag("yuge_ok", 1);
    if (Clip* steam = find("p.nabe.yuge")) steam->gotoAndPlay("on");
  }

  void onPotBack() {
    auto* g = game();
    if (!g) return;
    if (Clip* food = foodStage(*g)) {
      if (Clip* c = food->child("nabe")) c->setVisible(true);
      food->gotoAndStop("on");
    }
  }

  void onLadle() {
    auto* g = game();
    if (!g) return;
    if (Clip* pot = g->find("all.p4.p.nabe")) pot->gotoAndStop("otama");
  }

  void onServe() {
    auto* g = game();
    if (!g) return;
    if (Clip* patient = g->patient()) patient->gotoAndPlay("nabe");
  }

  void onStewDone() {
    auto* g = game();
    if (!g) return;
    g->setFlag("tokurei", 0);
    g->setFlag("cooking", 1);
    gotoAndPlay("on");
  }

  void onPower() {
    auto* g = game();
    if (!g) return;
    if (Clip* beam = g->find("all.ons.power1")) beam->gotoAndPlay("on");
  }

  void onBanzaiLoop() {
    if (!game()) return;
    gotoAndPlay("banzai");
  }

  // Arms down at rest, up in the power pose and the celebration.
  void redraw() {
    using namespace art;
    int f = currentFrame();
    bool armsUp = f == 248 || f >= 250;
    std::vector<Shape> s = person(0, 0, 100, kFamily, kSkin);
    double shoulderY = -62;
    if (armsUp) {
      s.push_back(Shape::line({{-16, shoulderY}, {-30, shoulderY - 34}}, kFamily, 7));
      s.push_back(Shape::line({{16, shoulderY}, {30, shoulderY - 34}}, kFamily, 7));
    } else {
      s.push_back(Shape::line({{-18, shoulderY}, {-26, shoulderY + 30}}, kFamily, 7));
      s.push_back(Shape::line({{18, shoulderY}, {26, shoulderY + 30}}, kFamily, 7));
    }
    // A chef's hat while he cooks.
    if (f >= 10 && f <= 233) {
      s.push_back(Shape::roundRect({-14, -124, 28, 16}, 6, kWhite, kInk, 1.2));
    }
    setShapes(std::move(s));
  }
};

RegisterClip<Father> reg("WINTAM_FATHER");

}  // namespace

}  // namespace yt::wintam
