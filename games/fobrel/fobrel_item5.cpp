// FOBREL_ITEM5 (`p5`), the snipper: its level rises unless the `enchu` at its
// side has fallen; then, once item 1 has been placed, it removes item 1 with
// the scissors of item 2's pair and comes back ("re").
#include "frame/scene_item.h"
#include "games/fobrel/fobrel_art.h"
#include "games/fobrel/fobrel_container.h"
#include "runtime/library.h"

namespace yt::fobrel {

namespace {

constexpr int kStay = 2;
constexpr int kOn = 3;
constexpr int kNon = 42;
constexpr int kRe = 43;
constexpr int kFrames = 63;

class FobrelItem5 : public frame::SceneItem {
 public:
  FobrelItem5() : SceneItem(timeline()) {}

  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kFrames)
                                  .label("stay", kStay)
                                  .stop(kStay)
                                  .label("on", kOn)
                                  .label("non", kNon)
                                  .stop(kNon)
                                  .label("re", kRe)
                                  // The enchu exists on every frame: item 6 plays it also while
                                  // item 5 has not been placed.
                                  .child("FOBREL_ENCHU", "enchu", 1, kFrames,
                                         Transform::at(art::kEnchuAt.x, art::kEnchuAt.y))
                                  .child("FOBREL_ITEM5_INNER_LOOP", "p", 1, kFrames)
                                  .child("FOBREL_BLINK_TIMER1", "eye", 1, kFrames,
                                         Transform::at(0, -8).scaled(1.3))
                                  .child("FOBREL_ITEM5_CAPTION", "caption", 1, kFrames)
                                  // Its level rises in its stage 2.
                                  .child("LEVELUP", "m5", 32, 32, Transform::at(0, -50))
                                  .at(1, &FobrelItem5::onItemStart)
                                  .at(22, &FobrelItem5::handOnAndStop)
                                  .at(24, &FobrelItem5::onFallTest)
                                  .at(25, &FobrelItem5::onInnerPlay)
                                  .at(39, &FobrelItem5::handOnAndStop)
                                  .at(41, &FobrelItem5::onRemovalTest)
                                  .at(54, &FobrelItem5::onInnerPlay)
                                  .at(61, &FobrelItem5::handOnAndStop)
                                  .at(kFrames, &FobrelItem5::handOnAndRest);
    return t;
  }

 protected:
  // Stage 2 waits for good once the enchu has fallen.
  void onFallTest() {
    FobrelContainer* g = gameOrStop(*this);
    if (g && g->flag("enchu_fall") == 1) handOnAndRest();
  }

  void onInnerPlay() {
    if (!gameOrStop(*this)) return;
    for (const char* part : {"p", "p.p"}) {
      if (Clip* c = find(part)) c->play();
    }
  }

  // Stage 3 waits while item 1 is still in the tray; then the scissors cut
  // item 1 away and hand the turn back through "re".
  void onRemovalTest() {
    FobrelContainer* g = gameOrStop(*this);
    if (!g) return;
    if (g->get("ppp1") == Value(1)) {
      handOnAndRest();
      return;
    }
    if (Clip* scissors = g->sceneClip("p2.p.shikaku.hasami")) scissors->gotoAndPlay("pakun");
    if (Clip* one = g->sceneClip("p1")) one->gotoAndStop("non");
    g->setLevel(1, 0);
    gotoAndStop("non");
  }

  // The enchu stays; the snipper itself shows from its entry on, except
  // while it is away at "non".
  void frameChanged() override {
    const int f = currentFrame();
    const bool shown = f >= kOn && f != kNon;
    if (shown == shown_) return;
    shown_ = shown;
    for (const char* part : {"p", "eye", "caption"}) {
      if (Clip* c = child(part)) c->setVisible(shown);
    }
  }

 private:
  int shown_ = -1;
};

// The snipper's caption (a clip of its own, so it hides with the body).
class Item5Caption : public Clip {
 public:
  Item5Caption() { art::caption(*this, "Snipper", 0, 34); }
};

RegisterClip<FobrelItem5> reg("FOBREL_ITEM5");
RegisterClip<Item5Caption> regCaption("FOBREL_ITEM5_CAPTION");

}  // namespace

}  // namespace yt::fobrel
