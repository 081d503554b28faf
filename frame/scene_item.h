// SCENE_ITEM helpers: an item of an order-puzzle scene (`vorn.all.p<n>`),
// named like its panel, resting at "stay" until the sequencer plays it.
//
// How a game uses it: derive the item from frame::SceneItem and bind the
// helpers to the frames of its timeline:
//
//   class FobrelItem1 : public frame::SceneItem {
//    public:
//     FobrelItem1() : SceneItem(timeline()) {}
//     static const Timeline& timeline() {
//       static const Timeline t = Timeline()
//           .frames(60).label("stay", 2).stop(2).label("on", 3)
//           .child("LEVELUP", "m1", 20, 20)            // a level rises here
//           .at(1, &FobrelItem1::onItemStart)            // register, rest at "stay"
//           .at(30, &FobrelItem1::handOnAndStop)         // entry done; step 2 follows
//           .at(60, &FobrelItem1::handOnAndRest);        // last step: later replays hand on at
//           once
//       return t;
//     }
//   };
//
// Every showing hands the turn on exactly once; each helper calls the
// scene's junbanNext() at most once per call, and only while the item
// belongs to the game shown. A clip that is not a SceneItem (a clip the
// item hands over to) uses the free function handOn(*this).
#pragma once

#include "frame/game_container.h"
#include "frame/live_game.h"
#include "runtime/clip.h"

namespace yt::frame {

// Calls `vorn.all.junbanNext()` when `self` belongs to the game shown.
// Returns whether it did.
bool handOn(const Clip& self);

class SceneItem : public Clip {
 public:
  using Clip::Clip;

  // The game shown, when this item belongs to it; else nullptr.
  GameContainer* game() const { return liveGame<GameContainer>(*this); }

  // First frame: register for stop-all, then go to "stay" and stop.
  void onItemStart();
  void registerForStop();
  // The end of a step: hand the turn on.
  void handOn();
  // ... and stop: the next turn's replay plays the next step.
  void handOnAndStop();
  // ... and step back one frame and stop: the item has no further step, so
  // every later replay plays this frame again and hands on at once.
  void handOnAndRest();
};

}  // namespace yt::frame
