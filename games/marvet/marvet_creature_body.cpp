// MARVET_CREATURE_BODY (`hone.p1.p`) and its jerky inner part
// MARVET_CREATURE_JERK (`hone.p1.p.p`). The body takes the still poses of
// the wash (back, front) and, for the skeleton, the jerky run that resets
// the bone: its end takes the bone's level and steps to 0 and ends the
// turn. The inner part jerks on for as long as the game is shown.
#include "frame/scene_item.h"
#include "frame/stop_registry.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr Color kBone = rgb(0xeee6cf);

// The poses on 2, 3 and 4 are single frames with a stop each. Without the stop on 4 the front pose
// would run on into kKakukaku, whose last frame resets the bone.
constexpr int kStay = 2;
constexpr int kUshiro = 3;
constexpr int kMae = 4;
constexpr int kKakukaku = 5;
constexpr int kReset = 30;

class MarvetCreatureBody : public Clip {
 public:
  MarvetCreatureBody() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kReset)
                                  .label("stay", kStay)
                                  .label("ushiro", kUshiro)
                                  .label("mae", kMae)
                                  .label("kakukaku", kKakukaku)
                                  .stops({kStay, kUshiro, kMae})
                                  .child("MARVET_CREATURE_JERK", "p", 1, kReset)
                                  .child("LEVELUP", "m22", kMae, kMae, Transform::at(0, -20))
                                  .at(1, &MarvetCreatureBody::onFirstFrame)
                                  .at(kReset, &MarvetCreatureBody::onReset);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f == kUshiro)
      return setShapes({Shape::ellipse({-24, -16, 48, 30}, art::withAlpha(art::kWater, 0.45))});
    if (f == kMae)
      return setShapes({Shape::ellipse({-24, -16, 48, 30}, art::withAlpha(art::kWhite, 0.55))});
    if (f < kKakukaku) return setShapes({});
    // The skeleton falls apart, piece by piece.
    const double k = yt::art::progress(f, kKakukaku, kReset);
    // At k = 1 the three pieces have sunk by 10, 12 and 11, so they drift apart as they fall.
    setShapes({Shape::line({{-6, 10 * k - 4}, {6, 10 * k - 2}}, kBone, 2),
               Shape::line({{-8, 12 * k}, {-2, 12 * k + 3}}, kBone, 2),
               Shape::line({{3, 11 * k + 1}, {9, 11 * k - 1}}, kBone, 2)});
  }

 private:
  // Frame 1 only sets up: the body registers itself and moves to its empty resting pose.
  void onFirstFrame() {
    frame::registerForStop(*this);
    gotoAndStop("stay");
  }

  // Stops first, so the body rests on its last frame even without a game. Level and step are
  // cleared before the turn is handed on, so the next turn already sees the bone reset. The bone
  // item starts the skeleton without handing on itself; without this call that turn would not end.
  void onReset() {
    stop();
    MarvetContainer* g = marvetGame(*this);
    if (!g) return;
    g->setLevel(1, 0);
    g->hone = 0;
    frame::handOn(*this);
  }
};

constexpr int kKaku1 = 2;
constexpr int kBodyFallsApart = 39;
// The endless loop starts behind kBodyFallsApart on purpose. Looping back to kKaku1 would pass
// frame 39 again, restart the body's run and so reset the bone and hand on a second time.
constexpr int kKaku2 = 40;
constexpr int kLoopEnd = 42;

class MarvetCreatureJerk : public Clip {
 public:
  MarvetCreatureJerk() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kLoopEnd)
                                  .label("kaku1", kKaku1)
                                  .label("kaku2", kKaku2)
                                  .at(1, &MarvetCreatureJerk::onFirstFrame)
                                  .at(kBodyFallsApart, &MarvetCreatureJerk::onBodyFallsApart)
                                  .at(kLoopEnd, &MarvetCreatureJerk::onLoopEnd);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f < kKaku1) return setShapes({});
    // The remainder of f by 3 gives offsets of -2.5, 0 and 2.5. The loop's frames 40, 41 and 42
    // give 0, 2.5 and -2.5, so three frames are enough for the whole shake.
    const double jerk = (f % 3 - 1) * 2.5;
    setShapes({Shape::circle(jerk, -18, 7, kBone, art::kInk, 1),
               Shape::circle(jerk - 2, -19, 1.5, art::kInk),
               Shape::circle(jerk + 2, -19, 1.5, art::kInk)});
  }

 private:
  // Waits, drawing nothing, until another clip plays it.
  void onFirstFrame() {
    frame::registerForStop(*this);
    stop();
  }

  void onBodyFallsApart() {
    if (!marvetGame(*this)) return;
    // The parent is the body, whose timeline places this clip as `p`. The body then plays its run
    // while this clip goes on into its loop.
    if (Clip* body = parent()) body->gotoAndPlay("kakukaku");
  }

  // Checks for the game on each round, so the loop ends by itself once the clip no longer belongs
  // to the game shown.
  void onLoopEnd() {
    if (marvetGame(*this)) {
      gotoAndPlay("kaku2");
    } else {
      stop();
    }
  }
};

// The names have to match those used in child(): the body places the inner part as
// MARVET_CREATURE_JERK.
RegisterClip<MarvetCreatureBody> regBody("MARVET_CREATURE_BODY");
RegisterClip<MarvetCreatureJerk> regJerk("MARVET_CREATURE_JERK");

}  // namespace

}  // namespace yt::marvet
