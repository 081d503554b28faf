// Eyes of the MARVET scene that blink at random. MARVET_BLINK, a single
// eye: at rest it draws a whole number below its window `k` every frame
// and blinks on 0 (1 in 70 a frame). MARVET_BLINK_PAIR, `me1` and `me2`
// side by side: only `me1` draws (1 in 100) and makes `me2` blink with it.
// The draw stops from the hit until the eye is back at rest, so an eye
// never blinks twice within one blink.
#include <cmath>
#include <string>

#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "runtime/library.h"
#include "runtime/random.h"
#include "runtime/stage.h"

namespace yt::marvet {

namespace {

class BlinkEye : public Clip {
 public:
  int k_org;
  int k = 0;

 protected:
  BlinkEye(const Timeline& t, int window) : Clip(t), k_org(window) { art::passTaps(*this); }

  // At rest: wait for the next blink.
  void rest() {
    if (!marvetGame(*this)) return;
    stop();
    if (!drawsForBlink()) return;
    k = k_org;
    std::weak_ptr<Clip> self = weak_from_this();
    stage().addFrameListener(*this, "blink", [self] {
      if (auto eye = std::dynamic_pointer_cast<BlinkEye>(self.lock())) eye->onFrame();
    });
  }

  virtual bool drawsForBlink() const { return true; }
  virtual void blink() { gotoAndPlay("mabataki"); }

  void frameChanged() override {
    const bool shut = currentFrame() > 1 && currentFrame() < timeline().totalFrames();
    setShapes(shut ? std::vector<Shape>{Shape::line({{-4, 0}, {4, 0}}, art::kInk, 1.5)}
                   : std::vector<Shape>{Shape::circle(0, 0, 4, art::kWhite, art::kInk, 1),
                                        Shape::circle(0, 0, 1.8, art::kInk)});
  }

 private:
  void onFrame() {
    if (!marvetGame(*this)) return;
    if (static_cast<int>(std::floor(random01() * k)) != 0) return;
    stage().removeFrameListener(*this, "blink");
    blink();
  }
};

class MarvetBlink : public BlinkEye {
 public:
  MarvetBlink() : BlinkEye(timeline(), 70) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(11)
                                  .label("stay", 1)
                                  .label("mabataki", 2)
                                  .at(1, &MarvetBlink::rest)
                                  .code(11, [](Clip& c) { c.gotoAndStop("stay"); });
    return t;
  }
};

class MarvetBlinkPair : public BlinkEye {
 public:
  MarvetBlinkPair() : BlinkEye(timeline(), 100) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(7)
                                  .label("stay", 1)
                                  .label("mabataki", 2)
                                  .at(1, &MarvetBlinkPair::rest)
                                  .code(7, [](Clip& c) { c.gotoAndStop("stay"); });
    return t;
  }

 protected:
  bool drawsForBlink() const override { return name() == "me1"; }
  void blink() override {
    gotoAndPlay("mabataki");
    if (Clip* other = parent() ? parent()->child("me2") : nullptr) other->gotoAndPlay("mabataki");
  }
};

RegisterClip<MarvetBlink> regBlink("MARVET_BLINK");
RegisterClip<MarvetBlinkPair> regPair("MARVET_BLINK_PAIR");

}  // namespace

}  // namespace yt::marvet
