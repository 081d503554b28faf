// MARVET_PANEL_PICTURE: the picture on a MARVET panel. On its first frame it
// shows the frame labelled with its panel's number ("p10" shows "10") and
// lets taps through to the panel's button.
#include <string>

#include "app/app_root.h"
#include "games/marvet/marvet_art.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

class MarvetPanelPicture : public Clip {
 public:
  MarvetPanelPicture() : Clip(timeline()) { art::passTaps(*this); }

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(11).stop(1);
      for (int n = 1; n <= 10; ++n) tl.label(std::to_string(n), n + 1).stop(n + 1);
      tl.at(1, &MarvetPanelPicture::onFirstFrame);
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int n = currentFrame() - 1;
    setShapes(n >= 1 ? art::itemIcon(n, 0, 0, 13) : std::vector<Shape>{});
  }

 private:
  void onFirstFrame() {
    if (!app::AppRoot::get()) return;
    if (parent() && parent()->name().size() > 1) gotoAndStop(parent()->name().substr(1));
  }
};

RegisterClip<MarvetPanelPicture> reg("MARVET_PANEL_PICTURE");

}  // namespace

}  // namespace yt::marvet
