// The fence builder `saku` of the herd (SOLBIN_FENCE_BUILDER): at the end
// of the walk to the back the grass maze starts the one in `all.doubutsu3`;
// it lays its logs, then its fence pieces (SOLBIN_FENCE_PIECE), each kind
// one per pass in a random order, and lets the herd play on. Also here: the
// tower front's bridge fence (SOLBIN_BRIDGE_FENCE), which leads the herd's
// top stage over the bridge.
#include <string>

#include "games/solbin/solbin_animal_herd.h"
#include "games/solbin/solbin_landscape_art.h"
#include "games/solbin/solbin_landscape_calls.h"
#include "games/solbin/solbin_log_lists.h"
#include "runtime/library.h"

namespace yt::solbin {

namespace {

constexpr int kLogs = 3;
constexpr int kFencePieces = 5;

class SolbinFenceBuilder : public Clip, public LogHolder, public FencePieceHolder {
 public:
  SolbinFenceBuilder() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(14)
          .stop(1)
          .label("stay", 2)
          .stop(2)
          .label("on", 11)
          .label("on2", 13)
          .at(1, &SolbinFenceBuilder::onCreated)
          .at(11, &SolbinFenceBuilder::onLayLog)
          .at(12, &SolbinFenceBuilder::onNextLog)
          .at(13, &SolbinFenceBuilder::onSetPiece)
          .at(14, &SolbinFenceBuilder::onNextPiece);
      // Around the back of the grass maze, in the scene.
      for (int i = 1; i <= kLogs; ++i) {
        tl.child("SOLBIN_LOG_PIECE", "maruta" + std::to_string(i), 1, 14,
                 Transform::at(90.0 + 40 * i, 36));
      }
      for (int i = 1; i <= kFencePieces; ++i) {
        tl.child("SOLBIN_FENCE_PIECE", "saku" + std::to_string(i), 1, 14,
                 Transform::at(70.0 + 32 * i, 100));
      }
      return tl;
    }();
    return t;
  }

 private:
  void onCreated() {
    maruta_array.clear();
    saku_array.clear();
    if (solbinGame(*this)) gotoAndStop("stay");
  }
  void onLayLog() {
    if (solbinGame(*this)) drawAndPlay(maruta_array, "on");
  }
  void onNextLog() {
    if (solbinGame(*this) && !maruta_array.empty()) gotoAndPlay("on");
  }
  void onSetPiece() {
    if (solbinGame(*this)) drawAndPlay(saku_array, "on");
  }
  void onNextPiece() {
    if (!solbinGame(*this)) return;
    if (!saku_array.empty()) {
      gotoAndPlay("on2");
      return;
    }
    stop();
    if (parent()) resumeHerdFromFence(*parent());
  }
};
RegisterClip<SolbinFenceBuilder> regBuilder("SOLBIN_FENCE_BUILDER");

class SolbinFencePiece : public Clip {
 public:
  SolbinFencePiece() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(8)
          .code(1, restAtStay)
          .label("stay", 2)
          .stop(2)
          .code(2,
                [](Clip& c) {
                  if (auto* holder = dynamic_cast<FencePieceHolder*>(c.parent()))
                    holder->saku_array.push_back(c.weak_from_this());
                })
          .label("on", 3)
          .stop(8);
      pokoOn(tl, "poko_ss", {7});
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f <= 2) return setShapes({});
    const double k = look::progress(f, 3, 7);
    setShapes({Shape::rect({-14, -14 * k, 4, 14 * k}, look::kWood),
               Shape::rect({10, -14 * k, 4, 14 * k}, look::kWood),
               Shape::rect({-14, -11 * k, 28, 3}, look::kWood, look::kInk, 0.5)});
  }
};
RegisterClip<SolbinFencePiece> regPiece("SOLBIN_FENCE_PIECE");

// The bridge fence `yagura_mae.saku`: "hashi_on" lays the bridge and sends
// the area's top stage to "ana_on".
class SolbinBridgeFence : public Clip {
 public:
  SolbinBridgeFence() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(11).stop(1).label("hashi_on", 2).code(11, [](Clip& c) {
        c.stop();
        playScene(c, "doubutsu.doubutsu.lvl4", "ana_on");
      });
      pokoOn(tl, "poko", {5, 8});
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f == 1) return setShapes({});
    const double k = look::progress(f, 2, 11);
    setShapes({Shape::rect({0, -3, 50 * k, 6}, look::kWood, look::kInk, 1)});
  }
};
RegisterClip<SolbinBridgeFence> regBridge("SOLBIN_BRIDGE_FENCE");

}  // namespace

}  // namespace yt::solbin
