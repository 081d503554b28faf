// `maku`, the holder of the end clips, and SOLBIN_CONGRATS_CLIP `maku.cong`:
// the all-MAX cheer. "braboo" on its frame 11; on frame 43 it plays the tray
// on and stops there, still shown, until the results clock's judging sends
// it to "stay".
#include "frame/layout.h"
#include "frame/panel_tray.h"
#include "games/solbin/solbin_container.h"
#include "runtime/library.h"
#include "runtime/shape.h"

namespace yt::solbin {

namespace {

// Both the "on" label and the visibility test use this frame, so the banner appears exactly when
// the cheer starts.
constexpr int kCheerOn = 3;

// Frame 1 moves on to "stay" on frame 2, where the clip waits unseen. Playing "on" shows it and
// runs to frame 43, and going back to "stay" hides it again through frameChanged.
class SolbinCongratsClip : public Clip {
 public:
  SolbinCongratsClip() : Clip(timeline()) {
    setMouseEnabled(false);
    setMouseChildren(false);
    setShapes({Shape::roundRect({40, 170, 400, 110}, 18, rgb(0xffc83d), rgb(0xa87a10), 4)});
    auto text = frame::layout::makeText("t_cong", 40, 200, 400, 40, rgb(0x2b2b3a), true);
    text->setText("ALL MAX!");
    addChild(text);
    setVisible(false);
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(43)
                                  .code(1, [](Clip& c) { c.gotoAndStop("stay"); })
                                  .label("stay", 2)
                                  .stop(2)
                                  .label("on", kCheerOn)
                                  .code(11,
                                        [](Clip& c) {
                                          if (SolbinContainer* g = solbinGame(c)) g->se_F("braboo");
                                        })
                                  .code(43, [](Clip& c) {
                                    // Stops before looking for the game, so the banner holds here
                                    // even when there is none.
                                    c.stop();
                                    if (SolbinContainer* g = solbinGame(c)) {
                                      // The tray is resumed from the frame it stands on, not sent
                                      // to a label, so it has to be waiting at the right place by
                                      // then.
                                      if (Clip* tray = g->panel()) tray->play();
                                    }
                                  });
    return t;
  }

 protected:
  void frameChanged() override { setVisible(currentFrame() >= kCheerOn); }
};

// A single frame that holds both end clips side by side. Each runs on its own playhead, so the
// cheer and the results clock can be started separately.
class SolbinEndClips : public Clip {
 public:
  SolbinEndClips() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .stop(1)
                                  .child("SOLBIN_CONGRATS_CLIP", "cong", 1, 1)
                                  .child("SOLBIN_RESULTS_CLOCK", "tokei", 1, 1);
    return t;
  }
};

RegisterClip<SolbinCongratsClip> regCong("SOLBIN_CONGRATS_CLIP");
RegisterClip<SolbinEndClips> regHolder("SOLBIN_END_CLIPS");

}  // namespace

}  // namespace yt::solbin
