// SOLBIN_CLOCK_PLANT `all.tou.mihari.tokei`, on the watchtower's lookout:
// the grass's fourth stage, once the watchtower stands, lets its bud flash
// white six times and a clock plant open.
#include <string>
#include <vector>

#include "games/solbin/solbin_area.h"
#include "runtime/art.h"
#include "runtime/library.h"
#include "runtime/shape.h"

namespace yt::solbin {

namespace {

using area::SolbinArea;

constexpr int kEnd = 63;

// Stays invisible on frame 1; "on" then grows the bud over frames 2 to 8 and stops there. The
// plant starts it from its own frame 11, so the bud is full grown before the flashing begins on
// frame 24.
class SolbinClockBud : public SolbinArea {
 public:
  SolbinClockBud() : SolbinArea(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(8).stop(1).label("on", 2).stop(8);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    // The radius is 2 on frame 2 and gains 0.5 a frame, so the bud rests at 2 + 0.5 * 6 = 5 on
    // frame 8.
    setShapes(f < 2 ? std::vector<Shape>{}
                    : std::vector<Shape>{
                          Shape::circle(0, 0, 2 + 0.5 * (f - 2), rgb(0xe070a0), rgb(0x3f8f2f), 1)});
  }
};

// Frame 1 sends the clip to "stay", where it waits until something plays "on". Frames 24 to 26 are
// the flash loop, and from frame 30 the plant's own shapes take the place of the bud `k1`.
class SolbinClockPlant : public SolbinArea {
 public:
  SolbinClockPlant() : SolbinArea(timeline()) {}

  int kurikaeshi_org = 5;
  int k_org = 1, k_max = 1, k = 1, kurikaeshi = 6;

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(kEnd)
          .at(1, &SolbinClockPlant::onStart)
          .label("stay", 2)
          .stop(2)
          .label("on", 10)
          .code(11,
                [](Clip& c) {
                  if (Clip* bud = area::game(c) ? c.child("k1") : nullptr) bud->gotoAndPlay("on");
                })
          .at(23, &SolbinClockPlant::onFlashStart)
          .label("be", 24)
          .code(24, [](Clip& c) { static_cast<SolbinClockPlant&>(c).tintGroup(true); })
          .code(25, [](Clip& c) { static_cast<SolbinClockPlant&>(c).tintGroup(false); })
          .at(26, &SolbinClockPlant::onFlash)
          .label("tokei_on", 30);
      pokoOn(tl, "bokosuka", {34});
      pokoOn(tl, "poko", {38, 48, 53});
      pokoOn(tl, "poko_s", {40, 55});
      pokoOn(tl, "bokosu", {45});
      tl.child("LEVELUP", "m2", 58, 58)
          .code(kEnd,
                [](Clip& c) {
                  if (!area::game(c)) return;
                  // Set before the scene is handed on, so that whatever runs next can already read
                  // it.
                  setFlag(c, "tokeisou_ok", true);
                  handOn(c);
                })
          .stop(kEnd)
          .child("SOLBIN_CLOCK_BUD", "k1", 1, kEnd);
      return tl;
    }();
    return t;
  }

  // The flashing group: pieces k<k_org> to k<k_max>.
  void tintGroup(bool white) {
    SolbinContainer* g = area::game(*this);
    if (!g) return;
    for (int n = k_org; n <= k_max; ++n) {
      if (Clip* piece = child("k" + std::to_string(n)))
        piece->setColorTransform(white ? g->color_shiro : g->color_reset);
    }
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    // The bud is a child with shapes of its own, so clearing the plant's shapes leaves it showing.
    if (f < 30) {
      setShapes({});
      return;
    }
    const double r = 3 + 6.0 * art::progress(f, 30, 55);
    setShapes({Shape::circle(0, 0, r, rgb(0xf4f0e0), rgb(0x8a6aa0), 1.5),
               Shape::line({{0, 0}, {0, -r * 0.7}}, rgb(0x4a3a5a), 1),
               Shape::line({{0, 0}, {r * 0.5, 0}}, rgb(0x4a3a5a), 1)});
  }

 private:
  void onStart() {
    kurikaeshi_org = 5;
    gotoAndStop("stay");
  }
  void onFlashStart() {
    if (!area::game(*this)) return;
    k_org = 1;
    k = 1;
    // k starts at k_org, so the limit is shifted by the same amount: 5 + 1 = 6.
    kurikaeshi = kurikaeshi_org + k_org;
    k_max = 1;
    poko(*this, "tenmetsu1");
  }
  void onFlash() {
    if (!area::gameOrStop(*this)) return;
    // Each pass has tinted on frame 24 and reset on 25 before this runs. k becomes 2 to 6 on the
    // five jumps back and 7 on the way out, so with the first pass there are six flashes.
    ++k;
    if (k <= kurikaeshi) {
      gotoAndPlay("be");
      return;
    }
    gotoAndPlay("tokei_on");
    for (int n = k_org; n <= k_max; ++n) {
      if (Clip* piece = child("k" + std::to_string(n))) piece->setVisible(false);
    }
    effect(*this, "nyoro_stop");
  }
};

RegisterClip<SolbinClockBud> regBud("SOLBIN_CLOCK_BUD");
RegisterClip<SolbinClockPlant> regPlant("SOLBIN_CLOCK_PLANT");

}  // namespace

}  // namespace yt::solbin
