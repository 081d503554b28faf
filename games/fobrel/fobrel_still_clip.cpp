// FOBREL_STILL_CLIP_*: the small clips of the scene's art that play once
// and rest (a sparkle, a bow, the sign, a smoke trail) with their parts.
// None touches the game state; each registers for stop-all on its first
// frame.
#include "frame/layout.h"
#include "frame/stop_registry.h"
#include "games/fobrel/fobrel_art.h"
#include "runtime/library.h"

namespace yt::fobrel {

namespace {

// What a still clip draws, as a function of its frame.
enum class StillArt { Sparkle, Bow, Sign, Trail };

void drawArt(Clip& c, StillArt art, int f) {
  using namespace art;
  switch (art) {
    case StillArt::Sparkle:
      c.setAlpha(1 - progress(f, 1, 10));
      c.setScale(0.5 + progress(f, 1, 10));
      break;
    case StillArt::Trail:
      c.setAlpha(1 - 0.7 * progress(f, 1, 42));
      c.setScaleY(0.3 + 0.7 * progress(f, 1, 20));
      break;
    case StillArt::Bow:
    case StillArt::Sign:
      break;
  }
}

std::vector<Shape> artShapes(StillArt art) {
  using namespace art;
  switch (art) {
    case StillArt::Sparkle:
      return {star(0, 0, 16, 6, 4, kGold), star(24, -10, 8, 3, 4, kWhite)};
    case StillArt::Bow:
      return {Shape::polygon({{0, 0}, {-12, -8}, {-12, 8}}, kHeart, kInk, 1.5),
              Shape::polygon({{0, 0}, {12, -8}, {12, 8}}, kHeart, kInk, 1.5),
              Shape::circle(0, 0, 3, kHeart, kInk, 1)};
    case StillArt::Sign:
      return {Shape::line({{0, 0}, {0, -30}}, rgb(0x6b4a2c), 4),
              Shape::roundRect({-30, -52, 60, 24}, 4, rgb(0xe9d3a6), kInk, 2)};
    case StillArt::Trail:
      return {};
  }
  return {};
}

// FOBREL_STILL_CLIP: plays to its last frame and stops there (Frames 1:
// rests on frame 1; Rests: rests on frame 1 and, once played, stops at its
// last frame).
template <int Frames, StillArt A, bool Rests>
class StillClip : public Clip {
 public:
  StillClip() : Clip(timeline()) {
    setMouseEnabled(false);
    setShapes(artShapes(A));
  }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline t;
      t.frames(Frames).stop(Frames).at(1, &StillClip::onFirstFrame);
      if (Rests) t.stop(1);
      if (A == StillArt::Trail) t.child("FOBREL_SMOKE_TRAIL", "jet_kemuri", 1, Frames);
      if (A == StillArt::Sign) t.child("FOBREL_SIGN_TEXT", "txt", 1, Frames);
      return t;
    }();
    return t;
  }

 protected:
  void onFirstFrame() { frame::registerForStop(*this); }
  void frameChanged() override { drawArt(*this, A, currentFrame()); }
};

// Plain art parts of the still clips.
class SmokeTrail : public Clip {
 public:
  SmokeTrail() {
    setMouseEnabled(false);
    setShapes({Shape::circle(-40, 60, 18, art::withAlpha(art::kSmoke, 0.8)),
               Shape::circle(40, 60, 18, art::withAlpha(art::kSmoke, 0.8)),
               Shape::circle(0, 80, 24, art::withAlpha(art::kSmoke, 0.8))});
  }
};
class SignText : public Clip {
 public:
  SignText() {
    setMouseEnabled(false);
    art::caption(*this, "FOBREL", 0, -48, 60);
  }
};

RegisterClip<StillClip<10, StillArt::Sparkle, false>> regStill10("FOBREL_STILL_CLIP_10");
RegisterClip<StillClip<1, StillArt::Bow, true>> regStill1("FOBREL_STILL_CLIP_1");
RegisterClip<StillClip<13, StillArt::Sign, true>> regStill13("FOBREL_STILL_CLIP_13");
RegisterClip<StillClip<42, StillArt::Trail, false>> regStill42("FOBREL_STILL_CLIP_42");
RegisterClip<SmokeTrail> regTrail("FOBREL_SMOKE_TRAIL");
RegisterClip<SignText> regSignText("FOBREL_SIGN_TEXT");

}  // namespace

}  // namespace yt::fobrel
