/*
 * Builds the game's parameter row and registers it with the frame library, which supplies the
 * tray, panels, sequencer and sound stages that the row configures. The row mixes plain numbers,
 * frame positions and labels with three callbacks: two run around the tray's verdict and one
 * decides the all-MAX ending. Identity fields come from the game pack, the rest is fixed here. The
 * row is built once, on the first call of wintamParams.
 */
#include "games/wintam/wintam_params.h"

#include "app/games.h"
#include "frame/game_container.h"
#include "frame/panel_tray.h"
#include "frame/register_game.h"
#include "games/wintam/wintam_art.h"

namespace yt::wintam {

namespace {

// The verdict judges the healing steps, not the level sum; an all-MAX game
// then rests the scene at "cong".
void healingVerdict(frame::PanelTray&, frame::GameContainer& g) {
  // Three bands: 21 and more plays "braboo", 14 and less plays "boo", and 15 to 20 stays silent.
  // HpMeterDriver::settle also tests this flag against 21 for the meter's "blue_on", so the two
  // numbers belong together.
  const long long heal = g.flag("heal");
  if (heal >= 21) {
    g.se_F("braboo");
  } else if (heal <= 14) {
    g.se_F("boo");
  }
}

// The literal 6 equals `.panels` in the row below, whereas allMaxEnding compares with panel_i. A
// different number of panels has to be carried over here by hand.
void congWhenAllMax(frame::PanelTray&, frame::GameContainer& g) {
  if (g.max_i < 6) return;
  if (Clip* scene = g.child("all")) scene->gotoAndStop("cong");
}

frame::GameParams wintamRow() {
  // The pack names the game, its label and its container (app/games.cpp).
  const app::GameEntry& game = app::gameEntry("wintam");
  // Designated initialisers must keep the order in which GameParams declares its members, so a new
  // field goes in at its declared place. The lists for caps, names and colours run in parallel:
  // Medicine is third in each, has cap 6, and its clips sit under "all.p3", where the doctor is
  // the stage for level 6.
  return {
      .key = game.name,
      .rootLabel = game.label,
      .containerClass = game.container,
      .sceneClass = "WINTAM_SCENE",
      .generation = frame::Generation::Earlier,
      .panels = 6,
      .caps = {3, 5, 6, 2, 2, 4},
      .startLevel = 1,
      .placedIsBool = false,
      .itemNames = {"Family", "Bed", "Medicine", "Stew", "Ice pack", "Fireplace"},
      .itemColors = {art::kFamily, art::kBed, art::kMedicine, art::kStew, art::kIce, art::kFire},
      .fpsOrg = 17,
      .fpsFff = 60,
      .nowFps = 17,
      .initialBgm = Value(),  // no music label until the tray's first "Lv1"
      .firstMusic = "Lv1",
      .retryMusic = "Lv1",
      .frames = {.entry = 2, .start = 8, .rest = 12, .guard = 13},
      .tray = {.reveal = 5,
               .loop = 7,
               .ready = 9,
               .finishLabel = 20,
               .rollCallStart = 32,
               .be = 33,
               .rollCall = 38,
               .registers = true,
               .orderReveal = true,
               .waitsForOpening = true,
               .verdict = healingVerdict,
               .afterVerdict = congWhenAllMax,
               .retryAtEnd = "tenmetsu"},
      .panel = {.tapSound = "p_push",
                .panelSound = "p_ok",
                .twoDigitOrder = true,
                .turnStart = frame::TurnStart::IfPlacing,
                .maxByCap = false},
      .sequencer = {.setK = 2,
                    .entry = 9,
                    .wait = 11,
                    .be = 11,
                    .step = 20,
                    .entrySound = "shutsugen",
                    .registers = true,
                    .healingPass = true,
                    .skip1Check = 12,
                    .kaihuku = 21,
                    .be2 = 28,
                    .skip2Check = 29,
                    .healStep = 38},
      .scene = {.turnEndSound = "p_ok",
                .maxRule = frame::MaxRule::EqualCap,
                .maxCountsMaxI = true,
                .allMaxEnding = [](frame::GameContainer& g) { return g.max_i == g.panel_i; }},
      .levelUp = {.effectClass = "LEVEL_UP_wintam",
                  .removalFrame = 31,
                  .countsLevelUps = false,
                  .needsM = true,
                  .maxGuard = true,
                  .passFirstLetter = false},
      .seStage = frame::effectStage({"f_push", "p_push", "p_ok", "shutsugen", "lv_up", "braboo",
                                     "boo", "heal_up", "healest", "jump", "chakuchi", "bound",
                                     "tsukamu", "tsukeru", "nezikomu", "kime"}),
      // Stretches end at frames 1, 5, 11, 18 and 28.
      .bgmStage = {.frames = 28,
                   .stretches = {{"Lv1", 2, 5, ""},
                                 {"Lv2", 6, 11, ""},
                                 {"Lv3", 12, 18, ""},
                                 {"OFF", 19, 28, ""}}},
      .callsShokiAll = true,  // WINTAM's defaults are empty
  };
}

}  // namespace

// The local static makes registration happen once; later calls return the same row, so the
// reference stays valid until the program ends.
const frame::GameParams& wintamParams() {
  static const frame::GameParams& row = frame::registerGame(wintamRow());
  return row;
}

static frame::RegisterGame reg(wintamParams);

}  // namespace yt::wintam
