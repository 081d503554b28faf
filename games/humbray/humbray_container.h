// HUMBRAY_CONTAINER: the root's `vorn` while the four-lane tap game runs.
// It holds the whole state of the game as members, the placed clips of the
// field, the game-over board, the instructions, the game footer and two
// sound stages, and offers the operations every clip of the game calls.
//
// Timeline:
//   1            entry: stage settings
//   2            initialisation: members, store "iroiro" read afresh
//   3            on to the intro
//   "go" … 13    intro; 13 resets the game's state (shoki)
//   14 "title"   the practice field; the start button is live
//   17 "game"    a game
//   23 "gameover" the board plays
//   "retry" … 35 the start of a game; 35 resets and goes to "game"
//   "reset" … 40 back through initialisation, intro and title
// The spawners, the characters, the empty-field timer and the field's loop
// are made anew on "title" and on "game" (never during a start or a reset,
// while `start_on` is true); the board lives from "gameover" until the next
// start or reset, so every game begins with them at rest.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/member_stores.h"
#include "app/screen.h"
#include "runtime/clip.h"

namespace yt::humbray {

// Frames and labels of the container's timeline.
namespace frames {
constexpr int kEntry = 1;
constexpr int kInit = 2;
constexpr int kGo = 4;
constexpr int kIntroEnd = 13;
constexpr int kTitle = 14;
constexpr int kGame = 17;
constexpr int kGameOver = 23;
constexpr int kRetry = 30;
constexpr int kRetryEnd = 35;
constexpr int kReset = 36;
constexpr int kResetEnd = 40;
}  // namespace frames

// The four lanes, in lane order: their kind names and the number of
// treasures.
constexpr std::array<const char*, 4> kKinds = {"iwa", "mushi", "ana", "mogura"};
constexpr int kTreasures = 21;

class HumbrayContainer : public app::Screen {
 public:
  HumbrayContainer();

  // Game state.
  long long score = 0;
  long long b_score = 0;
  long long heart = 3;
  long long shougai_level = 1;
  long long seikou_i = 0;
  long long shougai_next = 0;
  long long shougai_level_up_i = 5;
  long long k_org = 100;
  long long shougai_i_now = 0;
  bool title_i = true;
  bool start_on = false;
  bool gameover_on = false;
  int iwa_ok = 0, mushi_ok = 0, ana_ok = 0, mogura_ok = 0;
  long long iwa_speed = 0, ana_speed = 0;
  long long mushi_speed_org = 0, mushi_speed = 0;
  long long mogura_speed_org = 0, mogura_speed = 0;
  std::string tama_state = "go";
  int wom_j = 0, mam_j = 0, coco_j = 0;
  double iwa_x_org = 0, iwa_y_org = 0, mushi_x_org = 0, mushi_y_org = 0;
  double ana_x_org = 0, ana_y_org = 0, mogura_x_org = 0, mogura_y_org = 0;
  double hantei_x = 0, mogura_hantei_x = 0;
  long long fps_i = 15;
  std::string lang_i;
  bool se_on = true, bgm_on = true;
  long long local_takara_i = 0;
  std::vector<long long> local_takara_array;
  std::array<long long, 4> local_maru{}, local_batsu{};  // lanes 1 … 4 at 0 … 3
  std::weak_ptr<Clip> shougaii;                          // the obstacle copy made last

  // The lane flag, speed and spawner position of a kind ("iwa" … "mogura").
  int& laneOk(const std::string& kind);
  long long laneSpeed(const std::string& kind) const;
  double& spawnX(const std::string& kind);
  double& spawnY(const std::string& kind);

  // Store operations; `member` names the member holding the store.
  void save_F(const std::string& member, const std::string& key, const Value& value);
  void shoki_F(const std::string& member, const std::string& key, const Value& value);
  void shoki_all_F();
  // The store held under a member name ("S_humbray"), or nullptr.
  Store* store(const std::string& member) const { return stores_.named(member); }
  // Whether the store holds a value under the key.
  bool stored(const std::string& key) const;

  // Sound.
  void sef(const std::string& label);
  void bgm(const std::string& label);
  void bgm_F(const std::string& label) override;

  // The field.
  void dupli(const std::string& kind);
  void shougai();
  void kesu();
  void seikou_F(const std::string& lane);
  void miss(const std::string& lane);
  void shoki();
  void retry_F();
  void closeLanes();

  // Taps.
  void click_start_F();
  void click_wom_F();
  void click_mam_F();
  void click_coco_F();
  void click_tama_F();

  // The body `p` of a character ("wom" … "tama"), or nullptr.
  Clip* body(const std::string& character) const;
  Clip* footer() const { return child("footer"); }

 private:
  static const Timeline& frameTable();
  app::MemberStores stores_;
  void onEntry();
  void onInit();
  void onIntroStart();
  void onIntroEnd();
  void onTitle();
  void onGame();
  void onGameOver();
  void onRetryEnd();
  void onResetEnd();
  void levelUpEvent();
  void gameOver();
  void show(const std::string& text, const std::string& value);
  void hideTapHint();

  int copies_ = 0;  // names the copies apart
};

// The HUMBRAY game shown, when `self` belongs to it ("the root is
// reachable"); else nullptr.
HumbrayContainer* humbrayGame(const Clip& self);

}  // namespace yt::humbray
