// The panda along the road. KESTRUM_PANDA_SIGN shows the panda once it has
// joined the hero (`panda_ok`). KESTRUM_PANDA_LOOP (two members) idles in
// its first part and asks again at every pass whether the panda has joined;
// from then on it plays its second part, the panda walking along, for good.
// The member named `panda2` loops its parts a frame apart from the other
// (17 and 36 instead of 16 and 37), so the two never step together.
#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_location.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

// A panda standing at 0, 0 (feet), `k` its size, raised by `lift`.
std::vector<Shape> pandaShapes(double k, double lift) {
  const Color black = rgb(0x202020);
  auto at = [&](double x, double y) { return Point{x * k, (y - lift) * k}; };
  auto disc = [&](double x, double y, double r, Color fill, Color stroke = 0, double sw = 0) {
    Point c = at(x, y);
    return Shape::circle(c.x, c.y, r * k, fill, stroke, sw);
  };
  auto box = [&](double x, double y, double w, double h, Color fill, Color stroke = 0,
                 double sw = 0) {
    Point p = at(x, y);
    return Shape::ellipse({p.x, p.y, w * k, h * k}, fill, stroke, sw);
  };
  return {disc(-9, -30, 5, black),
          disc(9, -30, 5, black),
          box(-14, -14, 28, 20, art::kWhite, art::kInk, 1.5),
          disc(0, -22, 11, art::kWhite, art::kInk, 1.5),
          box(-7, -26, 5, 6, black),
          box(2, -26, 5, 6, black),
          box(-12, 2, 8, 6, black),
          box(4, 2, 8, 6, black)};
}

bool pandaJoined(const KestrumContainer& g) { return g.get("panda_ok") == Value(true); }

class KestrumPandaSign : public Clip {
 public:
  KestrumPandaSign() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline
        t = Timeline().frames(2).label("panda", 2).stops({1, 2}).code(1, [](Clip& c) {
          if (KestrumContainer* g = kestrumGame(c); g && pandaJoined(*g)) c.gotoAndStop("panda");
        });
    return t;
  }

 protected:
  void frameChanged() override {
    std::vector<Shape> s = {Shape::rect({-2, -8, 4, 20}, art::kWood),
                            Shape::roundRect({-22, -40, 44, 34}, 4, art::kWhite, art::kInk, 1.5)};
    if (currentFrame() == 2) {
      yt::art::add(s, pandaShapes(0.6, 14));
    }
    setShapes(s);
  }
};
RegisterClip<KestrumPandaSign> regSign("KESTRUM_PANDA_SIGN");

constexpr int kPandaBe = 18;

class KestrumPandaLoop : public Clip {
 public:
  KestrumPandaLoop() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(37)
                                  .label("panda_be", kPandaBe)
                                  .at(1, &KestrumPandaLoop::onAsk)
                                  .code(16, [](Clip& c) { loopBack(c, false, 1); })
                                  .code(17, [](Clip& c) { loopBack(c, true, 1); })
                                  .code(36, [](Clip& c) { loopBack(c, true, kPandaBe); })
                                  .code(37, [](Clip& c) { loopBack(c, false, kPandaBe); });
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f < kPandaBe) {
      setShapes({});
      return;
    }
    setShapes(pandaShapes(1, (f % 6) < 3 ? 0 : 3));
  }

 private:
  static bool isSecond(const Clip& c) { return c.name() == "panda2"; }
  static void loopBack(Clip& c, bool second, int to) {
    if (isSecond(c) != second) return;
    if (!kestrumGame(c)) {
      c.stop();
      return;
    }
    c.gotoAndPlay(to);
  }
  void onAsk() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) {
      stop();
      return;
    }
    if (pandaJoined(*g)) gotoAndPlay("panda_be");
  }
};
RegisterClip<KestrumPandaLoop> regLoop("KESTRUM_PANDA_LOOP");

}  // namespace

}  // namespace yt::kestrum
