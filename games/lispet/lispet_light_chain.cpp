// LISPET_LIGHT_CHAIN: one light of a tier's chain (`h1` … `h5`). Played from
// "on" it lights up and starts the next light of its tier a frame later, so
// a chain lights one light per frame; the fifth light ends the step (tiers
// 1 to 3) or starts the sweep over all twenty lights (tier 4). Played again
// from its lit rest it flashes and hands the sweep on to the next light,
// across the tiers from top to bottom; the last light ends the step.
#include <algorithm>
#include <cmath>
#include <string>

#include "frame/scene_item.h"
#include "games/lispet/lispet_art.h"
#include "games/lispet/lispet_container.h"
#include "runtime/library.h"

namespace yt::lispet {

namespace {

constexpr int kOn = 2;
constexpr int kLit = 8;
constexpr int kSwept = 15;

const Color kBulbs[5] = {rgb(0xff4d4d), rgb(0xffd34d), rgb(0x4da6ff), rgb(0x5ee07a), rgb(0xff7ad9)};

class LispetLightChain : public Clip {
 public:
  LispetLightChain() : Clip(timeline()) {
    art::passTaps(*this);
    setShapes(bulb(1));
  }

  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kSwept)
                                  .stop(1)
                                  .label("on", kOn)
                                  .stop(kLit)
                                  .stop(kSwept)
                                  .at(1, &LispetLightChain::onFirstFrame)
                                  .at(kOn, &LispetLightChain::onLightUp)
                                  .at(3, &LispetLightChain::onChainOn)
                                  .at(10, &LispetLightChain::onSweepOn);
    return t;
  }

  int kataban_t = 0;  // the tier, 1 … 4
  int kataban = 0;    // the light, 1 … 5

 protected:
  void frameChanged() override { setShapes(bulb(currentFrame())); }

 private:
  // Tier 1 holds its lights itself; the other tiers hold them in their body `p`.
  void onFirstFrame() {
    stop();
    const Clip* holder = parent();
    if (holder && holder->name() != "t1") holder = holder->parent();
    kataban_t = holder ? art::digitAt(holder->name(), 1) : 0;
    kataban = art::digitAt(name(), 1);
  }

  Clip* tierClip(int k) const {
    LispetContainer* g = lispetGame(*this);
    return g ? g->find("all.t" + std::to_string(k)) : nullptr;
  }
  Clip* firstLight(int k) const {
    Clip* t = tierClip(k);
    if (!t) return nullptr;
    return k == 1 ? t->child("h1") : t->find("p.h1");
  }
  Clip* nextOfMyTier() const {
    return parent() ? parent()->child("h" + std::to_string(kataban + 1)) : nullptr;
  }

  // Lights 2 to 4 of tiers 1 to 3 light the strand below them.
  void onLightUp() {
    if (!lispetGame(*this)) {
      stop();
      return;
    }
    if (kataban < 2 || kataban > 4 || kataban_t < 1 || kataban_t > 3) return;
    if (Clip* t = tierClip(kataban_t + 1)) {
      if (Clip* strand = t->child("s" + std::to_string(kataban))) strand->setVisible(true);
    }
  }

  void onChainOn() {
    if (!lispetGame(*this)) {
      stop();
      return;
    }
    if (kataban < 5) {
      if (Clip* next = nextOfMyTier()) next->gotoAndPlay("on");
    } else if (kataban_t < 4) {
      frame::handOn(*this);
    } else if (Clip* first = firstLight(1)) {
      first->play();  // the sweep begins at the top
    }
  }

  void onSweepOn() {
    if (!lispetGame(*this)) {
      stop();
      return;
    }
    if (kataban < 5) {
      if (Clip* next = nextOfMyTier()) next->play();
    } else if (kataban_t < 4) {
      if (Clip* first = firstLight(kataban_t + 1)) first->play();
    } else {
      frame::handOn(*this);
    }
  }

  std::vector<Shape> bulb(int f) const {
    Color c = kBulbs[std::clamp(kataban, 1, 5) - 1];
    std::vector<Shape> s;
    s.push_back(Shape::rect({-2, -7, 4, 3}, art::kInk));
    if (f <= 1) {
      s.push_back(Shape::ellipse({-3.5, -5, 7, 10}, art::kUnlit, art::kInk, 1));
      return s;
    }
    double glow = f < kLit ? art::progress(f, 1, 4) : 1.0;
    bool flash = f > kLit && f < kSwept - 2;
    if (f > kLit)
      s.push_back(
          Shape::circle(0, 0, flash ? 14 : 10, art::withAlpha(flash ? art::kWhite : c, 0.35)));
    s.push_back(Shape::circle(0, 0, 5 + 4 * glow, art::withAlpha(c, 0.3 * glow)));
    s.push_back(Shape::ellipse({-3.5, -5, 7, 10},
                               flash ? art::kWhite : art::mix(art::kUnlit, c, glow), art::kInk, 1));
    return s;
  }
};

RegisterClip<LispetLightChain> reg("LISPET_LIGHT_CHAIN");

}  // namespace

}  // namespace yt::lispet
