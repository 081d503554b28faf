// The small looping and still clips of the FOBREL scene's art. None touches
// the game state; each registers for stop-all on its first frame unless it
// says otherwise.
#include <cmath>
#include <string>

#include "frame/layout.h"
#include "frame/stop_registry.h"
#include "games/fobrel/fobrel_art.h"
#include "games/fobrel/fobrel_container.h"
#include "runtime/library.h"

namespace yt::fobrel {

namespace {

// What a loop or still clip draws, as a function of its frame.
enum class Art { Cloud, Grass, Flag, Butterfly, Antenna, Sparkle, Bow, Sign, Trail };

// Moves or fades the clip for frame f; the shapes themselves stay as the constructor set them. The
// swinging cases use f - 1 and a period one less than the clip's length, so the last frame repeats
// the pose of frame 1 and the jump back does not show. The cloud has 46 frames and a period of 45,
// for example.
void drawArt(Clip& c, Art art, int f) {
  using namespace art;
  switch (art) {
    case Art::Cloud:  // drifts to and fro
      // The offset is taken from the stored home_x, not from the current x, so the sway cannot add
      // up. A cloud placed at 130 moves between 110 and 150.
      c.setX(c.get("home_x").toNumber() + 20 * std::sin((f - 1) * 2 * M_PI / 45));
      break;
    case Art::Grass:
      c.setRotation(8 * std::sin((f - 1) * 2 * M_PI / 19));
      break;
    case Art::Flag:
      // The cloth narrows to 0.6 and widens to 1.0 of its width. Its edge on the pole lies at x 0
      // and so stays put while the free corner moves between 15.6 and 26.
      if (Clip* cloth = c.child("p")) cloth->setScaleX(0.8 + 0.2 * std::sin((f - 1) * 2 * M_PI / 15));
      break;
    case Art::Butterfly: {
      double a = (f - 1) * 2 * M_PI / 28;
      // Doubling the angle for y gives a figure of eight: frame 1 is at (22, 0), frame 8 passes
      // through the middle and frame 15 is at (-22, 0).
      if (Clip* wings = c.child("w")) wings->setPosition(22 * std::cos(a), 10 * std::sin(2 * a));
      break;
    }
    case Art::Antenna:
      // Lit for frames 1 to 8 and dim for 9 to 16, half of the 16-frame loop each.
      c.setAlpha(f <= 8 ? 1.0 : 0.35);
      break;
    case Art::Sparkle:
      // As progress goes from 0 to 1, the sparkle fades out while it grows from half size to one
      // and a half.
      c.setAlpha(1 - progress(f, 1, 10));
      c.setScale(0.5 + progress(f, 1, 10));
      break;
    case Art::Trail:
      // The fade is spread over all 42 frames but the stretch below over the first 20, so the
      // trail reaches its length well before it is faintest.
      c.setAlpha(1 - 0.7 * progress(f, 1, 42));
      c.setScaleY(0.3 + 0.7 * progress(f, 1, 20));
      break;
    case Art::Bow:
    case Art::Sign:
      break;
  }
}

// Gives the fixed shapes of a clip, in its own coordinates. An empty list means that the picture
// comes wholly from a child clip added in the timeline, as for the butterfly and the trail.
std::vector<Shape> artShapes(Art art) {
  using namespace art;
  switch (art) {
    case Art::Cloud:
      return {Shape::circle(-20, 0, 16, kWhite), Shape::circle(0, -8, 20, kWhite), Shape::circle(22, 0, 15, kWhite)};
    case Art::Grass:
      return {Shape::polygon({{-8, 0}, {-4, -22}, {0, 0}}, kDarkGrass),
              Shape::polygon({{0, 0}, {5, -26}, {8, 0}}, kDarkGrass)};
    case Art::Flag:
      // Just the pole; the cloth is the child "p", so that it can be scaled without the pole.
      return {Shape::line({{0, 0}, {0, -44}}, kInk, 2)};
    case Art::Butterfly:
      return {};
    case Art::Antenna:
      return {Shape::line({{0, 0}, {0, -10}}, kInk, 2), Shape::circle(0, -12, 4, rgb(0xff4040), kInk, 1)};
    case Art::Sparkle:
      return {star(0, 0, 16, 6, 4, kGold), star(24, -10, 8, 3, 4, kWhite)};
    case Art::Bow:
      return {Shape::polygon({{0, 0}, {-12, -8}, {-12, 8}}, kHeart, kInk, 1.5),
              Shape::polygon({{0, 0}, {12, -8}, {12, 8}}, kHeart, kInk, 1.5), Shape::circle(0, 0, 3, kHeart, kInk, 1)};
    case Art::Sign:
      return {Shape::line({{0, 0}, {0, -30}}, rgb(0x6b4a2c), 4),
              Shape::roundRect({-30, -52, 60, 24}, 4, rgb(0xe9d3a6), kInk, 2)};
    case Art::Trail:
      return {};
  }
  // Reached only by a value outside the enumerators; it keeps the function from ending without a
  // return.
  return {};
}

// FOBREL_LOOP_CLIP: plays from frame 1 and at its last frame goes back to 1.
template <int Frames, Art A, bool HasP>
class LoopClip : public Clip {
 public:
  LoopClip() : Clip(timeline()) {
    setMouseEnabled(false);
    setShapes(artShapes(A));
  }
  // Each instantiation has its own static timeline, built once and shared by all clips of that
  // kind.
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline t;
      t.frames(Frames).at(1, &LoopClip::onFirstFrame).code(Frames, [](Clip& c) { c.gotoAndPlay(1); });
      // The flower is a child of the grass and so swings with it. The name "p" must stay, since
      // drawArt looks the flag's cloth up by it.
      if (HasP) t.child(A == Art::Flag ? "FOBREL_FLAG_CLOTH" : "FOBREL_FLOWER", "p", 1, Frames);
      if (A == Art::Butterfly) t.child("FOBREL_BUTTERFLY", "w", 1, Frames);
      return t;
    }();
    return t;
  }

