// The common look of LISPET's six scene items: each shows a badge (its
// picture and caption) at its own place from its entry on, pops in during
// the entry and glows while one of its steps plays, so the player sees
// which item was placed and which one reacts.
#pragma once

#include <utility>
#include <vector>

#include "frame/scene_item.h"
#include "games/lispet/lispet_container.h"
#include "runtime/timeline.h"

namespace yt::lispet {

class LispetItem : public frame::SceneItem {
 public:
  // `number` is the item's panel number; the badge appears at `onFrame`
  // (the label "on"); `steps` are the frame ranges [first, last) in which a
  // step plays.
  LispetItem(const Timeline& timeline, int number, int onFrame,
             std::vector<std::pair<int, int>> steps);

  LispetContainer* lispet() const { return lispetGame(*this); }
  Clip* scene() const;

 protected:
  void frameChanged() override;

 private:
  int number_;
  int onFrame_;
  std::vector<std::pair<int, int>> steps_;
};

}  // namespace yt::lispet
