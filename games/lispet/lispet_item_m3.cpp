// LISPET_ITEM_M3 (`p3`, level m3, cap 6): the hobbit. It walks in at its
// entry and acts in five replays, each raising m3; its first replay raises
// `hobit_ok`, which lets the cloud item start. The cloud item later hides
// `hobit` and `hobit_shadow` when it takes the hobbit over.
#include <algorithm>
#include <cmath>

#include "games/lispet/lispet_art.h"
#include "games/lispet/lispet_item.h"
#include "runtime/library.h"

namespace yt::lispet {

namespace {

constexpr int kOn = 3;
constexpr int kLast = 203;

using art::lerp;
using art::progress;
using art::share;

// Where the hobbit stands at frame f of p3's timeline: x of its feet and how
// high it has jumped.
struct Pose {
  double x, lift;
};
Pose poseAt(int f) {
  if (f < 25) return {lerp(330, 290, progress(f, kOn, 25)), 0};
  if (f < 63) {  // comes to the tree and waves
    double k = share(f, 26, 62);
    return {lerp(290, 262, std::clamp(k * 1.5, 0.0, 1.0)),
            k > 0.7 ? 6 * std::abs(std::sin(k * 20)) : 0};
  }
  if (f < 97) return {262, 18 * std::abs(std::sin(share(f, 63, 96) * 2 * M_PI))};  // two jumps
  if (f < 138) {  // a walk round the trunk and back
    double k = share(f, 97, 137);
    return {262 - 70 * std::sin(k * M_PI), 0};
  }
  if (f < 171)
    return {262 + 14 * std::sin(share(f, 138, 170) * 4 * M_PI),
            5 * std::abs(std::sin(share(f, 138, 170) * 8 * M_PI))};
  if (f < 202) return {262, 10 * std::abs(std::sin(share(f, 171, 201) * 3 * M_PI))};
  return {262, 0};
}

class Hobbit : public Clip {
 public:
  Hobbit() {
    art::passTaps(*this);
    setShapes(art::hobbit(0, 0));
  }
};

class HobbitShadow : public Clip {
 public:
  HobbitShadow() {
    art::passTaps(*this);
    setShapes({Shape::ellipse({-11, -3, 22, 6}, art::withAlpha(art::kInk, 0.35))});
  }
};

class LispetItemM3 : public LispetItem {
 public:
  LispetItemM3()
      : LispetItem(timeline(), 3, kOn, {{26, 62}, {63, 96}, {97, 137}, {138, 170}, {171, 201}}) {}

  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kLast)
                                  .label("stay", 2)
                                  .stop(2)
                                  .label("on", kOn)
                                  .child("LISPET_HOBBIT_SHADOW", "hobit_shadow", kOn, kLast)
                                  .child("LISPET_HOBBIT", "hobit", kOn, kLast)
                                  .child("LEVELUP", "m3", 26, 26, art::markerAt(3))
                                  .child("LEVELUP", "m3", 63, 63, art::markerAt(3))
                                  .child("LEVELUP", "m3", 97, 97, art::markerAt(3))
                                  .child("LEVELUP", "m3", 138, 138, art::markerAt(3))
                                  .child("LEVELUP", "m3", 171, 171, art::markerAt(3))
                                  .at(1, &LispetItemM3::onItemStart)
                                  .at(25, &LispetItemM3::handOnAndStop)
                                  .at(26, &LispetItemM3::onHobbitHasCome)
                                  .at(62, &LispetItemM3::handOnAndStop)
                                  .at(96, &LispetItemM3::handOnAndStop)
                                  .at(137, &LispetItemM3::handOnAndStop)
                                  .at(170, &LispetItemM3::handOnAndStop)
                                  .at(201, &LispetItemM3::handOnAndStop)
                                  .at(kLast, &LispetItemM3::handOnAndRest);
    return t;
  }

 protected:
  void frameChanged() override {
    LispetItem::frameChanged();
    Pose p = poseAt(currentFrame());
    if (Clip* h = child("hobit")) h->setPosition(p.x, art::kGroundY - p.lift);
    if (Clip* s = child("hobit_shadow")) {
      s->setPosition(p.x, art::kGroundY);
      s->setScale(1.0 - std::min(p.lift, 18.0) / 40.0);
    }
  }

 private:
  void onHobbitHasCome() {
    if (LispetContainer* g = lispet()) g->hobit_ok = 1;
  }
};

RegisterClip<Hobbit> regHobbit("LISPET_HOBBIT");
RegisterClip<HobbitShadow> regShadow("LISPET_HOBBIT_SHADOW");
RegisterClip<LispetItemM3> reg("LISPET_ITEM_M3");

}  // namespace

}  // namespace yt::lispet
