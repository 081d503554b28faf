// HUMBRAY_GAMEOVER_BOARD (`boad`): made at the game over and gone at the
// next start or reset, so it is at rest whenever the game is not over. It
// fades in, awards the treasure of the level reached on frame 32 and, with
// effects on, stops at frame 65 for the chest; with effects off (as stored
// when the container started) it goes to "owari" on frame 40 and shows the
// card there. The first retry button answers from frame 32 until the chest
// has opened; the second from frame 71, in "tenmetsu".
#include <algorithm>
#include <string>

#include "runtime/click_listener.h"
#include "games/humbray/humbray_art.h"
#include "games/humbray/humbray_container.h"
#include "games/humbray/humbray_store.h"
#include "runtime/library.h"

namespace yt::humbray {

namespace {

constexpr int kStay = 2, kGameOver = 3, kAward = 32, kEffects = 40, kChest = 65, kTenmetsu = 66,
              kRetry2 = 71, kOwari = 72;
constexpr double kW = 440, kH = 530;

class HumbrayGameoverBoard : public Clip {
 public:
  HumbrayGameoverBoard() : Clip(timeline()) { setVisible(false); }

  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kOwari)
                                  .label("stay", kStay)
                                  .label("gameover", kGameOver)
                                  .label("tenmetsu", kTenmetsu)
                                  .label("owari", kOwari)
                                  .stops({kStay, kChest, kRetry2, kOwari})
                                  .child("HUMBRAY_BOARD_PICTURE", "p", kGameOver, kOwari)
                                  .child("HUMBRAY_BOARD_RETRY_BUTTON", "btn_retry", kAward, kOwari,
                                         Transform::at(160, 440))
                                  .child("HUMBRAY_BOARD_RETRY_BUTTON", "btn_retry2", kTenmetsu,
                                         kRetry2, Transform::at(160, 440))
                                  .child("HUMBRAY_TREASURE_CARD", "card", kOwari, kOwari,
                                         Transform::at(100, 60))
                                  .at(1, &HumbrayGameoverBoard::onFirstFrame)
                                  .at(kAward, &HumbrayGameoverBoard::onAward)
                                  .at(kEffects, &HumbrayGameoverBoard::onEffectsCheck)
                                  .at(kChest, &HumbrayGameoverBoard::onChest)
                                  .at(kRetry2, &HumbrayGameoverBoard::onSecondRetry);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    setVisible(f >= kGameOver);
    setAlpha(std::min(1.0, 0.3 + 0.7 * yt::art::progress(f, kGameOver, kGameOver + 8)));
    const bool blink = f >= kTenmetsu && f <= kRetry2 && f % 2 == 0;
    if (Clip* second = child("btn_retry2")) second->setAlpha(blink ? 0.6 : 1);
  }

 private:
  void onFirstFrame() {
    setShapes(
        {Shape::roundRect({0, 6, kW, kH}, 26, 0x55000000u),
         Shape::roundRect({0, 0, kW, kH}, 26, art::withAlpha(art::kPaper, 0.97), art::kHeader, 5)});
    art::caption(*this, "title", "GAME OVER", 0, 12, kW, art::kHeader, 30);
    gotoAndStop("stay");
  }

  void onAward() {
    listenForClick(*this, "btn_retry", &HumbrayGameoverBoard::click_retry_F);
    HumbrayContainer* g = humbrayGame(*this);
    if (!g) return;
    g->sef("boad_over");
    const long long n = std::clamp(g->shougai_level, 1LL, static_cast<long long>(kTreasures));
    const std::string key = "takara" + std::to_string(n);
    if (!g->stored(key)) {
      g->save_F("S_humbray", key, true);
      g->local_takara_i += 1;
      g->save_F("S_humbray", "takara_i", g->local_takara_i);
    }
    if (!g->stored("lv21_kaihou") && g->local_takara_i >= 20)
      g->save_F("S_humbray", "lv21_kaihou", true);
    if (g->local_takara_array.size() < static_cast<size_t>(kTreasures))
      g->local_takara_array.resize(kTreasures, 0);
    g->local_takara_array[n - 1] += 1;
    g->save_F("S_humbray", "takara_array", countsValue(g->local_takara_array));
    if (Clip* footer = g->footer()) {
      if (Clip* record = footer->child("data_f")) record->gotoAndStop("on");
    }
  }

  void onEffectsCheck() {
    HumbrayContainer* g = humbrayGame(*this);
    if (g && !g->se_on) gotoAndStop("owari");
  }

  void onChest() {
    stop();
    if (Clip* sequence = find("p.takara")) sequence->gotoAndPlay("on");
  }

  void onSecondRetry() {
    listenForClick(*this, "btn_retry2", &HumbrayGameoverBoard::click_retry2_F);
  }

  // Each retry answers once: it lets go of its button after starting the
  // next game (which takes this board off the field).
  void click_retry_F() {
    if (HumbrayContainer* g = humbrayGame(*this)) g->retry_F();
    stopListening(*this, "btn_retry");
  }

  void click_retry2_F() {
    if (HumbrayContainer* g = humbrayGame(*this)) g->retry_F();
    stopListening(*this, "btn_retry2");
  }
};

// HUMBRAY_BOARD_PICTURE (`boad.p`): the chest sequence `takara`, the four
// cheering characters and the sparkles.
class HumbrayBoardPicture : public Clip {
 public:
  HumbrayBoardPicture() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline
        t = Timeline()
                .stop(1)
                .child("HUMBRAY_TREASURE_CHEST_SEQUENCE", "takara", 1, 1)
                .child("HUMBRAY_BOARD_CHARACTER", "k_o", 1, 1, Transform::at(50, 500))
                .child("HUMBRAY_BOARD_CHARACTER", "k_c", 1, 1, Transform::at(115, 500))
                .child("HUMBRAY_BOARD_CHARACTER", "k_t", 1, 1, Transform::at(325, 500))
                .child("HUMBRAY_BOARD_CHARACTER", "k_n", 1, 1, Transform::at(390, 500))
                .child("HUMBRAY_STAGE_LOOP", "kira", 1, 1, Transform::at(220, 330));
    return t;
  }
};

// HUMBRAY_BOARD_RETRY_BUTTON: the board's retry buttons.
class HumbrayBoardRetryButton : public Clip {
 public:
  HumbrayBoardRetryButton() { art::labelledButton(*this, "RETRY", 120, 48, rgb(0x3aa76d), 22); }
};

RegisterClip<HumbrayGameoverBoard> regBoard("HUMBRAY_GAMEOVER_BOARD");
RegisterClip<HumbrayBoardPicture> regPicture("HUMBRAY_BOARD_PICTURE");
RegisterClip<HumbrayBoardRetryButton> regRetry("HUMBRAY_BOARD_RETRY_BUTTON");

}  // namespace

}  // namespace yt::humbray
