// GAME_CONTAINER: the root's `vorn` while an order puzzle runs. Holds the
// game's state, builds the game's clips on its timeline and offers the
// services the frame pieces and the items call.
//
// How a game uses it:
//
//   class FobrelContainer : public frame::GameContainer {
//    public:
//     FobrelContainer() : GameContainer(fobrelParams(), timeline()) {}
//     static const Timeline& timeline() {
//       static const Timeline t = frame::GameContainer::standardTimeline(fobrelParams())
//           .child("FOBREL_DECOR", "deco", 4, 8);   // the game's own children
//       return t;
//     }
//    protected:
//     void onEntry() override { ... }          // the game's own entry members
//     void resetGameFlags() override { set("baby_bokan", 0); ... }
//   };
//   static RegisterClip<FobrelContainer> reg(fobrelParams().containerClass);
//
// The standard timeline (frames from the row's `frames`):
//   entry frame      common entry members, stores, onEntry(), shoki_all_F
//   start ("retry")  the game start: all_mc_stop_F, resetGameFlags(), the
//                    common reset (shoki_settei_F), a new game-start serial;
//                    then at once on to the build frame
//   start + 1        the game's clips are created anew: `all` (the scene),
//                    `panel` (the tray), `footer` (the game footer), each a
//                    span from here through the guard frame, so every game
//                    start removes the old ones and makes new ones; the
//                    footer's `retry` goes to "on"
//   rest             stop: the game is played here
//   guard            steps back to the resting frame
// `s_se` and `s_bgm` live from frame 1 through the guard frame: a retry
// leaves the music where it stands. The later generation's curtain `maku`
// too, topmost; an earlier game's own `maku` (classes.maku) is built with
// the game's clips.
// The later generation sets `mode_i` "tsuujou" at entry and at every game
// start, and the caps at every game start (after onGameStart()); it does
// not stop the registered clips there (its curtain has). A tray that waits
// for the intro (tray.waitsForIntro) gets `yazirushi_zumi_tsuujou` false at
// entry and `yazirushi_on` false at every game start.
//
// Levels `m1`…, caps `m1max`…, flags `ppp1`… and the game's own flags are
// loose members (Clip::get/set); the accessors below read them by number,
// and a game's flag table (frame/game_flags.h) puts its own back at every
// game start.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "app/member_stores.h"
#include "app/screen.h"
#include "frame/game_flags.h"
#include "frame/game_params.h"
#include "runtime/clip.h"
#include "runtime/timeline.h"
#include "runtime/value.h"

namespace yt {
class Store;
}

namespace yt::frame {

class TurnScene;
class PanelTray;

class GameContainer : public app::Screen {
 public:
  GameContainer(const GameParams& params, const Timeline& timeline);

  const GameParams& params() const { return params_; }

  // A game flag or counter of `vorn` as a whole number (an absent member
  // reads 0).
  long long flag(const std::string& name) const { return get(name).toInt(); }
  void setFlag(const std::string& name, long long v) { set(name, Value(v)); }
  void addFlag(const std::string& name, long long delta) { setFlag(name, flag(name) + delta); }

  // The standard container timeline of a game; a game extends it.
  static Timeline standardTimeline(const GameParams& p);

  // Common members.
  int panel_i = 0;
  std::vector<std::string> junban;  // placed panels' names, in tap order
  std::string d_name;               // the panel placed last
  int panel_zumi_i = 0;             // how many panels are placed
  int max_i = 0;                    // levels at their cap (final check)
  int t_max_i = 0;                  // panels shown as MAX in the roll-call
  int lvl_count = 0;                // level-ups of this game (FOBREL, LISPET)
  bool game_owari = false;
  int vorn_chu = 0;               // the placing flag
  std::vector<ClipPtr> mc_array;  // clips that a stop-all stops
  int fps_org = 17;
  int fps_fff = 60;
  int fps_i = 17;
  double now_fps = 17;
  bool skip_on = false;
  std::string lang_i;

  // Levels m1…mN (a number, or the text "MAX") and caps m1max….
  Value level(int i) const;
  void setLevel(int i, Value v);
  int cap(int i) const;
  // Whether panel i is still available (ppp<i>: 1 / SOLBIN false).
  bool available(int i) const;
  void markPlaced(int i);

  // Operations called on `vorn`.
  void se_F(const std::string& label);
  void bgm_F(const std::string& label) override;
  void mc_push_F(Clip& clip);
  void all_mc_stop_F();
  void skip_off_F();
  void shoki_settei_F();
  // Creates the game's level-up effect on the root, topmost, at stage x, y.
  // `name` becomes its instance name ("lv_up" when empty); a non-empty
  // `owner` (the marker's first letter, in the games that pass it) goes
  // into its member `shozoku`.
  void dupli(double x, double y, const std::string& name = "", const std::string& owner = "");
  virtual void BGM_change_F();
  void save_F(const std::string& member, const std::string& key, const Value& value);
  // Several values of one store in one flush.
  void save_F(const std::string& member,
              std::initializer_list<std::pair<std::string, Value>> entries) {
    stores_.save(member, entries);
  }
  void shoki_F(const std::string& member, const std::string& key, const Value& value);
  virtual void shoki_all_F();

  // The effect label last asked for through se_F, played or not (the tray
  // shows its verdict by it, also with effects switched off).
  const std::string& lastEffect() const { return lastEffect_; }
  void clearLastEffect() { lastEffect_.clear(); }

  // The store held under a member name ("S_iroiro"), or nullptr.
  Store* store(const std::string& member) const;

  // Changes at every game start of every container (never reused), so a
  // clip made in one game can tell it apart from the next.
  uint64_t gameSerial() const { return gameSerial_; }

  // The later generation's retry closes the game until the curtain restarts
  // it: meanwhile its clips act on nothing, as the clips of a game that was
  // left (liveGame gives them nullptr). The clips that live across game
  // starts (the curtain, the sound stages) still act.
  void closeGame() { closed_ = true; }
  bool gameClosed() const { return closed_; }
  // Whether a child of the container lives across game starts (it is placed
  // from before the game-start frame), rather than being re-created.
  bool outlivesGame(const Clip& child) const;

  // Children.
  TurnScene* all() const;
  PanelTray* panel() const;
  Clip* footer() const { return child("footer"); }
  Clip* s_se() const { return child("s_se"); }

 protected:
  // The game's own entry members, after the common ones.
  virtual void onEntry() {}
  // Game start step 3: the game's own flags to their start values.
  virtual void resetGameFlags() {}
  // After the common reset (later generation: the caps).
  virtual void onGameStart() {}

 private:
  void enterGame();  // entry frame
  void startGame();  // game-start frame
  void buildGame();  // the frame after it
  void setCaps();    // m1max … from the row

  const GameParams& params_;
  app::MemberStores stores_;
  uint64_t gameSerial_ = 0;
  bool closed_ = false;
  std::string lastEffect_;
};

}  // namespace yt::frame
