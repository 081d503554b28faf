// APP_FOOTER: the strip at the bottom of the stage that stays across all
// screens. At "title_gamen" it shows the site link and the sound panel; at
// "game" the back button takes the site link's place.
#include "app/app_root.h"
#include "runtime/library.h"

namespace yt::app {
namespace {

const Timeline& footerTimeline() {
  static const Timeline t = Timeline()
                                .label("title_gamen", 1)
                                .stop(1)
                                .label("game", 2)
                                .stop(2)
                                .child("INERT_OVERLAY", "strip", 1, 2)
                                .child("SITE_LINK_BUTTON", "site", 1, 1)
                                .child("BACK_TO_TITLE_BUTTON", "back", 2, 2)
                                .child("SOUND_PANEL", "sound", 1, 2);
  return t;
}

class AppFooter : public Clip {
 public:
  AppFooter() : Clip(footerTimeline()) {}
};

RegisterClip<AppFooter> reg("APP_FOOTER");

}  // namespace
}  // namespace yt::app
