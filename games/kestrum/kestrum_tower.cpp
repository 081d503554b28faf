// Item 8, the tower: KESTRUM_TOWER_ITEM (`all.p8`, cap 4) raises
// KESTRUM_TOWER (`all.boss.castle`) one floor per turn. The boss's fourth
// stomp fells a standing tower ("houkai1" … "houkai4"), a full trench with
// no water swallows a new one ("mizo"), a full trench with water sinks it
// ("bukubuku"); each leaves m8 at 0. Floors 2 to 4 hand the turn on through
// a delayed hand-on clip.
#include <string>

#include "frame/scene_item.h"
#include "frame/turn_scene.h"
#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_container.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

// Runs the tower as two clips: the item plays the tower in its step, and the tower keeps its whole
// course on one timeline. It rises on frames 3 to 17, falls on 18 to 50, sinks on 51 to 79 and is
// swallowed on 80 to 93. The handlers that end these stretches hand the turn on and step back one
// frame, so that a later play does not run into the next stretch. The floors are counted in
// `castle_height` on the tower clip, while m8 belongs to the game.
constexpr int kFallFrom[] = {0, 36, 30, 24, 18};  // a taller tower takes longer to fall

class KestrumTowerItem : public frame::SceneItem {
 public:
  KestrumTowerItem() : SceneItem(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(9)
                                  .label("stay", 2)
                                  .stop(2)
                                  .label("on", 3)
                                  .code(1,
                                        [](Clip& c) {
                                          KestrumContainer* g = kestrumGame(c);
                                          if (auto* scene = g ? g->all() : nullptr)
                                            scene->start_F(c.name());
                                        })
                                  .at(9, &KestrumTowerItem::onStep);
    return t;
  }

  // Marks the first step, so that the trench can swallow only a tower that has not been started.
  int castle = 0;  // 0 until the first step

 private:
  void onStep() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    // Goes back to frame 8, from where the next play enters frame 9 and runs this step again.
    prevFrame();
    Clip* tower = sceneClip(*g, "boss.castle");
    // Must be worked out before castle is set. With water in the trench it is false, and the tower
    // finds the water itself on frame 12.
    const bool fullDryTrench = g->flag("mizo") >= 4 && castle == 0 && g->flag("sea") == 0;
    castle = 1;
    if (!tower) return;
    if (fullDryTrench) tower->gotoAndPlay("mizo");
    else tower->play();
  }
};
RegisterClip<KestrumTowerItem> regItem("KESTRUM_TOWER_ITEM");

