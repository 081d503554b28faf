/*
 * Sets up the KESTRUM game's root clip and keeps its status bar in step with the hero's numbers.
 * At game start the values are written first and the bar is redrawn from them; during play, clips
 * reach the container through kestrumGame and change a value with st_set_F, which stores and shows
 * it in one step. The hearts differ: heart_set_F only draws what the members already hold.
 */
#include "games/kestrum/kestrum_container.h"

#include "frame/live_game.h"
#include "frame/turn_scene.h"
#include "games/kestrum/kestrum_params.h"
#include "runtime/library.h"
#include "runtime/text_field.h"

namespace yt::kestrum {

namespace {

// The standard container, plus the intro arrow and the drop (made anew at
// every game start) and the status bar (kept for the visit: the reset
// redraws it).
const Timeline& containerTimeline() {
  static const Timeline t = [] {
    const frame::GameParams& p = kestrumParams();
    // The bar spans frame 1 to the guard frame, across the start frame; the arrow and the drop
    // begin one frame after it.
    const int build = p.frames.start + 1;
    Timeline tl = frame::GameContainer::standardTimeline(p);
    tl.child("KESTRUM_STATUS_BAR", "yuusha_st", 1, p.frames.guard, Transform::at(0, 0))
        .child("KESTRUM_INTRO_ARROW", "yazirushi", build, p.frames.guard)
        .child("KESTRUM_DROP", "touka", build, p.frames.guard);
    return tl;
  }();
  return t;
}

RegisterClip<KestrumContainer> reg("KESTRUM_CONTAINER");

// The turn-phase and story members with their start values.
const frame::GameFlag kStoryStart[] = {
    {"item_bomb", 0},
    {"boss_turn", 0},
    {"mizo", 0},
    {"zako", 0},
    {"zako01_husho", 0},
    {"boss_war", 0},
    {"sea", 0},
    {"hashike", 0},
    {"ikada", 0},
    {"hosen", 0},
    {"bomb_ready_ok", 0},
    {"woodsfoll", 0},
    {"korokoro_ok", 0},
    {"takara", 0},
    {"tosenbo", 0},
    {"saishu_ok", 0},
    {"orb_ok", false},
    {"densetsu_ken", false},
    {"densetsu_yoroi", false},
    {"castle_lv", 0},
    {"houkai", 0},
    {"panda_kao_ok", false},
    {"panda_ok", false},
};

}  // namespace

KestrumContainer::KestrumContainer() : GameContainer(kestrumParams(), containerTimeline()) {}

// Does nothing: the start values are written in onGameStart.
void KestrumContainer::resetGameFlags() {}

void KestrumContainer::onGameStart() {
  set("lvl_i", 1);
  set("kougeki_i", 1);
  set("bougyo_i", 1);
  set("coin_i", 0);
  // A delta of 0 changes no number and only refreshes the text. The numbers must be set before
  // this, since a "MAX" left in a member would otherwise stay.
  for (const char* name : {"lvl", "kougeki", "bougyo", "coin"}) st_set_F(name, 0);
  set("heart_full", 3);
  set("heart", 3);
  heart_set_F();
  // The bar outlives a game, so items shown in the last one must be hidden here.
  if (Clip* bar = child("yuusha_st")) {
    for (const char* item : {"item1", "item2", "item3"}) {
      if (Clip* c = bar->child(item)) c->setVisible(false);
    }
  }
  frame::resetFlags(*this, kStoryStart);
}

// With heart_full 3 and heart 2, hearts 1 and 2 go to "on", 3 to "off" and 4 to 6 to "no".
void KestrumContainer::heart_set_F() {
  Clip* bar = child("yuusha_st");
  if (!bar) return;
  const int full = static_cast<int>(flag("heart_full"));
  const int hearts = static_cast<int>(flag("heart"));
  for (int i = 1; i <= 6; ++i) {
    Clip* h = bar->child("heart" + std::to_string(i));
    if (!h) continue;
    h->gotoAndStop(i <= hearts ? "on" : i <= full ? "off" : "no");
  }
}

void KestrumContainer::st_set_F(const std::string& name, double delta) {
  const std::string key = name + "_i";
  Value v = get(key);
  // The hero writes the text "MAX" at the top level; it is shown as it stands.
  if (v.isNumber()) set(key, v.asNumber() + delta);
  // The value is already stored, so a missing bar or field loses only the display. With coin_i at
  // 5, a delta of 10 stores 15 and coin_txt shows it.
  Clip* bar = child("yuusha_st");
  auto* field = bar ? dynamic_cast<TextField*>(bar->child(name + "_txt")) : nullptr;
  if (field) field->setText(get(key).toText());
}

void KestrumContainer::omake_on_F() {
  if (!app::AppRoot::get()) return;
  skip_off_F();
  if (Clip* retry = footer() ? footer()->child("retry") : nullptr) retry->gotoAndPlay("tenmetsu");
}

KestrumContainer* kestrumGame(const Clip& self) { return frame::liveGame<KestrumContainer>(self); }

// The path starts below `all`, as in "boss.vorn"; callers must test for nullptr, which also comes
// back when there is no scene.
Clip* sceneClip(KestrumContainer& g, const std::string& path) {
  Clip* all = g.child("all");
  return all ? all->find(path) : nullptr;
}

}  // namespace yt::kestrum
