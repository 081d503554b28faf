// The small pictures of the surface that show themselves by flags, each
// time their first frame runs (when the surface clip enters the frames that
// hold them): the ground in front and behind, the hole under the pot, the
// fire, the sun ball; and the torch with its bearer.
#include "frame/stop_registry.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

const Timeline& stillTimeline() {
  static const Timeline t = Timeline().stop(1);
  return t;
}

// MARVET_SURFACE_PART: `chijou_mae`, the ground in front (hidden until the
// gold is poured), and `h2`, the hole under the pot (hidden until dug).
class MarvetSurfacePart : public Clip {
 public:
  MarvetSurfacePart() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().stop(1).at(1, &MarvetSurfacePart::onFirstFrame);
    return t;
  }

 private:
  void onFirstFrame() {
    MarvetContainer* g = marvetGame(*this);
    if (!g) return;
    if (name() == "h2") {
      setShapes({Shape::ellipse({-14, -3, 28, 8}, art::kDug)});
      if (g->paip_hole == 0) setVisible(false);
    } else {
      setShapes(
          {Shape::rect({0, art::kGroundY - 6, 480, 6}, art::mix(art::kGrass, art::kGold, 0.5))});
      if (g->tounyu == 0) setVisible(false);
    }
  }
};

// MARVET_SURFACE_BACK, `chijou_ushiro`: the ground behind, gone once the
// gold is poured.
class MarvetSurfaceBack : public Clip {
 public:
  MarvetSurfaceBack() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().stop(1).at(1, &MarvetSurfaceBack::onFirstFrame);
    return t;
  }

 private:
  void onFirstFrame() {
    MarvetContainer* g = marvetGame(*this);
    if (!g) return;
    setShapes({Shape::rect({0, art::kGroundY - 6, 480, 6}, art::kGrass)});
    if (g->tounyu == 1) setVisible(false);
  }
};

// MARVET_BIGFIRE_PICTURE: the fire on the surface, big on frame 2.
class MarvetBigfirePicture : public Clip {
 public:
  MarvetBigfirePicture() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(2).stops({1, 2}).at(
        1, &MarvetBigfirePicture::onFirstFrame);
    return t;
  }

 protected:
  void frameChanged() override {
    const double r = currentFrame() == 2 ? 14 : 7;
    setShapes({Shape::polygon({{-r, 0}, {0, -2.2 * r}, {r, 0}}, art::kFire)});
  }

 private:
  void onFirstFrame() {
    MarvetContainer* g = marvetGame(*this);
    if (g && g->bigfire == 1) gotoAndStop(2);
  }
};

// The torch's tip: unlit on frame 1, burning on frame 2.
class MarvetTorchTip : public Clip {
 public:
  MarvetTorchTip() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(2).stops({1, 2});
    return t;
  }

 protected:
  void frameChanged() override {
    setShapes({currentFrame() == 2 ? Shape::circle(0, 0, 5, art::kFire)
                                   : Shape::circle(0, 0, 3, art::kInk)});
  }
};

// MARVET_TORCH, `taimatsu`: lit once taimatsu_on is 1.
class MarvetTorch : public Clip {
 public:
  MarvetTorch() : Clip(timeline()) {
    art::passTaps(*this);
    setShapes({Shape::line({{0, 0}, {6, -18}}, rgb(0x7a5230), 2.5)});
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .stop(1)
                                  .child("MARVET_TORCH_TIP", "saki", 1, 1, Transform::at(6, -20))
                                  .at(1, &MarvetTorch::onFirstFrame);
    return t;
  }

 private:
  void onFirstFrame() {
    MarvetContainer* g = marvetGame(*this);
    Clip* tip = child("saki");
    if (!g || !tip) return;
    if (g->taimatsu_on == 1) {
      tip->nextFrame();
    } else {
      tip->stop();
    }
  }
};

// MARVET_TORCH_BEARER, `hhh`: the digger walking with the torch, a
// nine-frame loop. The torch is placed on all but the loop's last frame, so
// every loop makes it anew and it tests its flag again.
class MarvetTorchBearer : public Clip {
 public:
  MarvetTorchBearer() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(9)
                                  .child("MARVET_TORCH", "taimatsu", 1, 8, Transform::at(8, -16))
                                  .at(1, &MarvetTorchBearer::onFirstFrame)
                                  .code(9, [](Clip& c) {
                                    if (marvetGame(c)) {
                                      c.gotoAndPlay(1);
                                    } else {
                                      c.stop();
                                    }
                                  });
    return t;
  }

 protected:
  void frameChanged() override { setShapes(art::digger(0, currentFrame() % 2 ? 0 : -1, 0)); }

 private:
  void onFirstFrame() { frame::registerForStop(*this); }
};

// The sun ball in the sky of the celebration.
class MarvetSunBall : public Clip {
 public:
  MarvetSunBall() : Clip(stillTimeline()) {
    art::passTaps(*this);
    setShapes({Shape::circle(0, 0, 16, rgb(0xffb020), rgb(0xd07000), 2)});
    setVisible(false);
  }
};

RegisterClip<MarvetSurfacePart> regPart("MARVET_SURFACE_PART");
RegisterClip<MarvetSurfaceBack> regBack("MARVET_SURFACE_BACK");
RegisterClip<MarvetBigfirePicture> regFire("MARVET_BIGFIRE_PICTURE");
RegisterClip<MarvetTorchTip> regTip("MARVET_TORCH_TIP");
RegisterClip<MarvetTorch> regTorch("MARVET_TORCH");
RegisterClip<MarvetTorchBearer> regBearer("MARVET_TORCH_BEARER");
RegisterClip<MarvetSunBall> regSun("MARVET_SUN_BALL");

}  // namespace

}  // namespace yt::marvet
