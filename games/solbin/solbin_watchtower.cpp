// SOLBIN_WATCHTOWER `all.tou`: raised at the end of the pond stairs
// ("ana_on", which stands the watchtower: tou_ok), then, at the tower's
// next step, its "tou_on" lays the glass cover SOLBIN_GLASS_COVER over the
// pond. Its lookout `mihari` holds the clock plant (solbin_clock_plant.cpp)
// and lives over all the watchtower's frames, as "tou_on" stands before
// "ana_on" on the timeline but comes after it in play.
// SOLBIN_GLASS_DISPLAY shows the glass only when it was laid before the
// display came into view.
#include <string>
#include <vector>

#include "games/solbin/solbin_area.h"
#include "runtime/art.h"
#include "runtime/library.h"
#include "runtime/shape.h"

namespace yt::solbin {

namespace {

using area::SolbinArea;

constexpr int kTouOn = 5;
constexpr int kAnaOn = 25;
constexpr int kEnd = 63;

class SolbinLookout : public SolbinArea {
 public:
  SolbinLookout() : SolbinArea(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(1).stop(1).child("SOLBIN_CLOCK_PLANT", "tokei", 1,
                                                                 1, Transform::at(0, -8));
    return t;
  }
};

class SolbinWatchtower : public SolbinArea {
 public:
  SolbinWatchtower() : SolbinArea(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(kEnd);
      area::restsAtStay(tl);
      // The tower's fifth step: the glass cover over the pond.
      tl.label("tou_on", kTouOn);
      pokoOn(tl, "poko", {10, 11});
      pokoOn(tl, "nyoro2", {12});
      tl.code(18, [](Clip& c) { effect(c, "nyoro_stop"); })
          .code(21,
                [](Clip& c) {
                  c.stop();
                  playScene(c, "ike.glass_cover", "on");
                  playScene(c, "ike.glass_atsumi", "on");
                })
          .stop(21)
          // Raised at the end of the pond stairs.
          .label("ana_on", kAnaOn);
      pokoOn(tl, "poko", {28, 30, 32, 34, 36, 38, 40, 47, 54});
      tl.child("LEVELUP", "m5", 50, 50)
          .code(kEnd,
                [](Clip& c) {
                  if (!area::game(c)) return;
                  setFlag(c, "tou_ok", true);
                  handOn(c);
                })
          .stop(kEnd)
          .child("SOLBIN_LOOKOUT", "mihari", 1, kEnd, Transform::at(0, -70));
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    // "tou_on" comes after "ana_on" has built the tower.
    const double h = f >= kAnaOn   ? 70 * art::progress(f, kAnaOn, kAnaOn + 30)
                     : f >= kTouOn ? 70
                                   : 0;
    if (h <= 0) {
      setShapes({});
      return;
    }
    std::vector<Shape> s{Shape::rect({-6, -h, 12, h}, rgb(0x9a6a4a), rgb(0x6a4a2a), 1)};
    if (h >= 70) s.push_back(Shape::rect({-18, -78, 36, 10}, rgb(0xb88a5a), rgb(0x6a4a2a), 1));
    setShapes(std::move(s));
  }
};

// SOLBIN_GLASS_COVER `all.ike.glass_cover`: laid over the pond; it ends the
// tower's step.
class SolbinGlassCover : public SolbinArea {
 public:
  SolbinGlassCover() : SolbinArea(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(18);
      area::restsAtStay(tl);
      tl.label("on", 5).child("LEVELUP", "m5", 12, 12);
      pokoOn(tl, "poko", {9});
      tl.code(18, [](Clip& c) {
          if (!area::game(c)) return;
          setFlag(c, "glass_ok", true);
          handOn(c);
        }).stop(18);
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f < 5) {
      setShapes({});
      return;
    }
    const double a = art::progress(f, 5, 18);
    setShapes({Shape::ellipse({-40, -16 * a, 80, 32 * a}, Color{0x80cfe8ffu}, rgb(0x8ab0d0), 1.5)});
  }
};

class SolbinGlassDisplay : public SolbinArea {
 public:
  SolbinGlassDisplay() : SolbinArea(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline
        t = Timeline().frames(2).stop(1).label("glass_non", 2).stop(2).code(1, [](Clip& c) {
          if (area::game(c) && !flag(c, "glass_ok")) c.gotoAndStop("glass_non");
        });
    return t;
  }

 protected:
  void frameChanged() override {
    setShapes(currentFrame() == 1
                  ? std::vector<Shape>{Shape::rect({-8, -6, 16, 12}, Color{0xa0cfe8ffu},
                                                   rgb(0x8ab0d0), 1)}
                  : std::vector<Shape>{});
  }
};

RegisterClip<SolbinLookout> regLookout("SOLBIN_LOOKOUT");
RegisterClip<SolbinWatchtower> regWatchtower("SOLBIN_WATCHTOWER");
RegisterClip<SolbinGlassCover> regCover("SOLBIN_GLASS_COVER");
RegisterClip<SolbinGlassDisplay> regDisplay("SOLBIN_GLASS_DISPLAY");

}  // namespace

}  // namespace yt::solbin
