// The small clips the scene items' animations are built from. "Waits"
// means it stops on its first frame until played; "hands on" calls the
// scene's junbanNext (only while the clip belongs to the game shown).
#include "frame/scene_item.h"
#include "frame/stop_registry.h"
#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_container.h"
#include "runtime/library.h"

#include <string>

namespace yt::kestrum {

namespace {

void handOnAndStop(Clip& c) {
  frame::handOn(c);
  c.stop();
}

// Plays by itself from its creation; hands on 10 frames later (the tower's
// floors 2 to 4).
class KestrumDelayedHandOn : public Clip {
 public:
  KestrumDelayedHandOn() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(11).code(11, handOnAndStop);
    return t;
  }
};
RegisterClip<KestrumDelayedHandOn> regDelayed("KESTRUM_DELAYED_HAND_ON");

// Three steps in one clip: goes to "on" at once; each play runs the next
// step, the third through its child `mi`, which hands on at its end.
class KestrumThreeStep : public Clip {
 public:
  KestrumThreeStep() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(47)
                                  .label("on", 2)
                                  .child("KESTRUM_HAND_ON_AT_END", "mi", 46, 47)
                                  .code(1, [](Clip& c) { c.gotoAndPlay("on"); })
                                  .code(6, handOnAndStop)
                                  .code(46, handOnAndStop)
                                  .stop(47)
                                  .code(47, [](Clip& c) {
                                    if (Clip* mi = c.child("mi"); mi && kestrumGame(c)) mi->play();
                                  });
    return t;
  }
};
RegisterClip<KestrumThreeStep> regThree("KESTRUM_THREE_STEP");

// A one-off animation that waits, and played hands on at its end and goes
// back to wait: the woods' bomb (marker m1, "bokan"), the woods' log, the
// barge (marker m3) and the three-step clip's `mi`.
Timeline handOnAtEnd(const char* marker, const char* sound) {
  Timeline t;
  t.frames(14).stop(1).code(14, [](Clip& c) {
    frame::handOn(c);
    c.gotoAndStop(1);
  });
  if (*marker) t.child("LEVELUP", marker, 8, 8);
  if (*sound) {
    std::string label = sound;
    t.code(6, [label](Clip& c) {
      if (KestrumContainer* g = kestrumGame(c)) g->se_F(label);
    });
  }
  return t;
}

template <int Kind>
class KestrumHandOnAtEnd : public Clip {
 public:
  KestrumHandOnAtEnd() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const char* const markers[] = {"", "m1", "", "m3"};
    static const char* const sounds[] = {"", "bokan", "", "seisei"};
    static const Timeline t = handOnAtEnd(markers[Kind], sounds[Kind]);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f == 1 || Kind == 0) {
      setShapes({});
      return;
    }
    const Color colour = Kind == 1 ? art::kFire : Kind == 2 ? art::kWood : art::kWood;
    const double r = Kind == 1 ? 4.0 + f * 2 : 10;
    const double x = Kind == 2 ? f * 6.0 : 0;
    setShapes({Shape::circle(x, 0, r, art::withAlpha(colour, Kind == 1 ? 1 - f / 16.0 : 1),
                             art::kInk, 1)});
  }
};
RegisterClip<KestrumHandOnAtEnd<0>> regStepEnd("KESTRUM_HAND_ON_AT_END");
RegisterClip<KestrumHandOnAtEnd<1>> regBomb("KESTRUM_WOODS_BOMB");
RegisterClip<KestrumHandOnAtEnd<2>> regLog("KESTRUM_WOODS_LOG");
RegisterClip<KestrumHandOnAtEnd<3>> regBarge("KESTRUM_HARBOUR_BARGE");

// Goes to "stay" and stops.
class KestrumRestClip : public Clip {
 public:
  KestrumRestClip() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(2).label("stay", 2).stop(2).code(1, [](Clip& c) {
      c.gotoAndStop("stay");
    });
    return t;
  }
};
RegisterClip<KestrumRestClip> regRest("KESTRUM_REST_CLIP");

// Goes to "on" and plays; stops on frame 20.
class KestrumOneShot : public Clip {
 public:
  KestrumOneShot() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(20).label("on", 2).stop(20).code(1, [](Clip& c) {
      c.gotoAndPlay("on");
    });
    return t;
  }
};
RegisterClip<KestrumOneShot> regOneShot("KESTRUM_ONE_SHOT");

// Registers itself, plays from its creation and on frame 18 plays its
// parent on.
class KestrumParentCue : public Clip {
 public:
  KestrumParentCue() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(18)
                                  .stop(18)
                                  .code(1,
                                        [](Clip& c) {
                                          if (kestrumGame(c)) frame::registerForStop(c);
                                        })
                                  .code(18, [](Clip& c) {
                                    if (kestrumGame(c) && c.parent()) c.parent()->play();
                                  });
    return t;
  }
};
RegisterClip<KestrumParentCue> regParentCue("KESTRUM_PARENT_CUE");

}  // namespace

}  // namespace yt::kestrum
