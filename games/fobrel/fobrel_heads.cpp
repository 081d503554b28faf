// The heads of item 2's pair: `shikaku1` (FOBREL_PAIR_HEAD, no wings), which
// grows angry after a burst, and the winged heads `shikaku` and `shikaku2`
// (FOBREL_WINGED_HEAD), each with scissors `hasami` and wings `wing`.
// `shikaku`'s scissors cut item 1 away for item 5; `shikaku2` leads the
// combined finale.
#include <cmath>

#include "frame/scene_item.h"
#include "games/fobrel/fobrel_art.h"
#include "games/fobrel/fobrel_container.h"
#include "runtime/library.h"

namespace yt::fobrel {

namespace {

// The parts of a head (art without logic); shown while the head is.
const char* const kHeadParts[] = {"wing", "mimi1", "mimi2", "face", "ago", "eye"};

class HeadFace : public Clip {
 public:
  HeadFace() {
    setMouseEnabled(false);
    using namespace art;
    setShapes({Shape::roundRect({-34, -28, 68, 56}, 14, rgb(0xc98be0), kInk, 2),
               Shape::ellipse({-22, 6, 44, 16}, mix(rgb(0xc98be0), kWhite, 0.45))});
  }
};
class HeadEar : public Clip {
 public:
  HeadEar() {
    setMouseEnabled(false);
    setShapes({Shape::polygon({{-8, 0}, {0, -22}, {8, 0}}, rgb(0xc98be0), art::kInk, 2)});
  }
};
class HeadJaw : public Clip {
 public:
  HeadJaw() {
    setMouseEnabled(false);
    setShapes({art::mouth(0, 0, 18, 0.5)});
  }
};

// A head's eyes: plain, "tsurime" (slanted: angry, still), "be" (plain
// again) and "angry" (a glare that grows).
class HeadEye : public Clip {
 public:
  HeadEye() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(10)
                                  .stop(1)
                                  .label("tsurime", 2)
                                  .stop(2)
                                  .label("be", 3)
                                  .stop(3)
                                  .label("angry", 4)
                                  .stop(10);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    int look = f == 2 || f >= 4 ? 1 : 0;
    double r = f >= 4 ? 6 + 0.5 * (f - 4) : 6;
    int key = look * 100 + static_cast<int>(r * 2);
    if (key == key_) return;
    key_ = key;
    setShapes(look ? art::angryEyes(0, 0, 26, r) : art::eyes(0, 0, 26, r));
  }

