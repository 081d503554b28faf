// The path item's areas: the back path SOLBIN_BACK_PATH `all.maze.michi_oku`,
// the path front SOLBIN_PATH_FRONT `all.michi_mae` and the lake path piece
// SOLBIN_LAKE_PATH.
//
// The path's first step lays the back path and hands over to the path front,
// which leaps the river bed when it is dug. Its second step cuts the path
// into the grass maze (by the channel's ditch and the hedge: the 3D maze,
// the 2D maze or the path that blocks the ditch), or, when water has reached
// the lake and no grass tunnel stands, lays the path to the lake.
#include "games/solbin/solbin_area.h"
#include "runtime/art.h"
#include "runtime/library.h"
#include "runtime/shape.h"

namespace yt::solbin {

namespace {

using area::SolbinArea;

// SOLBIN_LAKE_PATH: plays as soon as it comes into view.
class SolbinLakePath : public SolbinArea {
 public:
  SolbinLakePath() : SolbinArea(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(19).child("LEVELUP", "m1", 14, 14);
      pokoOn(tl, "poko_s", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
      tl.code(19, [](Clip& c) {
          if (!area::game(c)) return;
          setFlag(c, "mizu_umi_load_ok", true);
          handOn(c);
        }).stop(19);
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const double len = 120.0 * std::min(currentFrame(), 10) / 10;
    setShapes({Shape::rect({0, -5, len, 10}, rgb(0xe8d8a8), rgb(0xb8a878), 1)});
  }
};

class SolbinBackPath : public SolbinArea {
 public:
  SolbinBackPath() : SolbinArea(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(152);
      area::restsAtStay(tl);
      // First state.
      tl.label("on", 10);
      pokoOn(tl, "poko", {14});
      pokoOn(tl, "poko_s", {18});
      pokoOn(tl, "nyoro3", {20});
      tl.at(30, &SolbinBackPath::onLaid)
          .at(31, &SolbinBackPath::onJump)
          .label("non_jump", 32)
          .at(44, &SolbinBackPath::onNoJump)
          // Second state.
          .label("on2", 46);
      pokoOn(tl, "poko", {51, 53, 55, 57, 59, 61, 63, 65, 67});
      tl.at(69, &SolbinBackPath::onCut).label("maze_2D", 78);
      pokoOn(tl, "poko", {79, 81, 83, 85, 87, 89});
      tl.stop(94).label("mizo_soshi", 96).stop(145);
      // Lake state: the lake path piece plays as it shows.
      tl.label("go_mizu_umi", 147)
          .stop(152)
          .child("SOLBIN_LAKE_PATH", "umi_michi", 147, 152, Transform::at(200, 0));
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f < 10) {
      setShapes({});
      return;
    }
    const double len = f < 31 ? 200.0 * (f - 10) / 20 : 200;
    std::vector<Shape> s{Shape::rect({0, -6, len, 12}, rgb(0xe8d8a8), rgb(0xb8a878), 1)};
    setShapes(std::move(s));
  }

 private:
  void onLaid() {
    if (!area::game(*this)) return;
    if (flag(*this, "kawa_ana_ok")) {
      effect(*this, "nyoro_stop");
    } else {
      gotoAndPlay("non_jump");
    }
  }
  void onJump() {
    stop();
    playScene(*this, "michi_mae", "jump");
  }
  void onNoJump() {
    stop();
    playScene(*this, "michi_mae", "non_jump");
  }
  void onCut() {
    if (!area::game(*this)) return;
    setFlag(*this, "michi_oku_ok", true);
    const bool ditch = flag(*this, "suiro_mizo");
    if (ditch && flag(*this, "kakine_ok")) {
      setFlag(*this, "maze_3d_ok", true);
      stop();
      playScene(*this, "maze.kusa", "michi_on");
    } else if (ditch) {
      setFlag(*this, "maze_2d_ok", true);
      playScene(*this, "maze.kusa", "maze_2D");
      gotoAndPlay("maze_2D");
    } else {
      playScene(*this, "maze.kusa", "mizo_soshi");
      gotoAndPlay("mizo_soshi");
    }
  }
};

// SOLBIN_PATH_FRONT `all.michi_mae`: "jump" leaps the river bed, "non_jump"
// joins the same frames later; both end the step.
class SolbinPathFront : public SolbinArea {
 public:
  SolbinPathFront() : SolbinArea(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(70);
      area::restsAtStay(tl);
      tl.label("jump", 10).label("non_jump", 30).child("LEVELUP", "m1", 50, 50);
      pokoOn(tl, "poko", {38});
      pokoOn(tl, "nyoro3", {39});
      tl.code(45,
              [](Clip& c) {
                if (flag(c, "kawa_ana_ok")) poko(c, "bokosu");
              })
          .code(62, [](Clip& c) { effect(c, "nyoro_stop"); })
          .code(70, [](Clip& c) { handOn(c); })
          .stop(70)
          .child("SOLBIN_PATH_COVER", "cover", 1, 70);
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f < 10) {
      setShapes({});
      return;
    }
    // The leap arcs over the river bed; the plain path runs straight.
    const double len = 160.0 * art::progress(f, 10, 60);
    setShapes({Shape::rect({0, -6, len, 12}, rgb(0xe8d8a8), rgb(0xb8a878), 1)});
  }
};

// The path front's cover: art over the path's end.
class SolbinPathCover : public SolbinArea {
 public:
  SolbinPathCover() : SolbinArea(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(1).stop(1);
    return t;
  }
};

RegisterClip<SolbinLakePath> regLakePath("SOLBIN_LAKE_PATH");
RegisterClip<SolbinBackPath> regBackPath("SOLBIN_BACK_PATH");
RegisterClip<SolbinPathFront> regPathFront("SOLBIN_PATH_FRONT");
RegisterClip<SolbinPathCover> regCover("SOLBIN_PATH_COVER");

}  // namespace

}  // namespace yt::solbin
