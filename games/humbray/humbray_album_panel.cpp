// HUMBRAY_ALBUM_PANEL (`footer.takara`): the album of treasures. Hidden at
// "non", its open button shows at "on"; at "push" the album card
// `f_takara` opens on the lowest treasure won, and the close button brings
// the panel back to "on". Opening the album hides the title's tap hint.
#include "games/humbray/humbray_art.h"
#include "games/humbray/humbray_container.h"
#include "games/humbray/humbray_sheet_panel.h"
#include "runtime/library.h"

namespace yt::humbray {

namespace {

class HumbrayAlbumPanel : public HumbraySheetPanel {
 public:
  HumbrayAlbumPanel() : HumbraySheetPanel(timeline(), {"ALBUM", rgb(0xf0a92a), -112 + 60, -92}) {
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = sheetTimeline()
                                  .child("HUMBRAY_TREASURE_CARD", "f_takara", kPush, kPush,
                                         Transform::at(-52, -440))
                                  .at(1, &HumbrayAlbumPanel::onFirstFrame);
    return t;
  }

 protected:
  // The open album is a sheet over the field, above the footer.
  void frameChanged() override {
    const int f = currentFrame();
    if (Clip* b = child("btn_takara")) b->setVisible(f == kOn);
    if (Clip* b = child("btn_toziru")) b->setVisible(f == kPush);
    if (f == kPush) {
      setShapes({Shape::roundRect({-160, -540, 448, 524}, 24, rgb(0x4a3a5a), art::kGold, 4)});
    } else {
      setShapes({});
    }
  }

  void onOpenClick(HumbrayContainer& g) override {
    if (Clip* hint = g.find("torisetsu.tap_m")) hint->gotoAndStop("stay");
  }

 private:
  void onFirstFrame() { gotoAndStop("non"); }
};

RegisterClip<HumbrayAlbumPanel> reg("HUMBRAY_ALBUM_PANEL");

}  // namespace

}  // namespace yt::humbray
