// The babies (`p2.p.baby`, FOBREL_BABY_GROUP, with FOBREL_BABY `p1`..`p4`):
// born in item 2's pair from item 4's "born", merged into one by item 4's
// merge stage, or burst ("haretsu") by the pair's attack, which takes item 4
// off the scene and makes the pair's head angry.
#include <cmath>

#include "frame/scene_item.h"
#include "games/fobrel/fobrel_art.h"
#include "games/fobrel/fobrel_container.h"
#include "runtime/library.h"

namespace yt::fobrel {

namespace {

constexpr int kBorn = 2;
constexpr int kBornEnd = 38;
constexpr int kMergeEnd = 79;
constexpr int kHaretsu = 82;
constexpr int kFrames = 115;

// The babies' places in the group, from left to right.
constexpr double kBabyX[] = {-51, -17, 17, 51};

// FOBREL_BABY: loops until the group sets its `stay` to 1, then rests on
// frame 10. It does not register for stop-all.
class FobrelBaby : public Clip {
 public:
  unsigned stay = 0;

  FobrelBaby() : Clip(timeline()) {
    setMouseEnabled(false);
    using namespace art;
    setShapes({body(0, 0, 14, 13, kBaby), Shape::ellipse({-8, 3, 16, 8}, mix(kBaby, kWhite, 0.5))});
  }

  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(14)
                                  .label("be", 2)
                                  .label("sakasa", 11)
                                  .label("ue", 12)
                                  .label("ura", 13)
                                  .label("sakasa2", 14)
                                  .stops({11, 12, 13, 14})
                                  .child("FOBREL_BABY_FACE", "p", 1, 14, Transform::at(0, -2))
                                  .at(1, &FobrelBaby::onFirstFrame)
                                  .at(10, &FobrelBaby::onLoopEnd);
    return t;
  }

 protected:
  void onFirstFrame() {
    stay = 0;
    if (fobrelGame(*this)) {
      gotoAndPlay("be");
    } else {
      stop();
    }
  }

  void onLoopEnd() {
    if (stay == 1) {
      stop();
    } else {
      gotoAndPlay("be");
    }
  }

  // A wobble while it loops; its still poses after a burst.
  void frameChanged() override {
    const int f = currentFrame();
    if (f >= 2 && f <= 10) {
      setScaleY(1 + 0.08 * std::sin((f - 2) * M_PI / 4));
      setRotation(0);
    } else if (f >= 11) {
      setScaleY(f == 13 ? 0.8 : 1);
      setRotation(f == 11 ? 180 : f == 12 ? -25 : f == 14 ? 160 : 0);
      if (Clip* face = child("p")) face->setVisible(f != 13);  // "ura": seen from behind
    }
  }
};

// A baby's face: "hurimuku" turns it round.
class FobrelBabyFace : public Clip {
 public:
  FobrelBabyFace() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(2).stop(1).label("hurimuku", 2).stop(2);
    return t;
  }

 protected:
  void frameChanged() override {
    const bool turned = currentFrame() == 2;
    std::vector<Shape> s = art::eyes(turned ? -3 : 0, 0, 9, 3, turned ? -1 : 0);
    s.push_back(art::mouth(turned ? -3 : 0, 6, 6, 0.9));
    setShapes(std::move(s));
  }
};

