// FOBREL_ITEM4_BODY (`p4.p`): item 4's body. Its idle loop breathes and,
// once item 4 has set `go` to 1, plays item 4 on twice; "born" gives birth
// (the babies start in item 2's pair); "big" is the swollen pose.
#pragma once

#include "runtime/clip.h"

namespace yt::fobrel {

class FobrelItem4Body : public Clip {
 public:
  FobrelItem4Body();
  static const Timeline& timeline();

  unsigned go = 0;  // 1 from item 4: step item 4 on at the next two passes

 protected:
  void onFirstFrame();
  void onIdleStep();
  void onIdleEnd();
  void onBabyBorn();
  void onBabiesStart();
  void frameChanged() override;

 private:
  int look_ = -1;
};

}  // namespace yt::fobrel
