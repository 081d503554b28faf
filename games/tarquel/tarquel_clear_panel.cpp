/*
 * Shows the game's overlay by switching between three stopping frames: a start card while the
 * board is locked, nothing while the player drags, and a clear card with the results. The texts
 * are built in the constructor, and frameChanged shows or hides them by frame. The lock and the
 * memory of an earlier start live in the container, as clear_ok and re. When clear_check_f sends
 * the panel to "on", its frame code shows the drag count and rank and saves a new best.
 */
#include "games/tarquel/tarquel_clear_panel.h"

#include <memory>

#include "app/caption_button.h"
#include "runtime/click_listener.h"
#include "frame/layout.h"
#include "games/tarquel/tarquel_art.h"
#include "games/tarquel/tarquel_container.h"
#include "games/tarquel/tarquel_footer.h"
#include "runtime/library.h"
#include "runtime/text_field.h"

namespace yt::tarquel {

namespace {

constexpr int kStay = 2;
constexpr int kNon = 3;
constexpr int kOn = 19;

// The start screen's card leaves the home tray in view: the pieces wait
// there, visible, while the player reads how to play.
constexpr Rect kStartCard{10, 10, 460, 446};
// The clear screen lies over the emptied home tray: the solved board stays
// in view above it.
constexpr Rect kClearCard{12, 468, 456, 158};
// Sits inside kClearCard with 8 units free above and below: the card runs from y 468 to 626, the
// box from 476 to 618.
constexpr Rect kRankBox{300, 476, 156, 142};

app::RegisterButtonLook regStart("TARQUEL_START_BUTTON",
                                 app::captionLook("START", rgb(0xe0662f), 200, 54, 28, 16));

class TarquelClearPanel : public Clip {
 public:
  TarquelClearPanel() : Clip(timeline()) {
    using frame::layout::makeText;
    const Color ink = art::kInk;
    auto add = [this](std::shared_ptr<TextField> t, const std::string& text) {
      if (!text.empty()) t->setText(text);
      addChild(t);
    };
    // The start screen's words.
    add(makeText("title", 10, 22, 460, 40, rgb(0xd89e12), true), "TARQUEL");
    add(makeText("rule", 30, 80, 420, 18, ink, true), "Put all nine friends into the houses.");
    add(makeText("rule2", 30, 106, 420, 18, ink, false), "Next-door neighbours must be friends!");
    // The clear screen's words and results.
    add(makeText("clear", 24, 478, 264, 40, rgb(0xe0662f), true), "CLEAR!");
    add(makeText("drag_caption", 24, 540, 264, 16, ink, true), "DRAGS");
    add(makeText("drag", 24, 560, 264, 42, ink, true), "");
    add(makeText("rank_caption", kRankBox.x, 480, kRankBox.w, 16, ink, true), "RANK");
    add(makeText("rank", kRankBox.x, 486, kRankBox.w, 96, rgb(0xd89e12), true), "");
    // A virtual call made from Clip's constructor cannot reach this class's override, so the first
    // picture is drawn here, once the texts exist to be shown or hidden.
    frameChanged();
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    const bool start = f <= kStay, cleared = f == kOn;
    if (start) {
      setShapes(
          {Shape::roundRect(kStartCard, 24, art::withAlpha(art::kPaper, 0.97), art::kInk, 2.5)});
    } else if (cleared) {
      setShapes({Shape::roundRect(kClearCard, 22, art::kPaper, art::kInk, 2.5),
                 Shape::roundRect(kRankBox, 18, art::withAlpha(art::kGold, 0.25))});
    } else {
      setShapes({});
    }
    for (const char* name : {"title", "rule", "rule2"}) {
      if (Clip* c = child(name)) c->setVisible(start);
    }
    for (const char* name : {"clear", "drag_caption", "drag", "rank_caption", "rank"}) {
      if (Clip* c = child(name)) c->setVisible(cleared);
    }
  }

 private:
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kOn)
                                  .label("stay", kStay)
                                  .stop(kStay)
                                  .label("non", kNon)
                                  .stop(kNon)
                                  .label("on", kOn)
                                  .stop(kOn)
                                  // Start exists on the first and the start screen's frames only,
                                  // so nothing can reopen play after a clear.
                                  .child("TARQUEL_START_BUTTON", "start_btn", 1, kStay,
                                         Transform::at(140, 386))
                                  .child("TARQUEL_HOWTO", "HowTo", 1, kStay)
                                  .at(1, &TarquelClearPanel::onFirstFrame)
                                  .at(kOn, &TarquelClearPanel::onClear);
    return t;
  }

  // Picks the opening state from re, which the container keeps while the panel itself is made anew
  // at a restart. The first time, clear_ok becomes 1, so playOpen() stays false until start_F;
  // later re is already 1 and the lock is left as retry_F set it, at 0.
  void onFirstFrame() {
    TarquelContainer* g = tarquelGame(*this);
    if (!g) return;
    if (g->re == Value(1)) {
      gotoAndStop("non");  // back after a retry: play stays open
    } else {
      g->clear_ok = 1;
      g->re = 1;
      gotoAndStop("stay");
    }
    listenForClick(*this, "start_btn", &TarquelClearPanel::start_F);
  }

  void start_F() {
    TarquelContainer* g = tarquelGame(*this);
    if (!g) return;
    g->sef("push");
    if (Clip* retry = g->find("footer.retry")) retry->gotoAndStop("on");
    g->clear_ok = 0;
    gotoAndStop("non");
  }

  void onClear() {
    TarquelContainer* g = tarquelGame(*this);
    if (!g) return;
    g->sef("game_clear");
    if (auto* drag = dynamic_cast<TextField*>(child("drag")))
      drag->setText(std::to_string(g->kaisu));
    if (auto* rank = dynamic_cast<TextField*>(child("rank"))) rank->setText(rankOf(g->kaisu));
    if (Clip* retry = g->find("footer.retry")) retry->gotoAndPlay("tenmetsu");
    // Saving comes before showBest(), since the footer reads the number back from the store. Only
    // a strictly lower count is written: with 12 stored, 12 drags change nothing, while 11 are
    // saved and shown. A missing or unusable stored value counts as no best, so the current count
    // replaces it.
    std::optional<long long> best = g->storedBest();
    if (!best || *best > static_cast<long long>(g->kaisu)) {
      g->save_F("S_tarquel", "best_i", g->kaisu);
      if (auto* footer = dynamic_cast<TarquelFooter*>(g->child("footer"))) footer->showBest();
    }
  }
};

RegisterClip<TarquelClearPanel> reg("TARQUEL_CLEAR_PANEL");

}  // namespace

// The tests climb, so each needs only its upper limit. The first is strict and the others include
// their limit: 9 gives S, 10 and 15 give A, 16 gives B, 51 gives E.
std::string rankOf(unsigned drags) {
  if (drags < 10) return "S";
  if (drags <= 15) return "A";
  if (drags <= 20) return "B";
  if (drags <= 30) return "C";
  if (drags <= 50) return "D";
  return "E";
}

}  // namespace yt::tarquel
