// FOBREL_ENCHU (`p5.enchu`): the pillar beside item 5. Only item 6 plays it,
// always from one of six sections, and each section ends by handing the turn
// on. In them item 6 walks to the pillar ("go1", "go2"), back ("re1",
// "re2"), or gets stuck in it so that the pillar falls ("hamaru",
// "re_hamaru"): item 6 loses its level and item 5 never rises again.
#include <cmath>

#include "frame/scene_item.h"
#include "games/fobrel/fobrel_art.h"
#include "games/fobrel/fobrel_container.h"
#include "runtime/library.h"

namespace yt::fobrel {

namespace {

constexpr int kHamaru = 2, kHamaruEnd = 60;
constexpr int kGo1 = 61, kGo1End = 110;
constexpr int kGo2 = 111, kGo2End = 156;
constexpr int kRe1 = 157, kRe1End = 185;
constexpr int kRe2 = 186, kRe2End = 214;
constexpr int kReHamaru = 215, kReHamaruEnd = 253;

// Item 6's walk, as a 0 (at home) .. 1 (at the pillar) position, the pillar's
// tilt (0 standing .. 1 fallen) and whether item 6 wriggles, by frame.
struct Pose {
  double walk;
  double tilt;
  bool stuck;
};

Pose poseAt(int f) {
  using art::progress;
  if (f >= kHamaru && f <= kHamaruEnd) {
    if (f < 30) return {progress(f, kHamaru, 30), 0, false};
    if (f < 45) return {1, 0, true};
    return {1 - progress(f, 50, kHamaruEnd), progress(f, 45, 50), false};
  }
  if (f >= kGo1 && f <= kGo1End) return {progress(f, kGo1, 100), 0, false};
  if (f >= kGo2 && f <= kGo2End) return {progress(f, kGo2, 146), 0, false};
  if (f >= kRe1 && f <= kRe1End) return {1 - progress(f, kRe1, 180), 0, false};
  if (f >= kRe2 && f <= kRe2End) return {1 - progress(f, kRe2, 209), 0, false};
  if (f >= kReHamaru) {
    if (f < 228) return {1, 0, true};
    return {1 - progress(f, 234, kReHamaruEnd), progress(f, 228, 234), false};
  }
  return {0, 0, false};
}

class FobrelEnchu : public Clip {
 public:
  FobrelEnchu() : Clip(timeline()) {
    setMouseEnabled(false);
    using namespace art;
    setShapes({Shape::ellipse({-14, -6, 28, 10}, kShadow),
               Shape::rect({-11, -70, 22, 70}, kStone, kInk, 2),
               Shape::ellipse({-11, -75, 22, 10}, mix(kStone, kWhite, 0.4), kInk, 2),
               Shape::ellipse({-11, -5, 22, 10}, kStone, kInk, 2)});
  }

  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kReHamaruEnd)
                                  .stop(1)
                                  .label("hamaru", kHamaru)
                                  .label("go1", kGo1)
                                  .label("go2", kGo2)
                                  .label("re1", kRe1)
                                  .label("re2", kRe2)
                                  .label("re_hamaru", kReHamaru)
                                  .stops({kHamaruEnd, kGo1End, kGo2End, kRe1End, kRe2End,
                                          kReHamaruEnd})
                                  .at(1, &FobrelEnchu::onFirstFrame)
                                  .at(kHamaruEnd, &FobrelEnchu::onFall)
                                  .at(kGo1End, &FobrelEnchu::onSectionEnd)
                                  .at(kGo2End, &FobrelEnchu::onSectionEnd)
                                  .at(kRe1End, &FobrelEnchu::onSectionEnd)
                                  .at(kRe2End, &FobrelEnchu::onSectionEnd)
                                  .at(kReHamaruEnd, &FobrelEnchu::onFall);
    return t;
  }

 protected:
  void onFirstFrame() { registerOrStop(*this); }

  void onSectionEnd() {
    if (!gameOrStop(*this)) return;
    frame::handOn(*this);
  }

  // The fall: item 6 got stuck and the pillar went down.
  void onFall() {
    FobrelContainer* g = gameOrStop(*this);
    if (!g) return;
    g->setFlag("enchu_fall", 1);
    g->setLevel(6, 0);
    frame::handOn(*this);
  }

  // The pillar tips over at a fall; item 6 (a sibling of item 5 in the
  // scene) walks the path between its home and the pillar.
  void frameChanged() override {
    const int f = currentFrame();
    if (f == 1) return;
    Pose p = poseAt(f);
    setRotation(80 * p.tilt);
    Clip* item5 = parent();
    Clip* scene = item5 ? item5->parent() : nullptr;
    Clip* six = scene ? scene->child("p6") : nullptr;
    if (!six) return;
    Point pillar{art::kItem5At.x + art::kEnchuAt.x - 22, art::kItem5At.y + art::kEnchuAt.y - 40};
    Point at = art::lerp(art::kItem6At, pillar, p.walk);
    if (p.stuck) at.x += std::sin(f * 2.1) * 4;
    six->setPosition(at.x, at.y);
  }
};

RegisterClip<FobrelEnchu> reg("FOBREL_ENCHU");

}  // namespace

}  // namespace yt::fobrel
