// SOLBIN_CHANNEL `all.maze.suiro`, beside the grass maze: the digger's last
// stage digs its 29 stones one every two frames in a random order; water
// that reaches it fills the stones in a fixed order and then, with the grass
// in the scene, makes the grass maze rise into a hedge.
#include <cmath>
#include <string>
#include <vector>

#include "games/solbin/solbin_area.h"
#include "runtime/library.h"
#include "runtime/random.h"
#include "runtime/shape.h"

namespace yt::solbin {

namespace {

using area::SolbinArea;

constexpr int kStones = 29;
constexpr int kEnd = 55;

// A stone `s<n>`: "on" digs it out, "mizu_on" fills it with water.
class SolbinChannelStone : public SolbinArea {
 public:
  SolbinChannelStone() : SolbinArea(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(14);
      area::restsAtStay(tl);
      tl.label("on", 3).stop(8).label("mizu_on", 9).stop(14);
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f < 3) {
      setShapes({Shape::circle(0, 0, 5, rgb(0x9a9a90), rgb(0x6a6a60), 1)});
    } else if (f < 9) {
      setShapes({Shape::circle(0, -(8 - f), 5, rgb(0x8a6a4a))});
    } else {
      setShapes({Shape::circle(0, 0, 5, rgb(0x4a9ae0))});
    }
  }
};

// The channel's cover: the path of the 3D maze crosses the channel there.
class SolbinChannelCover : public SolbinArea {
 public:
  SolbinChannelCover() : SolbinArea(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(2).stop(1).label("michi", 2).stop(2);
    return t;
  }

 protected:
  void frameChanged() override {
    setShapes(currentFrame() == 2 ? std::vector<Shape>{Shape::rect({-8, -8, 16, 16}, rgb(0xe8d8a8))}
                                  : std::vector<Shape>{});
  }
};

class SolbinChannel : public SolbinArea {
 public:
  SolbinChannel() : SolbinArea(timeline()) {}

  std::vector<int> s_array;
  static constexpr int s_max = kStones;
  int ransuu = 0;
  int kataban = 0;

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(kEnd)
          .at(1, &SolbinChannel::onStart)
          .label("stay", 2)
          .stop(2)
          .label("on", 12)
          .at(12, &SolbinChannel::onDig)
          .at(14, &SolbinChannel::onDug)
          .child("LEVELUP", "m4", 16, 16)
          .at(23, &SolbinChannel::onDitchDone)
          .stop(23)
          .label("mizu_on", 24)
          .child("LEVELUP", "m3", 50, 50)
          .at(kEnd, &SolbinChannel::onFilled)
          .stop(kEnd);
      // The water run: the stones fill in a fixed order.
      const std::vector<std::vector<int>> run = {{1},          {2},          {3},
                                                 {4, 5, 6},    {7, 8, 9},    {10, 11},
                                                 {12, 13, 14}, {15, 16, 17}, {18, 19, 20},
                                                 {21, 22, 23}, {24, 25, 26}, {27, 28, 29}};
      for (size_t i = 0; i < run.size(); ++i) {
        const std::vector<int> stones = run[i];
        const char* sound = i % 2 == 0 ? "poko_s" : "poko_ss";
        tl.code(26 + 2 * static_cast<int>(i), [stones, sound](Clip& c) {
          if (!area::game(c)) return;
          for (int n : stones) {
            if (Clip* s = c.child("s" + std::to_string(n))) s->gotoAndPlay("mizu_on");
          }
          poko(c, sound);
        });
      }
      for (int n = 1; n <= kStones; ++n) {
        const double x = 8 + ((n - 1) % 3) * 11, y = 8 + ((n - 1) / 3) * 8;
        tl.child("SOLBIN_CHANNEL_STONE", "s" + std::to_string(n), 1, kEnd, Transform::at(x, y));
      }
      tl.child("SOLBIN_CHANNEL_COVER", "cover", 1, kEnd, Transform::at(19, 40));
      return tl;
    }();
    return t;
  }

 private:
  void onStart() {
    s_array.clear();
    for (int n = 1; n <= s_max; ++n) s_array.push_back(n);
    gotoAndStop("stay");
  }
  void onDig() {
    if (!area::game(*this) || s_array.empty()) return;
    ransuu = static_cast<int>(std::floor(random01() * static_cast<double>(s_array.size())));
    kataban = s_array[static_cast<size_t>(ransuu)];
    if (Clip* s = child("s" + std::to_string(kataban))) s->gotoAndPlay("on");
    poko(*this, "poko_ss");
  }
  void onDug() {
    if (!area::gameOrStop(*this)) return;
    if (!s_array.empty()) s_array.erase(s_array.begin() + ransuu);
    if (!s_array.empty()) gotoAndPlay("on");
  }
  void onDitchDone() {
    if (!area::game(*this)) return;
    setFlag(*this, "suiro_mizo", true);
    // The cliff at full height with the water in the scene: the water runs
    // through the new channel in the same step.
    if (area::number(*this, "gake_lvl") == 3 && flag(*this, "ppp3")) {
      gotoAndPlay("mizu_on");
    } else {
      handOn(*this);
    }
  }
  void onFilled() {
    if (!area::game(*this)) return;
    setFlag(*this, "mizu_keizoku", false);
    setFlag(*this, "suiro_ok", true);
    if (flag(*this, "ppp2")) {
      playScene(*this, "maze.kusa", "kakine_on");
    } else {
      handOn(*this);
    }
  }
};

RegisterClip<SolbinChannelStone> regStone("SOLBIN_CHANNEL_STONE");
RegisterClip<SolbinChannelCover> regCover("SOLBIN_CHANNEL_COVER");
RegisterClip<SolbinChannel> regChannel("SOLBIN_CHANNEL");

}  // namespace

}  // namespace yt::solbin
