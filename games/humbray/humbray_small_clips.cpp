// The small clips of the HUMBRAY container: the hearts `h1` … `h3`, the
// level-up banner `lvl_beta`, the character tap areas `btn_wom` … `btn_tama`
// and the start button `btn_start`.
#include <algorithm>

#include "games/humbray/humbray_art.h"
#include "runtime/library.h"

namespace yt::humbray {

namespace {

// HUMBRAY_HEART: full at "on", an empty outline at "off".
class HumbrayHeart : public Clip {
 public:
  HumbrayHeart() : Clip(timeline()) {
    art::passTaps(*this);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(2).label("on", 1).label("off", 2).stops({1, 2});
    return t;
  }

 protected:
  void frameChanged() override {
    const bool full = currentFrame() == 1;
    std::vector<Shape> s = art::heart(14, 14, 13, art::kInk);
    art::add(s, art::heart(14, 14, 10, full ? art::kHeart : art::withAlpha(art::kWhite, 0.4)));
    setShapes(std::move(s));
  }
};

// HUMBRAY_LEVEL_BANNER: "LEVEL UP!" across the field, played from "on".
class HumbrayLevelBanner : public Clip {
 public:
  HumbrayLevelBanner() : Clip(timeline()) {
    art::passTaps(*this);
    setVisible(false);
    setPosition(90, 250);
    art::caption(*this, "text", "LEVEL UP!", 0, 18, 300, art::kWhite, 36);
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(16).stop(1).label("on", 2).stop(16);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    setVisible(f > 1 && f < 16);
    const double k = yt::art::progress(f, 2, 15);
    setAlpha(k < 0.7 ? 1 : 1 - (k - 0.7) / 0.3);
    setShapes(
        {Shape::roundRect({0, 0, 300, 80}, 22, art::withAlpha(art::kHeader, 0.92), art::kGold, 4)});
    setScale(0.8 + 0.2 * std::min(1.0, k * 4));
  }
};

// HUMBRAY_TAP_AREA: a character's button, the whole width of its lane; it
// is hit but not drawn.
class HumbrayTapArea : public Clip {
 public:
  HumbrayTapArea() { setShapes({art::hitArea({0, 0, art::kWidth, art::kLaneHeight})}); }
};

// HUMBRAY_START_BUTTON: the title's start button.
class HumbrayStartButton : public Clip {
 public:
  HumbrayStartButton() { art::labelledButton(*this, "START", 180, 64, rgb(0x3aa76d), 28); }
};

RegisterClip<HumbrayHeart> regHeart("HUMBRAY_HEART");
RegisterClip<HumbrayLevelBanner> regBanner("HUMBRAY_LEVEL_BANNER");
RegisterClip<HumbrayTapArea> regTap("HUMBRAY_TAP_AREA");
RegisterClip<HumbrayStartButton> regStart("HUMBRAY_START_BUTTON");

}  // namespace

}  // namespace yt::humbray
