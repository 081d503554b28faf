/*
 * Sets up the nursing game's container from its parameters and holds the state its scene clips
 * share through flags. A healing step raises the health and starts the meter driver, while the
 * popup counts `heal` separately and then asks for the music to be chosen.
 */
#include "games/wintam/wintam_container.h"

#include "app/app_root.h"
#include "frame/live_game.h"
#include "games/wintam/wintam_params.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

const Timeline& containerTimeline() {
  // Built on first use and then shared, so it does not depend on static initialisation order.
  static const Timeline t = frame::GameContainer::standardTimeline(wintamParams());
  return t;
}

RegisterClip<WintamContainer> reg(wintamParams().containerClass);

// Every flag of the game, reset at every game start.
const char* const kFlags[] = {"tokurei", "seikai", "cooking", "danro_ok", "shokuzai", "child1",
                              "child2",  "bed",    "makura",  "hyounou",  "yuge_ok",  "power_done"};

}  // namespace

WintamContainer::WintamContainer() : GameContainer(wintamParams(), containerTimeline()) {}

void WintamContainer::resetGameFlags() {
  setFlag("heal", 0);
  setFlag("hp", 100);
  for (const char* f : kFlags) setFlag(f, 0);
  setFlag("skip1", 0);
  setFlag("skip2", 0);
  skip_on = false;
  max_i = 0;
}

void WintamContainer::BGM_change_heal() {
  long long heal = flag("heal");
  // The higher threshold is tested first, as 13 also passes the lower one. Below 4 the current
  // music is left alone.
  if (heal >= 13) {
    bgm_F("Lv3");
    now_bgm = "Lv3";
  } else if (heal >= 4) {
    bgm_F("Lv2");
    now_bgm = "Lv2";
  }
}

void WintamContainer::dupli_kemuri(double x, double y, const std::string&) {
  app::AppRoot* root = app::AppRoot::get();
  if (!root) return;
  ClipPtr puff = createClip("KEMURI_UP");
  puff->setPosition(x, y);
  int above = root->childIndex(*this) + 1;
  // Index 2 for the game puts the puff at 3; a game not found, at index -1, gives 0 and the puff
  // goes on top of everything.
  root->addChildAt(puff, above > 0 ? above : static_cast<int>(root->children().size()));
}

void healingStep(WintamContainer& g) {
  g.addFlag("hp", 5);
  if (Clip* driver = g.meterDriver()) driver->gotoAndStop("on");
}

WintamContainer* wintamGame(const Clip& self) { return frame::liveGame<WintamContainer>(self); }

}  // namespace yt::wintam
