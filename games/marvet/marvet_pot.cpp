// MARVET_POT and its steam MARVET_POT_STEAM: the pot the vase becomes, in
// the vase item (`p6.p6`) and inside the pot on the surface
// (`tsubo.tsubo`). The flower put in makes it steam; the steam that the pot
// starts ends the turn (`junban_ari`), a steam others start does not. Each
// steam run raises the pot's level.
#include "frame/scene_item.h"
#include "frame/stop_registry.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kFlowerIn = 2;
constexpr int kSteams = 12;

class MarvetPot : public Clip {
 public:
  MarvetPot() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kSteams)
                                  .label("flower_in", kFlowerIn)
                                  .stops({1, kSteams})
                                  .child("MARVET_POT_STEAM", "yuge", 1, kSteams,
                                         Transform::at(0, -22))
                                  .at(1, &MarvetPot::onFirstFrame)
                                  .at(kSteams, &MarvetPot::onSteams);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    std::vector<Shape> s{Shape::ellipse({-13, -20, 26, 22},
                                        art::mix(art::itemColour(6), art::kInk, 0.25), art::kInk,
                                        1.2),
                         Shape::rect({-7, -24, 14, 5}, art::itemColour(6), art::kInk, 1)};
    if (f >= kFlowerIn) {
      const double k = yt::art::progress(f, kFlowerIn, kSteams);
      s.push_back(Shape::circle(0, -26 - 6 * k, 2 + 3 * k, rgb(0xf06aa0), art::kInk, 1));
    }
    setShapes(std::move(s));
  }

 private:
  void onFirstFrame() {
    frame::registerForStop(*this);
    set("junban_ari", 0);
    stop();
  }
  void onSteams() {
    if (!marvetGame(*this)) return;
    set("junban_ari", 1);
    if (Clip* steam = child("yuge")) steam->gotoAndPlay("on");
  }
};

constexpr int kSteamOn = 2;
constexpr int kSteamMarker = 20;
constexpr int kSteamEnd = 34;

class MarvetPotSteam : public Clip {
 public:
  MarvetPotSteam() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kSteamEnd)
                                  .label("on", kSteamOn)
                                  .stop(1)
                                  .child("LEVELUP", "m6", kSteamMarker, kSteamMarker,
                                         Transform::at(0, -10))
                                  .at(1, &MarvetPotSteam::onFirstFrame)
                                  .at(kSteamEnd, &MarvetPotSteam::onSteamEnd);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f < kSteamOn) return setShapes({});
    const double k = yt::art::progress(f, kSteamOn, kSteamEnd);
    const Color c = art::withAlpha(art::kWhite, 0.8 * (1 - k) + 0.1);
    setShapes(
        {Shape::circle(-4, -14 * k, 4 + 4 * k, c), Shape::circle(5, -6 - 16 * k, 3 + 5 * k, c)});
  }

 private:
  void onFirstFrame() {
    frame::registerForStop(*this);
    stop();
  }
  // The pot that started this steam waits on it to end the turn.
  void onSteamEnd() {
    Clip* pot = parent();
    if (pot && marvetGame(*this) && pot->get("junban_ari") == Value(1)) {
      pot->set("junban_ari", 0);
      frame::handOn(*this);
    }
    gotoAndStop(1);
  }
};

RegisterClip<MarvetPot> reg("MARVET_POT");
RegisterClip<MarvetPotSteam> regSteam("MARVET_POT_STEAM");

}  // namespace

}  // namespace yt::marvet
