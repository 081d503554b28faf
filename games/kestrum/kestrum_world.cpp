// KESTRUM_WORLD (`all.boss`): the ground where the boss lives, with the
// boss, the landing marker, the tower, the sea, the lake and the winged
// monster's image. Each of the boss's stomps plays it on to its next stop
// (14, 26, 38, 51), the trench deepening; the third and fourth stomps shake
// the woods, and the fourth fells a standing tower.
#include <string>

#include "frame/turn_scene.h"
#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_container.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

constexpr int kFrames = 51;
constexpr int kStops[] = {14, 26, 38, 51};

class KestrumWorld : public Clip {
 public:
  KestrumWorld() : Clip(timeline()) {
    setMouseChildren(false);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kFrames)
                                  .label("stay", 2)
                                  .stops({2, 14, 26, 38, 51})
                                  .child("KESTRUM_LAKE", "lake", 1, kFrames)
                                  .child("KESTRUM_SEA", "sea", 1, kFrames)
                                  .child("KESTRUM_TOWER", "castle", 1, kFrames,
                                         Transform::at(art::itemSpot(8).x, 300))
                                  .child("KESTRUM_WORLD_MONSTER", "zako01", 1, kFrames)
                                  .child("KESTRUM_BOSS", "boss", 1, kFrames,
                                         Transform::at(200, 190))
                                  .child("KESTRUM_LANDING_MARKER", "vorn", 1, kFrames,
                                         Transform::at(290, 240))
                                  .at(1, &KestrumWorld::onStart)
                                  .at(33, &KestrumWorld::onThirdStompShakesWoods)
                                  .at(44, &KestrumWorld::onFourthStomp);
    return t;
  }

 protected:
  // The trench in the middle of the field, one step deeper per stomp.
  void frameChanged() override {
    int depth = 0;
    for (int s : kStops) depth += currentFrame() >= s ? 1 : 0;
    std::vector<Shape> s = {Shape::rect({0, 30, 480, 190}, art::kSky),
                            Shape::rect({0, 220, 480, 260}, art::kGrass)};
    if (depth > 0) {
      const double h = 14.0 * depth;
      s.push_back(
          Shape::polygon({{130, 300}, {270, 300}, {260, 300 + h}, {140, 300 + h}}, art::kTrench));
    }
    setShapes(s);
  }

 private:
  void onStart() {
    KestrumContainer* g = kestrumGame(*this);
    if (auto* scene = g ? g->all() : nullptr) scene->start_F(name());
  }
  void onThirdStompShakesWoods() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g || g->flag("woodsfoll") != 1) return;
    if (Clip* woods = sceneClip(*g, "p1.woods")) woods->play();
  }
  void onFourthStomp() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    if (g->flag("bomb_ready_ok") == 1) {
      if (Clip* woods = sceneClip(*g, "p1.woods")) woods->play();
    }
    Clip* tower = child("castle");
    const int height = tower ? static_cast<int>(tower->get("castle_height").toNumber()) : 0;
    if (tower && height > 0) tower->gotoAndPlay("houkai" + std::to_string(height));
  }
};
RegisterClip<KestrumWorld> reg("KESTRUM_WORLD");

}  // namespace

}  // namespace yt::kestrum
