// FOBREL_ITEM4 (`p4`), Mama: after two plain stages it turns round and
// swells ("big"), gives birth to the babies that appear in item 2's pair,
// and later lets them merge. A burst of the babies sends it to "non".
#include "frame/scene_item.h"
#include "games/fobrel/fobrel_art.h"
#include "games/fobrel/fobrel_container.h"
#include "games/fobrel/fobrel_item4_body.h"
#include "runtime/library.h"

namespace yt::fobrel {

namespace {

constexpr int kStay = 2;
constexpr int kOn = 3;
constexpr int kNon = 92;
constexpr int kFrames = 97;

class FobrelItem4 : public frame::SceneItem {
 public:
  FobrelItem4() : SceneItem(timeline()) {
    setVisible(false);
    art::caption(*this, "Mama", 0, 48);
  }

  static const Timeline& timeline() {
    static const Timeline
        t = Timeline()
                .frames(kFrames)
                .label("stay", kStay)
                .stop(kStay)
                .label("on", kOn)
                .label("non", kNon)
                .stops({41, 50, 87, 89})
                .child("FOBREL_ITEM4_BODY", "p", 1, kFrames)
                .child("FOBREL_STILL_CLIP_1", "bow", 1, kFrames, Transform::at(26, -44))
                // Its level rises in its two plain stages (2 and 3); the birth and the
                // merge (or the burst) raise it through its body and the baby group.
                .child("LEVELUP", "m4", 32, 32, Transform::at(0, -60))
                .child("LEVELUP", "m4", 76, 76, Transform::at(0, -70))
                .at(1, &FobrelItem4::onItemStart)
                .at(24, &FobrelItem4::handOnAndStop)
                .at(39, &FobrelItem4::handOnAndStop)
                .at(40, &FobrelItem4::onTurnRound)
                .at(41, &FobrelItem4::onLetBodyStep)
                .at(62, &FobrelItem4::onTurnAgain)
                .at(66, &FobrelItem4::onEyesWiden)
                .at(67, &FobrelItem4::onEyesWiden)
                .at(68, &FobrelItem4::onBig)
                .at(85, &FobrelItem4::handOnAndStop)
                .at(87, &FobrelItem4::onBirthTest)
                .at(89, &FobrelItem4::onMergeTest)
                .at(91, &FobrelItem4::handOnAndRest)
                .at(kFrames, &FobrelItem4::handOnAndRest);
    return t;
  }

 protected:
  FobrelItem4Body* bodyClip() const { return dynamic_cast<FobrelItem4Body*>(child("p")); }

  void onTurnRound() {
    if (!gameOrStop(*this)) return;
    if (Clip* face = find("p.p")) face->gotoAndPlay("hurimuku");
  }

  // The body's idle loop plays item 4 on twice from here.
  void onLetBodyStep() {
    if (!gameOrStop(*this)) return;
    if (FobrelItem4Body* b = bodyClip()) b->go = 1;
  }

  void onTurnAgain() {
    if (!gameOrStop(*this)) return;
    if (Clip* face = find("p.p")) face->gotoAndStop("hurimuku2");
  }

  void onEyesWiden() {
    if (!gameOrStop(*this)) return;
    if (Clip* eye = find("p.p.eye")) eye->gotoAndStop("big_stay");
  }

  void onBig() {
    if (!gameOrStop(*this)) return;
    if (Clip* b = child("p")) b->gotoAndStop("big");
    for (const char* part : {"p.ago", "p.p.kao", "p.p.eye"}) {
      if (Clip* c = find(part)) c->gotoAndPlay("big");
    }
  }

  // Stage 4: the birth, while births are allowed; it ends in the pair.
  void onBirthTest() {
    FobrelContainer* g = gameOrStop(*this);
    if (!g) return;
    if (g->flag("baby_ok") == 1) {
      if (Clip* b = child("p")) b->gotoAndPlay("born");
    } else {
      handOnAndRest();
    }
  }

  // Stage 5: the merge, once the pair has hatched and nothing has burst.
  void onMergeTest() {
    FobrelContainer* g = gameOrStop(*this);
    if (!g) return;
    if (g->flag("baby_gattai") == 1 && g->flag("baby_bokan") == 0) {
      if (Clip* baby = g->sceneClip("p2.p.baby")) baby->play();
    } else {
      handOnAndRest();
    }
  }

  void frameChanged() override {
    const int f = currentFrame();
    setVisible(f >= kOn && f < kNon);
    if (f >= kOn && f <= 24) setScale(0.3 + 0.7 * art::progress(f, kOn, 14));
  }
};

RegisterClip<FobrelItem4> reg("FOBREL_ITEM4");

}  // namespace

}  // namespace yt::fobrel
