// LISPET_SCENE: the winter scene `vorn.all`, a TURN_SCENE. Its four frames
// are the looks of item p1's levels once the tree's power is on (the tree
// glows brighter with each); the game moves it forward only, so its first
// frame runs once per game.
//
// Children: the order sequencer `junban`, the big tree's tiers `t1` … `t4`,
// the small trees `o1` … `o17`, the riding cloud `kintoun`, the items
// `p1` … `p6`, and the figures: the Santa `santa` in his sleigh, the
// snowman `snowman` (moved by the random idle animator) and the power
// switch `gate` (the level gate) at the foot of the trunk.
#include <cmath>
#include <string>

#include "frame/game_params.h"
#include "frame/turn_scene.h"
#include "games/lispet/lispet_art.h"
#include "games/lispet/lispet_params.h"
#include "runtime/library.h"

namespace yt::lispet {

namespace {

constexpr int kFrames = 4;

class LispetScene : public frame::TurnScene {
 public:
  LispetScene() : TurnScene(timeline()) { drawLook(1); }

  static const Timeline& timeline() {
    static const Timeline t = [] {
      const frame::GameParams& p = lispetParams();
      Timeline tl;
      tl.frames(kFrames);
      tl.child(p.classes.sequencer, "junban", 1, kFrames);
      for (int i = 1; i <= 17; ++i) {
        Point at = art::smallTree(i);
        tl.child("LISPET_SMALL_TREE", "o" + std::to_string(i), 1, kFrames,
                 Transform::at(at.x, at.y));
      }
      // The lower tiers first, so each upper tier overlaps the one below.
      for (int k = 4; k >= 1; --k) {
        std::string cls = k == 1 ? "LISPET_TREE_TOP" : "LISPET_TREE_TIER_" + std::to_string(k);
        tl.child(cls, "t" + std::to_string(k), 1, kFrames,
                 Transform::at(art::kTreeX, art::tier(k).apexY));
      }
      tl.child("LISPET_LEVEL_GATE", "gate", 1, kFrames, Transform::at(art::kTreeX, 410));
      tl.child("LISPET_RANDOM_IDLE", "snowman", 1, kFrames, Transform::at(160, art::kGroundY));
      tl.child("PLAYER", "santa", 1, kFrames, Transform::at(372, 88));
      tl.child("LISPET_CLOUD", "kintoun", 1, kFrames);
      tl.child("LISPET_ITEM_M1", "p1", 1, kFrames);
      tl.child("LISPET_ITEM_M2", "p2", 1, kFrames);
      tl.child("LISPET_ITEM_M3", "p3", 1, kFrames);
      tl.child("LISPET_ITEM_M4_M6", "p4", 1, kFrames);
      tl.child("LISPET_ITEM_M5", "p5", 1, kFrames);
      tl.child("LISPET_STAR_CUE", "p6", 1, kFrames);
      tl.at(1, &LispetScene::onSceneStart);
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override { drawLook(currentFrame()); }

 private:
  // The night sky, the moon, the snowy hills and the trunk; with the power
  // on, a warm glow behind the tree that grows with every frame.
  void drawLook(int f) {
    std::vector<Shape> s;
    const double bands = 6;
    for (int i = 0; i < bands; ++i) {
      double y0 = art::kGroundY * i / bands;
      s.push_back(Shape::rect({0, y0, 480, art::kGroundY / bands + 1},
                              art::mix(art::kNight, art::kNightLow, i / (bands - 1))));
    }
    s.push_back(Shape::circle(444, 38, 22, rgb(0xfff6d8)));
    s.push_back(Shape::circle(452, 32, 19, art::mix(art::kNight, art::kNightLow, 0.1)));
    for (int i = 0; i < 18; ++i) {
      double x = std::fmod(37.0 * i + 11, 470.0) + 5, y = std::fmod(53.0 * i + 7, 120.0) + 6;
      s.push_back(Shape::circle(x, y, i % 3 == 0 ? 1.6 : 1.0, art::withAlpha(art::kWhite, 0.7)));
    }
    if (f > 1) {
      const double power = (f - 1) / double(kFrames - 1);
      for (int ring = 3; ring >= 1; --ring) {
        double r = 60 + ring * 45 * power;
        s.push_back(Shape::ellipse({art::kTreeX - r, 235 - r * 1.1, 2 * r, 2.2 * r},
                                   art::withAlpha(art::kGold, 0.10 + 0.06 * power)));
      }
    }
    s.push_back(Shape::ellipse({-60, 392, 300, 110}, art::kHill));
    s.push_back(Shape::ellipse({250, 386, 300, 120}, art::mix(art::kHill, art::kWhite, 0.15)));
    s.push_back(Shape::rect({art::kTreeX - 17, art::tier(4).baseY - 4, 34,
                             art::kGroundY - art::tier(4).baseY + 4},
                            art::kTrunk, art::kInk, 1.5));
    setShapes(s);
  }
};

RegisterClip<LispetScene> reg(lispetParams().sceneClass);

}  // namespace

}  // namespace yt::lispet
