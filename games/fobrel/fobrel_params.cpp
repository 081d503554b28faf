/*
 * Builds FOBREL's one row of game parameters and hands it to the shared order-puzzle frame. The
 * name, label and container class come from the app's game entry; the rest is written out here.
 * The row is registered on the first request and kept, so later callers get the same object. The
 * scene's own static registration also asks for it, which means that first request can come before
 * main starts and from another translation unit.
 */
#include "games/fobrel/fobrel_params.h"

#include "app/games.h"
#include "frame/game_container.h"
#include "frame/register_game.h"
#include "games/fobrel/fobrel_art.h"

namespace yt::fobrel {

namespace {

frame::GameParams fobrelRow() {
  // The pack names the game, its label and its container (app/games.cpp).
  const app::GameEntry& game = app::gameEntry("fobrel");
  // Designated initializers have to follow the order in which GameParams declares its fields. The
  // caps, item names and item colours are parallel lists of six, matching panels. The sixth cap,
  // 4, is the level the pair's stage gives item 6 at the end of "lv3", so the two must change
  // together.
  return {
      .key = game.name,
      .rootLabel = game.label,
      .containerClass = game.container,
      .sceneClass = "FOBREL_SCENE",
      .generation = frame::Generation::Earlier,
      .panels = 6,
      .caps = {1, 3, 4, 5, 2, 4},
      .startLevel = 1,
      .placedIsBool = false,
      .itemNames = {"Sprout", "Twins", "Jet", "Mama", "Snipper", "Roamer"},
      .itemColors = {art::kSprout, art::kTwinRed, art::kJet, art::kMama, art::kSnipper,
                     art::kRoamer},
      .fpsOrg = 17,
      .fpsFff = 60,
      .nowFps = 17,
      .initialBgm = "lvl0",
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
               .orderReveal = true,
               .waitsForOpening = false,
               .sumBrabooAbove = 15,
               .sumBooBelow = 11,
               .retryAtEnd = "tenmetsu"},
      .panel = {.tapSound = "p_push",
                .panelSound = "p_ok",
                .twoDigitOrder = true,
                .turnStart = frame::TurnStart::IfPlacing,
                .maxByCap = false},
      .sequencer = {.setK = 2,
                    .entry = 7,
                    .wait = 9,
                    .be = 9,
                    .step = 18,
                    .entrySound = "shutsugen",
                    .registers = true,
                    .healingPass = false},
      .scene = {.turnEndSound = "p_ok",
                .maxRule = frame::MaxRule::EqualCap,
                .maxCountsMaxI = true,
                // The combined finale needs every item at its cap and no
                // burst of the babies in the whole game.
                .allMaxEnding =
                    [](frame::GameContainer& g) {
                      // Both conditions must hold: all items at their cap is not enough once
                      // baby_bokan has left 0.
                      return g.max_i == g.panel_i && g.get("baby_bokan") == Value(0);
                    }},
      .levelUp = {.effectClass = "LEVEL_UP",
                  .removalFrame = 26,
                  .countsLevelUps = true,
                  .needsM = false,
                  .maxGuard = true,
                  .musicFrom = 6,
                  .music = "Lv2",
                  .passFirstLetter = false},
      .seStage = frame::effectStage(
          {"f_push", "p_push", "p_ok", "shutsugen", "lv_up", "braboo", "boo"}),
      // Stretches end at frames 1 ("OFF" is the silent first frame), 5, 11, 28.
      .bgmStage = {.frames = 28,
                   .stretches = {{"OFF", 1, 1, ""},
                                 {"Lv1", 2, 5, ""},
                                 {"Lv2", 6, 11, ""},
                                 {"lvl0", 12, 28, ""}}},
      // FOBREL keeps nothing between visits: no stores, no defaults.
      .callsShokiAll = false,
  };
}

}  // namespace

const frame::GameParams& fobrelParams() {
  // A function-local static is initialized on first use, so a caller in another file's static
  // initializer still finds a finished row. It binds to the object registerGame returns, not to
  // the temporary from fobrelRow.
  static const frame::GameParams& row = frame::registerGame(fobrelRow());
  return row;
}

static frame::RegisterGame reg(fobrelParams);

}  // namespace yt::fobrel
