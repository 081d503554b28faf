// SOLBIN_SCENE `vorn.all`: the order sequencer, the six item drivers, the
// landscape's areas and the layer of kid clips and props.
#include <string>
#include <vector>

#include "frame/turn_scene.h"
#include "games/solbin/solbin_params.h"
#include "runtime/library.h"

namespace yt::solbin {

namespace {

// `all.maze`: the grass maze, the back path and the channel side by side.
class SolbinMazeHolder : public Clip {
 public:
  // Switches the mouse off for the holder itself and leaves setMouseChildren alone, so the three
  // areas inside keep their own settings.
  SolbinMazeHolder() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    // Offsets add up through the scene, which puts this holder at (20, 40): the back path lands at
    // (20, 124) and the channel at (220, 40).
    static const Timeline t = Timeline()
                                  .frames(1)
                                  .stop(1)
                                  .child("SOLBIN_GRASS_MAZE", "kusa", 1, 1)
                                  .child("SOLBIN_BACK_PATH", "michi_oku", 1, 1,
                                         Transform::at(0, 84))
                                  .child("SOLBIN_CHANNEL", "suiro", 1, 1, Transform::at(200, 0));
    return t;
  }
};

class SolbinScene : public frame::TurnScene {
 public:
  SolbinScene() : TurnScene(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(2).child(solbinParams().classes.sequencer, "junban", 1, 2);
      const char* const driverClasses[] = {"SOLBIN_ITEM_PATH",  "SOLBIN_ITEM_GRASS",
                                           "SOLBIN_ITEM_WATER", "SOLBIN_ITEM_DIGGER",
                                           "SOLBIN_ITEM_TOWER", "SOLBIN_ITEM_ANIMALS"};
      // i = 0 gives p1 and i = 4 gives p5, the tower driver. The tower base addresses "p5" by
      // name, so reordering this list would send its calls to another driver.
      for (int i = 0; i < 6; ++i) tl.child(driverClasses[i], "p" + std::to_string(i + 1), 1, 2);
      // The landscape's areas, back to front.
      struct Area {
        const char* cls;
        const char* name;
        double x, y;
      };
      // The names double as steps in scene paths such as "yagura1.kage_setsuzoku" and
      // "ike.kaidan", so renaming an entry breaks those calls. The two herds share a class and are
      // told apart by name alone.
      const Area areas[] = {
          {"SOLBIN_MAZE_HOLDER", "maze", 20, 40},
          {"SOLBIN_POND", "ike", 240, 330},
          {"SOLBIN_CLIFF", "gake", 420, 190},
          {"SOLBIN_GRASS_TUNNEL", "tunnel", 290, 200},
          {"SOLBIN_TOWER_BASE", "yagura1", 150, 360},
          {"SOLBIN_WATCHTOWER", "tou", 80, 360},
          {"SOLBIN_TOWER_FRONT", "yagura_mae", 200, 440},
          {"SOLBIN_TREE_HOUSE", "tree_house", 40, 300},
          {"SOLBIN_ANIMAL_AREA", "doubutsu", 300, 410},
          {"SOLBIN_ANIMAL_HERD", "doubutsu2", 0, 0},
          {"SOLBIN_ANIMAL_HERD", "doubutsu3", 0, 0},
          {"SOLBIN_PATH_FRONT", "michi_mae", 20, 190},
          {"SOLBIN_UFO", "ufo", 330, 34},
      };
      for (const Area& a : areas) tl.child(a.cls, a.name, 1, 2, Transform::at(a.x, a.y));
      // Added after the areas, so the kids stand in front of the landscape.
      tl.child("SOLBIN_KIDS_LAYER", "kids", 1, 2);
      tl.at(1, &SolbinScene::onSceneStart);
      return tl;
    }();
    return t;
  }
};

RegisterClip<SolbinMazeHolder> regMaze("SOLBIN_MAZE_HOLDER");
RegisterClip<SolbinScene> reg("SOLBIN_SCENE");

}  // namespace

}  // namespace yt::solbin
