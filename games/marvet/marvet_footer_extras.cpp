// The two buttons of MARVET's footer that lead nowhere on this device: the
// medal button `f_medal` (shown at "on_stay" when the store "medal" says a
// medal was won, which nothing writes) and `sonota`, the other games' link.
// Neither listens for taps.
#include "games/marvet/marvet_art.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

class MarvetMedalButton : public Clip {
 public:
  MarvetMedalButton() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(2).stops({1, 2}).label("on_stay", 2);
    return t;
  }

 protected:
  void frameChanged() override {
    setShapes(currentFrame() == 2
                  ? std::vector<Shape>{Shape::circle(0, 0, 14, art::kGold, art::kInk, 1.5)}
                  : std::vector<Shape>{});
  }
};

class MarvetSonotaButton : public Clip {
 public:
  MarvetSonotaButton() : Clip(timeline()) {
    art::passTaps(*this);
    setShapes(
        {Shape::roundRect({-18, -12, 36, 24}, 6, art::withAlpha(art::kWhite, 0.5), art::kInk, 1)});
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().stop(1);
    return t;
  }
};

RegisterClip<MarvetMedalButton> regMedal("MARVET_MEDAL_BUTTON");
RegisterClip<MarvetSonotaButton> regSonota("MARVET_SONOTA_BUTTON");

}  // namespace

}  // namespace yt::marvet
