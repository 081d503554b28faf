// HUMBRAY_RESET_BUTTON (`footer.retry`): shown from a game start from the
// title; a tap abandons the game in progress and goes back through
// initialisation, intro and title. It then rests hidden ("off", then
// "off_stay") until the next start from the title.
#include "app/app_root.h"
#include "runtime/click_listener.h"
#include "games/humbray/humbray_art.h"
#include "games/humbray/humbray_container.h"
#include "runtime/library.h"
#include "runtime/stage.h"

namespace yt::humbray {

namespace {

constexpr int kOn = 2, kOff = 3, kOffEnd = 17, kOffStay = 18;

class HumbrayResetButton : public Clip {
 public:
  HumbrayResetButton() : Clip(timeline()) {
    auto button = std::make_shared<Clip>();
    button->setName("retry_btn");
    art::labelledButton(*button, "RESET", 136, 44, rgb(0xe5574a), 20);
    button->setVisible(false);
    addChild(button);
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kOffStay)
                                  .label("on", kOn)
                                  .label("off", kOff)
                                  .label("off_stay", kOffStay)
                                  .stops({1, kOn, kOffStay})
                                  .at(kOn, &HumbrayResetButton::onOn)
                                  .at(kOffEnd, &HumbrayResetButton::onOffEnd);
    return t;
  }

 protected:
  void frameChanged() override {
    if (Clip* b = child("retry_btn")) b->setVisible(currentFrame() == kOn);
  }

 private:
  void onOn() { listenForClick(*this, "retry_btn", &HumbrayResetButton::click_F); }

  void onOffEnd() {
    stopListening(*this, "retry_btn");
    gotoAndStop("off_stay");
  }

  void click_F() {
    HumbrayContainer* g = humbrayGame(*this);
    if (!g) return;
    stage().stopAllSounds();
    g->sef("push");
    g->now_bgm = "Lv1";
    g->closeLanes();
    g->start_on = true;
    g->gameover_on = true;
    g->title_i = true;
    g->gotoAndPlay("reset");
    gotoAndPlay("off");
  }
};

RegisterClip<HumbrayResetButton> reg("HUMBRAY_RESET_BUTTON");

}  // namespace

}  // namespace yt::humbray
