// The common shape of WINTAM's six item slots `all.p1` … `all.p6`: a
// SCENE_ITEM that rests unseen at "stay" (frame 2) until its panel is
// placed, enters from "on" (frame 3) and reacts once per later turn. Its
// stage clip `p` (the item's current level) plays in the healing pass.
#pragma once

#include <utility>
#include <vector>

#include "frame/scene_item.h"
#include "runtime/timeline.h"

namespace yt::wintam {

class Slot : public frame::SceneItem {
 public:
  // `entryEnd`: the entry's last frame; `reactions`: first and last frame of
  // every reaction, so the look can show which item is reacting.
  Slot(const Timeline& t, int entryEnd, std::vector<std::pair<int, int>> reactions);

  // The common frames of every slot's timeline: "stay" (2) and "on" (3).
  static Timeline base(int frames);

 protected:
  // The exhausted frame: no reaction left, so every later reaction turn of
  // the item passes at once (without the sequencer's pause).
  void onExhausted();
  // The slot's first frame without registering (the ice pack's slot).
  void onUnregisteredStart();

  void frameChanged() override;

 private:
  int entryEnd_;
  std::vector<std::pair<int, int>> reactions_;
};

}  // namespace yt::wintam
