// LISPET_MOLE: the mole of a tier (`mole`), hidden in the branches until it
// is played from "on" (it peeks out and stays) and then from "on2" (it hops
// and waves).
#include <algorithm>
#include <cmath>

#include "games/lispet/lispet_art.h"
#include "runtime/library.h"

namespace yt::lispet {

namespace {

constexpr int kOn = 2;
constexpr int kOut = 10;
constexpr int kOn2 = 11;
constexpr int kDone = 30;

class LispetMole : public Clip {
 public:
  LispetMole() : Clip(timeline()) {
    art::passTaps(*this);
    setVisible(false);
  }
  static const Timeline& timeline() {
    static const Timeline t =
        Timeline().frames(kDone).stop(1).label("on", kOn).stop(kOut).label("on2", kOn2).stop(kDone);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    setVisible(f >= kOn);
    double rise = art::progress(f, kOn, kOut);
    double hop = 0, wave = 0;
    if (f >= kOn2) {
      double t = (f - kOn2) / double(kDone - kOn2);
      hop = std::abs(std::sin(t * 2 * M_PI)) * 8;
      wave = std::sin(t * 6 * M_PI);
    }
    setShapes(look(10 * (1 - rise) - hop, wave));
  }

 private:
  static std::vector<Shape> look(double dy, double wave) {
    std::vector<Shape> s;
    s.push_back(Shape::ellipse({-9, -12 + dy, 18, 16}, art::kMoles, art::kInk, 1.2));
    s.push_back(Shape::circle(0, -4 + dy, 2.4, rgb(0xf08aa0)));
    s.push_back(Shape::circle(-3.5, -7 + dy, 1.2, art::kInk));
    s.push_back(Shape::circle(3.5, -7 + dy, 1.2, art::kInk));
    s.push_back(Shape::line({{8, -4 + dy}, {13, -8 + dy - 4 * wave}}, art::kMoles, 3));
    return s;
  }
};

RegisterClip<LispetMole> reg("LISPET_MOLE");

}  // namespace

}  // namespace yt::lispet
