// The tree house `all.tree_house` (SOLBIN_TREE_HOUSE, no behaviour of its
// own) and the chain that reaches it: the tower's seventh stage climbs the
// front ladder SOLBIN_FRONT_LADDER `yagura_mae.hashigo`, the tree house's
// ladder SOLBIN_TREE_HOUSE_LADDER `hashigo` and the house tree's ladder
// SOLBIN_HOUSE_TREE_LADDER `ki_R.hashigo`, and the house tree builds the
// house. Its two trees, SOLBIN_LEFT_TREE `ki_L` and SOLBIN_HOUSE_TREE `ki_R`,
// sprout at the end of the animal area's tree chain: the left tree sends
// running water back to the pond, or else starts the chain's last group;
// the house tree passes running water on to the channel, or ends the step.
#include <functional>
#include <initializer_list>
#include <vector>

#include "games/solbin/solbin_area.h"
#include "runtime/art.h"
#include "runtime/library.h"
#include "runtime/shape.h"

namespace yt::solbin {

namespace {

using area::SolbinArea;

// A ladder of the chain: "poko" on 7, "poko_s" on `pops`; on `end` it
// stops and climbs on.
Timeline ladder(std::initializer_list<int> pops, int end, std::function<void(Clip&)> climbOn) {
  Timeline tl;
  tl.frames(end);
  area::restsAtStay(tl);
  tl.label("on", 5);
  pokoOn(tl, "poko", {7});
  pokoOn(tl, "poko_s", pops);
  tl.code(end, [climbOn](Clip& c) {
      c.stop();
      if (area::game(c)) climbOn(c);
    }).stop(end);
  return tl;
}

class SolbinLadder : public SolbinArea {
 public:
  explicit SolbinLadder(const Timeline& t) : SolbinArea(t) {}

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f < 5) {
      setShapes({});
      return;
    }
    const double h = 30 * art::progress(f, 5, 14);
    setShapes({Shape::line({{-4, 0}, {-4, -h}}, rgb(0x8a5a2a), 2),
               Shape::line({{4, 0}, {4, -h}}, rgb(0x8a5a2a), 2)});
  }
};

class SolbinFrontLadder : public SolbinLadder {
 public:
  SolbinFrontLadder() : SolbinLadder(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = ladder({8, 10, 12, 14}, 15,
                                     [](Clip& c) { playScene(c, "tree_house.hashigo", "on"); });
    return t;
  }
};

class SolbinTreeHouseLadder : public SolbinLadder {
 public:
  SolbinTreeHouseLadder() : SolbinLadder(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = ladder({9, 11, 13}, 14, [](Clip& c) {
      playScene(c, "tree_house.ki_R.hashigo", "on");
    });
    return t;
  }
};

class SolbinHouseTreeLadder : public SolbinLadder {
 public:
  SolbinHouseTreeLadder() : SolbinLadder(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = ladder({9, 11, 13}, 14, [](Clip& c) {
      if (c.parent()) c.parent()->gotoAndPlay("house_on");
    });
    return t;
  }
};

void drawTree(Clip& c, int frame, int grown, bool house) {
  if (frame < 5) {
    c.setShapes({});
    return;
  }
  const double g = std::min(1.0, (frame - 5) / double(grown - 5));
  std::vector<Shape> s{Shape::rect({-4, -50 * g, 8, 50 * g}, rgb(0x7a5a3a)),
                       Shape::circle(0, -50 * g, 22 * g, rgb(0x3f8f2f), rgb(0x2a5f20), 1)};
  if (house) s.push_back(Shape::rect({-16, -64, 32, 20}, rgb(0xd8a060), rgb(0x7a4a2a), 1));
  c.setShapes(std::move(s));
}

class SolbinLeftTree : public SolbinArea {
 public:
  SolbinLeftTree() : SolbinArea(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(29);
      area::restsAtStay(tl);
      tl.label("on", 5).child("LEVELUP", "m2", 25, 25);
      pokoOn(tl, "poko", {8});
      pokoOn(tl, "bumo", {15, 20});
      tl.code(29, [](Clip& c) {
          c.stop();
          // Water that started the chain goes back to the pond.
          if (flag(c, "mizu_keizoku")) {
            playScene(c, "ike", "mizu_ike_on");
          } else {
            playScene(c, "doubutsu", "tree4_on");
          }
        }).stop(29);
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override { drawTree(*this, currentFrame(), 29, false); }
};

class SolbinHouseTree : public SolbinArea {
 public:
  SolbinHouseTree() : SolbinArea(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(66);
      area::restsAtStay(tl);
      // Sprouted by the animal area's last group.
      tl.label("on", 5).child("LEVELUP", "m2", 28, 28);
      pokoOn(tl, "poko", {8});
      pokoOn(tl, "bumo", {16, 21, 25});
      tl.code(32,
              [](Clip& c) {
                if (!area::game(c)) return;
                setFlag(c, "house_tree_ok", true);
                if (flag(c, "mizu_keizoku") && flag(c, "suiro_mizo")) {
                  playScene(c, "maze.suiro", "mizu_on");
                } else {
                  setFlag(c, "mizu_keizoku", false);
                  handOn(c);
                }
              })
          .stop(32)
          // The house, at the top of the ladder chain.
          .label("house_on", 34);
      pokoOn(tl, "poko", {35, 39});
      pokoOn(tl, "poko_s", {45, 47, 49, 51, 53, 55});
      pokoOn(tl, "bokosuka", {59});
      tl.child("LEVELUP", "m5", 62, 62)
          .code(66,
                [](Clip& c) {
                  if (!area::game(c)) return;
                  setFlag(c, "tree_house_ok", true);
                  handOn(c);
                })
          .stop(66)
          .child("SOLBIN_HOUSE_TREE_LADDER", "hashigo", 1, 66, Transform::at(-20, 0));
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    drawTree(*this, std::min(currentFrame(), 32), 32, currentFrame() >= 45);
  }
};

class SolbinTreeHouse : public SolbinArea {
 public:
  SolbinTreeHouse() : SolbinArea(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(1)
                                  .stop(1)
                                  .child("SOLBIN_LEFT_TREE", "ki_L", 1, 1, Transform::at(0, 0))
                                  .child("SOLBIN_HOUSE_TREE", "ki_R", 1, 1, Transform::at(70, 0))
                                  .child("SOLBIN_TREE_HOUSE_LADDER", "hashigo", 1, 1,
                                         Transform::at(35, 0));
    return t;
  }
};

RegisterClip<SolbinFrontLadder> regFrontLadder("SOLBIN_FRONT_LADDER");
RegisterClip<SolbinTreeHouseLadder> regHouseLadder("SOLBIN_TREE_HOUSE_LADDER");
RegisterClip<SolbinHouseTreeLadder> regTreeLadder("SOLBIN_HOUSE_TREE_LADDER");
RegisterClip<SolbinLeftTree> regLeftTree("SOLBIN_LEFT_TREE");
RegisterClip<SolbinHouseTree> regHouseTree("SOLBIN_HOUSE_TREE");
RegisterClip<SolbinTreeHouse> regTreeHouse("SOLBIN_TREE_HOUSE");

}  // namespace

}  // namespace yt::solbin
