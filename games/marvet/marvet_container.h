// MARVET_CONTAINER: the digger puzzle's `vorn`. Besides the common contract
// it holds the scene-condition flags through which the scene's clips tell
// each other what has happened on the field (a pond dug, a pot installed, a
// ring formed), all reset at every game start, and the first-visit flag's
// store.
#pragma once

#include <string>

#include "frame/game_container.h"

namespace yt::marvet {

class MarvetScene;

class MarvetContainer : public frame::GameContainer {
 public:
  MarvetContainer();

  // `hobbit` (1 once p9 has called the digger) is the frame's member of a
  // helper panel: get("hobbit").
  std::string mode_i = "tsuujou";  // the secret mode is reached by nothing
  int cong_chu = 0;                // the clear ending has started

  // Scene-condition flags (numbers unless said otherwise).
  int suigen = 0, ike_ok = 0, taki = 0, dandan_taki = 0;
  std::string taki_go = "mae";
  bool sun_ball_ok = false;
  int tane = 0, mochiageru = 1, mochiageru2 = 1, flower = 0;
  int hashi_ok = 0, hashi = 0, hashigo_ok = 0, hashigo = 0;
  int vase = 0, tsubo = 0, tsubo_flower = 0, tsubo_tsuta = 0, tsubo_sechi = 0, tsubo_ware = 0;
  int fire = 0, bigfire = 0, taimatsu_on = 0;
  int bane = 0, bane_ok = 0;
  int paip = 0, paip_hole = 0, paip5_ok = 0, paip6_ok = 0, paip_wakka = 0, hobbit_paip_in = 0;
  int kick_first = 0, ball_ok = 0, tsuukoudome = 0;
  int hone = 0, hone_rakka = 0, ikikaeri = 0, teashi_ok = 0;
  int ana_ok = 0, dodai = 0, tounyu = 0, seiki = 0;
  int lv6_frame = kNoWaitFrame;

  // Above every frame the scene shows, so "the scene stands at lv6_frame"
  // fails until the digger first reaches his level-6 waiting frame.
  static constexpr int kNoWaitFrame = 1195;

  // The one ending of a game: the final check and the tray's roll-call,
  // unless an ending has already begun (then nothing). Every finish of the
  // game goes through here: the tenth turn, the early endings, the ring.
  void finishGame();
  // Marks that an ending has begun ("clear", "clear_sub", the roll-call);
  // false when one already had.
  bool beginEnding();
  bool endingBegun() const { return ending_begun_; }

  MarvetScene* scene() const;

  // Levels as the scene's clips test and change them. An early ending's
  // final check may turn a level into "MAX" while the turn plays on: such a
  // level reads as its cap, stays "MAX" when raised and gives cap - 1 when
  // lowered.
  double levelNumber(int i) const;
  void raiseLevel(int i);
  void lowerLevel(int i);

 protected:
  void onEntry() override;
  void resetGameFlags() override;
  void onGameStart() override;

 private:
  bool ending_begun_ = false;
};

// The MARVET game shown, when `self` belongs to it.
MarvetContainer* marvetGame(const Clip& self);

}  // namespace yt::marvet
