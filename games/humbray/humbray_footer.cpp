// HUMBRAY_FOOTER (`vorn.footer`): the game footer under the field, with the
// reset button `retry`, the album `takara` and the record panel `data_f`.
// It has no logic of its own; the open panels spread over the field above.
#include "games/humbray/humbray_art.h"
#include "runtime/library.h"

namespace yt::humbray {

namespace {

class HumbrayFooter : public Clip {
 public:
  HumbrayFooter() {
    setShapes({Shape::rect({0, 0, art::kWidth, 56}, rgb(0x4a3a5a))});
    const char* const classes[] = {"HUMBRAY_RESET_BUTTON", "HUMBRAY_ALBUM_PANEL",
                                   "HUMBRAY_RECORD_PANEL"};
    const char* const names[] = {"retry", "takara", "data_f"};
    const double xs[] = {12, 172, 332};
    for (int i = 0; i < 3; ++i) {
      ClipPtr c = createClip(classes[i]);
      c->setName(names[i]);
      c->setPosition(xs[i], 6);
      addChild(c);
    }
  }
};

RegisterClip<HumbrayFooter> reg("HUMBRAY_FOOTER");

}  // namespace

}  // namespace yt::humbray
