// MARVET_SPRING_ITEM (`p8`): the spring, three springs side by side. Set on
// the digger's pedestals when they stand (`bane` 1), else on the bare
// floor (`bane` 2). When the gold has run over the third pedestal, its
// springs turn into mushrooms whose stems rise link by link; then the bone
// is washed back to life, or the digger goes on. Its next turn turns them
// back into springs. A revived creature with limbs can knock a floor spring
// away.
#include "frame/scene_item.h"
#include "frame/stop_registry.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_scene.h"
#include "games/marvet/marvet_spring_pipes.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kStay = 2;
constexpr int kOn = 3;
constexpr int kPlaced = 18;
constexpr int kOnPedestal = 19;  // "d1"
constexpr int kOnFloor = 21;     // "d0"
constexpr int kSpringsUp = 24;
constexpr int kSet = 25;
constexpr int kPasses = 28;
constexpr int kKinoko = 29;
constexpr int kMushrooms = 31;
constexpr int kMushroomsUp = 39;
constexpr int kBackToSprings = 65;
constexpr int kSpringsAgain = 71;
constexpr int kPassesAfter = 73;
constexpr int kHuttobu = 74;
constexpr int kKnockedAway = 89;
constexpr int kPassesAway = 92;

constexpr const char* kSprings[] = {"b1", "b2", "b3"};
constexpr double kFloorDrop = 22;  // a floor spring stands this far below a pedestal's top

class MarvetSpringItem : public frame::SceneItem {
 public:
  MarvetSpringItem() : SceneItem(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(kPassesAway)
          .label("stay", kStay)
          .label("on", kOn)
          .label("d1", kOnPedestal)
          .label("d0", kOnFloor)
          .label("kinoko", kKinoko)
          .label("huttobu", kHuttobu)
          .stops({kStay, kSet, kMushrooms, kMushroomsUp, kSpringsAgain, kKnockedAway})
          // Level-ups nothing reads: the springs set, and back from mushrooms.
          .child("LEVELUP", "m12", kSpringsUp, kSpringsUp, Transform::at(0, -30))
          .child("LEVELUP", "m8", kMushroomsUp - 2, kMushroomsUp - 2, Transform::at(0, -30))
          .child("LEVELUP", "m15", kBackToSprings, kBackToSprings, Transform::at(0, -30))
          .child("MARVET_SPRING_LEVEL_HOLDER", "lv", 1, kPassesAway)
          .at(1, &MarvetSpringItem::onItemStart)
          .at(kPlaced, &MarvetSpringItem::onPlaced)
          .at(kSpringsUp, &MarvetSpringItem::onSpringsUp)
          .at(kSet, &MarvetSpringItem::onSet)
          .at(kPasses, &MarvetSpringItem::handOnAndRest)
          .at(kMushrooms, &MarvetSpringItem::onMushrooms)
          .at(kMushroomsUp, &MarvetSpringItem::onMushroomsUp)
          .at(kBackToSprings, &MarvetSpringItem::onSpringsUp)
          .at(kSpringsAgain, &MarvetSpringItem::handOnAndStop)
          .at(kPassesAfter, &MarvetSpringItem::handOnAndRest)
          .at(kPassesAway, &MarvetSpringItem::handOnAndRest);
      for (int i = 0; i < 3; ++i) {
        const Point p = kSpringTops[i];
        tl.child("MARVET_MUSHROOM_SPRING", kSprings[i], 1, kPassesAway,
                 Transform::at(p.x - kX, p.y - kY));
      }
      return tl;
    }();
    return t;
  }

  // Where the scene places the item; its springs stand in stage terms.
  static constexpr double kX = 355;
  static constexpr double kY = 440;

 protected:
  // Knocked away, the springs fly off.
  void frameChanged() override {
    const int f = currentFrame();
    if (f < kHuttobu) return;
    const double k = yt::art::progress(f, kHuttobu, kKnockedAway);
    for (int i = 0; i < 3; ++i) {
      if (Clip* spring = child(kSprings[i])) {
        spring->setAlpha(1 - k);
        spring->setRotation(200 * k);
      }
    }
  }

 private:
  void playSprings(const char* label) {
    for (const char* name : kSprings) {
      if (Clip* spring = child(name)) spring->gotoAndPlay(label);
    }
  }

  void onPlaced() {
    MarvetContainer* g = marvetGame(*this);
    if (!g) return stop();
    const bool onPedestal = g->dodai == 1;
    g->bane = onPedestal ? 1 : 2;
    for (int i = 0; i < 3; ++i) {
      if (Clip* spring = child(kSprings[i])) {
        spring->setPosition(kSpringTops[i].x - kX,
                            kSpringTops[i].y - kY + (onPedestal ? 0 : kFloorDrop));
      }
    }
    gotoAndPlay(onPedestal ? "d1" : "d0");
  }
  void onSpringsUp() {
    if (!marvetGame(*this)) return stop();
    playSprings("on");
  }
  void onSet() {
    MarvetContainer* g = marvetGame(*this);
    if (!g) return;
    g->bane_ok = 1;
    handOn();
  }
  // Each spring's stem rises link by link; the last links play the item on.
  void onMushrooms() {
    if (!marvetGame(*this)) return;
    playSprings("kinoko");
    for (const char* name : kSprings) {
      Clip* spring = child(name);
      if (Clip* link = spring ? spring->child("b1") : nullptr) link->play();
    }
  }
  void onMushroomsUp() {
    MarvetContainer* g = marvetGame(*this);
    MarvetScene* s = g ? g->scene() : nullptr;
    if (!s) return;
    g->max_i += 1;
    if (g->hone > 0) {
      if (Clip* bone = s->child("hone")) bone->gotoAndPlay("taki");
    } else {
      s->play();
    }
  }
};

// MARVET_SPRING_LEVEL_HOLDER: a resting clip whose level marker would raise
// the spring's level if it were ever played; nothing plays it.
class MarvetSpringLevelHolder : public Clip {
 public:
  MarvetSpringLevelHolder() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(3)
                                  .stops({1, 3})
                                  .child("LEVELUP", "m8", 3, 3)
                                  .at(1, &MarvetSpringLevelHolder::onFirstFrame);
    return t;
  }

 private:
  void onFirstFrame() { frame::registerForStop(*this); }
};

RegisterClip<MarvetSpringItem> reg("MARVET_SPRING_ITEM");
RegisterClip<MarvetSpringLevelHolder> regHolder("MARVET_SPRING_LEVEL_HOLDER");

}  // namespace

}  // namespace yt::marvet
