// SOLBIN_GRASS_TUNNEL `all.tunnel`: the grass's second stage lets twelve
// leaves sprout; water that reaches the tunnel makes them flash white seven
// times and the sprout SOLBIN_TUNNEL_SPROUT `tunnel_seichou` open the
// tunnel, after which the water goes on to the pond or the channel.
#include <string>
#include <vector>

#include "games/solbin/solbin_area.h"
#include "runtime/art.h"
#include "runtime/library.h"
#include "runtime/shape.h"

namespace yt::solbin {

namespace {

using area::SolbinArea;

// Grows a group of leaves, flashes them when water comes, and lets a separate sprout clip clear
// them and open the tunnel. The tunnel's timeline has two loops that share the counter `k`, first
// as leaf number and then as flash count. After the last flash the tunnel stops and the sprout
// takes over; it reaches back through its parent to hide the leaves, then decides from the game's
// flags where the water goes or whether the turn ends.
constexpr int kLeaves = 12;

std::string leafName(int n) { return "k" + std::to_string(n); }

// A leaf `k<n>`: "on" sprouts it once; "stay" shows no leaf.
class SolbinTunnelLeaf : public SolbinArea {
 public:
  SolbinTunnelLeaf() : SolbinArea(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(10);
      area::restsAtStay(tl);
      tl.label("on", 3).stop(10);
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f < 3) {
      setShapes({});
      return;
    }
    // The leaf widens from a half-width of 3 at frame 3 to 7 at frame 10, always half as high as
    // it is wide.
    const double r = 3 + 4.0 * (f - 3) / 7;
    setShapes({Shape::ellipse({-r, -r / 2, 2 * r, r}, rgb(0x5cb842), rgb(0x2f7424), 1)});
  }
};

class SolbinGrassTunnel : public SolbinArea {
 public:
  SolbinGrassTunnel() : SolbinArea(timeline()) {}

  int k = 0;
  static constexpr int k_max = kLeaves;
  // Counts repeats, not flashes: the first flash plays before onFlash counts anything, so 6
  // repeats make 7 flashes.
  int kurikaeshi = 6;

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(25)
          .at(1, &SolbinGrassTunnel::onStart)
          .label("stay", 2)
          .stop(2)
          // The leaves, one starting at each pass.
          .label("on", 11)
          .at(11, &SolbinGrassTunnel::onLeaf)
          .at(12, &SolbinGrassTunnel::onLeafLoop)
          .child("LEVELUP", "m2", 14, 14)
          .child("LEVELUP", "m2", 16, 16)
          .at(19, &SolbinGrassTunnel::onLeaves)
          .code(20, [](Clip& c) { handOn(c); })
          .stop(20)
          // Water through: the leaves flash, then the sprout opens.
          .label("tunnel_on", 21)
          .at(22, &SolbinGrassTunnel::onWater)
          .label("be", 23)
          .code(23, [](Clip& c) { static_cast<SolbinGrassTunnel&>(c).tintLeaves(true); })
          .code(24, [](Clip& c) { static_cast<SolbinGrassTunnel&>(c).tintLeaves(false); })
          .at(25, &SolbinGrassTunnel::onFlash);
      for (int n = 1; n <= kLeaves; ++n) {
        // Two rows of six. The row is a whole-number division done before the multiplication: leaf
        // 7 gives 6 / 6 * 14, so it stands at (10, 14), right under leaf 1.
        const double x = 10 + ((n - 1) % 6) * 12, y = (n - 1) / 6 * 14;
        tl.child("SOLBIN_TUNNEL_LEAF", leafName(n), 1, 25, Transform::at(x, y));
      }
      tl.child("SOLBIN_TUNNEL_SPROUT", "tunnel_seichou", 1, 25, Transform::at(40, 8));
      return tl;
    }();
    return t;
  }

  void tintLeaves(bool white) {
    SolbinContainer* g = area::game(*this);
    if (!g) return;
    for (int n = 1; n <= k_max; ++n) {
      if (Clip* leaf = child(leafName(n)))
        leaf->setColorTransform(white ? g->color_shiro : g->color_reset);
    }
  }

 private:
  void onStart() {
    k = 0;
    kurikaeshi = 6;
    gotoAndStop("stay");
  }
  void onLeaf() {
    if (!area::gameOrStop(*this)) return;
    ++k;
    if (Clip* leaf = child(leafName(k))) leaf->gotoAndPlay("on");
  }
  void onLeafLoop() {
    if (!area::gameOrStop(*this)) return;
    if (k < k_max) gotoAndPlay("on");
  }
  void onLeaves() {
    if (!area::game(*this)) return;
    // Set on both routes, since the path item's driver reads it to choose its second step. With
    // `ppp3` set the jump skips frame 20, so the turn is not handed on here but left to the
    // sprout's outcome.
    setFlag(*this, "kusa_tunnel", true);
    if (flag(*this, "ppp3")) gotoAndPlay("tunnel_on");
  }
  void onWater() {
    if (!area::game(*this)) return;
    // The leaf loop left `k` at 12; without this reset onFlash would pass its limit at once and
    // the leaves would flash a single time.
    k = 0;
    poko(*this, "tenmetsu1");
  }
  void onFlash() {
    if (!area::gameOrStop(*this)) return;
    ++k;
    if (k <= kurikaeshi) {
      gotoAndPlay("be");
      return;
    }
    stop();
    if (Clip* sprout = child("tunnel_seichou")) sprout->gotoAndPlay("on");
    effect(*this, "nyoro_stop");
  }
};

