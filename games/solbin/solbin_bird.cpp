// The bird `doubutsu.ha2.torisan` (SOLBIN_BIRD) that the herd lets out of
// the bird tree, its wings (SOLBIN_WING_CLIP), and the sync piece
// (SOLBIN_SYNC_PIECE) that starts in step with its holder's frame clock.
#include "frame/stop_registry.h"
#include "games/solbin/solbin_frame_clock.h"
#include "games/solbin/solbin_landscape_art.h"
#include "games/solbin/solbin_landscape_calls.h"
#include "runtime/library.h"

namespace yt::solbin {

namespace {

class SolbinBird : public Clip {
 public:
  SolbinBird() : Clip(timeline()) {
    setMouseEnabled(false);
    setVisible(false);
  }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(23)
          .label("stay", 1)
          .stop(1)
          .label("on", 2)
          .child("SOLBIN_WING_CLIP", "hane_R", 1, 23, Transform::at(7, -2))
          .child("SOLBIN_BIRD_BODY", "body", 1, 23)
          .child("SOLBIN_WING_CLIP", "hane_L", 1, 23, Transform::at(-7, -2).turned(180))
          .child("LEVELUP", "m6", 18, 18, Transform::at(0, -20))
          .code(23, [](Clip& c) {
            if (!solbinGame(c)) return;
            c.stop();
            setFlag(c, "doubutsu_tori", true);
            driverTo(c, 6, "owari");
            handOn(c);
          });
      pokoOn(tl, "bokosuka", {14});
      return tl;
    }();
    return t;
  }

 protected:
  // Out of the tree it rises above the crown.
  void frameChanged() override {
    const int f = currentFrame();
    setVisible(f > 1);
    setY(-40 * look::progress(f, 2, 20));
  }
};
RegisterClip<SolbinBird> regBird("SOLBIN_BIRD");

struct SolbinBirdBody : Clip {
  SolbinBirdBody() : Clip(timeline()) {
    setMouseEnabled(false);
    setShapes({Shape::ellipse({-7, -5, 14, 10}, look::kBird, look::kInk, 1.5),
               Shape::circle(6, -6, 1.5, look::kInk)});
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(1).stop(1);
    return t;
  }
};
RegisterClip<SolbinBirdBody> regBody("SOLBIN_BIRD_BODY");

// A wing: on its first frame it registers for the stop-all and rests.
struct SolbinWingClip : Clip {
  SolbinWingClip() : Clip(timeline()) {
    setMouseEnabled(false);
    setShapes({Shape::polygon({{0, 0}, {9, -7}, {7, 2}}, look::kBird, look::kInk, 1)});
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(1).stop(1).code(1, [](Clip& c) {
      frame::registerForStop(c);
    });
    return t;
  }
};
RegisterClip<SolbinWingClip> regWing("SOLBIN_WING_CLIP");

// A sway in step with its holder: on its first frame it asks the holder's
// douki_F to start it at the holder's clock frame.
struct SolbinSyncPiece : Clip {
  SolbinSyncPiece() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(8).code(1, [](Clip& c) {
      auto* holder = dynamic_cast<OffersFrameClock*>(c.parent());
      if (holder && solbinGame(c)) holder->douki_F(c);
    });
    return t;
  }

 protected:
  void frameChanged() override {
    const double dx = currentFrame() <= 4 ? -2 : 2;
    setShapes({Shape::line({{dx - 4, 0}, {dx + 4, 0}}, look::withAlpha(look::kInk, 0.4), 2)});
  }
};
RegisterClip<SolbinSyncPiece> regSync("SOLBIN_SYNC_PIECE");

}  // namespace

}  // namespace yt::solbin