 private:
  int key_ = -1;
};

// Places the parts of a head; the winged head also its wings and scissors.
Timeline& headParts(Timeline& t, int last, bool winged) {
  if (winged) t.child("FOBREL_FINALE_STEP", "wing", 1, last, Transform::at(0, -4));
  t.child("FOBREL_HEAD_EAR", "mimi1", 1, last, Transform::at(-22, -26))
      .child("FOBREL_HEAD_EAR", "mimi2", 1, last, Transform::at(22, -26))
      .child("FOBREL_HEAD_FACE", "face", 1, last)
      .child("FOBREL_HEAD_JAW", "ago", 1, last, Transform::at(0, 14))
      .child("FOBREL_HEAD_EYE", "eye", 1, last, Transform::at(0, -8));
  if (winged) t.child("FOBREL_SCISSORS", "hasami", 1, last, Transform::at(46, 10));
  return t;
}

void showParts(Clip& head, bool shown) {
  for (const char* part : kHeadParts) {
    if (Clip* c = head.child(part)) c->setVisible(shown);
  }
}

// FOBREL_WINGED_HEAD: rests hidden; "angry" is a still pose; "gattai" (the
// finale) flies it down onto the combined figure and hands on to its
// scissors.
class WingedHead : public Clip {
 public:
  WingedHead() : Clip(timeline()) {
    setMouseEnabled(false);
    showParts(*this, false);
  }

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline t;
      t.frames(106).stops({1, 2, 106}).label("angry", 2).label("gattai", 72);
      headParts(t, 106, true)
          .at(1, &WingedHead::onFirstFrame)
          .at(2, &WingedHead::onAngry)
          .at(80, &WingedHead::onEyesBack)
          .at(99, &WingedHead::onCombine)
          .at(106, &WingedHead::onGattaiEnd);
      return t;
    }();
    return t;
  }

 protected:
  Clip* pair() const { return parent(); }

  void onFirstFrame() { registerOrStop(*this); }

  void onAngry() {
    if (!gameOrStop(*this)) return;
    if (Clip* eye = child("eye")) eye->gotoAndStop("tsurime");
  }

  void onEyesBack() {
    if (!gameOrStop(*this)) return;
    if (Clip* eye = child("eye")) eye->gotoAndStop("be");
  }

  void onCombine() {
    if (!gameOrStop(*this)) return;
    Clip* p = pair();
    if (!p) return;
    if (Clip* drill = p->child("p")) drill->gotoAndPlay("gattai");
    if (Clip* shadow = p->child("shadow")) shadow->setVisible(false);
  }

  // The scissors take over; the sprout and the snipper leave the scene.
  void onGattaiEnd() {
    FobrelContainer* g = gameOrStop(*this);
    if (!g) return;
    if (Clip* scissors = child("hasami")) scissors->gotoAndPlay("gattai");
    for (const char* item : {"p1", "p5"}) {
      if (Clip* c = g->sceneClip(item)) c->gotoAndStop("non");
    }
  }

  void frameChanged() override {
    const int f = currentFrame();
    showParts(*this, f >= 2);
    if (f >= 72) {
      double k = art::progress(f, 72, 99);
      setPosition(0, art::lerp(-400, -230, k));
      setScale(art::lerp(0.6, 1.3, k));
    }
  }
};

// FOBREL_PAIR_HEAD (`shikaku1`): rests hidden; after a burst its "angry"
// crushes the pair's drill and hands the turn on.
class PairHead : public Clip {
 public:
  PairHead() : Clip(timeline()) {
    setMouseEnabled(false);
    showParts(*this, false);
  }

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline t;
      t.frames(67).stops({1, 67}).label("angry", 2);
      headParts(t, 67, false)
          .at(1, &PairHead::onFirstFrame)
          .at(2, &PairHead::onAngry)
          .at(27, &PairHead::onCrush)
          .at(66, &PairHead::onAngerEnd);
      return t;
    }();
    return t;
  }

 protected:
  void onFirstFrame() { registerOrStop(*this); }

  void onAngry() {
    if (!gameOrStop(*this)) return;
    if (Clip* eye = child("eye")) eye->gotoAndPlay("angry");
  }

  void onCrush() {
    if (!gameOrStop(*this)) return;
    Clip* p = parent();
    if (!p) return;
    if (Clip* drill = p->child("p")) drill->gotoAndStop("tsubure");
    if (Clip* shadow = p->child("shadow")) shadow->setVisible(false);
  }

  void onAngerEnd() {
    if (!gameOrStop(*this)) return;
    frame::handOn(*this);
    if (Clip* other = parent() ? parent()->child("shikaku2") : nullptr) other->gotoAndStop("angry");
  }

  void frameChanged() override {
    const int f = currentFrame();
    showParts(*this, f >= 2);
    if (f >= 2) setRotation(f < 27 ? 6 * std::sin(f * 1.4) : 0);
  }
};

RegisterClip<HeadFace> regFace("FOBREL_HEAD_FACE");
RegisterClip<HeadEar> regEar("FOBREL_HEAD_EAR");
RegisterClip<HeadJaw> regJaw("FOBREL_HEAD_JAW");
RegisterClip<HeadEye> regEye("FOBREL_HEAD_EYE");
RegisterClip<WingedHead> regWinged("FOBREL_WINGED_HEAD");
RegisterClip<PairHead> regHead("FOBREL_PAIR_HEAD");

}  // namespace

}  // namespace yt::fobrel