 protected:
  void onFirstFrame() {
    frame::registerForStop(*this);
    // Frame 1 comes round on each loop, so the home position is kept only the first time; taking
    // it again would make any later shift of x the new centre.
    if (!has("home_x")) set("home_x", x());
  }
  void frameChanged() override { drawArt(*this, A, currentFrame()); }
};

// FOBREL_STILL_CLIP: plays to its last frame and stops there (Frames 1:
// rests on frame 1; Rests: rests on frame 1 and, once played, stops at its
// last frame).
template <int Frames, Art A, bool Rests>
class StillClip : public Clip {
 public:
  StillClip() : Clip(timeline()) {
    setMouseEnabled(false);
    setShapes(artShapes(A));
  }
  static const Timeline& timeline() {
    // The last frame always stops. Rests adds a stop on frame 1, which holds the clip there until
    // something plays it; with a single frame the two stops fall together.
    static const Timeline t = [] {
      Timeline t;
      t.frames(Frames).stop(Frames).at(1, &StillClip::onFirstFrame);
      if (Rests) t.stop(1);
      // The smoke is a child, so the alpha and vertical scale that drawArt sets on this clip carry
      // over to it.
      if (A == Art::Trail) t.child("FOBREL_SMOKE_TRAIL", "jet_kemuri", 1, Frames);
      if (A == Art::Sign) t.child("FOBREL_SIGN_TEXT", "txt", 1, Frames);
      return t;
    }();
    return t;
  }

 protected:
  void onFirstFrame() { frame::registerForStop(*this); }
  void frameChanged() override { drawArt(*this, A, currentFrame()); }
};

// Leaves of item 2's art: a swing of 48 frames.
class Leaf : public Clip {
 public:
  Leaf() : Clip(timeline()) {
    setMouseEnabled(false);
    // The ellipse ends at y 0, so the leaf turns about its foot.
    setShapes({Shape::ellipse({-4, -16, 8, 16}, art::kSprout, art::kInk, 1)});
  }
  static const Timeline& timeline() {
    // The loop goes back to 2 because frame 1 stops. Frame 48 has the same angle as frame 1, so
    // going on with 2 continues the swing without a jerk.
    static const Timeline t =
        Timeline().frames(48).stop(1).label("h2", 12).label("h3", 24).code(48, [](Clip& c) { c.gotoAndPlay(2); });
    return t;
  }

 protected:
  // Label "h2" (frame 12) is close to the full 25 degrees, while "h3" (frame 24) is almost
  // upright, at under 2 degrees.
  void frameChanged() override { setRotation(25 * std::sin((currentFrame() - 1) * 2 * M_PI / 47)); }
};

