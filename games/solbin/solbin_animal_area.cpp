// The animal area `all.doubutsu` (SOLBIN_ANIMAL_AREA), where the herd lives
// and the pasture grass `bokujou` (SOLBIN_PASTURE_GRASS) spreads its 15
// tiles. When pasture and water meet, the tree chain runs: four groups of
// tiles blink five times and vanish, and at each group a tree sprouts (the
// front tree, the bird tree with the second tree, the tree house's left and
// right trees).
//
// Timeline: 1 "stay"; 2 "on", 10 lets the herd in; group 1 "tree_on" 18,
// "be" 19 … 21, 22 chooses group 2 or 3; group 2 "tree2_on" 28, "be2" 29 …
// 31; group 3 "tree3_on" 40, "be3" 41 … 43; group 4 "tree4_on" 50, "be4"
// 51 … 53.
#include <string>

#include "games/solbin/solbin_landscape_art.h"
#include "games/solbin/solbin_landscape_calls.h"
#include "runtime/library.h"

namespace yt::solbin {

namespace {

constexpr int kAreaFrames = 53;

// One group of the chain: its first frame, its tiles and what its end does.
struct TileGroup {
  int first;  // N: set-up; N+1 the loop label; N+3 the count
  const char* loopLabel;
  int k_org, k_max;
};
constexpr TileGroup kGroups[] = {
    {18, "be", 6, 7}, {28, "be2", 11, 15}, {40, "be3", 8, 10}, {50, "be4", 1, 5}};

class SolbinAnimalArea : public Clip {
 public:
  SolbinAnimalArea() : Clip(timeline()) {
    setMouseEnabled(false);
    setShapes({Shape::roundRect({-150, -50, 300, 104}, 18, look::withAlpha(look::kEarth, 0.35),
                                look::kEarth, 2)});
  }

  unsigned kurikaeshi_org = 4;
  unsigned k_org = 0, k_max = 0, k = 0, kurikaeshi = 0, i = 0;

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(kAreaFrames)
          .label("stay", 1)
          .stop(1)
          .label("on", 2)
          .label("tree_on", 18)
          .label("tree2_on", 28)
          .label("tree3_on", 40)
          .label("tree4_on", 50)
          .code(1, [](Clip& c) { static_cast<SolbinAnimalArea&>(c).kurikaeshi_org = 4; })
          .code(10,
                [](Clip& c) {
                  if (!solbinGame(c)) return;
                  c.stop();
                  if (Clip* herd = c.child("doubutsu")) herd->gotoAndPlay("on");
                })
          .code(22, [](Clip& c) {
            if (solbinGame(c)) c.gotoAndPlay(flag(c, "eat_bokujou") ? "tree3_on" : "tree2_on");
          });
      // The pasture and the trees exist before the herd, on every frame.
      tl.child("SOLBIN_PASTURE_GRASS", "bokujou", 1, kAreaFrames, Transform::at(0, 0))
          .child("SOLBIN_SECOND_TREE", "ki2", 1, kAreaFrames, Transform::at(-116, -20))
          .child("SOLBIN_BIRD_TREE", "ha2", 1, kAreaFrames, Transform::at(96, -12))
          .child("SOLBIN_ANIMAL_HERD", "doubutsu", 1, kAreaFrames);
      for (const TileGroup& g : kGroups) {
        tl.label(g.loopLabel, g.first + 1)
            .code(g.first,
                  [g](Clip& c) {
                    auto& area = static_cast<SolbinAnimalArea&>(c);
                    if (!solbinGame(c)) return;
                    area.k_org = static_cast<unsigned>(g.k_org);
                    area.k = area.k_org;
                    area.kurikaeshi = area.kurikaeshi_org + area.k_org;
                    area.k_max = static_cast<unsigned>(g.k_max);
                    poko(c, "tenmetsu1");
                  })
            .code(g.first + 1, [](Clip& c) { static_cast<SolbinAnimalArea&>(c).tint(true); })
            .code(g.first + 2, [](Clip& c) { static_cast<SolbinAnimalArea&>(c).tint(false); })
            .code(g.first + 3, [g](Clip& c) { static_cast<SolbinAnimalArea&>(c).onBlinked(g); });
      }
      return tl;
    }();
    return t;
  }

