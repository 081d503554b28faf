// TARQUEL_PIECE_BODY (a piece's `tarquel`): on its frame 1 it takes one of
// its two poses, frame 2 or 3, by chance, and stops there. It holds the pose
// toggler `ppp` and the face `p`. Pose 2 stands with its arms down, pose 3
// waves them up.
#include <cmath>

#include "games/tarquel/tarquel_art.h"
#include "runtime/library.h"
#include "runtime/random.h"

namespace yt::tarquel {

namespace {

class TarquelPieceBody : public Clip {
 public:
  TarquelPieceBody() : Clip(timeline()) {
    // The grab area alone takes the pointer.
    setMouseEnabled(false);
    setMouseChildren(false);
    frameChanged();
  }

 protected:
  void frameChanged() override {
    const bool up = currentFrame() == 3;
    const Color limb = art::mix(art::kInk, art::kWhite, 0.25);
    std::vector<Shape> s = {
        Shape::ellipse({-24, 24, 18, 11}, limb, art::kInk, 1.5),
        Shape::ellipse({6, 24, 18, 11}, limb, art::kInk, 1.5),
    };
    if (up) {
      s.push_back(Shape::circle(-36, -22, 7, limb, art::kInk, 1.5));
      s.push_back(Shape::circle(36, -22, 7, limb, art::kInk, 1.5));
    } else {
      s.push_back(Shape::circle(-35, 10, 7, limb, art::kInk, 1.5));
      s.push_back(Shape::circle(35, 10, 7, limb, art::kInk, 1.5));
    }
    setShapes(std::move(s));
  }

 private:
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(3)
                                  .stops({2, 3})
                                  .child("TARQUEL_FRAME_TOGGLER", "ppp", 1, 3)
                                  .child("TARQUEL_PIECE_FACE", "p", 1, 3)
                                  .code(1, [](Clip& c) {
                                    c.gotoAndStop(static_cast<int>(std::floor(random01() * 2 + 2)));
                                  });
    return t;
  }
};

RegisterClip<TarquelPieceBody> reg("TARQUEL_PIECE_BODY");

}  // namespace

}  // namespace yt::tarquel
