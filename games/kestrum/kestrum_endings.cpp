// KESTRUM_ENDINGS (`all.game_over`): the three ends of the adventure. Each
// ending sends the clip to its label with go to and stop, so only that
// label's frame acts: game over ("on", sent by the battle engine), the clear
// ("cong") and the panda ending ("panda_over"). Every one makes the retry
// button blink.
#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_container.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

// A title and a line of text over a coloured band, all chosen by the current frame. frameChanged
// draws the picture, while the frame code starts the sound and the retry button.
class KestrumEndings : public Clip {
 public:
  KestrumEndings() : Clip(timeline()) {
    setMouseChildren(false);
    art::addText(*this, "title", 240, 230, 34, art::kWhite, 400);
    art::addText(*this, "line", 240, 272, 15, art::kWhite, 400);
  }
  static const Timeline& timeline() {
    // Every frame is a stop, so one ending cannot run on into the next. The blinker is placed from
    // the resting frame on, so it is there when the clear plays it.
    static const Timeline t = Timeline()
                                  .frames(5)
                                  .label("stay", 2)
                                  .label("on", 3)
                                  .label("cong", 4)
                                  .label("panda_over", 5)
                                  .stops({1, 2, 3, 4, 5})
                                  .child("KESTRUM_BLINKER", "tenmetsu", 2, 5,
                                         Transform::at(240, 180))
                                  .code(1, [](Clip& c) { c.gotoAndStop("stay"); })
                                  .at(3, &KestrumEndings::onGameOver)
                                  .at(4, &KestrumEndings::onClear)
                                  .at(5, &KestrumEndings::onPandaEnding);
    return t;
  }

 protected:
  // The three tables hold one entry per frame, indexed by f - 1: frame 4 ("cong") reads entry 3,
  // "CONGRATULATIONS!". A new frame needs an entry in each.
  void frameChanged() override {
    static const char* const titles[] = {"", "", "GAME OVER", "CONGRATULATIONS!",
                                         "THE PANDA WINS!"};
    static const char* const lines[] = {"", "", "The hero has fallen. Try another order.",
                                        "The boss is beaten and the land is saved.",
                                        "The panda chased the monster away."};
    static const Color bands[] = {art::kInk, art::kInk, rgb(0x5a1f28), rgb(0x2f6b3a),
                                  rgb(0x3a3a3a)};
    const int f = currentFrame();
    auto* title = dynamic_cast<TextField*>(child("title"));
    auto* line = dynamic_cast<TextField*>(child("line"));
    if (title) title->setText(titles[f - 1]);
    if (line) line->setText(lines[f - 1]);
    // The texts are set before this return so that going back to "stay" empties them too; here
    // only the band is left to clear.
    if (f < 3) {
      setShapes({});
      return;
    }
    setShapes({Shape::roundRect({30, 195, 420, 100}, 14, art::withAlpha(bands[f - 1], 0.88),
                                art::kGold, 3)});
  }

 private:
  // Outside a running KESTRUM game the handlers do nothing, though the text and band still show.
  void onGameOver() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    g->bgm_F("gameover");
    g->omake_on_F();
  }
  // The only ending that plays the blinker, which otherwise waits on its first frame.
  void onClear() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    g->omake_on_F();
    g->se_F("braboo");
    if (Clip* blinker = child("tenmetsu")) blinker->play();
  }
  // Starts no music or sound of its own; whatever is playing is left alone here.
  void onPandaEnding() {
    if (KestrumContainer* g = kestrumGame(*this)) g->omake_on_F();
  }
};
RegisterClip<KestrumEndings> reg("KESTRUM_ENDINGS");

}  // namespace

}  // namespace yt::kestrum
