// The level-up effects LEVEL_UP (FOBREL), LEVEL_UP_wintam, LEVEL_UP_LISPET
// and the later games' ones: one class per game, registered under the row's
// levelUp.effectClass, created by the container's dupli() on the root,
// topmost.
// Timeline: frame 1 (a layout copy named "b…", not made by dupli, hides and
// rests at frame 6; else "on", frame 7), frame 12 the sound frame,
// removalFrame removes it from the root; "stay" (frame 6) is where it rests.
// At the sound frame it acts only when the root still shows the container
// that made it AND that container is still in the game start that made it
// (its game-start serial): an effect made before a retry or a return to the
// title plays its picture, makes no call and still removes itself.
// Sound-frame actions: lvl_count + 1 (rows with levelUp.countsLevelUps),
// se_F("lv_up"), BGM_change_F (counting rows).
#pragma once

#include <cstdint>
#include <memory>

#include "frame/game_params.h"
#include "runtime/clip.h"
#include "runtime/timeline.h"

namespace yt::frame {

class GameContainer;

class LevelUpEffect : public Clip {
 public:
  explicit LevelUpEffect(const GameParams& params);

  // Remembers the container and its current game start (dupli calls it).
  void bindTo(GameContainer& game);
  // The container it was made for, when the root still shows it in the same
  // game start; else nullptr.
  GameContainer* ownGame() const;

  static Timeline buildTimeline(const GameParams& p);

 protected:
  // The layout copy inside a marker: named "b…" and not made by dupli.
  bool isMarkerCopy() const;
  LevelUpEffect(const GameParams& params, const Timeline& timeline);
  void onFirstFrame();
  void onSoundFrame();
  void onRemoval();
  void frameChanged() override;

 private:
  const GameParams& params_;
  std::weak_ptr<Clip> owner_;
  uint64_t serial_ = 0;
  bool madeByDupli_ = false;
};

}  // namespace yt::frame