// SOLBIN_TUNNEL_SPROUT: clears the leaves in pairs and opens the tunnel;
// the water goes on to the pond (river bed dug) or the channel (ditch
// dug), else it ends here.
class SolbinTunnelSprout : public SolbinArea {
 public:
  SolbinTunnelSprout() : SolbinArea(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(43);
      area::restsAtStay(tl);
      tl.label("on", 10);
      for (int pair = 1; pair <= 6; ++pair) {
        // Pair 1 clears leaves 1 and 7 at frame 12, pair 6 clears 6 and 12 at frame 22. Both
        // leaves of a pair share a column, so the clearing moves from left to right.
        tl.code(10 + 2 * pair, [pair](Clip& c) {
          if (!area::game(c) || !c.parent()) return;
          for (int n : {pair, pair + 6}) {
            if (Clip* leaf = c.parent()->child(leafName(n))) leaf->gotoAndStop("stay");
          }
          poko(c, "poko");
        });
      }
      pokoOn(tl, "poko", {24, 26, 28, 30, 32});
      tl.child("LEVELUP", "m2", 38, 38).at(43, &SolbinTunnelSprout::onOpen).stop(43);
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
    const double r = 4 + 10.0 * art::progress(f, 10, 40);
    setShapes({Shape::ellipse({-r, -r * 0.7, 2 * r, 1.4 * r}, rgb(0x3a2a1a), rgb(0x5cb842), 2)});
  }

 private:
  void onOpen() {
    if (!area::game(*this)) return;
    setFlag(*this, "tunnel_ok", true);
    // The pond wins when both ways are dug. On either water route this method leaves
    // `mizu_keizoku` set and hands on no turn, because the area it plays carries the step on. Only
    // when the water has nowhere to go, or was not running, is the flag cleared and the turn
    // handed on here.
    const bool running = flag(*this, "mizu_keizoku");
    if (running && flag(*this, "kawa_ana_ok")) {
      playScene(*this, "ike", "mizu_on");
    } else if (running && flag(*this, "suiro_mizo")) {
      playScene(*this, "maze.suiro", "mizu_on");
    } else {
      setFlag(*this, "mizu_keizoku", false);
      handOn(*this);
    }
  }
};

RegisterClip<SolbinTunnelLeaf> regLeaf("SOLBIN_TUNNEL_LEAF");
RegisterClip<SolbinGrassTunnel> regTunnel("SOLBIN_GRASS_TUNNEL");
RegisterClip<SolbinTunnelSprout> regSprout("SOLBIN_TUNNEL_SPROUT");

}  // namespace

}  // namespace yt::solbin
