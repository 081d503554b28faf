#include "games/fobrel/fobrel_params.h"

#include "frame/game_container.h"
#include "games/fobrel/fobrel_art.h"

namespace yt::fobrel {

const frame::GameParams& fobrelParams() {
  static const frame::GameParams p = [] {
    frame::GameParams p;
    p.key = "FOBREL";
    p.rootLabel = "fobrel";
    p.containerClass = "FOBREL_CONTAINER";
    p.sceneClass = "FOBREL_SCENE";
    p.panels = 6;
    p.caps = {1, 3, 4, 5, 2, 4};
    p.itemNames = {"Sprout", "Twins", "Jet", "Mama", "Snipper", "Roamer"};
    p.itemColors = {art::kSprout, art::kTwinRed, art::kJet, art::kMama, art::kSnipper, art::kRoamer};
    p.initialBgm = "lvl0";

    // The combined finale needs every item at its cap and no burst of the
    // babies in the whole game.
    p.scene.allMaxEnding = [](frame::GameContainer& g) {
      return g.max_i == g.panel_i && g.get("baby_bokan") == Value(0);
    };

    p.seStage = frame::effectStage({"f_push", "p_push", "p_ok", "shutsugen", "lv_up", "braboo", "boo"});
    // Stretches end at frames 1 ("OFF" is the silent first frame), 5, 11, 28.
    p.bgmStage = {28, {{"OFF", 1, 1, ""}, {"Lv1", 2, 5, ""}, {"Lv2", 6, 11, ""}, {"lvl0", 12, 28, ""}}, {}};
    // FOBREL keeps nothing between visits: no stores, no defaults.
    p.callsShokiAll = false;
    return p;
  }();
  return p;
}

static frame::RegisterGame reg(fobrelParams());

}  // namespace yt::fobrel
