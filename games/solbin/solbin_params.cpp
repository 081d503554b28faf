/*
 * Builds SOLBIN's settings row and registers it. solbinRow() fills in the values, solbinParams()
 * registers them on its first call and returns the same reference from then on, and a file-level
 * object hands that function to the frame's registration. Two hooks link play to the footer: a
 * panel tap sends "kids" to "off", and the end of a turn sends it to "on".
 */
#include "games/solbin/solbin_params.h"

#include "frame/game_container.h"
#include "frame/register_game.h"
#include "games/solbin/solbin_container.h"

namespace yt::solbin {

namespace {

// Does nothing when the footer or its child is absent. The name must match the "kids" button
// listed under .footer in the row.
void kidsTo(frame::GameContainer& g, const char* state) {
  if (Clip* kids = g.footer() ? g.footer()->child("kids") : nullptr) kids->gotoAndStop(state);
}

// The item lists run in parallel: the third item, "water", has a cap of 4 and the colour 0x3a8fd8.
// Adding or moving an item means changing panels, caps, itemNames and itemColors together.
// Designated initializers must keep the order in which their struct declares the fields.
frame::GameParams solbinRow() {
  return {
      .key = "SOLBIN",
      .rootLabel = "solbin",
      .containerClass = kContainerClass,
      .sceneClass = "SOLBIN_SCENE",
      .generation = frame::Generation::Earlier,
      .panels = 6,
      .caps = {4, 9, 4, 6, 7, 4},
      .startLevel = 0,
      .placedIsBool = true,
      .itemNames = {"path", "grass", "water", "digger", "tower", "animals"},
      .itemColors = {rgb(0xb08850), rgb(0x5cb842), rgb(0x3a8fd8), rgb(0xd8a12a), rgb(0x9a6a4a),
                     rgb(0xe07a9a)},
      .fpsOrg = 17,
      .fpsFff = 60,
      .nowFps = 17,
      .firstMusic = "Lv1",
      .retryMusic = "Lv1",
      .frames = {.entry = 2, .start = 3, .rest = 7, .guard = 8},
      .tray = {.reveal = 5,
               .loop = 7,
               .ready = 9,
               .finishLabel = 20,
               .rollCallStart = 32,
               .be = 33,
               .rollCall = 38,
               .registers = true,
               .orderReveal = false,
               // No verdict: the all-MAX cheer, then the results clock.
               .end = frame::TrayEnd::CheerThenResults},
      .panel = {.tapSound = "p_push",
                .panelSound = "p_ok",
                .twoDigitOrder = true,
                .turnStart = frame::TurnStart::IfPlacing,
                .maxByCap = true,
                .onTap = [](frame::PanelButton&, frame::GameContainer& g) { kidsTo(g, "off"); }},
      .sequencer = {.setK = 2, .entry = 7, .wait = 9, .be = 9, .step = 10, .registers = true},
      .scene = {.firstEndSound = "nyoro_stop",
                .turnEndSound = "p_ok",
                .maxRule = frame::MaxRule::None,
                .afterTurn = [](frame::TurnScene&, frame::GameContainer& g) { kidsTo(g, "on"); }},
      .levelUp = {.effectClass = "LEVEL_UP_SOLBIN",
                  .removalFrame = 25,
                  .needsM = true,
                  .maxGuard = false,
                  .passFirstLetter = true},
      .footer = {.buttons = {{"SOLBIN_KIDS_BUTTON", "kids", 185, 6}},
                 .skipOnFlag = true,
                 .skipSound = "nyoro_stop"},
      .classes = {.retry = kRetryClass, .maku = "SOLBIN_END_CLIPS"},
      .seStage = frame::effectStage({"f_push", "p_push", "p_ok", "nyoro_stop", "lv_up", "braboo",
                                     "medal_kurukuru", "p_over"}),
      .bgmStage = {.frames = 12, .stretches = {{"OFF", 1, 1, ""}, {"Lv1", 2, 12, ""}}},
      .stores = {{"S_solbin", "solbin"}},
      .storeDefaults = {{"S_solbin", "kids_i", 0}},
      .callsShokiAll = true,
  };
}

}  // namespace

const frame::GameParams& solbinParams() {
  // A local static runs registerGame once, at the first call, so the row is complete whichever
  // source file is initialised first.
  static const frame::GameParams& row = frame::registerGame(solbinRow());
  return row;
}

static frame::RegisterGame reg(solbinParams);

}  // namespace yt::solbin
