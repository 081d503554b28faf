// WINTAM_HIDDEN_FOOD and WINTAM_HIDDEN_MEDICINE: the two clips that hide
// themselves, one in the food's slot, one in the medicine's.
#include "runtime/clip.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

// Stops at frame 1 and hides.
class HiddenFood : public Clip {
 public:
  HiddenFood() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(1).stop(1).at(1, &HiddenFood::onFirstFrame);
    return t;
  }

 private:
  void onFirstFrame() { setVisible(false); }
};

// Hides at frame 1 and plays on unseen.
class HiddenMedicine : public Clip {
 public:
  HiddenMedicine() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(10).at(1, &HiddenMedicine::onFirstFrame);
    return t;
  }

 private:
  void onFirstFrame() { setVisible(false); }
};

RegisterClip<HiddenFood> regFood("WINTAM_HIDDEN_FOOD");
RegisterClip<HiddenMedicine> regMedicine("WINTAM_HIDDEN_MEDICINE");

}  // namespace

}  // namespace yt::wintam