// FOBREL_LEAF_TRIO: does not register; its three leaves move out of step.
class LeafTrio : public Clip {
 public:
  LeafTrio() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .child("FOBREL_LEAF", "ha1", 1, 1, Transform::at(-10, 0))
                                  .child("FOBREL_LEAF", "ha2", 1, 1, Transform::at(0, -2))
                                  .child("FOBREL_LEAF", "ha3", 1, 1, Transform::at(10, 0))
                                  .at(1, &LeafTrio::onFirstFrame);
    return t;
  }

 protected:
  void onFirstFrame() {
    // About a quarter of the swing apart: the leaves begin near one extreme, near the middle and
    // near the other extreme. Each then loops by itself.
    const int starts[] = {12, 24, 36};
    for (int i = 0; i < 3; ++i) {
      if (Clip* leaf = child("ha" + std::to_string(i + 1))) leaf->gotoAndPlay(starts[i]);
    }
  }
};

// FOBREL_LEAF_PAIR: does not register; rests on frame 1; its frame 2 stops
// and sets two of its leaves going.
class LeafPair : public Clip {
 public:
  LeafPair() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    // The stops hold only this clip. The leaves have their own timelines and, once sent past their
    // frame 1, keep swinging while the pair stands on frame 2.
    static const Timeline t = Timeline()
                                  .frames(2)
                                  .stops({1, 2})
                                  .child("FOBREL_LEAF", "ha2", 1, 2, Transform::at(-6, 0))
                                  .child("FOBREL_LEAF", "ha3", 1, 2, Transform::at(6, 0))
                                  .at(2, &LeafPair::onSecondFrame);
    return t;
  }

 protected:
  void onSecondFrame() {
    if (Clip* leaf = child("ha2")) leaf->gotoAndPlay("h2");
    if (Clip* leaf = child("ha3")) leaf->gotoAndPlay("h3");
  }
};

// FOBREL_DRILL_POSE: does not register; a little drill sign by the nest
// whose drill `p` stands at "doril"; it loops from "be" to frame 17.
class DrillPose : public Clip {
 public:
  DrillPose() : Clip(timeline()) {
    setMouseEnabled(false);
    setShapes({Shape::line({{0, 0}, {0, -24}}, rgb(0x6b4a2c), 3)});
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(46)
                                  .label("be", 2)
                                  .stop(46)
                                  .child("FOBREL_DRILL_BIT", "p", 1, 46, Transform::at(0, -24))
                                  .child("FOBREL_PAIR_SHADOW", "shadow", 1, 46, Transform::at(0, 0).scaled(0.15))
                                  .at(1, &DrillPose::onFirstFrame)
                                  .code(17, [](Clip& c) { c.gotoAndPlay("be"); });
    return t;
  }

 protected:
  void onFirstFrame() {
    // The bit is held on one frame of its own timeline; its turning comes from frameChanged.
    if (Clip* bit = child("p")) bit->gotoAndStop("doril");
  }
  void frameChanged() override {
    // Frame 2 gives 0 degrees and frame 17 gives 15 * 24 = 360, one whole turn, so the jump back
    // to "be" is smooth. A change to the loop's length needs a new step.
    if (Clip* bit = child("p")) bit->setRotation((currentFrame() - 2) * 24.0);
  }
};

// FOBREL_M2_RESET_CLIP: a piece of item 2's art that rests on its first
// frame and sets `m2` to 0 on its second. Nothing in the game plays it.
class M2ResetClip : public Clip {
 public:
  M2ResetClip() : Clip(timeline()) {
    setMouseEnabled(false);
    setShapes({Shape::ellipse({-9, -6, 18, 12}, art::kStone, art::kInk, 1.5)});
  }
  static const Timeline& timeline() {
    // The stop on frame 1 keeps the level untouched when the clip is merely placed; the playhead
    // has to be sent to frame 2 to reset it.
    static const Timeline t = Timeline().frames(2).stops({1, 2}).at(2, &M2ResetClip::onSecondFrame);
    return t;
  }

 protected:
  void onSecondFrame() {
    FobrelContainer* g = gameOrStop(*this);
    if (g) g->setLevel(2, 0);
  }
};

