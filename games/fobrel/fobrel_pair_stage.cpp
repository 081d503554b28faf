// FOBREL_PAIR_STAGE (two classes): the inner clips `p2.p.p1.p` and
// `p2.p.p2.p` of the pair's creatures. Item 6 plays them through the forms
// "lv2" and "lv3" after the pair's attack; the finale plays their "gattai".
// Only the first hands the turn on (item 6 starts both in the same frame);
// it also carries the marker `m6` and sets `m6` to its cap at the end of
// "lv3". They do not register for stop-all.
#include "frame/scene_item.h"
#include "games/fobrel/fobrel_art.h"
#include "games/fobrel/fobrel_container.h"
#include "runtime/library.h"

namespace yt::fobrel {

namespace {

constexpr int kLv2 = 2;
constexpr int kLv3 = 20;
constexpr int kGattai = 30;
constexpr int kFrames = 58;

template <int N>
class PairStage : public Clip {
 public:
  PairStage() : Clip(timeline()) { setMouseEnabled(false); }

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline t;
      t.frames(kFrames)
          .stops({1, 19, 29, kFrames})
          .label("lv2", kLv2)
          .label("lv3", kLv3)
          .label("gattai", kGattai)
          .at(kLv2, &PairStage::onLv2)
          .at(9, &PairStage::onCreatureLv2)
          .at(kLv3, &PairStage::onCreatureLv3);
      if (N == 1) {
        t.child("LEVELUP", "m6", 12, 12, Transform::at(0, -30))
            .at(19, &PairStage::onLv2End)
            .at(29, &PairStage::onLv3End);
      }
      return t;
    }();
    return t;
  }

 protected:
  Clip* pair() const { return parent() ? parent()->parent() : nullptr; }

  void onLv2() {
    if (!gameOrStop(*this)) return;
    if (Clip* p = pair()) {
      if (Clip* kage = p->child(N == 1 ? "kage1" : "kage2")) kage->setVisible(false);
    }
  }

  void onCreatureLv2() {
    if (!gameOrStop(*this)) return;
    if (Clip* creature = parent()) creature->gotoAndPlay("lv2");
  }

  void onCreatureLv3() {
    if (!gameOrStop(*this)) return;
    if (Clip* creature = parent()) creature->gotoAndPlay("lv3");
  }

  void onLv2End() {
    if (!gameOrStop(*this)) return;
    frame::handOn(*this);
  }

  void onLv3End() {
    FobrelContainer* g = gameOrStop(*this);
    if (!g) return;
    frame::handOn(*this);
    g->setLevel(6, 4);
  }

  // A glow while a form changes; in "gattai" the creature flies into the
  // middle of the pair and shrinks into the combined figure.
  void frameChanged() override {
    const int f = currentFrame();
    const bool glow = (f > kLv2 && f < 19) || (f > kLv3 && f < 29);
    if (glow) {
      double k = art::progress(f, f < kLv3 ? kLv2 : kLv3, f < kLv3 ? 19 : 29);
      setShapes({Shape::circle(0, 0, 24 + 30 * k, 0, art::withAlpha(art::kGold, 1 - k), 4),
                 art::star(0, -30 - 10 * k, 8, 3, 4, art::withAlpha(art::kGold, 1 - k))});
    } else if (!shapes().empty()) {
      setShapes({});
    }
    if (f >= kGattai) {
      Clip* creature = parent();
      if (!creature) return;
      double k = art::progress(f, kGattai, 52);
      double home = N == 1 ? -40 : 40;
      creature->setPosition(art::lerp(home, 0, k), art::lerp(-26, -70, k));
      creature->setScale(1 - 0.95 * k);
    }
  }
};

RegisterClip<PairStage<1>> reg1("FOBREL_PAIR_STAGE1");
RegisterClip<PairStage<2>> reg2("FOBREL_PAIR_STAGE2");

}  // namespace

}  // namespace yt::fobrel
