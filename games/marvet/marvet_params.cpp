/*
 * Builds the one parameter row that turns the shared order-puzzle template into MARVET, and
 * registers it with the frame. The row is mostly data: class names, frame numbers, sounds and
 * stores that the template is given instead of MARVET code. Its one piece of behaviour is the hook
 * in the scene settings that lights the medal button after a turn. The row is built once, on the
 * first request, and each caller then gets the same registered object.
 */
#include "games/marvet/marvet_params.h"

#include "frame/game_container.h"
#include "frame/register_game.h"
#include "frame/turn_scene.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_panel_button.h"
#include "runtime/store.h"

namespace yt::marvet {

namespace {

// A medal shows only when the store "medal" says so; nothing writes it.
void offerMedal(frame::TurnScene&, frame::GameContainer& g) {
  // The name must match an entry in the row's stores, where S_medal is paired with "medal".
  Store* medal = g.store("S_medal");
  // Without the store, or with any value other than 1, the button is left in the state it already
  // has.
  if (!medal || medal->get("medal_ok") != Value(1)) return;
  // The footer can be absent, so it is checked before its child is looked up; f_medal is the name
  // the row's footer buttons give the medal.
  if (Clip* button = g.footer() ? g.footer()->child("f_medal") : nullptr)
    button->gotoAndStop("on_stay");
}

frame::GameParams marvetRow() {
  std::vector<std::string> names;
  std::vector<Color> colours;
  // Items are numbered from 1 but the vectors count from 0, so item n lands at index n - 1: item
  // 3's caption and colour sit at index 2.
  for (int n = 1; n <= 10; ++n) {
    names.push_back(art::itemCaption(n));
    colours.push_back(art::itemColour(n));
  }
  // Designated initialisers must keep the order in which the struct declares its fields, so a new
  // entry goes at its declared place, not at the end. The counts have to agree too: ten panels,
  // ten caps, ten names and ten colours. The music stretches run on without gaps, each starting
  // one frame after the last ends (2 to 5, then 6 to 20), and the final one ends at the stage's 38
  // frames; lengthening one means shifting those behind it.
  return {
      .key = "MARVET",
      .rootLabel = "marvet",
      .containerClass = "MARVET_CONTAINER",
      .sceneClass = "MARVET_SCENE",
      .generation = frame::Generation::Later,
      .panels = 10,
      .caps = {5, 5, 2, 4, 9, 7, 6, 2, 6, 3},
      .startLevel = 1,
      .placedIsBool = false,
      .itemNames = names,
      .itemColors = colours,
      .fpsOrg = 17,
      .fpsFff = 60,
      .nowFps = 17,
      .initialBgm = "lvl0",
      .firstMusic = "game_start",
      .retryMusic = "lvl0",
      .frames = {.entry = 2, .start = 8, .rest = 11, .guard = 14},
      .tray = {.reveal = 5,
               .loop = 7,
               .ready = 7,  // in the loop's last pass
               .finishLabel = 20,
               .rollCallStart = 32,
               .be = 33,
               .rollCall = 38,
               .registers = false,
               .orderReveal = false,
               .waitsForOpening = false,
               .sumBrabooAbove = 35,
               .sumBooBelow = 20,
               .retryAtEnd = "tenmetsu"},
      .panel = {.tapSound = "p_push",
                .panelSound = "p_over",
                .twoDigitOrder = true,
                .turnStart = frame::TurnStart::Always,
                .maxByCap = false,
                // p9 places no item: it calls the digger.
                .helperPanel = 9},
      .sequencer = {.setK = 3,
                    .entry = 9,
                    .wait = 11,
                    .be = 13,
                    .step = 12,
                    .entrySound = "shutsugen",
                    .registers = true,
                    .healingPass = false,
                    .secondStep = 20},
      // The scene's own endings follow the tenth turn (MarvetScene::onLastTurn).
      .scene = {.firstEndSound = "p_over",
                .turnEndSound = "",
                .maxRule = frame::MaxRule::EqualCap,
                .maxCountsMaxI = false,
                .afterTurn = offerMedal},
      .levelUp = {.effectClass = "LEVEL_UP_MARVET",
                  .removalFrame = 26,
                  .countsLevelUps = false,
                  .needsM = false,
                  .maxGuard = true,
                  .musicFrom = 0,
                  .music = "",
                  .passFirstLetter = false},
      // The tray places MARVET's own panels, which carry their item's picture.
      .footer = {.buttons = {{"MARVET_MEDAL_BUTTON", "f_medal", 232, 28},
                             {"MARVET_SONOTA_BUTTON", "sonota", 280, 28}},
                 .skipCue = "MARVET_SKIP_CUE",
                 .retryRestsSequencer = true},
      .howTo = {.store = "S_marvet",
                .shown = 0,
                .trayOpensSheet = true,
                .sheetClass = "MARVET_HOWTO_SHEET"},
      .curtain = {.restartsTray = false},
      .classes = {.panel = kPicturePanelClass},
      .seStage = frame::effectStage(
          {"f_push", "p_push", "p_over", "shutsugen", "lv_up", "braboo", "boo", "skip"}),
      // Stretches end at frames 1, 5, 20, 25, 31 and 38; frame 4 stops all sounds.
      .bgmStage = {.frames = 38,
                   .stretches = {{"lvl0", 2, 5, ""},
                                 {"game_start", 6, 20, ""},
                                 {"lvl2", 21, 25, ""},
                                 {"lvl3", 26, 31, ""},
                                 {"OFF", 32, 38, ""}},
                   .stopsAllSoundsAt = {4}},
      .stores = {{"S_marvet", "iroiro"}, {"S_medal", "medal"}},
      .storeDefaults = {{"S_marvet", "how_to_shoki", 1}},
      .callsShokiAll = true,
  };
}

}  // namespace

const frame::GameParams& marvetParams() {
  // The static local makes the first call build and register the row and later calls reuse it, so
  // panel buttons and the registration below can ask in either order without registering twice.
  static const frame::GameParams& row = frame::registerGame(marvetRow());
  return row;
}

// Takes the function itself, not its result, at static initialisation.
static frame::RegisterGame reg(marvetParams);

}  // namespace yt::marvet
