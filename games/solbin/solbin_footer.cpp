// SOLBIN's game footer: the frame's retry and fast-forward buttons and the
// kids button `kids`. The retry button stays off while the album is open. The fast-forward button keeps `vorn.skip_on` (true
// only while it runs, at "on_push") and sounds "nyoro_stop" when it starts.
#include "frame/footer_buttons.h"
#include "frame/layout.h"
#include "games/solbin/solbin_container.h"
#include "games/solbin/solbin_params.h"
#include "runtime/library.h"

namespace yt::solbin {

namespace {

class SolbinFooter : public frame::GameFooter {
 public:
  SolbinFooter() : GameFooter(solbinParams(), timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t =
        frame::GameFooter::buildTimeline(solbinParams()).child("SOLBIN_KIDS_BUTTON", "kids", 1, 1, Transform::at(185, 6));
    return t;
  }
};

class SolbinSkipButton : public frame::SkipButton {
 public:
  SolbinSkipButton() : SkipButton(solbinParams(), timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = frame::SkipButton::buildTimeline(solbinParams());
    return t;
  }

 protected:
  void onOff() override { setSkipOn(false); }
  void onOn() override {
    setSkipOn(false);
    SkipButton::onOn();
  }
  void onPush() override {
    setSkipOn(true);
    if (SolbinContainer* g = solbinGame(*this)) g->se_F("nyoro_stop");
    SkipButton::onPush();
  }

 private:
  void setSkipOn(bool on) {
    if (SolbinContainer* g = solbinGame(*this)) g->skip_on = on;
  }
};

// The retry button never turns on while the album is open (the tray may
// end its deal meanwhile): closing the album gives it back.
class SolbinRetryButton : public frame::RetryButton {
 public:
  SolbinRetryButton() : RetryButton(solbinParams(), timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = frame::RetryButton::buildTimeline(solbinParams()).code("on", [](Clip& c) {
      SolbinContainer* g = solbinGame(c);
      if (g && g->albumOpen()) c.gotoAndPlay("off");
    });
    return t;
  }

 protected:
  void retryGame(frame::GameContainer& g) override {
    if (auto* s = dynamic_cast<SolbinContainer*>(&g)) s->noteKidsButtonBeforeRestart();
    RetryButton::retryGame(g);
  }
};

RegisterClip<SolbinFooter> regFooter(kFooterClass);
RegisterClip<SolbinRetryButton> regRetry(kRetryClass);
RegisterClip<SolbinSkipButton> regSkip(kSkipClass);

}  // namespace

}  // namespace yt::solbin
