// SOLBIN's retry button: the frame's, except that it never turns on while
// the album is open (the tray may end its deal meanwhile; closing the album
// gives it back), and that it notes, before it restarts the game, whether
// the kids button was blinking, so that it keeps blinking.
#include "frame/footer_buttons.h"
#include "games/solbin/solbin_container.h"
#include "games/solbin/solbin_params.h"
#include "runtime/library.h"

namespace yt::solbin {

namespace {

class SolbinRetryButton : public frame::RetryButton {
 public:
  SolbinRetryButton() : RetryButton(solbinParams(), timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = frame::RetryButton::buildTimeline(solbinParams())
                                  .code("on", [](Clip& c) {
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

RegisterClip<SolbinRetryButton> reg(kRetryClass);

}  // namespace

}  // namespace yt::solbin
