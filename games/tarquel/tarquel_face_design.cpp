// TARQUEL_FACE_DESIGN (`ha` of a house and of a piece's face): frames 1 to 9
// are the nine face designs.
#include "games/tarquel/tarquel_art.h"
#include "runtime/library.h"

namespace yt::tarquel {

namespace {

class TarquelFaceDesign : public Clip {
 public:
  TarquelFaceDesign() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }

 protected:
  void frameChanged() override { setShapes(art::faceDesign(currentFrame())); }

 private:
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(9).stops({1, 2, 3, 4, 5, 6, 7, 8, 9});
    return t;
  }
};

RegisterClip<TarquelFaceDesign> reg("TARQUEL_FACE_DESIGN");

}  // namespace

}  // namespace yt::tarquel
