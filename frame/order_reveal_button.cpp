/*
 * Puts a button beside the tray's panels that restores their faded order numbers. With a live game
 * the first frame jumps straight to "stay", where the click listener is attached; the click
 * handler then walks the panels by name and removes the listener again.
 */
#include "frame/order_reveal_button.h"

#include "runtime/click_listener.h"
#include "frame/game_container.h"
#include "frame/layout.h"
#include "frame/live_game.h"
#include "frame/panel_button.h"
#include "runtime/library.h"

namespace yt::frame {

namespace {
RegisterClip<OrderRevealButton> reg("ORDER_REVEAL_BUTTON");
}

const Timeline& OrderRevealButton::timeline() {
  static const Timeline t = Timeline()
                                .frames(19)
                                .label("stay", 19)
                                .stop(19)
                                .at(1, &OrderRevealButton::onFirstFrame)
                                .at(19, &OrderRevealButton::onStay);
  return t;
}

OrderRevealButton::OrderRevealButton() : Clip(timeline()) {
  auto btn = std::make_shared<Clip>();
  btn->setName("junban_btn");
  btn->setShapes(layout::buttonShapes(40, 52, layout::kButton));
  auto label = layout::makeText("label", 0, 8, 40, 13, layout::kPaper, true);
  label->setText("No.");
  btn->addChild(label);
  auto hint = layout::makeText("hint", 0, 26, 40, 11, layout::kPaper);
  hint->setText("1-2-3");
  btn->addChild(hint);
  addChild(btn);
}

void OrderRevealButton::onFirstFrame() {
  if (liveGame(*this)) gotoAndStop("stay");
}

void OrderRevealButton::onStay() {
  listenForClick(*this, "junban_btn", &OrderRevealButton::click_F);
}

void OrderRevealButton::click_F() {
  GameContainer* g = liveGame(*this);
  if (!g) return;
  Clip* tray = g->child("panel");
  // The counter is the public member i, so it keeps its last value after the loop: panel_i + 1, or
  // 1 without a tray.
  for (i = 1; tray && i <= g->panel_i; ++i) {
    Clip* panel = tray->child("p" + std::to_string(i));
    // PanelButton fades this text down to 0.4 by the end of "go"; alpha 1 undoes that.
    if (Clip* text = panel ? panel->child("junban_txt") : nullptr) text->setAlpha(1);
  }
  // One use per showing.
  stopListening(*this, "junban_btn");
  gotoAndStop("stay");
}

}  // namespace yt::frame
