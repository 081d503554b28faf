// The voyages from the harbour, the child `ship` of the harbour ship
// `all.p3.ship`: KESTRUM_RAFT_VOYAGE while it shows the raft,
// KESTRUM_VOYAGE once it shows the sailing ship. Both wait on their first
// frame; the shop advances the voyage by one frame when it sells a passage
// and plays it when the hero leaves. The raft lands the hero at "ship_off";
// the sailing ship calls at the island ("hosen_off") while a bomb lies ready
// in the woods, and then sails the same way back to "ship_off".
#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_container.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

void sendHero(const Clip& self, const char* label) {
  KestrumContainer* g = kestrumGame(self);
  if (Clip* hero = g ? sceneClip(*g, "player") : nullptr) hero->gotoAndPlay(label);
}

// A boat crossing the water from the harbour, the hero aboard.
std::vector<Shape> boat(double x, double y, bool sail) {
  std::vector<Shape> s = {
      Shape::polygon({{x - 18, y}, {x + 18, y}, {x + 12, y + 8}, {x - 12, y + 8}}, art::kWood,
                     art::kInk, 1.5),
      Shape::circle(x - 4, y - 6, 5, rgb(0x3b6fd8), art::kInk, 1)};
  if (sail) {
    s.push_back(Shape::line({{x + 4, y}, {x + 4, y - 30}}, art::kInk, 2));
    s.push_back(Shape::polygon({{x + 5, y - 28}, {x + 22, y - 6}, {x + 5, y - 6}}, art::kWhite,
                               art::kInk, 1));
  }
  return s;
}

class KestrumRaftVoyage : public Clip {
 public:
  KestrumRaftVoyage() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(30).stops({1, 30}).code(30, [](Clip& c) {
      sendHero(c, "ship_off");
    });
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f < 3 || f >= 30) {
      setShapes({});
      return;
    }
    const double k = art::progress(f, 3, 29);
    setShapes(boat(140 * k, -60 * k, false));
  }
};
RegisterClip<KestrumRaftVoyage> regRaft("KESTRUM_RAFT_VOYAGE");

constexpr int kIsland = 55;
constexpr int kKaeru = 56;

class KestrumVoyage : public Clip {
 public:
  KestrumVoyage() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(93)
                                  .stops({1, kIsland, 93})
                                  .label("kaeru", kKaeru)
                                  .child("KESTRUM_VOYAGE_SHIP", "ship", 1, 93)
                                  .at(52, &KestrumVoyage::onBombCheck)
                                  .at(kIsland, &KestrumVoyage::onIsland)
                                  .code(kKaeru, [](Clip& c) { ship(c, 1); })
                                  .at(93, &KestrumVoyage::onLanded);
    return t;
  }

 protected:
  // Out to the island up to frame 55, back from 56 on.
  void frameChanged() override {
    const int f = currentFrame();
    if (f < 3 || f == kIsland || f >= 93) {
      setShapes({});
      return;
    }
    const double k = f < kIsland ? art::progress(f, 3, kIsland) : 1 - art::progress(f, kKaeru, 93);
    setShapes(boat(200 * k, -40 * k, true));
  }

 private:
  static void ship(Clip& c, int frame) {
    if (Clip* s = kestrumGame(c) ? c.child("ship") : nullptr) s->gotoAndStop(frame);
  }
  // Without a bomb ready in the woods the ship does not call at the island.
  void onBombCheck() {
    KestrumContainer* g = kestrumGame(*this);
    if (g && g->flag("bomb_ready_ok") == 0) gotoAndPlay("kaeru");
  }
  void onIsland() {
    if (!kestrumGame(*this)) return;
    if (Clip* s = child("ship")) s->gotoAndStop("off");
    sendHero(*this, "hosen_off");
  }
  void onLanded() {
    if (!kestrumGame(*this)) return;
    if (Clip* s = child("ship")) s->gotoAndStop("off");
    sendHero(*this, "ship_off");
  }
};
RegisterClip<KestrumVoyage> regVoyage("KESTRUM_VOYAGE");

// The sailing ship's mark inside the voyage: at "off" the ship is out of
// sight (at the island, or back in the harbour).
class KestrumVoyageShip : public Clip {
 public:
  KestrumVoyageShip() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(2).label("off", 2).stops({1, 2});
    return t;
  }
};
RegisterClip<KestrumVoyageShip> regShip("KESTRUM_VOYAGE_SHIP");

}  // namespace

}  // namespace yt::kestrum
