// FOBREL_ITEM4_FACE (`p4.p.p`): Mama's face. It rests on its first frame;
// "hurimuku" turns it (to its stop at frame 4), "hurimuku2" is the face
// turned back. Its `eye` ("big_stay", "big") and `kao` ("big"), and the
// body's jaw `ago` ("big"), are art without logic.
#include <algorithm>

#include "games/fobrel/fobrel_art.h"
#include "games/fobrel/fobrel_container.h"
#include "runtime/library.h"

namespace yt::fobrel {

namespace {

class FobrelItem4Face : public Clip {
 public:
  FobrelItem4Face() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(5)
                                  .stop(1)
                                  .label("hurimuku", 2)
                                  .stop(4)
                                  .label("hurimuku2", 5)
                                  .stop(5)
                                  .child("FOBREL_ITEM4_EYE", "eye", 1, 5, Transform::at(0, -6))
                                  .child("FOBREL_ITEM4_KAO", "kao", 1, 5, Transform::at(0, 12))
                                  .at(1, &FobrelItem4Face::onFirstFrame);
    return t;
  }

 protected:
  void onFirstFrame() { registerOrStop(*this); }
  // The face turns to look at the twins' nest, then back.
  void frameChanged() override {
    const int f = currentFrame();
    setX(f >= 2 && f <= 4 ? 6.0 * (f - 1) : f == 5 ? -8 : 0);
  }
};

// Mama's eyes: open, wide ("big_stay"), and wide with a sparkle ("big").
class FobrelItem4Eye : public Clip {
 public:
  FobrelItem4Eye() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline
        t = Timeline().frames(8).stop(1).label("big_stay", 2).stop(2).label("big", 3).stop(8);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    int look = f == 1 ? 0 : f == 2 ? 1 : 2;
    if (look == look_) return;
    look_ = look;
    std::vector<Shape> s = art::eyes(0, 0, 24, look == 0 ? 6 : 9, 0);
    if (look == 2) {
      s.push_back(art::star(-12, -4, 4, 1.5, 4, art::kWhite));
      s.push_back(art::star(12, -4, 4, 1.5, 4, art::kWhite));
    }
    setShapes(std::move(s));
  }

 private:
  int look_ = -1;
};

// Mama's cheeks and mouth; "big" opens the mouth wide.
class FobrelItem4Kao : public Clip {
 public:
  FobrelItem4Kao() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(8).stop(1).label("big", 2).stop(8);
    return t;
  }

 protected:
  void frameChanged() override {
    const bool big = currentFrame() >= 2;
    if (big == big_) return;
    big_ = big;
    std::vector<Shape> s{Shape::circle(-22, -2, 6, art::withAlpha(art::kHeart, 0.5)),
                         Shape::circle(22, -2, 6, art::withAlpha(art::kHeart, 0.5))};
    if (big) {
      s.push_back(Shape::ellipse({-8, -6, 16, 14}, rgb(0x9a2a3a), art::kInk, 2));
    } else {
      s.push_back(art::mouth(0, -2, 14, 0.8));
    }
    setShapes(std::move(s));
  }

 private:
  int big_ = -1;
};

// The body's jaw: a chin that drops in "big".
class FobrelItem4Jaw : public Clip {
 public:
  FobrelItem4Jaw() : Clip(timeline()) {
    setMouseEnabled(false);
    setShapes({Shape::ellipse({-14, 0, 28, 10}, art::mix(art::kMama, art::kInk, 0.15))});
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(8).stop(1).label("big", 2).stop(8);
    return t;
  }

 protected:
  void frameChanged() override {
    setY(currentFrame() >= 2 ? 14 + 2.0 * std::min(currentFrame() - 1, 4) : 14);
  }
};

RegisterClip<FobrelItem4Face> regFace("FOBREL_ITEM4_FACE");
RegisterClip<FobrelItem4Eye> regEye("FOBREL_ITEM4_EYE");
RegisterClip<FobrelItem4Kao> regKao("FOBREL_ITEM4_KAO");
RegisterClip<FobrelItem4Jaw> regJaw("FOBREL_ITEM4_JAW");

}  // namespace

}  // namespace yt::fobrel