 private:
  Clip* tile(unsigned n) const {
    Clip* pasture = child("bokujou");
    return pasture ? pasture->child("k" + std::to_string(n)) : nullptr;
  }
  void tint(bool white) {
    SolbinContainer* g = solbinGame(*this);
    if (!g) return;
    for (i = k_org; i <= k_max; ++i) {
      if (Clip* t = tile(i)) t->setColorTransform(white ? g->color_shiro : g->color_reset);
    }
  }
  void onBlinked(const TileGroup& group) {
    if (!solbinGame(*this)) return;
    k += 1;
    if (k <= kurikaeshi) {
      gotoAndPlay(group.loopLabel);
      return;
    }
    stop();
    switch (group.first) {
      case 18:
        playScene(*this, "yagura_mae.tree", "on");
        break;
      case 28:
        if (Clip* birdTree = child("ha2")) birdTree->gotoAndPlay("on");
        if (Clip* second = child("ki2")) second->gotoAndPlay("on");
        setFlag(*this, "tori_tree_ok", true);
        break;
      case 40:
        playScene(*this, "tree_house.ki_L", "on");
        break;
      default:
        playScene(*this, "tree_house.ki_R", "on");
        break;
    }
    for (i = k_org; i <= k_max; ++i) {
      if (Clip* t = tile(i)) t->setVisible(false);
    }
    effect(*this, "nyoro_stop");
  }
};
RegisterClip<SolbinAnimalArea> regArea("SOLBIN_ANIMAL_AREA");

// Where pasture tile n (1 … 15) lies: three rows of five.
Point tileSpot(int n) {
  const int i = n - 1;
  return {-100.0 + 50 * (i % 5), -30.0 + 30 * (i / 5)};
}

// The pasture grass: one tile more per pass over "on" … 15, then 24.
class SolbinPastureGrass : public Clip {
 public:
  SolbinPastureGrass() : Clip(timeline()) { setMouseEnabled(false); }
  unsigned k = 0;
  static constexpr unsigned k_max = 15;
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(24)
          .label("stay", 1)
          .stop(1)
          .label("on", 13)
          .code(1, [](Clip& c) { static_cast<SolbinPastureGrass&>(c).k = 0; })
          .at(13, &SolbinPastureGrass::onSprout)
          .at(15, &SolbinPastureGrass::onNext)
          .child("LEVELUP", "m2", 20, 20, Transform::at(0, -40))
          .at(24, &SolbinPastureGrass::onSpread);
      for (int n = 1; n <= static_cast<int>(k_max); ++n) {
        const Point p = tileSpot(n);
        tl.child("SOLBIN_PASTURE_TILE", "k" + std::to_string(n), 1, 24, Transform::at(p.x, p.y));
      }
      return tl;
    }();
    return t;
  }

 private:
  void onSprout() {
    if (!solbinGame(*this)) return stop();
    if (k >= k_max) return;
    k += 1;
    if (Clip* t = child("k" + std::to_string(k))) t->gotoAndPlay("on");
  }
  void onNext() {
    if (!solbinGame(*this)) return stop();
    if (k < k_max) gotoAndPlay("on");
  }
  void onSpread() {
    if (!solbinGame(*this)) return;
    stop();
    setFlag(*this, "kusa_bokujou", true);
    if (flag(*this, "ike_ok")) {
      setFlag(*this, "mizu_keizoku", false);
      if (parent()) parent()->gotoAndPlay("tree_on");
    } else {
      handOn(*this);
    }
  }
};
RegisterClip<SolbinPastureGrass> regPasture("SOLBIN_PASTURE_GRASS");

struct SolbinPastureTile : Clip {
  SolbinPastureTile() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(8).label("stay", 1).stop(1).label("on", 2).stop(8);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f == 1) return setShapes({});
    const double k = look::progress(f, 2, 8);
    setShapes(
        {Shape::roundRect({-22 * k, -12 * k, 44 * k, 24 * k}, 6, look::kGrass, look::kLeaf, 1)});
  }
};
RegisterClip<SolbinPastureTile> regTile("SOLBIN_PASTURE_TILE");

}  // namespace

}  // namespace yt::solbin
