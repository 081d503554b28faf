// The footer's sheet panels (HUMBRAY_ALBUM_PANEL, HUMBRAY_RECORD_PANEL): at
// "on" the open button `btn_takara` shows, and a click on it opens the sheet
// ("push"); there the close button `btn_toziru` brings the panel back to
// "on". Both clicks sound "push". A panel adds its sheet and says where it
// starts.
#pragma once

#include "runtime/clip.h"
#include "runtime/timeline.h"

namespace yt::humbray {

class HumbrayContainer;

class HumbraySheetPanel : public Clip {
 public:
  static constexpr int kNon = 2, kOn = 9, kPush = 15;

 protected:
  struct Buttons {
    const char* caption;  // of the open button
    Color face;
    double closeX, closeY;  // where the close button stands
  };
  HumbraySheetPanel(const Timeline& t, const Buttons& buttons);

  // The frames, labels and stops of a sheet panel, with its listening at
  // "on" and "push"; a panel adds its own children and code.
  static Timeline sheetTimeline();

  // The open click, after the open button stops listening, before the sheet
  // opens.
  virtual void onOpenClick(HumbrayContainer&) {}
  // At "push", once the close button listens.
  virtual void onSheetOpen(HumbrayContainer&) {}

 private:
  void onClosed();
  void onOpen();
  void click_hiraku_F();
  void click_toziru_F();
};

}  // namespace yt::humbray
