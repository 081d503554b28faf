// LISPET_PANEL_PICTURE: the picture on a LISPET panel. On its first frame it
// shows the frame named by its panel's number ("p3" shows "3", item p3's
// picture) and lets taps through to the panel's button.
#include <string>

#include "frame/live_game.h"
#include "games/lispet/lispet_art.h"
#include "runtime/library.h"

namespace yt::lispet {

namespace {

class LispetPanelPicture : public Clip {
 public:
  LispetPanelPicture() : Clip(timeline()) {}

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(7).stop(1);
      for (int n = 1; n <= 6; ++n) tl.label(std::to_string(n), n + 1).stop(n + 1);
      tl.at(1, &LispetPanelPicture::onFirstFrame);
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int n = currentFrame() - 1;
    setShapes(n >= 1 ? art::itemIcon(n, 0, 0, 15) : std::vector<Shape>{});
  }

 private:
  void onFirstFrame() {
    if (!app::AppRoot::get()) return;
    art::passTaps(*this);
    if (parent() && parent()->name().size() > 1) gotoAndStop(parent()->name().substr(1));
  }
};

RegisterClip<LispetPanelPicture> reg("LISPET_PANEL_PICTURE");

}  // namespace

}  // namespace yt::lispet
