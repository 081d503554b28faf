// The two creatures of item 2's pair (`p2.p.p1`, `p2.p.p2`): art whose labels
// "lv2" and "lv3" are their grown forms; their inner clips
// (FOBREL_PAIR_STAGE) move them there.
#include <cmath>

#include "games/fobrel/fobrel_art.h"
#include "games/fobrel/fobrel_blink_timer.h"
#include "runtime/library.h"

namespace yt::fobrel {

namespace {

// Frame 1 is the resting form; "lv2" grows over frames 2 to 10 and "lv3" over 11 to 20. The bare
// 10 in the timeline and in frameChanged is kLv3 - 1 and has to follow it.
constexpr int kLv2 = 2;
constexpr int kLv3 = 11;
constexpr int kFrames = 20;

// N picks the inner stage clip and the body colour; growth and drawing are the same for both.
template <int N>
class PairCreature : public Clip {
 public:
  PairCreature() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }

  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kFrames)
                                  .stop(1)
                                  .label("lv2", kLv2)
                                  .stop(10)
                                  .label("lv3", kLv3)
                                  .stop(kFrames)
                                  .child(N == 1 ? "FOBREL_PAIR_STAGE1" : "FOBREL_PAIR_STAGE2", "p",
                                         1, kFrames)
                                  .child("FOBREL_BLINK_TIMER2", "eye", 1, kFrames,
                                         Transform::at(0, -6))
                                  .at(kLv3, &PairCreature::onLv3);
    return t;
  }

 protected:
  // Its grown form looks fiercer: the eyes take their second look.
  void onLv3() {
    // The cast yields null if the child is missing or of another type, and the creature then keeps
    // its eyes as they are.
    if (auto* eye = dynamic_cast<BlinkTimer2*>(child("eye"))) eye->toSecondLook();
  }

  void frameChanged() override {
    const int f = currentFrame();
    double r = 20;
    if (f >= kLv2) r = art::lerp(20, 26, art::progress(f, kLv2, 10));
    // From "lv3" on this replaces the radius set just above; it starts from 26, where "lv2" ended,
    // so the growth has no jump.
    if (f >= kLv3) r = art::lerp(26, 32, art::progress(f, kLv3, kFrames));
    // The radius is compared in quarter units, so 20 becomes 80 and 32 becomes 128. Frames that
    // leave this number unchanged skip the rebuilding of the shapes.
    int size = static_cast<int>(std::lround(r * 4));
    if (size == size_) return;
    size_ = size;
    const Color fill = N == 1 ? art::kTwinRed : art::kTwinBlue;
    std::vector<Shape> s;
    if (f >= kLv3) {  // horns of the last form
      s.push_back(
          Shape::polygon({{-r * 0.7, -r * 0.5}, {-r * 0.5, -r * 1.35}, {-r * 0.15, -r * 0.8}},
                         art::kGold, art::kInk, 1.5));
      s.push_back(Shape::polygon({{r * 0.7, -r * 0.5}, {r * 0.5, -r * 1.35}, {r * 0.15, -r * 0.8}},
                                 art::kGold, art::kInk, 1.5));
    }
    s.push_back(art::body(0, 0, r, r * 0.9, fill));
    s.push_back(Shape::ellipse({-r * 0.55, r * 0.15, r * 1.1, r * 0.55},
                               art::mix(fill, art::kWhite, 0.35)));
    s.push_back(art::mouth(0, r * 0.35, r * 0.6, 0.7));
    setShapes(std::move(s));
    if (Clip* eye = child("eye")) {
      // The eyes follow the body: radius 20 gives y = -6 and scale 1, the same place as in the
      // timeline, and radius 32 gives y = -9.6 and scale 1.6.
      eye->setPosition(0, -r * 0.3);
      eye->setScale(r / 20);
    }
  }

 private:
  // No radius gives -1, so the call in the constructor draws the first form.
  int size_ = -1;
};

RegisterClip<PairCreature<1>> reg1("FOBREL_PAIR_CREATURE1");
RegisterClip<PairCreature<2>> reg2("FOBREL_PAIR_CREATURE2");

}  // namespace

}  // namespace yt::fobrel
