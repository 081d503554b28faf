/*
 * Resets the state that the scene's clips share, lets one ending begin per game, and does
 * arithmetic on levels that may hold text instead of a number. resetGameFlags clears
 * ending_begun_, which opens beginEnding again for the next game. Clips get here through
 * marvetGame and go on to the scene through scene(); either may give null, so callers test both.
 */
#include "games/marvet/marvet_container.h"

#include "frame/live_game.h"
#include "frame/panel_tray.h"
#include "games/marvet/marvet_params.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

RegisterClip<MarvetContainer> reg("MARVET_CONTAINER");

const Timeline& containerTimeline() {
  static const Timeline t = frame::GameContainer::standardTimeline(marvetParams());
  return t;
}

}  // namespace

MarvetContainer::MarvetContainer() : GameContainer(marvetParams(), containerTimeline()) {}

void MarvetContainer::onEntry() { mode_i = "tsuujou"; }

void MarvetContainer::resetGameFlags() {
  mode_i = "tsuujou";
  set("hobbit", 0);
  cong_chu = 0;
  ending_begun_ = false;
  suigen = ike_ok = taki = dandan_taki = 0;
  taki_go = "mae";
  sun_ball_ok = false;
  tane = 0;
  // These two start at 1, unlike the flags around them.
  mochiageru = mochiageru2 = 1;
  flower = 0;
  hashi_ok = hashi = hashigo_ok = hashigo = 0;
  vase = tsubo = tsubo_flower = tsubo_tsuta = tsubo_sechi = tsubo_ware = 0;
  fire = bigfire = taimatsu_on = 0;
  bane = bane_ok = 0;
  paip = paip_hole = paip5_ok = paip6_ok = paip_wakka = hobbit_paip_in = 0;
  kick_first = ball_ok = tsuukoudome = 0;
  hone = hone_rakka = ikikaeri = teashi_ok = 0;
  ana_ok = dodai = tounyu = seiki = 0;
  lv6_frame = kNoWaitFrame;
}

// The later generation writes the caps at every game start.
void MarvetContainer::onGameStart() {
  const auto& caps = params().caps;
  // Levels count from 1 and caps from 0, so m1max takes caps[0]. The loop ends at the shorter of
  // the two, which keeps the index inside caps.
  for (int i = 1; i <= panel_i && i <= static_cast<int>(caps.size()); ++i) {
    set("m" + std::to_string(i) + "max", caps[i - 1]);
  }
}

bool MarvetContainer::beginEnding() {
  if (ending_begun_) return false;
  ending_begun_ = true;
  return true;
}

void MarvetContainer::finishGame() {
  // Claims the ending before the check and the roll-call, so a second call during either returns
  // at once.
  if (!beginEnding()) return;
  if (MarvetScene* s = scene()) s->max_check();
  if (Clip* tray = panel()) tray->gotoAndPlay("finish");
}

double MarvetContainer::levelNumber(int i) const {
  const Value v = level(i);
  return v.isText() ? cap(i) : v.toNumber();
}

void MarvetContainer::raiseLevel(int i) {
  const Value v = level(i);
  if (!v.isText()) setLevel(i, v.toNumber() + 1);
}

// With a cap of 5, a text level reads as 5 and is stored as the number 4.
void MarvetContainer::lowerLevel(int i) { setLevel(i, levelNumber(i) - 1); }

MarvetScene* MarvetContainer::scene() const { return childAs<MarvetScene>("all"); }

MarvetContainer* marvetGame(const Clip& self) { return frame::liveGame<MarvetContainer>(self); }

}  // namespace yt::marvet
