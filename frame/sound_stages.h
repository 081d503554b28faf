// SE_STAGE `vorn.s_se` and SOUND_STAGE `vorn.s_bgm`: every sound of an order
// puzzle is a label on one of them (layouts from the row's seStage and
// bgmStage). A label plays its sound on its first frame and the stage stops
// at the end of the label's stretch. The music stage's first frame is
// silent and stops; "OFF" silences. The effect stage goes to "stay" (frame
// 2) on its first frame while the root is present.
// Games play them through vorn.se_F / vorn.bgm_F, never directly.
#pragma once

#include "frame/game_params.h"
#include "runtime/clip.h"
#include "runtime/timeline.h"

namespace yt::frame {

class SeStage : public Clip {
 public:
  explicit SeStage(const GameParams& params);
  static Timeline buildTimeline(const GameParams& p);

 private:
  void onFirstFrame();
};

class SoundStage : public Clip {
 public:
  explicit SoundStage(const GameParams& params);
  static Timeline buildTimeline(const GameParams& p);
};

}  // namespace yt::frame
