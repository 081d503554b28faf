/*
 * Runs the fire as one long timeline, with handlers at the frames where a turn starts, ends or
 * branches. Steps set stepping_ when they begin; handOnStep() clears it and hands the turn on,
 * while branches that leave the ending to another clip clear it without handing on. For puffs and
 * the jump the fire sets go_on on its child flame, which answers with puffDone() or by playing
 * "jump" here. The landing then picks one of three ends from the game's state.
 */
#include "games/marvet/marvet_fire_item.h"

#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_flame.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

RegisterClip<MarvetFireItem> reg("MARVET_FIRE_ITEM");

constexpr int kStay = 2;
constexpr int kOn = 3;
constexpr int kEntryEnd = 23;
constexpr int kTurn2 = 24;
constexpr int kTurn2End = 31;
constexpr int kTurn3 = 32;
constexpr int kTurn3End = 39;
constexpr int kTurn4 = 40;
constexpr int kBig = 51;
constexpr int kPuffRest = 52;  // the flame steps the fire back here after a puff
constexpr int kPuffOrJump = 53;
constexpr int kJump = 54;
constexpr int kFlameJumps = 60;
constexpr int kFlameLast = 62;
constexpr int kJumped = 86;
constexpr int kUehe = 87;
constexpr int kDrought = 135;
constexpr int kIkepocha = 136;
constexpr int kOut = 157;
constexpr int kPondPass = 164;  // passes and steps back to 163
constexpr int kUnderPot = 191;  // "tsubo_ok"
constexpr int kUnderPotPass = 192;

}  // namespace

MarvetFireItem::MarvetFireItem() : SceneItem(timeline()) { art::passTaps(*this); }

const Timeline& MarvetFireItem::timeline() {
  // The flame is placed over two ranges, 1 to 62 and 191 to 192, so between them there is no "hi"
  // for the handlers to reach.
  static const Timeline t = Timeline()
                                .frames(kUnderPotPass)
                                .label("stay", kStay)
                                .label("on", kOn)
                                .label("jump", kJump)
                                .label("uehe", kUehe)
                                .label("ikepocha", kIkepocha)
                                .label("tsubo_ok", kUnderPot)
                                .stops({kStay, kEntryEnd, kTurn2End, kTurn3End, kBig, kPuffOrJump})
                                .child("MARVET_FLAME", "hi", 1, kFlameLast, Transform::at(0, -6))
                                .child("MARVET_FLAME", "hi", kUnderPot, kUnderPotPass,
                                       Transform::at(0, -6))
                                .child("LEVELUP", "m10", 28, 28, Transform::at(0, -30))
                                .child("LEVELUP", "m10", 36, 36, Transform::at(0, -30))
                                .at(1, &MarvetFireItem::onItemStart)
                                .at(kOn, &MarvetFireItem::onLit)
                                .at(kTurn2, &MarvetFireItem::onStepStarts)
                                .at(kTurn3, &MarvetFireItem::onStepStarts)
                                .at(kTurn4, &MarvetFireItem::onStepStarts)
                                .at(kEntryEnd, &MarvetFireItem::onHandOn)
                                .at(kTurn2End, &MarvetFireItem::onHandOn)
                                .at(kTurn3End, &MarvetFireItem::onHandOn)
                                .at(kBig, &MarvetFireItem::onBig)
                                .at(kPuffOrJump, &MarvetFireItem::onPuffOrJump)
                                .at(kFlameJumps, &MarvetFireItem::onFlameJumps)
                                .at(kJumped, &MarvetFireItem::onJumped)
                                .at(kDrought, &MarvetFireItem::onDrought)
                                .at(kOut, &MarvetFireItem::onIntoThePond)
                                .at(kPondPass, &MarvetFireItem::handOnAndRest)
                                .at(kUnderPot, &MarvetFireItem::onUnderThePot)
                                .at(kUnderPotPass, &MarvetFireItem::handOnAndRest);
  return t;
}

void MarvetFireItem::frameChanged() {
  const int f = currentFrame();
  std::vector<Shape> s;
  // The logs, wherever the fire stands; none once it has left them.
  if (f >= kOn && f < kUehe) {
    s.push_back(Shape::line({{-10, 4}, {10, 0}}, rgb(0x6b4423), 4));
    s.push_back(Shape::line({{-10, 0}, {10, 4}}, rgb(0x6b4423), 4));
  }
  if (f >= kUehe && f <= kDrought) {
    // The flame flies up into the sky.
    const double up = 300 * yt::art::progress(f, kUehe, kDrought);
    // The circle climbs from y -20 to y -320 as the progress goes from 0 to 1.
    s.push_back(Shape::circle(0, -20 - up, 8, art::kFire, art::kInk, 1));
  } else if (f >= kIkepocha && f <= kOut) {
    // ... or drops into the pond and goes out.
    const double k = yt::art::progress(f, kIkepocha, kOut);
    // With k at 0 the drop is at (0, -20) with radius 9; with k at 1 it is at (-40, 10) with
    // radius 1.
    s.push_back(
        Shape::circle(-40 * k, -20 + 30 * k, 8 * (1 - k) + 1, art::mix(art::kFire, art::kDug, k)));
  }
  setShapes(std::move(s));
}

