// HUMBRAY_TREASURE_CHEST_SEQUENCE (`boad.p.takara`): the chest shakes to a
// drum roll for 30 frames, or until the skip button is tapped, opens with
// "open" and shows the treasure's card; the four board characters cheer to
// "hakushu", the board's first retry button is let go and the board goes on
// to "tenmetsu", where the second one answers.
#include "runtime/click_listener.h"
#include "games/humbray/humbray_art.h"
#include "games/humbray/humbray_container.h"
#include "runtime/library.h"

namespace yt::humbray {

namespace {

constexpr int kOn = 2, kOpen = 32, kCheer = 36;

class HumbrayTreasureChestSequence : public Clip {
 public:
  HumbrayTreasureChestSequence() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kCheer)
                                  .label("on", kOn)
                                  .label("hiraku", kOpen)
                                  .stops({1, kCheer})
                                  .child("HUMBRAY_TREASURE_CHEST", "takara", 1, kCheer,
                                         Transform::at(220, 380))
                                  .child("HUMBRAY_SKIP_BUTTON", "btn_skip", kOn, kOpen - 1,
                                         Transform::at(300, 356))
                                  .child("HUMBRAY_TREASURE_CARD", "card", kOpen, kCheer,
                                         Transform::at(100, 60))
                                  .at(kOn, &HumbrayTreasureChestSequence::onShake)
                                  .at(kOpen, &HumbrayTreasureChestSequence::onOpen)
                                  .at(kCheer, &HumbrayTreasureChestSequence::onCheer);
    return t;
  }

 private:
  void onShake() {
    listenForClick(*this, "btn_skip", &HumbrayTreasureChestSequence::click_skip_F);
    HumbrayContainer* g = humbrayGame(*this);
    if (!g) return stop();
    g->sef("tinpani");
    if (Clip* chest = child("takara")) chest->gotoAndPlay("buruburu");
  }

  void click_skip_F() { gotoAndPlay("hiraku"); }

  void onOpen() {
    HumbrayContainer* g = humbrayGame(*this);
    if (!g) return stop();
    g->sef("open");
    stopListening(*this, "btn_skip");
    if (Clip* chest = child("takara")) chest->gotoAndStop("stay");
  }

  void onCheer() {
    stop();
    HumbrayContainer* g = humbrayGame(*this);
    if (!g) return;
    Clip* picture = parent();
    if (!picture) return;
    for (const char* who : {"k_o", "k_c", "k_t", "k_n"}) {
      if (Clip* c = picture->child(who)) c->gotoAndStop("banzai");
    }
    g->sef("hakushu");
    Clip* board = picture->parent();
    if (!board) return;
    stopListening(*board, "btn_retry");
    board->gotoAndPlay("tenmetsu");
  }
};

// HUMBRAY_SKIP_BUTTON: opens the chest at once.
class HumbraySkipButton : public Clip {
 public:
  HumbraySkipButton() { art::labelledButton(*this, "OPEN!", 100, 44, art::kHeader, 18); }
};

RegisterClip<HumbrayTreasureChestSequence> regSequence("HUMBRAY_TREASURE_CHEST_SEQUENCE");
RegisterClip<HumbraySkipButton> regSkip("HUMBRAY_SKIP_BUTTON");

}  // namespace

}  // namespace yt::humbray