class FobrelBabyGroup : public Clip {
 public:
  FobrelBabyGroup() : Clip(timeline()) { setMouseEnabled(false); }

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline t;
      t.frames(kFrames)
          .stops({1, kBornEnd, kMergeEnd, kFrames})
          .label("born", kBorn)
          .label("haretsu", kHaretsu)
          // The merge, or instead the burst, raises item 4's level.
          .child("LEVELUP", "m4", 40, kFrames, Transform::at(0, -30))
          .at(1, &FobrelBabyGroup::onFirstFrame)
          .at(16, &FobrelBabyGroup::onFaceTurns<1>)
          .at(23, &FobrelBabyGroup::onFaceTurns<2>)
          .at(24, &FobrelBabyGroup::onFaceTurns<3>)
          .at(31, &FobrelBabyGroup::onFaceTurns<4>)
          .at(kBornEnd, &FobrelBabyGroup::onBornEnd)
          .at(39, &FobrelBabyGroup::onMergeStart)
          .at(48, &FobrelBabyGroup::onBabyRests<1>)
          .at(52, &FobrelBabyGroup::onBabyRests<3>)
          .at(56, &FobrelBabyGroup::onBabyRests<2>)
          .at(60, &FobrelBabyGroup::onBabyRests<4>)
          .at(kMergeEnd, &FobrelBabyGroup::onMergeEnd)
          .at(92, &FobrelBabyGroup::onPoses)
          .at(103, &FobrelBabyGroup::onAngry);
      for (int i = 0; i < 4; ++i) {
        t.child("FOBREL_BABY", "p" + std::to_string(i + 1), kBorn, kFrames,
                Transform::at(kBabyX[i], 0));
      }
      return t;
    }();
    return t;
  }

 protected:
  void onFirstFrame() { registerOrStop(*this); }

  template <int N>
  void onFaceTurns() {
    if (!gameOrStop(*this)) return;
    if (Clip* face = find("p" + std::to_string(N) + ".p")) face->gotoAndStop("hurimuku");
  }

  void onBornEnd() {
    if (!gameOrStop(*this)) return;
    frame::handOn(*this);
  }

  void onMergeStart() {
    FobrelContainer* g = gameOrStop(*this);
    if (g) g->setFlag("baby_born", 2);
  }

  template <int N>
  void onBabyRests() {
    if (!gameOrStop(*this)) return;
    if (auto* b = dynamic_cast<FobrelBaby*>(child("p" + std::to_string(N)))) b->stay = 1;
  }

  void onMergeEnd() {
    if (!gameOrStop(*this)) return;
    frame::handOn(*this);
  }

  void onPoses() {
    if (!gameOrStop(*this)) return;
    const char* poses[] = {"sakasa", "ue", "ura", "sakasa2"};
    for (int i = 0; i < 4; ++i) {
      if (Clip* b = child("p" + std::to_string(i + 1))) b->gotoAndStop(poses[i]);
    }
  }

  // The burst takes Mama off the scene and angers the pair's head.
  void onAngry() {
    FobrelContainer* g = gameOrStop(*this);
    if (!g) return;
    if (Clip* mama = g->sceneClip("p4")) mama->gotoAndStop("non");
    if (Clip* head = parent() ? parent()->child("shikaku1") : nullptr) head->gotoAndPlay("angry");
  }

  // The babies pop in one by one; in the merge they huddle and become one
  // big baby; in the burst they fly apart in a flash.
  void frameChanged() override {
    using namespace art;
    const int f = currentFrame();
    for (int i = 0; i < 4; ++i) {
      Clip* b = child("p" + std::to_string(i + 1));
      if (!b) continue;
      double x = kBabyX[i], y = 0, scale = 1;
      bool shown = true;
      if (f < kHaretsu) {
        scale = progress(f, kBorn + i * 6, kBorn + i * 6 + 6);
        double huddle = progress(f, 60, 72);
        x *= 1 - huddle;
        shown = f < 72;
      } else {
        double burst = progress(f, kHaretsu, 92);
        x *= 1 + 0.8 * burst;
        y = -40 * std::sin(burst * M_PI) + 8 * burst;
      }
      b->setPosition(x, y);
      b->setScale(std::max(scale, 0.05));
      b->setVisible(shown);
    }
    int look = f >= 72 && f < kHaretsu ? 1 : f >= kHaretsu && f < 100 ? 2 : 0;
    if (look == 2) {
      double k = progress(f, kHaretsu, 100);
      setShapes({star(0, -10, 30 + 40 * k, 14 + 16 * k, 8, withAlpha(kGold, 1 - k), k),
                 star(0, -10, 16 + 20 * k, 7 + 8 * k, 6, withAlpha(kWhite, 1 - k))});
      look_ = look;
      return;
    }
    if (look == look_) return;
    look_ = look;
    if (look == 1) {
      std::vector<Shape> s{body(0, -8, 30, 26, kBaby),
                           Shape::ellipse({-18, 0, 36, 14}, mix(kBaby, kWhite, 0.5))};
      add(s, eyes(0, -14, 18, 6));
      s.push_back(mouth(0, 0, 14, 0.9));
      s.push_back(star(0, -44, 9, 4, 5, kGold));
      setShapes(std::move(s));
    } else {
      setShapes({});
    }
  }

 private:
  int look_ = -1;
};

RegisterClip<FobrelBaby> regBaby("FOBREL_BABY");
RegisterClip<FobrelBabyFace> regFace("FOBREL_BABY_FACE");
RegisterClip<FobrelBabyGroup> reg("FOBREL_BABY_GROUP");

}  // namespace

}  // namespace yt::fobrel
