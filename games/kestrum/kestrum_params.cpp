/*
 * Fills in the settings that turn the shared order-puzzle template into this game, and registers
 * them with the frame. kestrumRow() builds the whole row by value; kestrumParams() registers it on
 * its first call and returns the same reference from then on. A static object hands that function
 * to the frame at start-up. Item colours come from the same art helper the panel pictures use, so
 * the two agree.
 */
#include "games/kestrum/kestrum_params.h"

#include "frame/register_game.h"
#include "games/kestrum/kestrum_art.h"

namespace yt::kestrum {

namespace {

frame::GameParams kestrumRow() {
  std::vector<std::string> names;
  std::vector<Color> colours;
  // Items count from 1 but the vectors from 0, so item 4 ends up at index 3. The eight passes have
  // to match `.panels` and the number of `.caps`.
  for (int n = 1; n <= 8; ++n) {
    names.push_back(art::itemCaption(n));
    colours.push_back(art::itemColour(n));
  }
  // Several entries depend on each other. `.caps` runs in item order, so its fourth value, 3, is
  // the rock's. The music names `lvl0` and `game_start` are labels in `.bgmStage`, and the tap,
  // panel and entry sounds are listed in `.seStage`. The music stretches join without gaps from 1
  // to 326, so lengthening `game_start` past 40 means shifting `zako` and what follows, the
  // `.frames` total and the stop at 324.
  return {
      .key = "KESTRUM",
      .rootLabel = "kestrum",
      .containerClass = "KESTRUM_CONTAINER",
      .sceneClass = "KESTRUM_SCENE",
      .generation = frame::Generation::Later,
      .panels = 8,
      .caps = {5, 3, 8, 3, 2, 5, 2, 4},
      .startLevel = 1,
      .placedIsBool = false,
      .itemNames = names,
      .itemColors = colours,
      .fpsOrg = 21,
      .fpsFff = 60,
      .nowFps = 21,
      .initialBgm = "lvl0",
      .firstMusic = "game_start",
      .retryMusic = "lvl0",
      .frames = {.entry = 2, .start = 10, .rest = 13, .guard = 15},
      .tray = {.reveal = 5,
               .loop = 8,
               .ready = 10,
               .finishLabel = 21,
               .rollCallStart = 33,
               .be = 34,
               .rollCall = 40,
               .registers = false,
               .orderReveal = false,
               .waitsForIntro = true,
               .end = frame::TrayEnd::HandOverToScene},
      .panel = {.tapSound = "slow",
                .panelSound = "p_over",
                .twoDigitOrder = false,
                .turnStart = frame::TurnStart::Never,
                .dropsItem = true},
      // The boss plays eight frames after the last reaction and ends the turn.
      .sequencer = {.setK = 3,
                    .entry = 9,
                    .wait = 11,
                    .be = 11,
                    .step = 12,
                    .entrySound = "shutsugen",
                    .registers = false,
                    .closingClip = "boss.boss",
                    .closingFrame = 20},
      .scene = {.firstEndSound = "p_over",
                .maxRule = frame::MaxRule::AtOrAboveCap,
                .maxCountsMaxI = false},
      .levelUp = {.effectClass = "LEVEL_UP_KESTRUM",
                  .removalFrame = 31,
                  .needsM = true,
                  .maxGuard = true,
                  .passFirstLetter = true},
      .howTo = {.store = "S_kestrum",
                .shown = true,
                .trayOpensSheet = false,
                .sheetClass = "KESTRUM_HOWTO_SHEET"},
      .curtain = {.restartsTray = true},
      // The tray places KESTRUM's own panels, which carry their item's picture.
      .classes = {.panel = "KESTRUM_PANEL"},
      .seStage = frame::effectStage(
          {"bakudan",  "bokan",   "braboo",       "bukubuku",     "dageki",      "die1",
           "die2",     "doshin",  "f_push",       "fire",         "fire_off",    "inn",
           "key_open", "kougeki", "kougeki_miss", "lv_up",        "mahou",       "p_over",
           "pay",      "sander",  "sander_off",   "seisei",       "shutsugen",   "slime",
           "slow",     "sp_get",  "takara_open",  "tenmetsu_off", "tenmetsu_on", "zako"}),
      // Each label starts one piece and the stage stops there; frames 4 and
      // 324 stop every sound.
      .bgmStage = {.frames = 326,
                   .stretches = {{"OFF", 1, 1, ""},
                                 {"lvl0", 2, 3, ""},
                                 {"", 4, 5, ""},
                                 {"game_start", 6, 40, ""},
                                 {"zako", 41, 80, ""},
                                 {"lvl1", 81, 120, ""},
                                 {"last", 121, 160, ""},
                                 {"gameover", 161, 200, ""},
                                 {"congratulation", 201, 240, ""},
                                 {"panda", 241, 280, ""},
                                 {"panda_over", 281, 322, ""},
                                 {"", 323, 326, ""}},
                   .stopsAllSoundsAt = {4, 324}},
      .stores = {{"S_kestrum", "kestrum"}},
      .storeDefaults = {{"S_kestrum", "how_to_shoki", false}},
      .callsShokiAll = true,
  };
}

}  // namespace

const frame::GameParams& kestrumParams() {
  // A function-local static is initialised on the first call, so the row is registered once and is
  // ready even if another file's static object asks before `reg` below is constructed. The
  // temporary row is gone after this statement, so the kept reference relies on registerGame()
  // returning storage that lasts.
  static const frame::GameParams& row = frame::registerGame(kestrumRow());
  return row;
}

static frame::RegisterGame reg(kestrumParams);

}  // namespace yt::kestrum
