#include "games/fobrel/fobrel_item3_loop.h"

#include <cmath>

#include "games/fobrel/fobrel_art.h"
#include "games/fobrel/fobrel_container.h"
#include "runtime/library.h"

namespace yt::fobrel {

int level3Frame(int f) { return f + 69; }

int level4Frame(int f, int lvl3Frame, int lvl4Frame) {
  // ceil(a * 60 / 69) without rounding error, for negative a too.
  const long long n = static_cast<long long>(f - lvl3Frame) * 60;
  const long long q = n / 69 + ((n % 69 != 0 && n > 0) ? 1 : 0);
  return lvl4Frame + static_cast<int>(q);
}

namespace {

constexpr int kFrames = 202;

// The loop of item 3 (the jet, with its emitter in the level 3 and 4 loops)
// and of its shadow (no emitter) share this class; only the art differs.
template <bool Shadow>
class Item3Loop : public Clip {
 public:
  Item3Loop() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline t;
      t.frames(kFrames)
          .label("lv3", kLoopLv3)
          .label("lv4", kLoopLv4)
          .at(1, &Item3Loop::onFirstFrame)
          .code(69, [](Clip& c) { c.gotoAndPlay(1); })
          .code(139, [](Clip& c) { c.gotoAndPlay("lv3"); });
      for (int f : {200, 201, 202}) t.code(f, [](Clip& c) { c.gotoAndPlay("lv4"); });
      if (!Shadow) {
        // The jet fires twice per level 3 cycle, three times per level 4 cycle.
        t.child("FOBREL_JET_EMITTER", "kemuri", 90, 90)
            .child("FOBREL_JET_EMITTER", "kemuri", 125, 125)
            .child("FOBREL_JET_EMITTER", "kemuri", 150, 150)
            .child("FOBREL_JET_EMITTER", "kemuri", 170, 170)
            .child("FOBREL_JET_EMITTER", "kemuri", 190, 190);
      }
      return t;
    }();
    return t;
  }

 protected:
  void onFirstFrame() { registerOrStop(*this); }

  // The jet bobs with its loop (faster and with a bigger flame at each
  // level); the shadow on the ground shrinks as the jet rises.
  void frameChanged() override {
    const int f = currentFrame();
    int level = f < kLoopLv3 ? 1 : f < kLoopLv4 ? 3 : 4;
    double phase = level == 1   ? (f - 1) / 69.0
                   : level == 3 ? (f - kLoopLv3) / 69.0
                                : (f - kLoopLv4) / 60.0;
    double wave = std::sin(phase * 2 * M_PI * (level == 1 ? 1 : 2));
    if (Shadow) {
      setScale(1.0 - 0.25 * wave);
    } else {
      setY(-12 * wave);
    }
    if (level == level_) return;
    level_ = level;
    Shadow ? drawShadow() : drawJet(level);
  }

 private:
  void drawShadow() { setShapes({Shape::ellipse({-36, -7, 72, 14}, art::kShadow)}); }

  void drawJet(int level) {
    using namespace art;
    std::vector<Shape> s;
    if (level >= 3) {
      double len = level == 3 ? 26 : 42;
      s.push_back(Shape::polygon({{-12, 24}, {12, 24}, {0, 24 + len}}, kFlame, kInk, 1.5));
      s.push_back(Shape::polygon({{-6, 24}, {6, 24}, {0, 20 + len * 0.6}}, kGold));
    }
    s.push_back(Shape::polygon({{-34, 4}, {-52, 20}, {-30, 16}}, kSteel, kInk, 2));
    s.push_back(Shape::polygon({{34, 4}, {52, 20}, {30, 16}}, kSteel, kInk, 2));
    s.push_back(Shape::roundRect({-16, 12, 32, 14}, 4, kSteel, kInk, 2));
    s.push_back(body(0, 0, 36, 24, level == 4 ? mix(kJet, kGold, 0.25) : kJet));
    add(s, eyes(0, -4, 18, 6, 0.4));
    s.push_back(mouth(0, 10, 12, 0.6));
    setShapes(std::move(s));
  }

  int level_ = 0;
};

RegisterClip<Item3Loop<false>> reg("FOBREL_ITEM3_LOOP");
// The same loop in the shadow's art, without the emitter.
RegisterClip<Item3Loop<true>> regShadow("FOBREL_ITEM3_SHADOW_LOOP");

}  // namespace

}  // namespace yt::fobrel
