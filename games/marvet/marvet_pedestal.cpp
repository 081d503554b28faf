/*
 * Runs one clip class for three pedestals that share a timeline and differ only by instance name.
 * Each rises from frame 1 and rests, then waits for a jump to "kotaki" or "gold", which plays to
 * its own stop. When the gold run ends, the third pedestal alone decides what the scene does next,
 * from the container's flags.
 */
#include "games/marvet/marvet_pedestal.h"

#include "frame/stop_registry.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

RegisterClip<MarvetPedestal> reg("MARVET_PEDESTAL");

constexpr int kBuilt = 5;        // daiza01 and daiza03 rest here
constexpr int kSecondBuilt = 6;  // daiza02 rests one frame later
constexpr int kKotaki = 7;
constexpr int kKotakiEnd = 19;
constexpr int kGold = 20;
constexpr int kGoldEnd = 30;

}  // namespace

MarvetPedestal::MarvetPedestal()
    : Clip([]() -> const Timeline& {
        // One timeline serves all three pedestals, so the resting frames 5 and 6 are not listed as
        // stops; the handlers there check the name and stop the right ones.
        static const Timeline t = Timeline()
                                      .frames(kGoldEnd)
                                      .label("kotaki", kKotaki)
                                      .label("gold", kGold)
                                      .stops({kKotakiEnd, kGoldEnd})
                                      .child("LEVELUP", "m9", 3, 3, Transform::at(0, -30))
                                      .at(1, &MarvetPedestal::onFirstFrame)
                                      .at(kBuilt, &MarvetPedestal::onBuilt)
                                      .at(kSecondBuilt, &MarvetPedestal::onSecondBuilt)
                                      .at(kGoldEnd, &MarvetPedestal::onGoldDone);
        return t;
      }()) {
  art::passTaps(*this);
}

void MarvetPedestal::frameChanged() {
  const int f = currentFrame();
  // The rectangle starts at -h and is h high, so its foot stays at y = 0 while the top rises to
  // -10.
  const double h = 10 * yt::art::progress(f, 1, kBuilt);
  std::vector<Shape> s{Shape::rect({-18, -h, 36, h}, rgb(0x8c8378), art::kInk, 1)};
  // Frame 19 is a stop, so the water stays in view until the clip is sent on to the gold.
  if (f >= kKotaki && f <= kKotakiEnd)
    s.push_back(Shape::rect({12, -h, 6, 22}, art::withAlpha(art::kWater, 0.8)));
  if (f >= kGold) s.push_back(Shape::rect({-18, -h, 36, 4}, art::kGold));
  setShapes(std::move(s));
}

void MarvetPedestal::onFirstFrame() {
  frame::registerForStop(*this);
  // Cleared on frame 1, so the scene's value counts only if set after this and before frame 5.
  takusu = 0;
  play();
}

void MarvetPedestal::onBuilt() {
  // The second pedestal plays through here and halts in onSecondBuilt.
  if (name() == "daiza02") return;
  stop();
  MarvetScene* s = marvetScene(*this);
  if (s && name() == "daiza01" && takusu == 1) s->nextFrame();
}

void MarvetPedestal::onSecondBuilt() {
  if (name() == "daiza02") stop();
}

// The gold has reached the third pedestal: the mushrooms rise on the set
// spring, else the bone holder takes it, else the scene plays on.
void MarvetPedestal::onGoldDone() {
  // All three can reach this frame; the name check makes one gold run add 1 to max_i, not 3.
  if (name() != "daiza03") return;
  MarvetContainer* g = marvetGame(*this);
  MarvetScene* s = g ? g->scene() : nullptr;
  if (!s) return;
  g->max_i += 1;
  // The spring wins over the bone: with bane_ok 1 and hone 2 only the spring is started, and the
  // scene is not played from here.
  if (g->bane_ok == 1) {
    if (Clip* spring = s->child("p8")) spring->gotoAndPlay("kinoko");
  } else if (g->hone > 0) {
    if (Clip* bone = s->child("hone")) bone->gotoAndPlay("taki");
  } else {
    s->play();
  }
}

}  // namespace yt::marvet
