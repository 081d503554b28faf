/*
 * Builds a panel's open and close buttons and switches the panel between its closed and open
 * frames. A click ends in a jump on the timeline, and the frame reached attaches the listener for
 * the button needed next, so the frame handlers and click handlers drive each other in turn.
 */
#include "games/humbray/humbray_sheet_panel.h"

#include <memory>

#include "games/humbray/humbray_art.h"
#include "games/humbray/humbray_container.h"
#include "runtime/click_listener.h"

namespace yt::humbray {

HumbraySheetPanel::HumbraySheetPanel(const Timeline& t, const Buttons& buttons) : Clip(t) {
  auto open = std::make_shared<Clip>();
  // The listeners look both buttons up by name, so these names must match the ones used below.
  open->setName("btn_takara");
  art::labelledButton(*open, buttons.caption, 136, 44, buttons.face, 20);
  addChild(open);
  auto close = std::make_shared<Clip>();
  close->setName("btn_toziru");
  art::labelledButton(*close, "CLOSE", 120, 44, art::kHeader, 20);
  close->setPosition(buttons.closeX, buttons.closeY);
  addChild(close);
}

Timeline HumbraySheetPanel::sheetTimeline() {
  Timeline t;
  t.frames(kPush)
      .label("non", kNon)
      .label("on", kOn)
      .label("push", kPush)
      .stops({kNon, kOn, kPush})
      .at(kOn, &HumbraySheetPanel::onClosed)
      .at(kPush, &HumbraySheetPanel::onOpen);
  return t;
}

void HumbraySheetPanel::onClosed() {
  listenForClick(*this, "btn_takara", &HumbraySheetPanel::click_hiraku_F);
}

void HumbraySheetPanel::onOpen() {
  listenForClick(*this, "btn_toziru", &HumbraySheetPanel::click_toziru_F);
  if (HumbrayContainer* g = humbrayGame(*this)) onSheetOpen(*g);
}

void HumbraySheetPanel::click_hiraku_F() {
  HumbrayContainer* g = humbrayGame(*this);
  if (!g) return;
  g->sef("push");
  // Pairs with the listening that starts at "on", which begins afresh each time the sheet closes.
  stopListening(*this, "btn_takara");
  onOpenClick(*g);
  gotoAndStop("push");
}

void HumbraySheetPanel::click_toziru_F() {
  HumbrayContainer* g = humbrayGame(*this);
  if (!g) return;
  g->sef("push");
  gotoAndStop("on");
}

}  // namespace yt::humbray