// Plain art parts of the clips above.
class Flower : public Clip {
 public:
  Flower() {
    setMouseEnabled(false);
    // The centre lies beside the tip of the right-hand blade at (5, -26), so the flower seems to
    // grow on it.
    setShapes({Shape::circle(4, -26, 5, art::kGold, art::kInk, 1)});
  }
};
class FlagCloth : public Clip {
 public:
  FlagCloth() {
    setMouseEnabled(false);
    // The left edge runs down the pole from its top at y -44.
    setShapes({Shape::polygon({{0, -44}, {26, -37}, {0, -30}}, art::kTwinRed, art::kInk, 1.5)});
  }
};
class Butterfly : public Clip {
 public:
  Butterfly() {
    setMouseEnabled(false);
    setShapes({Shape::ellipse({-8, -5, 8, 10}, art::kHeart, art::kInk, 1),
               Shape::ellipse({0, -5, 8, 10}, art::kHeart, art::kInk, 1)});
  }
};
class SmokeTrail : public Clip {
 public:
  SmokeTrail() {
    setMouseEnabled(false);
    // The puffs lie 60 to 80 below the origin, so the parent's vertical scale draws them away from
    // it: the lowest centre goes from 24 at scale 0.3 to 80 at full scale.
    setShapes({Shape::circle(-40, 60, 18, art::withAlpha(art::kSmoke, 0.8)),
               Shape::circle(40, 60, 18, art::withAlpha(art::kSmoke, 0.8)),
               Shape::circle(0, 80, 24, art::withAlpha(art::kSmoke, 0.8))});
  }
};
class SignText : public Clip {
 public:
  SignText() {
    setMouseEnabled(false);
    // The text starts inside the board, which spans y -52 to -28 in artShapes.
    art::caption(*this, "FOBREL", 0, -48, 60);
  }
};

// FOBREL_BACKDROP: sky, hills and ground, with a drifting cloud and the sign.
class Backdrop : public Clip {
 public:
  Backdrop() : Clip(timeline()) {
    setMouseEnabled(false);
    using namespace art;
    const double h = frame::layout::kSceneHeight;
    // Order matters: the hills are whole ellipses, and the ground drawn after them hides their
    // lower parts.
    setShapes({Shape::rect({0, 0, 480, h}, kSky),
               Shape::ellipse({-80, kGroundY - 80, 360, 200}, mix(kGrass, kSky, 0.35)),
               Shape::ellipse({220, kGroundY - 100, 380, 220}, mix(kGrass, kSky, 0.25)),
               Shape::rect({0, kGroundY, 480, h - kGroundY}, kGrass),
               Shape::line({{0, kGroundY}, {480, kGroundY}}, kDarkGrass, 2)});
  }
  static const Timeline& timeline() {
    // The cloud's x here becomes its home_x. As children, cloud and sign darken with the backdrop
    // when the scene tints it for the finale.
    static const Timeline t = Timeline()
                                  .child("FOBREL_LOOP_CLIP_46", "cloud", 1, 1, Transform::at(130, 60))
                                  .child("FOBREL_STILL_CLIP_13", "sign", 1, 1, Transform::at(450, 476));
    return t;
  }
};

// Children are found by these names, so each must match the string used in a timeline. The number
// in a loop or still clip's name is its frame count.
RegisterClip<LoopClip<46, Art::Cloud, false>> regLoop46("FOBREL_LOOP_CLIP_46");
RegisterClip<LoopClip<20, Art::Grass, true>> regLoop20("FOBREL_LOOP_CLIP_20");
RegisterClip<LoopClip<16, Art::Flag, true>> regLoop16p("FOBREL_LOOP_CLIP_16P");
RegisterClip<LoopClip<29, Art::Butterfly, false>> regLoop29("FOBREL_LOOP_CLIP_29");
RegisterClip<LoopClip<16, Art::Antenna, false>> regLoop16("FOBREL_LOOP_CLIP_16");
RegisterClip<StillClip<10, Art::Sparkle, false>> regStill10("FOBREL_STILL_CLIP_10");
RegisterClip<StillClip<1, Art::Bow, true>> regStill1("FOBREL_STILL_CLIP_1");
RegisterClip<StillClip<13, Art::Sign, true>> regStill13("FOBREL_STILL_CLIP_13");
RegisterClip<StillClip<42, Art::Trail, false>> regStill42("FOBREL_STILL_CLIP_42");
RegisterClip<Leaf> regLeaf("FOBREL_LEAF");
RegisterClip<LeafTrio> regTrio("FOBREL_LEAF_TRIO");
RegisterClip<LeafPair> regPair("FOBREL_LEAF_PAIR");
RegisterClip<DrillPose> regDrillPose("FOBREL_DRILL_POSE");
RegisterClip<M2ResetClip> regM2("FOBREL_M2_RESET_CLIP");
RegisterClip<Flower> regFlower("FOBREL_FLOWER");
RegisterClip<FlagCloth> regCloth("FOBREL_FLAG_CLOTH");
RegisterClip<Butterfly> regButterfly("FOBREL_BUTTERFLY");
RegisterClip<SmokeTrail> regTrail("FOBREL_SMOKE_TRAIL");
RegisterClip<SignText> regSignText("FOBREL_SIGN_TEXT");
RegisterClip<Backdrop> regBackdrop("FOBREL_BACKDROP");

}  // namespace

}  // namespace yt::fobrel
