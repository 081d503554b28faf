/*
 * Builds the title screen from the list that games() returns: one button per entry, placed by the
 * timeline, dressed in the constructor and made clickable on frame 1. The entry's label ties it
 * together, since it forms the button's instance name and is also the root frame that a click
 * jumps to. A click first runs the shared step, which plays the sound and drops the listeners, and
 * then moves the root.
 */
#include "app/title_menu.h"

#include <memory>

#include "app/app_root.h"
#include "app/caption_button.h"
#include "app/look.h"
#include "runtime/click_listener.h"
#include "runtime/library.h"
#include "runtime/text_field.h"

namespace yt::app {

namespace {

const char* const kTitleClickKey = "title_click";

// The buttons in two columns of four, above the app footer.
constexpr double kButtonWidth = 200, kButtonHeight = 100;
constexpr double kColumnX[2] = {28, 252};
constexpr double kFirstRowY = 196, kRowStep = 120;

// Fills row by row, left to right: index 5 gives column 1 and row 2, so x = 252 and y = 196 + 120
// * 2 = 436.
Transform buttonPlace(int index) {
  return Transform::at(kColumnX[index % 2], kFirstRowY + kRowStep * (index / 2));
}

std::string buttonName(const GameEntry& g) { return std::string("btn_") + g.label; }

ButtonLook gameButtonLook(const GameEntry& g) {
  ButtonLook look;
  look.width = kButtonWidth;
  look.height = kButtonHeight;
  look.face = g.colour;
  look.caption = g.name;
  look.captionSize = 26;
  look.captionY = 54;
  look.radius = 18;
  look.art = emblemShapes(g.emblem, kButtonWidth / 2, 31, 17, 0xE6FFFFFF);
  return look;
}

RegisterClip<CaptionButton> regButton("CAPTION_BUTTON");
RegisterClip<TitleMenu> reg("TITLE_MENU");

}  // namespace

const Timeline& TitleMenu::frameTable() {
  // Built once and shared by every TitleMenu, so it holds only names and places; each instance
  // gets its looks in the constructor.
  static const Timeline t = [] {
    Timeline tl;
    tl.stop(1);
    tl.child("SHELL_BGM_STAGE", "s_bgm", 1, 1);
    int i = 0;
    for (const GameEntry& g : games())
      tl.child("CAPTION_BUTTON", buttonName(g), 1, 1, buttonPlace(i++));
    tl.child("INERT_OVERLAY_TITLE", "deco", 1, 1);
    tl.at(1, &TitleMenu::onFirstFrame);
    return tl;
  }();
  return t;
}

TitleMenu::TitleMenu() : Screen(frameTable()) {
  setShapes({
      Shape::rect({0, 0, 480, 800}, rgb(0xFFF3DC)),
      Shape::rect({0, 0, 480, 168}, rgb(0x2B2F45)),
      Shape::rect({0, 164, 480, 6}, rgb(0xF2B33D)),
  });
  addTextField(*this, "title", 0, 34, 480, {64, rgb(0xFFFFFF), true, TextField::Align::Center},
               "YATTSU");
  addTextField(*this, "subtitle", 0, 120, 480, {20, rgb(0xF2B33D), false, TextField::Align::Center},
               "eight little games");
  for (const GameEntry& g : games()) {
    if (auto* button = childAs<CaptionButton>(buttonName(g))) button->dress(gameButtonLook(g));
  }
}

void TitleMenu::onFirstFrame() {
  for (const GameEntry& g : games()) {
    // The listener keeps this pointer after the loop ends, so the entries of games() must outlive
    // the screen's listeners.
    const GameEntry* game = &g;
    listenForClick(
        *this, buttonName(g), [game](TitleMenu& title) { title.onGameClick(*game); },
        kTitleClickKey);
  }
  // A value that is present makes the music switch call bgm_F("OFF") when music is turned on here.
  now_bgm = "OFF";
}

void TitleMenu::click_common_F() {
  AppRoot* root = AppRoot::get();
  if (!root) return;
  root->se_F("f_push");
  if (Clip* footer = root->child("footer")) footer->gotoAndStop("game");
  // Nothing answers a second tap while the app changes screen.
  for (const GameEntry& g : games()) {
    stopListening(*this, buttonName(g), kTitleClickKey);
  }
}

// Does nothing once the screen is off the stage, so a late click can't move the root again.
void TitleMenu::onGameClick(const GameEntry& game) {
  AppRoot* root = AppRoot::get();
  if (!root || !onStage()) return;
  click_common_F();
  root->gotoAndStop(game.label);
}

}  // namespace yt::app
