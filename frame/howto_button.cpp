/*
 * Shows one footer button with two faces and lets the current frame decide which face is visible
 * and which one takes clicks. Both faces exist from construction on; frameChanged switches their
 * visibility and colours. A click moves the timeline between "on" and "on_push", and the script of
 * the frame entered swaps the listeners. The two free functions tie this to the stored first-visit
 * flag: one reads it, the other moves the button and then writes it.
 */
#include "frame/howto_button.h"

#include "runtime/click_listener.h"
#include "frame/game_container.h"
#include "frame/layout.h"
#include "frame/live_game.h"
#include "frame/timeline_cache.h"
#include "runtime/store.h"

namespace yt::frame {

namespace {
constexpr int kPreOn = 2;
constexpr int kOn = 3;
constexpr int kOnPush = 4;
constexpr char kFlag[] = "how_to_shoki";

// The sheet stands over the scene; the button sits in the footer.
constexpr double kSheetX = 30;
// The sheet is a child of the button, so its y counts from the footer: 24 - 632 = -608 lifts it up
// into the scene.
constexpr double kSheetY = 24 - layout::kFooterY;

std::shared_ptr<Clip> makeFace(const std::string& name, const std::string& caption, Color face) {
  auto btn = std::make_shared<Clip>();
  btn->setName(name);
  btn->setShapes(layout::buttonShapes(layout::kHowToW, layout::kFooterButtonH, face));
  auto t = layout::makeText("label", 0, 10, layout::kHowToW, 20, layout::kPaper, true);
  t->setText(caption);
  btn->addChild(t);
  return btn;
}
}  // namespace

HowToButton::HowToButton(const GameParams& params)
    : HowToButton(params, cachedTimeline(params, "HOWTO_BUTTON", &HowToButton::buildTimeline)) {}

HowToButton::HowToButton(const GameParams& params, const Timeline& timeline)
    : Clip(timeline), params_(params) {
  addChild(makeFace("btn_on", "?", layout::kButton));
  addChild(makeFace("btn_off", "x", rgb(0xe0662f)));
  // Both faces must be added first, since frameChanged looks them up by name; this call hides
  // "btn_off" from the start.
  frameChanged();
}

Timeline HowToButton::buildTimeline(const GameParams& p) {
  Timeline t;
  t.frames(kOnPush)
      .stop(1)
      .label("pre_on", kPreOn)
      .stop(kPreOn)
      .label("on", kOn)
      .stop(kOn)
      .label("on_push", kOnPush)
      .stop(kOnPush)
      .at(1, &HowToButton::onFirstFrame)
      .at(kOn, &HowToButton::onOn)
      .at(kOnPush, &HowToButton::onPush);
  if (!p.howTo.sheetClass.empty()) {
    // First and last frame are the same, so the sheet exists on "on_push" alone and leaving that
    // frame closes it.
    t.child(p.howTo.sheetClass, "ppp", kOnPush, kOnPush, Transform::at(kSheetX, kSheetY));
  }
  return t;
}

void HowToButton::onFirstFrame() {
  GameContainer* g = liveGame(*this);
  if (!g) return;
  gotoAndStop(howToFirstShowingDue(*g) ? "pre_on" : "on");
}

void HowToButton::onOn() {
  stopListening(*this, "btn_off");
  listenForClick(*this, "btn_on", &HowToButton::click_on_F);
}

void HowToButton::onPush() {
  stopListening(*this, "btn_on");
  listenForClick(*this, "btn_off", &HowToButton::click_off_F);
}

void HowToButton::click_on_F() {
  GameContainer* g = liveGame(*this);
  if (!g) return;
  g->se_F("f_push");
  stopListening(*this, "btn_on");
  gotoAndStop("on_push");
}

void HowToButton::click_off_F() {
  GameContainer* g = liveGame(*this);
  if (!g) return;
  g->se_F("f_push");
  stopListening(*this, "btn_off");
  gotoAndStop("on");
}

void HowToButton::frameChanged() {
  const int f = currentFrame();
  Clip* on = child("btn_on");
  Clip* off = child("btn_off");
  if (on) {
    on->setVisible(f < kOnPush);
    // "pre_on" shows the button dimmed: the tray has not dealt yet.
    on->setShapes(layout::buttonShapes(layout::kHowToW, layout::kFooterButtonH,
                                       f == kOn ? layout::kButton : layout::kDimmed));
  }
  if (off) off->setVisible(f == kOnPush);
}

bool howToFirstShowingDue(GameContainer& g) {
  const HowToParams& h = g.params().howTo;
  // Without a store member no showing is ever due, and a store that can't be found gives the same
  // answer below.
  if (h.store.empty()) return false;
  Store* s = g.store(h.store);
  // Loose comparison: in a store where another game wrote false, false
  // counts as 0, so a done value of 0 finds the showing done.
  return s && s->get(kFlag) != h.shown;
}

void offerHowToOnFirstVisit(GameContainer& g) {
  if (!howToFirstShowingDue(g)) return;
  const HowToParams& h = g.params().howTo;
  if (Clip* howTo = g.footer() ? g.footer()->child("f_how_to") : nullptr) {
    howTo->gotoAndStop(h.trayOpensSheet ? "on_push" : "on");
  }
  // Saved even if the button was not found, with the key and value that howToFirstShowingDue
  // compares, so the next call finds nothing due.
  g.save_F(h.store, kFlag, h.shown);
}

}  // namespace yt::frame