class KestrumTower : public Clip {
 public:
  KestrumTower() : Clip(timeline()) { setMouseChildren(false); }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      // Frame 48 holds the fallen tower without handing on; the next play takes it to frame 50,
      // where onFallen does so.
      tl.frames(93)
          .label("stay", 2)
          .stops({2, 48, 13, 14, 15})
          .label("bukubuku", 51)
          .label("mizo", 80)
          .code(1, [](Clip& c) { c.gotoAndStop("stay"); })
          .at(2, &KestrumTower::onStay)
          .at(12, &KestrumTower::onFirstFloor)
          .at(17, &KestrumTower::onTopped)
          .code(45, [](Clip& c) { zeroM8(c); })
          .at(46, &KestrumTower::onFallShakes)
          .at(50, &KestrumTower::onFallen)
          .code(64, [](Clip& c) { zeroM8(c); })
          .code(70,
                [](Clip& c) {
                  if (KestrumContainer* g = kestrumGame(c)) g->se_F("bukubuku");
                })
          .at(79, &KestrumTower::onSunk)
          .code(84, [](Clip& c) { zeroM8(c); })
          .at(93, &KestrumTower::onFallen);
      for (int floor = 2; floor <= 4; ++floor) {
        // Floors 2, 3 and 4 give frames 13, 14 and 15. These must stay in the stops above, so that
        // one play raises one floor.
        const int f = 11 + floor;
        tl.child("LEVELUP", "m8", f, f)
            .child("KESTRUM_DELAYED_HAND_ON", "next", f, f)
            .code(f,
                  [](Clip& c) { c.set("castle_height", c.get("castle_height").toNumber() + 1); });
      }
      // Falls of every height meet at frame 45. Four floors start at 18 and take 27 frames; one
      // floor starts at 36, takes 9 and skips the smoke of frames 32 and 34.
      for (int h = 1; h <= 4; ++h) tl.label("houkai" + std::to_string(h), kFallFrom[h]);
      const char* smokes[] = {"kemuri_mae1", "kemuri_mae2", "kemuri_mae3", "kemuri_ushiro1",
                              "kemuri_ushiro2"};
      for (const char* s : smokes) tl.child("KESTRUM_SMOKE", s, 1, 93);
      tl.code(32, [](Clip& c) { smoke(c, {"kemuri_mae1"}); })
          .code(34,
                [](Clip& c) {
                  smoke(c, {"kemuri_mae2", "kemuri_ushiro1"});
                })
          .code(40,
                [](Clip& c) {
                  smoke(c, {"kemuri_mae2", "kemuri_ushiro1"});
                })
          .code(43, [](Clip& c) {
            smoke(c, {"kemuri_mae3", "kemuri_ushiro2"});
          });
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    const int floors = static_cast<int>(get("castle_height").toNumber());
    std::vector<Shape> s;
    if (f >= 3 && f <= 17) {
      // The height is 0 until frame 12 counts the first floor, so one floor is drawn while it
      // rises.
      for (int i = 0; i < std::max(floors, 1); ++i)
        s.push_back(
            Shape::rect({-14, -24.0 * (i + 1), 28, 24}, art::itemColour(8), art::kInk, 1.5));
    } else if (f >= 18 && f <= 50) {
      // The fallen tower lies on its side, 24 long for each floor: four floors reach from -50 to
      // 46.
      s.push_back(Shape::rect({-50, -12, 24.0 * std::max(floors, 1), 12},
                              art::mix(art::itemColour(8), art::kInk, 0.3)));
    } else if (f >= 51 && f < 64) {
      // Sinks by 2 a frame, its top going from -24 on frame 51 to 0 on frame 63. Later frames,
      // those of the trench included, draw nothing.
      s.push_back(
          Shape::rect({-14, -24 + (f - 51) * 2.0, 28, 24}, art::itemColour(8), art::kInk, 1.5));
    }
    setShapes(s);
  }

 private:
  static void zeroM8(Clip& c) {
    if (KestrumContainer* g = kestrumGame(c)) g->set("m8", 0);
  }
  static void smoke(Clip& c, std::initializer_list<const char*> names) {
    if (!kestrumGame(c)) return;
    for (const char* n : names) {
      if (Clip* s = c.child(n)) s->gotoAndPlay("on");
    }
  }
  void onStay() { set("castle_height", 0); }
  void onFirstFloor() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    set("castle_height", get("castle_height").toNumber() + 1);
    // Leaves without handing on, since onSunk does that on frame 79.
    if (g->flag("mizo") >= 4 && g->flag("sea") == 1) {
      gotoAndPlay("bukubuku");
      return;
    }
    // Frame 12 is not among the timeline's stops; without this the tower would run on to 13 and
    // gain a second floor at once.
    stop();
    frame::handOn(*this);
  }
  // Four floors: the tower rises no more.
  void onTopped() {
    frame::handOn(*this);
    prevFrame();
  }
  void onFallShakes() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    if (Clip* shake = sceneClip(*g, "boss.boss.zishin")) shake->gotoAndPlay("on");
  }
  // Ends both the fall (frame 50) and the trench (frame 93). Each later play comes back here from
  // 49 or 92, hands on and saves the same value again.
  void onFallen() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    frame::handOn(*this);
    g->save_F("S_kestrum", "waki_p30", true);
    prevFrame();
  }
  // Steps back to 78, short of the trench frames that begin at 80.
  void onSunk() {
    frame::handOn(*this);
    prevFrame();
  }
};
RegisterClip<KestrumTower> regTower("KESTRUM_TOWER");

// A puff of smoke, shown by "on".
class KestrumSmoke : public Clip {
 public:
  KestrumSmoke() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(12).stops({1, 12}).label("on", 2);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f < 2 || f >= 12) {
      setShapes({});
      return;
    }
    const double r = 6 + f * 1.5;
    // The clip's own name picks the side: "ushiro" puffs rise at 20, the others at -20.
    const double x = name().find("ushiro") != std::string::npos ? 20 : -20;
    setShapes({Shape::circle(x, -10 - f * 2.0, r, art::withAlpha(rgb(0xdddddd), 1 - f / 12.0))});
  }
};
RegisterClip<KestrumSmoke> regSmoke("KESTRUM_SMOKE");

}  // namespace

}  // namespace yt::kestrum
