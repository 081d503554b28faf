// WINTAM_SCENE: the scene `all`. A cut-away cottage on a winter night: the
// opening card, the six item slots, the patient area `ons` and the order
// sequencer. Its frames: the opening (1 to 91, "skip" on its last frames),
// an idle loop "on", the all-MAX ending "gattai" (to frame 130) and the
// resting frame "cong".
#include <cmath>

#include "frame/layout.h"
#include "frame/turn_scene.h"
#include "games/wintam/wintam_art.h"
#include "games/wintam/wintam_container.h"
#include "games/wintam/wintam_params.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

constexpr int kOpeningEnd = 91;
constexpr int kGattaiEnd = 130;
constexpr int kCong = 131;
constexpr double kFloorY = 370;

class WintamScene : public frame::TurnScene {
 public:
  WintamScene() : TurnScene(timeline()) { drawHouse(); }

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(kCong)
          .label("skip", 90)
          .label("on", 100)
          .label("gattai", 113)
          .label("cong", kCong)
          .stop(kCong)
          .child("WINTAM_OPENING_CARD", "card", 1, 85, Transform::at(240, 230).faded(0),
                 Transform::at(240, 212))
          .child("WINTAM_SLOT_FIREPLACE", "p6", 1, kCong, Transform::at(72, 300))
          .child("WINTAM_SLOT_BED", "p2", 1, kCong, Transform::at(240, 300))
          .child("WINTAM_PATIENT_AREA", "ons", 1, kCong)
          .child("WINTAM_SLOT_MEDICINE", "p3", 1, kCong, Transform::at(420, 270))
          .child("WINTAM_SLOT_FAMILY", "p1", 1, kCong, Transform::at(400, 470))
          .child("WINTAM_SLOT_FOOD", "p4", 1, kCong, Transform::at(100, 462))
          .child("WINTAM_SLOT_ICE_PACK", "p5", 1, kCong, Transform::at(215, 467))
          .child("WINTAM_GATTAI_SPARKLE", "kira", 113, kGattaiEnd - 1,
                 Transform::at(240, 220).scaled(0.2), Transform::at(240, 220).scaled(1.4))
          .child(wintamParams().classes.sequencer, "junban", 1, kCong)
          .at(1, &WintamScene::onOpeningStart)
          .at(kOpeningEnd, &WintamScene::onOpeningEnd)
          .at(112, &WintamScene::onIdleLoop)
          .at(kGattaiEnd, &WintamScene::onHealingFinale)
          .at(kCong, &WintamScene::onCong);
      return tl;
    }();
    return t;
  }

 private:
  // The scene plays on from its first frame into the opening.
  void onOpeningStart() { onSceneStartAndPlay(); }

  void onOpeningEnd() {
    stop();
    auto* g = wintamGame(*this);
    if (!g) return;
    Clip* area = g->area();
    if (!area) return;
    if (g->skip_on) {
      area->gotoAndStop("skip");
    } else {
      area->gotoAndPlay("pita");
    }
  }

  void onIdleLoop() { gotoAndPlay("on"); }

  // Every item at its cap: the patient in bed plays the healing finale,
  // which sends the tray to "finish" at its end.
  void onHealingFinale() {
    stop();
    auto* g = wintamGame(*this);
    if (!g) return;
    if (Clip* patient = g->patient()) patient->gotoAndPlay("kaihuku");
  }

  void onCong() {
    auto* g = wintamGame(*this);
    if (!g) return;
    if (Clip* meter = g->find("all.ons.meter")) meter->gotoAndStop("tenmetsu_stay");
    for (const char* who : {"all.p1.p", "all.p1.c1", "all.p1.c2"}) {
      if (Clip* c = g->find(who)) c->gotoAndPlay("banzai");
    }
  }

  // The scene fills the stage above the tray (layout::kSceneHeight).
  void drawHouse() {
    using namespace art;
    const double h = frame::layout::kSceneHeight;
    std::vector<Shape> s;
    // Night sky with snow, the roof and its chimney.
    s.push_back(Shape::rect({0, 0, 480, h}, rgb(0x1f2a4d)));
    for (int i = 0; i < 18; ++i) {
      double x = 13 + (i * 97) % 470, y = 5 + (i * 53) % 44;
      s.push_back(Shape::circle(x, y, 2 + (i % 3), rgb(0xf0f4ff)));
    }
    s.push_back(Shape::rect({52, 4, 40, 50}, rgb(0x9b4a3a), kInk, 1.5));
    s.push_back(Shape::rect({46, 0, 52, 10}, rgb(0x7d3a2e), kInk, 1.5));
    s.push_back(Shape::polygon({{0, 80}, {240, 30}, {480, 80}}, rgb(0x6d3d2c), kInk, 2));
    s.push_back(Shape::polygon({{0, 80}, {240, 30}, {480, 80}, {480, 86}, {240, 38}, {0, 86}},
                               rgb(0xf4f8ff)));
    // The room: wall, floor, a window with snow falling outside.
    s.push_back(Shape::rect({0, 84, 480, kFloorY - 84}, rgb(0xf1dfc0)));
    s.push_back(Shape::rect({0, kFloorY, 480, h - kFloorY}, rgb(0xc08a57)));
    for (int i = 1; i < 6; ++i) {
      s.push_back(
          Shape::line({{0, kFloorY + i * 18.0}, {480, kFloorY + i * 18.0}}, rgb(0xa8764a), 1));
    }
    s.push_back(Shape::rect({0, kFloorY - 2, 480, 6}, kDarkWood));
    s.push_back(Shape::roundRect({360, 130, 90, 72}, 6, rgb(0x27386a), kDarkWood, 5));
    s.push_back(Shape::line({{405, 130}, {405, 202}}, kDarkWood, 4));
    s.push_back(Shape::line({{360, 166}, {450, 166}}, kDarkWood, 4));
    for (int i = 0; i < 5; ++i)
      s.push_back(Shape::circle(370 + i * 18, 140 + (i * 23) % 56, 2.5, kWhite));
    // The chimney breast over the hearth.
    s.push_back(Shape::rect({42, 84, 60, 148}, rgb(0xb8a99a), kInk, 1));
    setShapes(std::move(s));
  }
};

RegisterClip<WintamScene> reg(wintamParams().sceneClass);

// The opening card: the game's name and what is wrong.
class OpeningCard : public Clip {
 public:
  OpeningCard() {
    using namespace art;
    setShapes({Shape::roundRect({-170, -60, 340, 120}, 16, withAlpha(kWhite, 0.92), kInk, 2)});
    caption(*this, "WINTAM", 0, -48, 320, kMedicine, 30);
    caption(*this, "The patient has a bad cold.", 0, -2, 320, kInk, 16);
    caption(*this, "Nurse them back to health!", 0, 24, 320, kInk, 16);
  }
};

RegisterClip<OpeningCard> regCard("WINTAM_OPENING_CARD");

// The all-MAX ending's sparkle: a warm star that grows over the bed.
class GattaiSparkle : public Clip {
 public:
  GattaiSparkle() {
    using namespace art;
    std::vector<Point> star;
    for (int i = 0; i < 10; ++i) {
      double r = i % 2 ? 30 : 80, a = (i * 36 - 90) * 3.14159265 / 180;
      star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    setShapes({Shape::polygon(star, withAlpha(kGlow, 0.7), withAlpha(kWhite, 0.9), 3)});
    setMouseEnabled(false);
  }
};

RegisterClip<GattaiSparkle> regSparkle("WINTAM_GATTAI_SPARKLE");

}  // namespace

}  // namespace yt::wintam
