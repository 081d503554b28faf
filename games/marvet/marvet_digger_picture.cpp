// MARVET_DIGGER_PICTURE (`k1`): the digger at work underground. The scene
// hides it while he installs the pot at home, shows it when digging starts
// and moves it to the blocks he digs.
#include "games/marvet/marvet_art.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

class MarvetDiggerPicture : public Clip {
 public:
  MarvetDiggerPicture() : Clip(timeline()) {
    art::passTaps(*this);
    setShapes(art::digger(0, 0, 2));
    setVisible(false);
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().stop(1);
    return t;
  }
};

RegisterClip<MarvetDiggerPicture> reg("MARVET_DIGGER_PICTURE");

}  // namespace

}  // namespace yt::marvet
