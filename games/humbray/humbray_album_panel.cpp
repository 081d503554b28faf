// HUMBRAY_ALBUM_PANEL (`footer.takara`): the album of treasures. Hidden at
// "non", its open button shows at "on"; at "push" the album card
// `f_takara` opens on the lowest treasure won, and the close button brings
// the panel back to "on". Opening the album hides the title's tap hint.
#include "runtime/click_listener.h"
#include "games/humbray/humbray_art.h"
#include "games/humbray/humbray_container.h"
#include "runtime/library.h"

namespace yt::humbray {

namespace {

constexpr int kNon = 2, kOn = 9, kPush = 15;

class HumbrayAlbumPanel : public Clip {
 public:
  HumbrayAlbumPanel() : Clip(timeline()) {
    auto open = std::make_shared<Clip>();
    open->setName("btn_takara");
    art::labelledButton(*open, "ALBUM", 136, 44, rgb(0xf0a92a), 20);
    addChild(open);
    auto close = std::make_shared<Clip>();
    close->setName("btn_toziru");
    art::labelledButton(*close, "CLOSE", 120, 44, art::kHeader, 20);
    close->setPosition(-112 + 60, -92);
    addChild(close);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kPush)
                                  .label("non", kNon)
                                  .label("on", kOn)
                                  .label("push", kPush)
                                  .stops({kNon, kOn, kPush})
                                  .child("HUMBRAY_TREASURE_CARD", "f_takara", kPush, kPush, Transform::at(-52, -440))
                                  .at(1, &HumbrayAlbumPanel::onFirstFrame)
                                  .at(kOn, &HumbrayAlbumPanel::onClosed)
                                  .at(kPush, &HumbrayAlbumPanel::onOpen);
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

 private:
  void onFirstFrame() { gotoAndStop("non"); }

  void onClosed() { listenForClick(*this, "btn_takara", &HumbrayAlbumPanel::click_hiraku_F); }
  void onOpen() { listenForClick(*this, "btn_toziru", &HumbrayAlbumPanel::click_toziru_F); }

  void click_hiraku_F() {
    HumbrayContainer* g = humbrayGame(*this);
    if (!g) return;
    g->sef("push");
    stopListening(*this, "btn_takara");
    if (Clip* hint = g->find("torisetsu.tap_m")) hint->gotoAndStop("stay");
    gotoAndStop("push");
  }

  void click_toziru_F() {
    HumbrayContainer* g = humbrayGame(*this);
    if (!g) return;
    g->sef("push");
    gotoAndStop("on");
  }
};

RegisterClip<HumbrayAlbumPanel> reg("HUMBRAY_ALBUM_PANEL");

}  // namespace

}  // namespace yt::humbray
