// HUMBRAY_INSECT_MARK: the small picture over `mam`'s tumble naming the
// insect behind the miss: the beetle when the character's `miss_i` is
// "kabuto", else the cockroach. It sits in `mam`'s body, so the character
// whose `miss_i` the insect writes is the body's parent.
#include "games/humbray/humbray_art.h"
#include "games/humbray/humbray_character_wrapper.h"
#include "games/humbray/humbray_container.h"
#include "runtime/library.h"

namespace yt::humbray {

namespace {

class HumbrayInsectMark : public Clip {
 public:
  HumbrayInsectMark() : Clip(timeline()) {
    art::passTaps(*this);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(2)
                                  .stop(1)
                                  .label("kabuto", 2)
                                  .stop(2)
                                  .at(1, &HumbrayInsectMark::onFirstFrame);
    return t;
  }

 protected:
  void frameChanged() override {
    const bool beetle = currentFrame() == 2;
    setShapes({Shape::circle(0, 0, 11, art::kWhite, art::kInk, 1.5),
               Shape::ellipse({-7, -5, 14, 10}, beetle ? rgb(0x2f5e3a) : rgb(0x7a3f1d)),
               Shape::line({{-9, -9}, {9, 9}}, art::kHeart, 2.5)});
  }

 private:
  void onFirstFrame() {
    if (!humbrayGame(*this)) return;
    auto* character = parent() ? dynamic_cast<HumbrayCharacterWrapper*>(parent()->parent())
                               : nullptr;
    if (character && character->miss_i == "kabuto") {
      gotoAndStop("kabuto");
    } else {
      stop();
    }
  }
};

RegisterClip<HumbrayInsectMark> reg("HUMBRAY_INSECT_MARK");

}  // namespace

}  // namespace yt::humbray
