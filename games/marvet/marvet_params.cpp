#include "games/marvet/marvet_params.h"

#include "frame/game_container.h"
#include "frame/order_sequencer.h"
#include "frame/panel_button.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "runtime/stage.h"

namespace yt::marvet {

namespace {

// The hidden panel p9 places no item: it calls the digger. It counts as a
// placement but never joins the order the sequencer replays.
void callDigger(frame::PanelButton& panel, frame::GameContainer& game) {
  if (panel.name() != "p9") return;
  auto* g = dynamic_cast<MarvetContainer*>(&game);
  if (!g) return;
  g->hobbit = 1;
  if (!g->junban.empty() && g->junban.back() == "p9") g->junban.pop_back();
}

// Once the digger is there, his programme (the scene's own timeline) takes
// every turn over after the replays and ends it itself.
bool diggersTurn(frame::OrderSequencer& seq, frame::GameContainer& game) {
  auto* g = dynamic_cast<MarvetContainer*>(&game);
  if (!g || g->hobbit != 1) return false;
  seq.gotoAndStop("stay");
  if (Clip* scene = g->child("all")) scene->play();
  return true;
}

// The music stage stops every sound when it passes its frame 4 (the retry's
// "lvl0" stretch), so a retried game starts in silence.
void stopAllSounds(Clip& stageClip) {
  if (marvetGame(stageClip)) stage().stopAllSounds();
}

}  // namespace

const frame::GameParams& marvetParams() {
  static const frame::GameParams p = [] {
    frame::GameParams p;
    p.key = "MARVET";
    p.rootLabel = "marvet";
    p.containerClass = "MARVET_CONTAINER";
    p.sceneClass = "MARVET_SCENE";
    p.generation = frame::Generation::Later;
    p.panels = 10;
    p.caps = {5, 5, 2, 4, 9, 7, 6, 2, 6, 3};
    for (int n = 1; n <= 10; ++n) {
      p.itemNames.push_back(art::itemCaption(n));
      p.itemColors.push_back(art::itemColour(n));
    }
    p.initialBgm = "lvl0";
    p.firstMusic = "game_start";
    p.retryMusic = "lvl0";
    p.frames = {.entry = 2, .start = 8, .rest = 11, .guard = 14};

    p.tray.registers = false;
    p.tray.orderReveal = false;
    p.tray.sumBrabooAbove = 35;
    p.tray.sumBooBelow = 20;

    p.panel.panelSound = "p_over";
    p.panel.turnStart = frame::TurnStart::Always;
    p.panel.onTap = callDigger;

    p.sequencer.setK = 3;
    p.sequencer.entry = 9;
    p.sequencer.wait = 11;
    p.sequencer.be = 11;
    p.sequencer.step = 12;
    p.sequencer.afterSteps = diggersTurn;

    p.scene.turnEndSound = "p_over";
    p.scene.maxCountsMaxI = false;

    p.levelUp.effectClass = "LEVEL_UP_MARVET";
    p.levelUp.removalFrame = 26;
    p.levelUp.countsLevelUps = false;

    p.seStage = frame::effectStage(
        {"f_push", "p_push", "p_over", "shutsugen", "lv_up", "braboo", "boo", "skip"});
    // Stretches end at frames 1, 5, 20, 25, 31 and 38; frame 4 stops all sounds.
    p.bgmStage = {38,
                  {{"lvl0", 2, 5, ""},
                   {"game_start", 6, 20, ""},
                   {"lvl2", 21, 25, ""},
                   {"lvl3", 26, 31, ""},
                   {"OFF", 32, 38, ""}},
                  {{4, stopAllSounds}}};

    p.stores = {{"S_marvet", "iroiro"}, {"S_medal", "medal"}};
    p.storeDefaults = {{"S_marvet", "how_to_shoki", 1}};
    return p;
  }();
  return p;
}

static frame::RegisterGame reg(marvetParams());

}  // namespace yt::marvet
