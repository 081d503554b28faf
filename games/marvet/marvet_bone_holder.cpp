// MARVET_BONE_HOLDER (`hone`): the patch of ground that holds the bone
// creature. It falls into the hole the digger digs under it ("down"), and
// the water washes the bone back to life ("taki"): meat after one step, a
// turtle after two, a monster after three. Its mask opens for the skeleton
// to walk off ("non_mask"). One creature lives across all of it.
#include "frame/stop_registry.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kStay = 2;
constexpr int kDown = 3;
constexpr int kFallen = 13;
constexpr int kTaki = 14;
constexpr int kWashedBack = 38;
constexpr int kWashedFront = 70;
constexpr int kWashedBackAgain = 80;
constexpr int kRevived = 95;
constexpr int kNonMask = 100;
constexpr double kFallDepth = 40;

class MarvetBoneHolder : public Clip {
 public:
  MarvetBoneHolder() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kNonMask)
                                  .label("stay", kStay)
                                  .label("down", kDown)
                                  .label("taki", kTaki)
                                  .label("non_mask", kNonMask)
                                  .stops({kStay, kFallen})
                                  .child("MARVET_BONE_CREATURE", "p1", 1, kNonMask)
                                  .at(1, &MarvetBoneHolder::onFirstFrame)
                                  .at(kFallen, &MarvetBoneHolder::onFallen)
                                  .code(kWashedBack, [](Clip& c) { pose(c, "ushiro"); })
                                  .code(kWashedFront, [](Clip& c) { pose(c, "mae"); })
                                  .code(kWashedBackAgain, [](Clip& c) { pose(c, "ushiro"); })
                                  .at(kRevived, &MarvetBoneHolder::onRevived)
                                  .at(kNonMask, &MarvetBoneHolder::onMaskOpen);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    // The creature sinks with the ground it lies in, and stays down.
    if (f >= kDown && f <= kFallen) sunk_ = kFallDepth * yt::art::progress(f, kDown, kFallen);
    if (Clip* creature = child("p1")) creature->setY(sunk_);
    std::vector<Shape> s;
    if (f < kNonMask)
      s.push_back(Shape::ellipse({-26, sunk_ - 12, 52, 24}, art::withAlpha(art::kEarth, 0.35)));
    if (f >= kTaki && f < kRevived) {
      const double k = yt::art::progress(f, kTaki, kRevived);
      s.push_back(Shape::ellipse({-30, sunk_ - 14 - 4 * k, 60, 28},
                                 art::withAlpha(art::kWater, 0.5 * (1 - k) + 0.2)));
    }
    setShapes(std::move(s));
  }

 private:
  static void pose(Clip& holder, const char* label) {
    if (!marvetGame(holder)) return;
    if (Clip* body = holder.find("p1.p")) body->gotoAndStop(label);
  }

  void onFirstFrame() {
    frame::registerForStop(*this);
    gotoAndStop("stay");
  }

  void onFallen() {
    if (MarvetContainer* g = marvetGame(*this)) g->hone_rakka = 1;
  }

  void onRevived() {
    stop();
    MarvetContainer* g = marvetGame(*this);
    MarvetScene* s = g ? g->scene() : nullptr;
    if (!s) return;
    g->ikikaeri = 1;
    s->play();
    const char* form = g->hone == 1 ? "niku" : g->hone == 2 ? "kame" : "kaiju";
    if (Clip* creature = child("p1")) creature->gotoAndPlay(form);
  }

  void onMaskOpen() {
    stop();
    if (!marvetGame(*this)) return;
    if (Clip* creature = child("p1")) creature->gotoAndPlay("gaikotsu_go");
  }

  double sunk_ = 0;
};

RegisterClip<MarvetBoneHolder> reg("MARVET_BONE_HOLDER");

}  // namespace

}  // namespace yt::marvet
