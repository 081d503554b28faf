// MARVET_BONE_CREATURE (`hone.p1`): the bone in the ground and what it
// becomes. Three steps grow the bone (each ends its turn and adds one to
// `hone`); a fallen bone that is still dead after them walks off as a
// skeleton; a washed bone comes back as meat, a turtle or a monster, each
// throwing the ball once. A monster whose limbs the digger has dug out
// raises the bone's level and the scene-event count; one without them
// loses the bone's level.
//
// Also here: the limbs `teashi` and the turtle's head `kame_head`.
#include "frame/scene_item.h"
#include "frame/stop_registry.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

// Stretches of one timeline, laid end to end: three growth steps, skeleton, meat and turtle,
// monster. The playhead would run from one stretch into the next, so each has to end in a stop:
// without the one at 57, a meat or turtle would go on into the monster's frames at 58.
constexpr int kRest = 1;
constexpr int kStep1End = 8;
constexpr int kStep2End = 15;
constexpr int kStep3End = 22;
constexpr int kGaikotsu = 25;
constexpr int kSkeletonStands = 26;
constexpr int kGaikotsuGo = 27;
constexpr int kSkeletonGone = 45;
constexpr int kNiku = 46;
constexpr int kKame = 47;
constexpr int kFormRests = 57;  // meat and turtle
constexpr int kKaiju = 58;
constexpr int kLimbsFirst = 63;
// MARVET_BALL_THROW holds its own copy of 68 and plays its parent on only from that exact frame,
// so both constants must move together. The creature also has to be waiting before the throw
// calls: from frame 58 it needs 10 frames to get here, while the throw, placed at 58, needs at
// least 15 to reach its frame 16.
constexpr int kMonsterWaits = 68;  // until the throw resumes it
constexpr int kLimbsSecond = 72;
// Not a listed stop: onMonsterWithLimbs() halts here when the limbs are out, otherwise the
// playhead goes on to the loss at 82.
constexpr int kMonsterWithLimbs = 77;
constexpr int kLevelLost = 82;
constexpr int kLast = 107;

constexpr Color kBone = rgb(0xeee6cf);
constexpr Color kMeat = rgb(0xd0604a);
constexpr Color kShell = rgb(0x4f8a3a);
constexpr Color kMonster = rgb(0x6d4c9a);

// Size runs from 0 to 3 over the three steps, which takes the shaft from 10 to 34 long and the
// knobs from radius 3 to 6.
std::vector<Shape> bone(double size) {
  const double w = 10 + 8 * size, r = 3 + size;
  return {Shape::rect({-w / 2, -2.5, w, 5}, kBone, art::kInk, 1),
          Shape::circle(-w / 2, -r / 2, r, kBone, art::kInk, 1),
          Shape::circle(-w / 2, r / 2, r, kBone, art::kInk, 1),
          Shape::circle(w / 2, -r / 2, r, kBone, art::kInk, 1),
          Shape::circle(w / 2, r / 2, r, kBone, art::kInk, 1)};
}

