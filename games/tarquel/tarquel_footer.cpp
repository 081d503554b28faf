/*
 * Draws the bar with the stored best, the drag counter and the retry button. The button starts to
 * listen for taps when its timeline reaches "on" or the blinking "tenmetsu" loop, and the clear
 * panel sends it to either. A tap runs retry_F, which resets the shared state in the container,
 * refreshes the footer's texts and sends the container to its restart frames. showBest reads the
 * store at each call, so a new best must be saved before it is called.
 */
#include "games/tarquel/tarquel_footer.h"

#include <string>

#include "runtime/click_listener.h"
#include "frame/layout.h"
#include "games/tarquel/tarquel_art.h"
#include "games/tarquel/tarquel_container.h"
#include "games/tarquel/tarquel_layout.h"
#include "runtime/library.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace yt::tarquel {

namespace {

constexpr double kRetryW = 134, kRetryH = 44;
constexpr int kOn = 4;
constexpr int kTenmetsu = 9;
constexpr int kTenmetsuEnd = 16;

RegisterClip<TarquelFooter> reg("TARQUEL_FOOTER");

class TarquelRetryButton : public Clip {
 public:
  TarquelRetryButton() : Clip(timeline()) {
    if (Clip* btn = child("retry_btn")) {
      auto caption = frame::layout::makeText("caption", 0, 11, kRetryW, 19, art::kPaper, true);
      caption->setText("RETRY");
      btn->addChild(caption);
    }
    frameChanged();
  }

  // The retry: a new game on a fresh board, straight to play.
  void retry_F() {
    TarquelContainer* g = tarquelGame(*this);
    if (!g) return;
    // A carry in progress ends uncounted; no old piece takes its release.
    g->endCarry();
    // Cleared here because the panel made anew by the restart leaves the lock alone once re is 1.
    // Play still waits, as playOpen() also needs the container back on its play frame.
    g->clear_ok = 0;
    if (Clip* panel = g->child("clear_p")) panel->gotoAndStop("non");
    // The counter's text is set along with the count, since onPlayFrame zeroes only the number.
    g->kaisu = 0;
    if (auto* counter = dynamic_cast<TextField*>(g->find("footer.kaisu_i"))) counter->setText("0");
    if (auto* footer = dynamic_cast<TarquelFooter*>(g->child("footer"))) footer->showBest();
    // Sounds are stopped before "push" is played; the other way round, the button's own sound
    // would be cut off.
    stage().stopAllSounds();
    g->sef("push");
    g->gotoAndPlay("restart");
    gotoAndStop("on");
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    const bool active = f >= kOn;
    // Blocks of four frames alternate: 9 to 12 give 0 and are lit, 13 to 16 give 1 and are not.
    // Frame 14, for example, is (14 - 9) / 4 = 1, which is odd. Frame 4 is active but below
    // kTenmetsu, so the steady "on" state is not lit.
    const bool lit = f >= kTenmetsu && ((f - kTenmetsu) / 4) % 2 == 0;
    Color face = !active ? art::kDimmed : lit ? rgb(0xe0662f) : rgb(0x3f9a5a);
    if (Clip* btn = child("retry_btn"))
      btn->setShapes(frame::layout::buttonShapes(kRetryW, kRetryH, face));
  }

 private:
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kTenmetsuEnd)
                                  .stop(1)
                                  .label("on", kOn)
                                  .stop(kOn)
                                  .label("tenmetsu", kTenmetsu)
                                  .child("TARQUEL_BUTTON_FACE", "retry_btn", 1, kTenmetsuEnd)
                                  .at(kOn, &TarquelRetryButton::onListen)
                                  .at(kTenmetsu, &TarquelRetryButton::onListen)
                                  .code(kTenmetsuEnd, [](Clip& c) { c.gotoAndPlay("tenmetsu"); });
    return t;
  }
  void onListen() { listenForClick(*this, "retry_btn", &TarquelRetryButton::retry_F); }
};

// A button's face, drawn by the button that holds it.
class TarquelButtonFace : public Clip {};

RegisterClip<TarquelRetryButton> regRetry("TARQUEL_RETRY_BUTTON");
RegisterClip<TarquelButtonFace> regFace("TARQUEL_BUTTON_FACE");

}  // namespace

const Timeline& TarquelFooter::timeline() {
  // The button's left edge comes to 480 - 14 - 134 = 332, so it ends at 466, 14 short of the bar's
  // right edge.
  static const Timeline t = Timeline()
                                .stop(1)
                                .child("TARQUEL_RETRY_BUTTON", "retry", 1, 1,
                                       Transform::at(480 - 14 - kRetryW, 5))
                                .at(1, &TarquelFooter::onFirstFrame);
  return t;
}

TarquelFooter::TarquelFooter() : Clip(timeline()) {
  // The counter box is centred on the bar: 178 + 124 / 2 = 240, half of 480. The caption and the
  // number use the same x and width.
  setShapes({Shape::rect({0, 0, 480, layout::kFooterHeight}, rgb(0xd9cfb8)),
             Shape::roundRect({178, 6, 124, 44}, 10, art::kPaper,
                              art::mix(art::kPaper, art::kInk, 0.35), 1.5)});
  auto best = frame::layout::makeText("best_i", 12, 16, 156, 21, art::kInk, true);
  addChild(best);
  auto caption = frame::layout::makeText("drags", 178, 8, 124, 11,
                                         art::mix(art::kInk, art::kPaper, 0.35), true);
  caption->setText("DRAGS");
  addChild(caption);
  // The counter's own picture until the first counted release.
  auto counter = frame::layout::makeText("kaisu_i", 178, 20, 124, 24, art::kInk, true);
  counter->setText("0");
  addChild(counter);
}

void TarquelFooter::onFirstFrame() {
  if (tarquelGame(*this)) showBest();
}

void TarquelFooter::showBest() {
  TarquelContainer* g = tarquelGame(*this);
  auto* text = dynamic_cast<TextField*>(child("best_i"));
  if (!g || !text) return;
  std::optional<long long> best = g->storedBest();
  text->setText(best ? "BEST/" + std::to_string(*best) : "BEST/--");
}

}  // namespace yt::tarquel