void MarvetFireItem::handOnStep() {
  stepping_ = false;
  handOn();
}

void MarvetFireItem::onLit() {
  onStepStarts();
  if (MarvetContainer* g = marvetGame(*this)) g->fire = 1;
}

void MarvetFireItem::onStepStarts() { stepping_ = true; }

void MarvetFireItem::onHandOn() { handOnStep(); }

void MarvetFireItem::onBig() {
  MarvetContainer* g = marvetGame(*this);
  MarvetScene* s = g ? g->scene() : nullptr;
  if (!s) return;
  g->bigfire = 1;
  Clip* bridge = s->child("o1");
  // Both conditions matter: if the bridge clip is absent, nothing else would end the turn, so the
  // fire hands on itself.
  if (g->hashi == 2 && bridge) {
    // The two-span bridge burns; the tree ends the turn.
    stepping_ = false;
    bridge->set("takusu", 1);
    bridge->gotoAndPlay("fire_out");
  } else {
    handOnStep();
  }
}

void MarvetFireItem::onPuffOrJump() {
  if (!marvetGame(*this)) return;
  // The stop at frame 53 does not end the turn. The step stays open until the flame reaches its
  // lap check and has puffed, or until the jump has landed.
  stepping_ = true;
  auto* flame = childAs<MarvetFlame>("hi");
  if (!flame) return;
  // With k_max at 4, four visits raise k from 0 to 4 and puff; the fifth finds k equal to k_max
  // and asks for the jump.
  if (k < k_max) {
    k += 1;
    flame->go_on = 1;
  } else {
    flame->go_on = 2;
  }
}

void MarvetFireItem::puffDone() {
  if (!marvetGame(*this)) return;
  handOnStep();
  // Back to frame 52, so that the next play enters frame 53 again and onPuffOrJump() makes its
  // choice anew.
  prevFrame();
}

void MarvetFireItem::onFlameJumps() {
  if (!marvetGame(*this)) return;
  // Frame 60 is still inside the flame's first range, which ends at 62; from its "jump" label on
  // the flame draws nothing.
  if (Clip* flame = child("hi")) flame->gotoAndPlay("jump");
}

void MarvetFireItem::onJumped() {
  MarvetContainer* g = marvetGame(*this);
  MarvetScene* s = g ? g->scene() : nullptr;
  if (!s) return;
  g->bigfire = 0;
  g->fire = 0;
  // The bowl is tested before the pond, so it wins when both are ready. The pond and sky branches
  // keep stepping_ set, because their turn is still running.
  if (g->level(4) == Value(2)) {
    // Into the bowl's hole; the bowl ends the turn.
    stepping_ = false;
    if (Clip* bowl = s->child("p4")) bowl->gotoAndPlay("fire");
    // Clearing stepping_ first matters here: "tsubo_ok" runs onUnderThePot(), which would
    // otherwise hand the turn on a second time.
    gotoAndStop("tsubo_ok");
  } else if (g->ike_ok == 1) {
    gotoAndPlay("ikepocha");
  } else {
    gotoAndPlay("uehe");
  }
}

void MarvetFireItem::onIntoThePond() {
  if (MarvetContainer* g = marvetGame(*this)) g->setLevel(10, 0);
}

// The flame has gone up: the sun dries the land. The source's drought run
// ends the turn.
void MarvetFireItem::onDrought() {
  MarvetContainer* g = marvetGame(*this);
  MarvetScene* s = g ? g->scene() : nullptr;
  if (!s) return;
  auto dry = [s](const std::string& name) {
    if (Clip* c = s->child(name)) c->gotoAndPlay("kanbatsu");
  };
  for (int n = 1; n <= 9; ++n) dry("b1_" + std::to_string(n));
  dry("suigen");
  // The blocks 10 to 26 and "ootaki" dry only when taki is 1, which is cleared once it has been
  // read.
  if (g->taki == 1) {
    for (int n = 10; n <= 26; ++n) dry("b1_" + std::to_string(n));
    dry("ootaki");
    g->taki = 0;
  }
  g->ike_ok = 0;
  g->setLevel(10, 0);
  g->setLevel(2, 0);
  stepping_ = false;
  gotoAndStop("tsubo_ok");
}

void MarvetFireItem::onUnderThePot() {
  // Still set only when the fire was sent here in the middle of a step; arrivals from the bowl or
  // the drought have cleared it.
  if (stepping_) handOnStep();
}

}  // namespace yt::marvet