// The frame handlers change the game and other clips, while frameChanged() draws the form for the
// current frame. What the forms depend on is kept in MarvetContainer: hone counts finished steps
// and tells turtle from meat, and teashi_ok decides how the monster ends.
class MarvetBoneCreature : public Clip {
 public:
  // timeline() is static, so it can be called here before the Clip base is built.
  MarvetBoneCreature() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    // Meat and turtle share frames 46 to 57, so both get the turtle head, which draws nothing
    // unless hone is 2. The throw is placed once for them and once for the monster, where its
    // placement ends with the wait at 68.
    static const Timeline t = Timeline()
                                  .frames(kLast)
                                  .label("gaikotsu", kGaikotsu)
                                  .label("gaikotsu_go", kGaikotsuGo)
                                  .label("niku", kNiku)
                                  .label("kame", kKame)
                                  .label("kaiju", kKaiju)
                                  .stops({kRest, kStep1End, kStep2End, kStep3End, kFormRests,
                                          kMonsterWaits, kLast})
                                  .child("MARVET_CREATURE_BODY", "p", 1, kLast)
                                  .child("LEVELUP", "m1", 5, 5, Transform::at(0, -16))
                                  .child("LEVELUP", "m1", 12, 12, Transform::at(0, -16))
                                  .child("LEVELUP", "m1", 19, 19, Transform::at(0, -16))
                                  .child("MARVET_BALL_THROW", "throw", kNiku, kFormRests)
                                  .child("MARVET_BALL_THROW", "throw", kKaiju, kMonsterWaits)
                                  .child("MARVET_TURTLE_HEAD", "kame_head", kNiku, kFormRests,
                                         Transform::at(16, -4))
                                  .child("MARVET_NECK", "kubi", kKaiju, kLast,
                                         Transform::at(0, -22))
                                  .child("MARVET_CREATURE_LIMBS", "teashi", kKaiju, kLast)
                                  .at(1, &MarvetBoneCreature::onFirstFrame)
                                  .at(kStep1End, &MarvetBoneCreature::onStepDone)
                                  .at(kStep2End, &MarvetBoneCreature::onStepDone)
                                  .at(kStep3End, &MarvetBoneCreature::onStepDone)
                                  .at(kSkeletonStands, &MarvetBoneCreature::onSkeletonStands)
                                  .at(kSkeletonGone, &MarvetBoneCreature::onSkeletonGone)
                                  .at(kLimbsFirst, &MarvetBoneCreature::onLimbsFirst)
                                  .at(kLimbsSecond, &MarvetBoneCreature::onLimbsSecond)
                                  .at(kMonsterWithLimbs, &MarvetBoneCreature::onMonsterWithLimbs)
                                  .at(kLevelLost, &MarvetBoneCreature::onLevelLost);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    // The body clip stays placed to the last frame, so it is hidden here once the revived forms
    // begin at 46.
    if (Clip* body = child("p")) body->setVisible(f < kNiku);
    std::vector<Shape> s;
    if (f > kRest && f <= kStep3End) {
      // Each step grows the bone by one size.
      const int step = f <= kStep1End ? 0 : f <= kStep2End ? 1 : 2;
      // Each step starts at the size the one before ended on: frame 8 is step 0 at full progress
      // and frame 9 is step 1 at none, and both give size 1, so the bone does not jump.
      const int first = step == 0 ? 2 : step == 1 ? kStep1End + 1 : kStep2End + 1;
      const int last = step == 0 ? kStep1End : step == 1 ? kStep2End : kStep3End;
      s = bone(step + yt::art::progress(f, first, last));
    } else if (f > kStep3End && f < kNiku) {
      // The skeleton stands still up to frame 26. From 27 to 45 the drawn figure and the body clip
      // share this one offset, up to 80, so they stay together.
      const double walk = f >= kGaikotsuGo ? 80 * yt::art::progress(f, kGaikotsuGo, kSkeletonGone)
                                           : 0;
      if (Clip* body = child("p")) body->setX(walk);
      yt::art::add(s, {Shape::circle(walk, -18, 7, kBone, art::kInk, 1),
                       Shape::line({{walk, -11}, {walk, 4}}, kBone, 3),
                       Shape::line({{walk - 7, -6}, {walk + 7, -6}}, kBone, 2),
                       Shape::line({{walk - 5, 12}, {walk, 4}, {walk + 5, 12}}, kBone, 2)});
    } else if (f >= kNiku && f <= kFormRests) {
      // The frame number can't tell meat from turtle, so hone does; without a game the meat is
      // drawn.
      MarvetContainer* g = marvetGame(*this);
      if (g && g->hone == 2) {
        s = {Shape::ellipse({-16, -12, 32, 18}, kShell, art::kInk, 1.2),
             Shape::rect({-12, 4, 5, 5}, kShell), Shape::rect({7, 4, 5, 5}, kShell)};
      } else {
        s = {Shape::ellipse({-14, -10, 28, 18}, kMeat, art::kInk, 1.2),
             Shape::rect({12, -3, 10, 5}, kBone, art::kInk, 1)};
      }
    } else if (f >= kKaiju) {
      const double grow = yt::art::progress(f, kKaiju, kMonsterWaits);
      // The ellipse spans -2r to 0, so the monster grows upwards from a fixed base, from radius 10
      // at frame 58 to 16 at 68.
      const double r = 10 + 6 * grow;
      s = {Shape::ellipse({-r, -2 * r, 2 * r, 2 * r},
                          f >= kLevelLost ? art::mix(kMonster, art::kDug, 0.5) : kMonster,
                          art::kInk, 1.2),
           Shape::circle(-r / 3, -1.3 * r, 2, art::kWhite),
           Shape::circle(r / 3, -1.3 * r, 2, art::kWhite)};
    }
    setShapes(std::move(s));
  }

 private:
  MarvetContainer* game() const { return marvetGame(*this); }
  Clip* holder() const { return parent(); }

  void onFirstFrame() {
    frame::registerForStop(*this);
    stop();
  }

  void onStepDone() {
    MarvetContainer* g = game();
    if (!g) return;
    // Raised before the turn is handed on, so whatever handOn() starts already finds the new
    // count.
    g->hone += 1;
    frame::handOn(*this);
  }

  void onSkeletonStands() {
    if (!game()) return;
    if (Clip* h = holder()) h->gotoAndPlay("non_mask");
  }

  void onSkeletonGone() {
    // Comes before the game check so that the playhead halts even without a game; the next frame,
    // 46, belongs to the meat.
    stop();
    if (!game()) return;
    if (Clip* jerk = find("p.p")) jerk->gotoAndPlay("kaku1");
  }

  // The dug-out limbs move; a ground spring in their way is knocked off.
  void limbsPlay(MarvetContainer& g) {
    if (Clip* limbs = child("teashi")) limbs->play();
    // Read afresh on both calls, so the spring is told to fly off only while bane is 2.
    if (g.bane != 2) return;
    if (MarvetScene* s = g.scene()) {
      if (Clip* spring = s->child("p8")) spring->gotoAndPlay("huttobu");
    }
  }

  void onLimbsFirst() {
    MarvetContainer* g = game();
    // teashi_ok is read anew at 63, 72 and 77, so limbs dug out during the wait at 68 still count
    // from 72 on.
    if (g && g->teashi_ok == 1) limbsPlay(*g);
  }

  void onLimbsSecond() {
    MarvetContainer* g = game();
    if (!g || g->teashi_ok != 1) return;
    g->max_i += 1;
    g->raiseLevel(1);
    // Limbs already out are wiggled by this second play(); limbs that missed the cue at 63 are
    // still on their frame 1 and are merely brought out.
    limbsPlay(*g);
  }

  void onMonsterWithLimbs() {
    MarvetContainer* g = game();
    if (g && g->teashi_ok == 1) stop();
  }

  void onLevelLost() {
    if (MarvetContainer* g = game()) g->setLevel(1, 0);
  }
};

