// MARVET_SCENE: the container's child `all`, a cut-away block of earth
// under a strip of surface. It holds the items p1 … p10, the order
// sequencer, the earth blocks, the four surface event clips and the
// digger's clips, carries MARVET's own turn methods, and its timeline is
// the digger's programme: his entrance, the idle decision, the eleven
// digging stages with their waiting frames, and the two clear endings.
#pragma once

#include "frame/turn_scene.h"
#include "runtime/timeline.h"

namespace yt::marvet {

class MarvetContainer;

class MarvetScene : public frame::TurnScene {
 public:
  MarvetScene();
  static const Timeline& timeline();

  int hima_i = 0;     // the digger's idle turns
  int neteru = 0;     // 1 while he sleeps
  int catch_chu = 0;  // 1 while he plays catch
  int yakuwari = 0;   // 1 while a job waits for him

  // One idle turn of the digger: idles, falls asleep on the sixth, is woken
  // on the ninth.
  void hima_F();

  // The scene waits at the digger's level-6 frame (never while lv6_frame
  // still holds its start value).
  bool standsAtWaitFrame() const;
  // The four surface clips chijo00 … chijo03 to "non".
  void surfaceToNon();
  Clip* surface(int i) const;  // chijo0<i>

  // Frames the clips of the scene rely on.
  static constexpr int kDecision = 11;
  static constexpr int kWaitLevel6 = 734;
  static constexpr int kClear = 889;
  static constexpr int kClearEnd = 964;
  static constexpr int kClearSubEnd = 1027;

 protected:
  // After the tenth turn: "clear", "clear_sub", the ring or the roll-call,
  // unless the game has already ended.
  void onLastTurn(frame::GameContainer& g) override;

 private:
  MarvetContainer* game() const;
  void wakeDigger();
  void abortCatch();

  // Frame scripts, in timeline order.
  void onSceneFirstFrame();
  void onCalledEarly();
  void onEntranceEnd();
  void onJobCheck();
  void onDecision();
  void onDigStart();
  void onPondDone();
  void onChannelCheck();
  void onRiver();
  void onFieldGreen();
  void onMusicLvl2();
  void onStageEnd();
  void onBridgeCheck();
  void onSurfaceChoice();
  void onDeepHole();
  void onLevel6Wait();
  void onWayForPipe5();
  void onPedestalsReady();
  void onWaterfallWait();
  void onBoneCheck();
  void onBoneFalls();
  void onLastItemChoice();
  void onLimbsCheck();
  void onLimbsDone();
  void onLastStep();
  void onLastEnd();
  void onPlaysOnWhileShown();
  void onCongratulation();
  void onClearEnd();
  void onClearSubEnd();
};

// The MARVET scene of the game shown, when `self` belongs to it.
MarvetScene* marvetScene(const Clip& self);

}  // namespace yt::marvet
