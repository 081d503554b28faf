// LEVELUP: the level marker. An invisible clip placed in an item's timeline,
// named after the level member it raises:
//   .child("LEVELUP", "m3", 20, 20)
// Each time its span is entered (its first frame runs) and it belongs to
// the game shown, it raises `vorn.m3` by one (not a level holding "MAX";
// rows with levelUp.needsM: only markers named "m…"; a name that is no level
// of the game raises nothing) and calls `vorn.dupli` at its stage position;
// the effect bears the marker's name (levelUp.passFirstLetter: and its
// first letter as the owner, `shozoku`). The class
// is shared by every game; the rule is read from the shown container's row.
// The layout copy `b` of the effect that a marker holds in the artist's
// file shows nothing at run time and is left out.
#pragma once

#include "runtime/clip.h"

namespace yt::frame {

class LevelMarker : public Clip {
 public:
  LevelMarker();
  void onShownForTimeline();  // the first frame's script

 private:
  void onShown();
};

}  // namespace yt::frame
