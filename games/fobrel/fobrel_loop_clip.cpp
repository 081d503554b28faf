// FOBREL_LOOP_CLIP_*: the small looping clips of the scene's art (a cloud,
// grass, a flag, a butterfly, an antenna) with their parts. None touches the
// game state; each registers for stop-all on its first frame.
#include <cmath>

#include "frame/stop_registry.h"
#include "games/fobrel/fobrel_art.h"
#include "runtime/library.h"

namespace yt::fobrel {

namespace {

// What a loop clip draws, as a function of its frame.
enum class LoopArt { Cloud, Grass, Flag, Butterfly, Antenna };

// Each swing is computed from the frame alone, so no error builds up from loop to loop. The
// divisor in a phase is the art's frame count less one, which gives the first and last frame the
// same pose: Grass has 20 frames and divides by 19, so frame 1 gives sin(0) and frame 20 sin(2π),
// both upright. A new frame count in the registrations below therefore needs a new divisor here.
void drawArt(Clip& c, LoopArt art, int f) {
  switch (art) {
    case LoopArt::Cloud:  // drifts to and fro
      // The offset, at most 20 either way, is added to the stored home_x and not to the current x,
      // which this very line moves; added to x, it would pile up and carry the cloud off.
      c.setX(c.get("home_x").toNumber() + 20 * std::sin((f - 1) * 2 * M_PI / 45));
      break;
    case LoopArt::Grass:
      c.setRotation(8 * std::sin((f - 1) * 2 * M_PI / 19));
      break;
    case LoopArt::Flag:
      // The pole is this clip's own shape and stays still; only the child cloth is squeezed,
      // between 0.6 and 1.0 of its width. Its straight edge lies at x = 0, so it stays on the
      // pole.
      if (Clip* cloth = c.child("p"))
        cloth->setScaleX(0.8 + 0.2 * std::sin((f - 1) * 2 * M_PI / 15));
      break;
    case LoopArt::Butterfly: {
      // Doubling the angle for y makes a figure of eight: frame 1 is at (22, 0), frame 8 crosses
      // the middle, frame 15 is at (-22, 0).
      double a = (f - 1) * 2 * M_PI / 28;
      if (Clip* wings = c.child("w")) wings->setPosition(22 * std::cos(a), 10 * std::sin(2 * a));
      break;
    }
    case LoopArt::Antenna:
      // Half of the 16 frames are bright and half dim, which makes the light blink evenly.
      c.setAlpha(f <= 8 ? 1.0 : 0.35);
      break;
  }
}

// These shapes are set once, in the constructor; drawArt then moves the clip or a child and
// doesn't rebuild them. Butterfly is empty because its wings are the child "w".
std::vector<Shape> artShapes(LoopArt art) {
  using namespace art;
  switch (art) {
    case LoopArt::Cloud:
      return {Shape::circle(-20, 0, 16, kWhite), Shape::circle(0, -8, 20, kWhite),
              Shape::circle(22, 0, 15, kWhite)};
    case LoopArt::Grass:
      return {Shape::polygon({{-8, 0}, {-4, -22}, {0, 0}}, kDarkGrass),
              Shape::polygon({{0, 0}, {5, -26}, {8, 0}}, kDarkGrass)};
    case LoopArt::Flag:
      return {Shape::line({{0, 0}, {0, -44}}, kInk, 2)};
    case LoopArt::Butterfly:
      return {};
    case LoopArt::Antenna:
      return {Shape::line({{0, 0}, {0, -10}}, kInk, 2),
              Shape::circle(0, -12, 4, rgb(0xff4040), kInk, 1)};
  }
  return {};
}

// FOBREL_LOOP_CLIP: plays from frame 1 and at its last frame goes back to 1.
template <int Frames, LoopArt A, bool HasP>
class LoopClip : public Clip {
 public:
  LoopClip() : Clip(timeline()) {
    setMouseEnabled(false);
    setShapes(artShapes(A));
  }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline t;
      t.frames(Frames).at(1, &LoopClip::onFirstFrame).code(Frames, [](Clip& c) {
        c.gotoAndPlay(1);
      });
      // With HasP set, art other than Flag gets the flower. The child spans all the frames, so
      // drawArt can find the cloth throughout the loop.
      if (HasP) t.child(A == LoopArt::Flag ? "FOBREL_FLAG_CLOTH" : "FOBREL_FLOWER", "p", 1, Frames);
      if (A == LoopArt::Butterfly) t.child("FOBREL_BUTTERFLY", "w", 1, Frames);
      return t;
    }();
    return t;
  }

 protected:
  void onFirstFrame() {
    frame::registerForStop(*this);
    // Kept from the first pass only: on a later pass through frame 1, x may already have been
    // moved by drawArt.
    if (!has("home_x")) set("home_x", x());
  }
  void frameChanged() override { drawArt(*this, A, currentFrame()); }
};

// Plain art parts of the loops.
class Flower : public Clip {
 public:
  Flower() {
    setMouseEnabled(false);
    // Sits about the tip of the right-hand blade, (5, -26) in artShapes, and so must move if that
    // blade changes.
    setShapes({Shape::circle(4, -26, 5, art::kGold, art::kInk, 1)});
  }
};
class FlagCloth : public Clip {
 public:
  FlagCloth() {
    setMouseEnabled(false);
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

// The number in each name is the frame count. The two clips of 16 frames differ in their art, and
// the P marks the one with a child "p".
RegisterClip<LoopClip<46, LoopArt::Cloud, false>> regLoop46("FOBREL_LOOP_CLIP_46");
RegisterClip<LoopClip<20, LoopArt::Grass, true>> regLoop20("FOBREL_LOOP_CLIP_20");
RegisterClip<LoopClip<16, LoopArt::Flag, true>> regLoop16p("FOBREL_LOOP_CLIP_16P");
RegisterClip<LoopClip<29, LoopArt::Butterfly, false>> regLoop29("FOBREL_LOOP_CLIP_29");
RegisterClip<LoopClip<16, LoopArt::Antenna, false>> regLoop16("FOBREL_LOOP_CLIP_16");
RegisterClip<Flower> regFlower("FOBREL_FLOWER");
RegisterClip<FlagCloth> regCloth("FOBREL_FLAG_CLOTH");
RegisterClip<Butterfly> regButterfly("FOBREL_BUTTERFLY");

}  // namespace

}  // namespace yt::fobrel
