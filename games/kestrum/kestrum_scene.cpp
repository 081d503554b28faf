// KESTRUM_SCENE: the scene `vorn.all`, a TURN_SCENE. It holds the world
// `boss` (with the boss, the tower, the sea and the lake), the order
// sequencer `junban`, the items `p1` … `p8`, the monsters `zako`, the
// dungeon's overlay `p2_max`, the settlers `imin`, and what takes over
// after the roll-call: the arrow `yazirushi`, the hero `player`, the
// panda's arrow `yazirushi_panda` and the endings `game_over`.
#include <string>

#include "frame/turn_scene.h"
#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_params.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

constexpr int kFrames = 2;

class KestrumScene : public frame::TurnScene {
 public:
  KestrumScene() : TurnScene(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      const frame::GameParams& p = kestrumParams();
      const char* items[] = {"KESTRUM_WOODS_ITEM", "KESTRUM_DUNGEON_ITEM",  "KESTRUM_HARBOUR_ITEM",
                             "KESTRUM_ROCK",       "KESTRUM_TREASURE_ITEM", "KESTRUM_CASTLE_ITEM",
                             "KESTRUM_SEA_ITEM",   "KESTRUM_TOWER_ITEM"};
      Timeline tl;
      tl.frames(kFrames)
          .child("KESTRUM_WORLD", "boss", 1, kFrames)
          .child(p.classes.sequencer, "junban", 1, kFrames);
      for (int i = 1; i <= 8; ++i) {
        const Point at = art::itemSpot(i);
        tl.child(items[i - 1], "p" + std::to_string(i), 1, kFrames, Transform::at(at.x, at.y));
      }
      tl.child("KESTRUM_DUNGEON_OVERLAY", "p2_max", 1, kFrames)
          .child("KESTRUM_IMIN", "imin", 1, kFrames)
          .child("KESTRUM_MONSTERS", "zako", 1, kFrames)
          .child("KESTRUM_SCENE_ARROW", "yazirushi", 1, kFrames)
          .child("KESTRUM_HERO", "player", 1, kFrames)
          .child("KESTRUM_PANDA_ARROW", "yazirushi_panda", 1, kFrames)
          .child("KESTRUM_ENDINGS", "game_over", 1, kFrames)
          .at(1, &KestrumScene::onUnregisteredSceneStart);
      return tl;
    }();
    return t;
  }
};
RegisterClip<KestrumScene> reg("KESTRUM_SCENE");

}  // namespace

}  // namespace yt::kestrum
