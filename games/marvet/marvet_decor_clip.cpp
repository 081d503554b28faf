// The MARVET_DECOR_CLIP family: small clips of the scene that only animate.
// Rests that wait to be played and return, one-shot runs, a random picture
// and loops of n frames (frame n sends the loop back to frame 1; a loop
// whose game has been left stops there instead). The registered members
// stop at every retry with the rest of the game.
#include <cmath>
#include <string>
#include <vector>

#include "frame/stop_registry.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "runtime/library.h"
#include "runtime/random.h"

namespace yt::marvet {

namespace {

enum class Kind {
  RestReturn1,
  SmokeHolder,
  OneShot,
  RandomPicture,
  RestReturn2,
  Plain,
  SingleRun,
  Loop
};

struct Member {
  const char* cls;
  Kind kind;
  int frames;
  bool registers;
  const char* childClass = nullptr;  // a picture it holds
  const char* childName = nullptr;
};

const Member kMembers[] = {
    {"MARVET_DECOR_REST_RETURN_1", Kind::RestReturn1, 19, true},
    {"MARVET_DECOR_SMOKE_HOLDER", Kind::SmokeHolder, 1, false, "MARVET_DECOR_SMOKE", "kemuri"},
    {"MARVET_DECOR_ONE_SHOT", Kind::OneShot, 18, true, "MARVET_DECOR_SPARK", "k_org"},
    {"MARVET_DECOR_RANDOM_PICTURE", Kind::RandomPicture, 2, false},
    {"MARVET_DECOR_REST_RETURN_2", Kind::RestReturn2, 13, true},
    {"MARVET_DECOR_PLAIN_A", Kind::Plain, 10, true},
    {"MARVET_DECOR_PLAIN_B", Kind::Plain, 14, true},
    {"MARVET_DECOR_SINGLE_RUN", Kind::SingleRun, 32, false},
    {"MARVET_DECOR_LOOP5_A", Kind::Loop, 5, true},
    {"MARVET_DECOR_LOOP5_B", Kind::Loop, 5, true},
    {"MARVET_DECOR_LOOP9_A", Kind::Loop, 9, true},
    {"MARVET_DECOR_LOOP9_B", Kind::Loop, 9, true},
    {"MARVET_DECOR_LOOP7_A", Kind::Loop, 7, true},
    {"MARVET_DECOR_LOOP7_B", Kind::Loop, 7, false, "MARVET_DECOR_SPARK", "b1"},
    {"MARVET_DECOR_LOOP8", Kind::Loop, 8, false},
    {"MARVET_DECOR_LOOP12", Kind::Loop, 12, false},
    {"MARVET_DECOR_LOOP17", Kind::Loop, 17, false, "MARVET_DECOR_FLAME", "hi"},
    {"MARVET_DECOR_LOOP21", Kind::Loop, 21, false, "MARVET_DECOR_FLAME", "hi"},
};

Timeline memberTimeline(const Member& m) {
  Timeline t;
  t.frames(m.frames);
  if (m.childClass) t.child(m.childClass, m.childName, 1, m.frames);
  switch (m.kind) {
    case Kind::RestReturn1:
      t.stops({1, 12}).code(19, [](Clip& c) { c.gotoAndStop(1); });
      break;
    case Kind::SmokeHolder:
      t.stop(1);
      break;
    case Kind::OneShot:
      t.label("on", 2).stop(18).code(1, [](Clip& c) { c.gotoAndPlay("on"); });
      break;
    case Kind::RandomPicture:
      t.stops({1, 2}).code(1, [](Clip& c) {
        if (random01() < 0.5) c.gotoAndStop(2);
      });
      break;
    case Kind::RestReturn2:
      t.label("stay", 1).stop(1).code(13, [](Clip& c) { c.gotoAndStop("stay"); });
      break;
    case Kind::Plain:
      break;
    case Kind::SingleRun:
      t.stop(32);
      break;
    case Kind::Loop:
      t.code(m.frames, [](Clip& c) {
        if (marvetGame(c)) {
          c.gotoAndPlay(1);
        } else {
          c.stop();
        }
      });
      break;
  }
  if (m.registers) t.code(1, [](Clip& c) { frame::registerForStop(c); });
  if (m.kind == Kind::Loop && m.frames == 21) {
    // The fire with a pair of blinking eyes.
    t.child("MARVET_BLINK_PAIR", "me1", 1, 21, Transform::at(-5, -6))
        .child("MARVET_BLINK_PAIR", "me2", 1, 21, Transform::at(5, -6));
  }
  return t;
}

class DecorClip : public Clip {
 public:
  explicit DecorClip(const Member& m) : Clip(timelineOf(m)), frames_(m.frames) {
    art::passTaps(*this);
  }

 protected:
  // A small pulse through the clip's frames.
  void frameChanged() override {
    const double k = frames_ > 1 ? (currentFrame() - 1) / double(frames_ - 1) : 0;
    setScale(1 + 0.08 * std::sin(k * 2 * M_PI));
  }

 private:
  static const Timeline& timelineOf(const Member& m) {
    static std::vector<std::unique_ptr<Timeline>> made(std::size(kMembers));
    const size_t i = &m - kMembers;
    if (!made[i]) made[i] = std::make_unique<Timeline>(memberTimeline(m));
    return *made[i];
  }
  int frames_;
};

// Pictures the family holds: a puff of smoke, a spark, a flame.
class DecorPicture : public Clip {
 public:
  explicit DecorPicture(std::vector<Shape> s) : Clip(still()) {
    art::passTaps(*this);
    setShapes(std::move(s));
  }
  static const Timeline& still() {
    static const Timeline t = Timeline().stop(1);
    return t;
  }
};

struct RegisterFamily {
  RegisterFamily() {
    for (const Member& m : kMembers) {
      const Member* member = &m;
      registerClip(m.cls, [member] { return std::make_shared<DecorClip>(*member); });
    }
    registerClip("MARVET_DECOR_SMOKE", [] {
      return std::make_shared<DecorPicture>(
          std::vector<Shape>{Shape::circle(0, 0, 8, art::withAlpha(art::kWhite, 0.7))});
    });
    registerClip("MARVET_DECOR_SPARK", [] {
      return std::make_shared<DecorPicture>(
          std::vector<Shape>{Shape::circle(0, 0, 2.5, art::kGold)});
    });
    registerClip("MARVET_DECOR_FLAME", [] {
      return std::make_shared<DecorPicture>(std::vector<Shape>{Shape::polygon(
          {{-8, 0}, {0, -20}, {8, 0}}, art::kFire, art::mix(art::kFire, art::kInk, 0.3), 1)});
    });
  }
} regFamily;

}  // namespace

}  // namespace yt::marvet
