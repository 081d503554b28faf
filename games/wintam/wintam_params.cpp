#include "games/wintam/wintam_params.h"

#include "frame/game_container.h"
#include "frame/panel_tray.h"
#include "games/wintam/wintam_art.h"

namespace yt::wintam {

namespace {

// The verdict judges the healing steps, not the level sum; an all-MAX game
// then rests the scene at "cong".
void healingVerdict(frame::PanelTray&, frame::GameContainer& g) {
  long long heal = g.get("heal").toInt();
  if (heal >= 21) {
    g.se_F("braboo");
  } else if (heal <= 14) {
    g.se_F("boo");
  }
}

void congWhenAllMax(frame::PanelTray&, frame::GameContainer& g) {
  if (g.max_i < 6) return;
  if (Clip* scene = g.child("all")) scene->gotoAndStop("cong");
}

}  // namespace

const frame::GameParams& wintamParams() {
  static const frame::GameParams p = [] {
    frame::GameParams p;
    p.key = "WINTAM";
    p.rootLabel = "wintam";
    p.containerClass = "WINTAM_CONTAINER";
    p.sceneClass = "WINTAM_SCENE";
    p.panels = 6;
    p.caps = {3, 5, 6, 2, 2, 4};
    p.itemNames = {"Family", "Bed", "Medicine", "Stew", "Ice pack", "Fireplace"};
    p.itemColors = {art::kFamily, art::kBed, art::kMedicine, art::kStew, art::kIce, art::kFire};
    p.initialBgm = Value();  // no music label until the tray's first "Lv1"

    p.frames = {2, 8, 12, 13};

    p.tray.waitsForOpening = true;
    p.tray.verdict = healingVerdict;
    p.tray.afterVerdict = congWhenAllMax;

    p.sequencer.entry = 9;
    p.sequencer.wait = 11;
    p.sequencer.be = 11;
    p.sequencer.step = 20;
    p.sequencer.healingPass = true;
    p.sequencer.skip1Check = 12;
    p.sequencer.kaihuku = 21;
    p.sequencer.be2 = 28;
    p.sequencer.skip2Check = 29;
    p.sequencer.healStep = 38;

    p.scene.allMaxEnding = [](frame::GameContainer& g) { return g.max_i == g.panel_i; };

    p.levelUp.effectClass = "LEVEL_UP_wintam";
    p.levelUp.removalFrame = 31;
    p.levelUp.countsLevelUps = false;
    p.levelUp.needsM = true;

    p.seStage = frame::effectStage({"f_push", "p_push", "p_ok", "shutsugen", "lv_up", "braboo", "boo",
                                    "heal_up", "healest", "jump", "chakuchi", "bound", "tsukamu",
                                    "tsukeru", "nezikomu", "kime"});
    // Stretches end at frames 1, 5, 11, 18 and 28.
    p.bgmStage = {28, {{"Lv1", 2, 5, ""}, {"Lv2", 6, 11, ""}, {"Lv3", 12, 18, ""}, {"OFF", 19, 28, ""}}, {}};
    p.callsShokiAll = true;  // WINTAM's defaults are empty
    return p;
  }();
  return p;
}

static frame::RegisterGame reg(wintamParams());

}  // namespace yt::wintam
