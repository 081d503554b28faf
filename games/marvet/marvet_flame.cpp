/*
 * Keeps a flame flickering in a loop and lets the fire's requests take effect at one point of it.
 * The loop runs from frame 2 to 17; at frame 9 onLap() reads go_on and either starts the puff or
 * sends the fire to its jump. Redrawing depends on the fire's current frame and on the game's fire
 * and bigfire values.
 */
#include "games/marvet/marvet_flame.h"

#include <cmath>

#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_fire_item.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

RegisterClip<MarvetFlame> reg("MARVET_FLAME");

constexpr int kBe = 2;
constexpr int kLap = 9;
constexpr int kBe2 = 10;
constexpr int kLoopEnd = 17;
constexpr int kBowan = 18;
constexpr int kPuffed = 46;
constexpr int kJump = 47;
constexpr int kJumpEnd = 62;

}  // namespace

MarvetFlame::MarvetFlame() : Clip(timeline()) { art::passTaps(*this); }

const Timeline& MarvetFlame::timeline() {
  static const Timeline t = Timeline()
                                .frames(kJumpEnd)
                                .label("be", kBe)
                                .label("be2", kBe2)
                                .label("bowan", kBowan)
                                .label("jump", kJump)
                                .stop(kJumpEnd)
                                .at(1, &MarvetFlame::onFirstFrame)
                                .at(kLap, &MarvetFlame::onLap)
                                .code(kLoopEnd, [](Clip& c) { c.gotoAndPlay("be"); })
                                .at(kPuffed, &MarvetFlame::onPuffed);
  return t;
}

void MarvetFlame::frameChanged() {
  const int f = currentFrame();
  auto* fire = dynamic_cast<MarvetFireItem*>(parent());
  MarvetContainer* g = marvetGame(*this);
  // Under the pot the flame burns only while the fire does.
  if (!g) return setShapes({});
  if (fire) {
    // Not before the fire is lit, and under the pot only while it burns.
    const int at = fire->currentFrame();
    // Past frame 62 the fire can show this flame only at "tsubo_ok"; after a jump the game's fire
    // is 0, so nothing is drawn there.
    if (at < 3 || (at > kJumpEnd && g->fire != 1)) return setShapes({});
  }
  // The height swings between 11 and 17, or 18.7 and 28.9 for a big fire; a puff multiplies it by
  // up to 2.2 at its middle.
  double h = 14 + 3 * std::sin(f * 1.3);
  if (fire && g->bigfire == 1) h *= 1.7;
  if (f >= kBowan && f < kPuffed)
    h *= 1 + 1.2 * std::sin(M_PI * yt::art::progress(f, kBowan, kPuffed));
  if (f >= kJump) return setShapes({});  // the fire item draws the flying flame
  const double w = h * 0.6;
  setShapes({Shape::polygon({{-w, 0}, {0, -h}, {w, 0}}, art::kFire, art::kInk, 1),
             Shape::polygon({{-w / 2, 0}, {0, -h / 2}, {w / 2, 0}}, rgb(0xf8d040))});
}

void MarvetFlame::onFirstFrame() {
  go_on = 0;
  play();
}

void MarvetFlame::onLap() {
  if (!marvetGame(*this)) return stop();
  if (go_on == 1) {
    // Cleared before leaving, so one request gives one puff.
    go_on = 0;
    gotoAndPlay("bowan");
  } else if (go_on == 2) {
    go_on = 0;
    // Rests at frame 9 until the fire reaches its frame 60 and sends the flame to "jump".
    stop();
    if (Clip* fire = parent()) fire->gotoAndPlay("jump");
  }
}

void MarvetFlame::onPuffed() {
  auto* fire = dynamic_cast<MarvetFireItem*>(parent());
  if (!fire || !marvetGame(*this)) return;
  fire->puffDone();
  // Rejoins the loop at frame 10, just past the lap check, so go_on is next read after the loop
  // has wrapped round.
  gotoAndPlay("be2");
}

}  // namespace yt::marvet
