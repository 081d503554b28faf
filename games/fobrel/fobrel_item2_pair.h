// FOBREL_ITEM2_PAIR (`p2.p`): item 2's pair of creatures, where the items
// meet: it walks to item 6 and fights it ("kenka" entangles the two,
// "attack" bursts babies not yet merged), splits ("sakeru") or hatches
// ("kaeru"); it holds the baby group, the heads and their scissors.
#pragma once

#include "runtime/clip.h"

namespace yt::fobrel {

class FobrelItem2Pair : public Clip {
 public:
  FobrelItem2Pair();
  static const Timeline& timeline();

  // Item 2's art shows the creatures once item 2 has come in; until then
  // only what other items drive (babies, scissors) shows.
  void showCreatures(bool shown);

 protected:
  void onFirstFrame();
  void onDrill();
  void onDrillBit();
  void onWalkEnd();
  void onFightStart();
  void onEntangle();
  void onEntangled();
  void onAttack();
  void onBurstTest();
  void onBurstStop();
  void onAttackEnd();
  void onStompLoop();
  void onBabiesAllowed();
  void onHandOnAndStop();
  void onKaeruStart();
  void onAfterKaeruStart();
  void frameChanged() override;

 private:
  int look_ = -1;
};

}  // namespace yt::fobrel
