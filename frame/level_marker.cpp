/*
 * Raises an item's level and starts the level-up effect whenever a marker's single frame runs
 * within the shown game. The marker's own name selects the level, and the shown container's
 * parameters set the rules. The effect is requested even when no level was raised.
 */
#include "frame/level_marker.h"

#include <algorithm>
#include <cctype>

#include "frame/game_container.h"
#include "frame/live_game.h"
#include "runtime/library.h"

namespace yt::frame {

namespace {
RegisterClip<LevelMarker> reg("LEVELUP");

const Timeline& markerTimeline() {
  static const Timeline t = Timeline().frames(1).code(1, [](Clip& c) {
    static_cast<LevelMarker&>(c).onShownForTimeline();
  });
  return t;
}

// The level number a marker name stands for ("m3" -> 3), or 0 for a name
// that is no level of a game with `panels` items.
int levelNumber(const std::string& name, int panels) {
  if (name.size() < 2 || name[0] != 'm') return 0;
  std::string digits = name.substr(1);
  // At most three digits pass, so stoi can neither throw nor overflow; "m12" in a game with 9
  // panels still gives 0 below.
  if (digits.size() > 3 || !std::all_of(digits.begin(), digits.end(), ::isdigit)) return 0;
  int n = std::stoi(digits);
  return n >= 1 && n <= panels ? n : 0;
}
}  // namespace

LevelMarker::LevelMarker() : Clip(markerTimeline()) { setMouseEnabled(false); }

void LevelMarker::onShownForTimeline() { onShown(); }

void LevelMarker::onShown() {
  GameContainer* g = liveGame(*this);
  if (!g) return;
  const LevelUpParams& p = g->params().levelUp;
  const std::string& own = name();
  bool raises = !p.needsM || (!own.empty() && own[0] == 'm');
  int n = raises ? levelNumber(own, g->panel_i) : 0;
  if (n > 0) {
    Value lv = g->level(n);
    if (!(p.maxGuard && lv == Value("MAX"))) g->setLevel(n, lv.toNumber() + 1);
  }
  // x and y are in the parent's coordinates, so the parent converts them, not the marker.
  Point at = parent() ? parent()->localToStage({x(), y()}) : Point{x(), y()};
  g->dupli(at.x, at.y, own, p.passFirstLetter ? own.substr(0, 1) : "");
}

}  // namespace yt::frame
