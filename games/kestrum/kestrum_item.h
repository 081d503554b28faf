// The common look of KESTRUM's scene items: each shows a badge (its colour
// and caption) at its spot from its entry on and glows while one of its
// steps plays, so the player sees which item was placed and which reacts.
#pragma once

#include "frame/scene_item.h"
#include "games/kestrum/kestrum_container.h"
#include "runtime/timeline.h"

namespace yt::kestrum {

class KestrumItem : public frame::SceneItem {
 public:
  // `number` is the item's panel number; the badge appears at `onFrame`.
  KestrumItem(const Timeline& timeline, int number, int onFrame);

  KestrumContainer* kestrum() const { return kestrumGame(*this); }

 protected:
  void frameChanged() override;
  // The scene child at `path`, while the item belongs to the game shown.
  Clip* scene(const std::string& path) const;
  // First frame of the items that start themselves: the scene sends them
  // to "stay" (start_F with their own name).
  void startAtStay();

 private:
  int number_;
  int onFrame_;
};

}  // namespace yt::kestrum
