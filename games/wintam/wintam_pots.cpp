// The stew's pots: WINTAM_POT (the food stage's `nabe`, with the ladle at
// "otama"), WINTAM_COOKING_POT (the father's own pot, with its steam
// `yuge`) and WINTAM_FATHER_POT (the father's `p`, holding that pot).
#include "games/wintam/wintam_art.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

// Draws one pot picture that the food stage's pot and the father's pot share, so a change here
// alters both. Pot redraws it on a frame change and adds the ladle at "otama"; CookingPot sets it
// once and hangs the steam on it; FatherPot draws nothing itself and holds a CookingPot.
std::vector<Shape> potShapes() {
  using namespace art;
  return {Shape::ellipse({-26, -26, 52, 34}, kPot, kInk, 1.5),
          Shape::rect({-30, -28, 60, 6}, rgb(0x5c5c68), kInk, 1),
          Shape::rect({-36, -24, 8, 4}, kInk), Shape::rect({28, -24, 8, 4}, kInk),
          Shape::ellipse({-22, -30, 44, 8}, kStew)};
}

class Pot : public Clip {
 public:
  Pot() : Clip(timeline()) { setShapes(potShapes()); }
  static const Timeline& timeline() {
    // Both frames stop, so the ladle stays in or out until another label is chosen.
    static const Timeline t = Timeline().frames(2).stop(1).label("otama", 2).stop(2);
    return t;
  }

 protected:
  void frameChanged() override {
    // Starts again from the bare pot, so going back to frame 1 takes the ladle away.
    std::vector<Shape> s = potShapes();
    if (currentFrame() == 2) {
      s.push_back(Shape::line({{4, -28}, {22, -60}}, art::kWood, 4));
      s.push_back(Shape::ellipse({-4, -34, 14, 9}, art::kWood));
    }
    setShapes(std::move(s));
  }
};

class CookingPot : public Clip {
 public:
  CookingPot() : Clip(timeline()) { setShapes(potShapes()); }
  static const Timeline& timeline() {
    // The steam starts at y -30, the upper edge of the stew's ellipse.
    static const Timeline t = Timeline().frames(1).child("WINTAM_STEW_STEAM", "yuge", 1, 1,
                                                         Transform::at(0, -30));
    return t;
  }
};

class FatherPot : public Clip {
 public:
  FatherPot() : Clip(timeline()) { setMouseChildren(false); }
  static const Timeline& timeline() {
    // The nesting gives the steam the path `nabe.yuge` below this clip, so both names matter to
    // callers that search by path.
    static const Timeline t = Timeline().frames(1).child("WINTAM_COOKING_POT", "nabe", 1, 1);
    return t;
  }
};

RegisterClip<Pot> regPot("WINTAM_POT");
RegisterClip<CookingPot> regCooking("WINTAM_COOKING_POT");
RegisterClip<FatherPot> regFather("WINTAM_FATHER_POT");

}  // namespace

}  // namespace yt::wintam
