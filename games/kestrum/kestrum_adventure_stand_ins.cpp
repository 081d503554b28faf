// Stand-ins for the adventure's places and pictures that are not built yet,
// so the hero's road runs from the roll-call to an ending. Each name below
// is registered here only until its real class lands; the real class takes
// the name's line out of this file.
//
// Where the hero places them (children of `all.player` unless said):
//   waiting point 48   KESTRUM_CHEST_KEY      `takara_key`
//   waiting point 169  KESTRUM_CHEST_ATTACK   `takara_ken` (plays its parent, the hero, on)
//   waiting point 241  KESTRUM_SHOP           `shop`
//   waiting point 335  KESTRUM_BOMB_PICKUP    `bomb`
//   waiting point 378  KESTRUM_TOWER_INSIDE   `tower_in`
//   waiting point 540  KESTRUM_DUNGEON        `danjon`
//   frames 779 to 873  KESTRUM_BOMB_BLAST     `bakuha`
//   the rock's chest   KESTRUM_SWORD_CHEST    `all.p4.ooiwa.ooiwa.takara.takara`
//   the road pictures, see kestrum_hero.cpp.
#include "frame/stop_registry.h"
#include "games/kestrum/kestrum_container.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

// A place the hero passes at once: registers itself and plays the hero on.
class StandInPlace : public Clip {
 public:
  StandInPlace() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(1).stop(1).at(1, &StandInPlace::onShown);
    return t;
  }

 private:
  void onShown() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    frame::registerForStop(*this);
    if (Clip* hero = sceneClip(*g, "player")) hero->play();
  }
};

// The rock's sword chest waits to be played; then it plays the hero on.
class StandInSwordChest : public Clip {
 public:
  StandInSwordChest() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(2).stops({1, 2}).at(2, &StandInSwordChest::onOpened);
    return t;
  }

 private:
  void onOpened() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    if (Clip* hero = sceneClip(*g, "player")) hero->play();
  }
};

// A picture that shows nothing.
class StandInPicture : public Clip {
 public:
  StandInPicture() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(1).stop(1);
    return t;
  }
};

RegisterClip<StandInPlace> regChestKey("KESTRUM_CHEST_KEY");
RegisterClip<StandInPlace> regChestAttack("KESTRUM_CHEST_ATTACK");
RegisterClip<StandInPlace> regShop("KESTRUM_SHOP");
RegisterClip<StandInPlace> regBombPickup("KESTRUM_BOMB_PICKUP");
RegisterClip<StandInPlace> regTowerInside("KESTRUM_TOWER_INSIDE");
RegisterClip<StandInPlace> regDungeon("KESTRUM_DUNGEON");
RegisterClip<StandInPicture> regBombBlast("KESTRUM_BOMB_BLAST");
RegisterClip<StandInSwordChest> regSwordChest("KESTRUM_SWORD_CHEST");
RegisterClip<StandInPicture> regWoods("KESTRUM_WOODS_PICTURE");
RegisterClip<StandInPicture> regCastle("KESTRUM_CASTLE_PICTURE");
RegisterClip<StandInPicture> regArmour("KESTRUM_ARMOUR_PICTURE");
RegisterClip<StandInPicture> regSword("KESTRUM_SWORD_PICTURE");
RegisterClip<StandInPicture> regSea("KESTRUM_SEA_PICTURE");
RegisterClip<StandInPicture> regTrench("KESTRUM_TRENCH_PICTURE");
RegisterClip<StandInPicture> regBarge("KESTRUM_BARGE_PICTURE");
RegisterClip<StandInPicture> regRaft("KESTRUM_RAFT_PICTURE");
RegisterClip<StandInPicture> regNoRaft("KESTRUM_NO_RAFT_PICTURE");
RegisterClip<StandInPicture> regRoadVisibility("KESTRUM_ROAD_VISIBILITY");
RegisterClip<StandInPicture> regOrb("KESTRUM_ORB_PICTURE");
RegisterClip<StandInPicture> regPandaSign("KESTRUM_PANDA_SIGN");
RegisterClip<StandInPicture> regPandaLoop("KESTRUM_PANDA_LOOP");

}  // namespace

}  // namespace yt::kestrum
