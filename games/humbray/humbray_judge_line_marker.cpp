// HUMBRAY_JUDGE_LINE_MARKER: `scpt_hantei` and `scpt_mogura_hantei` set the
// judge line and the mole line where they stand, then show nothing.
#include "games/humbray/humbray_art.h"
#include "games/humbray/humbray_container.h"
#include "runtime/library.h"

namespace yt::humbray {

namespace {

class HumbrayJudgeLineMarker : public Clip {
 public:
  HumbrayJudgeLineMarker() : Clip(timeline()) {
    art::passTaps(*this);
    setShapes({Shape::line({{0, 0}, {0, art::kLaneHeight}}, rgb(0xff00ff), 2)});
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(2).label("non", 2).stop(2).at(
        1, &HumbrayJudgeLineMarker::onFirstFrame);
    return t;
  }

 protected:
  void frameChanged() override { setVisible(currentFrame() == 1); }

 private:
  void onFirstFrame() {
    if (HumbrayContainer* g = humbrayGame(*this)) {
      if (name() == "scpt_mogura_hantei") g->mogura_hantei_x = x();
      if (name() == "scpt_hantei") g->hantei_x = x();
    }
    gotoAndStop("non");
  }
};

RegisterClip<HumbrayJudgeLineMarker> reg("HUMBRAY_JUDGE_LINE_MARKER");

}  // namespace

}  // namespace yt::humbray
