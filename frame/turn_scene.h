// TURN_SCENE: the scene `vorn.all` of an order puzzle. Holds the items
// `p1`…`pN` and the order sequencer `junban`, and carries the turn methods.
//
// How a game uses it: derive the game's scene from frame::TurnScene, place
// the sequencer and the items on its timeline and bind the first frame:
//
//   class FobrelScene : public frame::TurnScene {
//    public:
//     FobrelScene() : TurnScene(timeline()) {}
//     static const Timeline& timeline() {
//       static const Timeline t = Timeline().frames(20)
//           .child(fobrelParams().classes.sequencer, "junban", 1, 20)
//           .child("FOBREL_ITEM1", "p1", 1, 20, Transform::at(80, 300)) …
//           .label("gattai", 10)
//           .at(1, &FobrelScene::onSceneStart);   // register, kkk = 0, stop
//       return t;
//     }
//   };
//
// end() follows the row's `scene` parameters: the end-of-turn sounds, the
// final check (max_check) at the last turn, the all-MAX ending ("gattai")
// or the tray's roll-call ("finish"). end_F() is the same without lowering
// the placing flag. A scene with endings of its own overrides onLastTurn().
// Once the tray's roll-call has begun (a game's early finish), the end of
// the turn still running frees no panel and starts no second roll-call.
#pragma once

#include <string>

#include "runtime/clip.h"
#include "runtime/timeline.h"

namespace yt::frame {

class GameContainer;
class OrderSequencer;

class TurnScene : public Clip {
 public:
  explicit TurnScene(const Timeline& timeline) : Clip(timeline) {}

  int kkk = 0;  // turns ended in this game

  // Plays the sequencer on from where it stands (while the game is shown).
  virtual void junbanNext();
  // Ends a turn.
  virtual void end();
  // The same, leaving the placing flag as it is (a game where nothing reads
  // it, whose turns end from a boss's turn).
  void end_F();
  // Sends the child `name` to "stay" and stops it there (a clip calls it
  // with its own name on its first frame).
  void start_F(const std::string& name);
  // The final check: levels at their cap become "MAX".
  virtual void max_check();

  OrderSequencer* junban() const;

 protected:
  // The last turn has ended: the final check, then the all-MAX ending or the
  // tray's roll-call. A scene with endings of its own overrides it.
  virtual void onLastTurn(GameContainer& g);

  // First frame: register for stop-all, kkk = 0, stop.
  void onSceneStart();
  // The same without registering (a scene that a stop-all never stops).
  void onUnregisteredSceneStart();
  // The same, but the scene plays on (WINTAM's opening).
  void onSceneStartAndPlay();

 private:
  void endTurn(bool lowersPlacingFlag);
};

}  // namespace yt::frame