// The limbs: hidden until the monster's dug-out limbs first move, then
// shown; each later move wiggles them and rests them again.
constexpr int kLimbsShown = 8;
constexpr int kLimbsLast = 16;

// Holds no game logic: the creature drives it with play(), which runs to the next rest. The first
// call goes from 1 to 8 and brings the limbs out; a later one goes from 8 to 16 and jumps back to
// 8, so the wiggle can be repeated.
class MarvetCreatureLimbs : public Clip {
 public:
  MarvetCreatureLimbs() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kLimbsLast)
                                  .stops({1, kLimbsShown})
                                  .code(kLimbsLast, [](Clip& c) { c.gotoAndStop(kLimbsShown); });
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f == 1) return setShapes({});
    const double reach = 8 * yt::art::progress(f, 1, kLimbsShown);
    // Alternates by frame, 3 on frame 9 and -3 on frame 10. The arms take it with opposite signs,
    // so one rises while the other drops.
    const double wiggle = f > kLimbsShown ? 3 * ((f % 2) ? 1 : -1) : 0;
    setShapes({Shape::line({{-12, -10}, {-12 - reach, -14 + wiggle}}, kMonster, 3),
               Shape::line({{12, -10}, {12 + reach, -14 - wiggle}}, kMonster, 3),
               Shape::line({{-7, -1}, {-9, reach}}, kMonster, 3),
               Shape::line({{7, -1}, {9, reach}}, kMonster, 3)});
  }
};

// The turtle's head: shown on the turtle only; the ball bounces off it.
constexpr int kHeadBound = 2;
constexpr int kHeadLast = 14;

class MarvetTurtleHead : public Clip {
 public:
  MarvetTurtleHead() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kHeadLast)
                                  .label("bound", kHeadBound)
                                  .stop(1)
                                  .code(kHeadLast, [](Clip& c) { c.gotoAndStop(1); });
    return t;
  }

 protected:
  void frameChanged() override {
    MarvetContainer* g = marvetGame(*this);
    if (!g || g->hone != 2) return setShapes({});
    const int f = currentFrame();
    // The head is pushed down by 4 at frame 2 and is back at 0 by frame 14, where the clip returns
    // to 1, ready for another bounce.
    const double duck = f >= kHeadBound ? 4 * (1 - yt::art::progress(f, kHeadBound, kHeadLast)) : 0;
    setShapes({Shape::circle(0, duck, 5, kShell, art::kInk, 1),
               Shape::circle(2, duck - 1, 1, art::kInk)});
  }
};

// Timelines place their children by these strings, so renaming a clip means changing the child()
// entries that use it.
RegisterClip<MarvetBoneCreature> reg("MARVET_BONE_CREATURE");
RegisterClip<MarvetCreatureLimbs> regLimbs("MARVET_CREATURE_LIMBS");
RegisterClip<MarvetTurtleHead> regHead("MARVET_TURTLE_HEAD");

}  // namespace

}  // namespace yt::marvet
