// MARVET_MUSHROOM_SPRING (`p8.b1` … `p8.b3`) and its stem links
// MARVET_MUSHROOM_LINK (`b1` … `b7`): one spring of the spring item. It
// springs up ("on"), turns into a mushroom whose stem rises link by link
// ("kinoko"), bounces the ball on ("boyon"), or, on its pedestal below its
// top level, swallows the ball ("supo"), which ends the game.
#include <cmath>
#include <string>

#include "frame/stop_registry.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kRest = 1;  // "stay"
constexpr int kOn = 2;
constexpr int kUp = 11;
constexpr int kKinoko = 12;
constexpr int kMushroom = 34;
constexpr int kBoyon = 35;
constexpr int kBounced = 48;
constexpr int kSupo = 49;
constexpr int kSwallowed = 73;
constexpr int kLinks = 7;
constexpr double kLinkHeight = 4;

const Color kStem = rgb(0xf3ead8);
const Color kCap = rgb(0xd2442e);

class MarvetMushroomSpring : public Clip {
 public:
  MarvetMushroomSpring() : Clip(timeline()) {
    art::passTaps(*this);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(kSwallowed)
          .label("stay", kRest)
          .label("on", kOn)
          .label("kinoko", kKinoko)
          .label("boyon", kBoyon)
          .label("supo", kSupo)
          .stops({kRest, kMushroom, kSwallowed})
          // A level-up nothing reads: the mushroom has risen.
          .child("LEVELUP", "m18", 26, 26, Transform::at(0, -40))
          .at(1, &MarvetMushroomSpring::onFirstFrame)
          .at(kUp, &MarvetMushroomSpring::onBackToRest)
          .at(kBounced, &MarvetMushroomSpring::onBackToRest)
          .at(kSwallowed, &MarvetMushroomSpring::onSwallowed);
      for (int n = 1; n <= kLinks; ++n) {
        tl.child("MARVET_MUSHROOM_LINK", "b" + std::to_string(n), kKinoko, kMushroom,
                 Transform::at(0, -10 - kLinkHeight * (n - 1)));
      }
      return tl;
    }();
    return t;
  }

 protected:
  // A coil on the ground; squashed as it springs up or the ball lands; under
  // a mushroom cap on top of its stem; a ball sinking into it.
  void frameChanged() override {
    const int f = currentFrame();
    const Color coil = art::itemColour(8);
    double h = 10;
    if (f >= kOn && f <= kUp) h = 10 * (0.4 + 0.6 * yt::art::progress(f, kOn, kUp));
    if (f >= kBoyon && f <= kBounced)
      h = 10 * (0.5 + 0.5 * std::abs(yt::art::progress(f, kBoyon, kBounced) * 2 - 1));
    std::vector<Shape> s;
    for (double y = 0; y < h; y += 3)
      s.push_back(Shape::ellipse({-7, -y - 3, 14, 4}, 0, coil, 1.6));
    if (f >= kKinoko && f <= kMushroom) {
      int up = 0;
      for (int n = 1; n <= kLinks; ++n) {
        const Clip* link = child("b" + std::to_string(n));
        up += link && link->currentFrame() > 1;
      }
      const double top = -h - kLinkHeight * up;
      s.push_back(Shape::ellipse({-12, top - 8, 24, 12}, kCap, art::kInk, 1.2));
      s.push_back(Shape::circle(-4, top - 4, 1.8, art::kWhite));
      s.push_back(Shape::circle(4, top - 5, 1.5, art::kWhite));
    }
    if (f >= kSupo) {
      const double k = yt::art::progress(f, kSupo, kSwallowed);
      s.push_back(Shape::circle(0, -h - 4 + 10 * k, 4, art::withAlpha(art::itemColour(3), 1 - k),
                                art::kInk, 1));
    }
    setShapes(std::move(s));
  }

 private:
  void onFirstFrame() { frame::registerForStop(*this); }
  void onBackToRest() {
    if (!marvetGame(*this)) return stop();
    gotoAndStop(kRest);
  }
  // The ball has sunk into the spring: the game is finished.
  void onSwallowed() {
    if (MarvetContainer* g = marvetGame(*this)) g->finishGame();
  }
};

// One link of a mushroom's stem: played, it shows and plays the next link
// a frame later; the seventh plays the spring item on.
class MarvetMushroomLink : public Clip {
 public:
  MarvetMushroomLink() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(2).stops({1, 2}).at(2,
                                                                    &MarvetMushroomLink::onRisen);
    return t;
  }

 protected:
  void frameChanged() override {
    if (currentFrame() < 2) return setShapes({});
    setShapes({Shape::rect({-3, -kLinkHeight, 6, kLinkHeight + 0.5}, kStem)});
  }

 private:
  void onRisen() {
    Clip* spring = parent();
    if (!marvetGame(*this) || !spring) return;
    const int n = name().size() > 1 ? std::stoi(name().substr(1)) : kLinks;
    if (n < kLinks) {
      if (Clip* next = spring->child("b" + std::to_string(n + 1))) next->play();
    } else if (Clip* item = spring->parent()) {
      item->play();
    }
  }
};

RegisterClip<MarvetMushroomSpring> reg("MARVET_MUSHROOM_SPRING");
RegisterClip<MarvetMushroomLink> regLink("MARVET_MUSHROOM_LINK");

}  // namespace

}  // namespace yt::marvet
