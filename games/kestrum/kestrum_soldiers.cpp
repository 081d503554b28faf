// KESTRUM_SOLDIERS (`all.p6.heitai`): the castle's soldiers. In the fight
// with the winged monster each side stops at a cue and plays the other on;
// a castle of three steps or more wins ("die": the soldiers ready their
// sortie and hand the turn back), a castle of two steps takes the king's
// branch ("ou", then "t2") and leaves the hand-back to the monster. The
// sortie ("saishu", or "saishu_toosenbo" with the orb for the dungeon)
// ends a later castle step.
#include "frame/scene_item.h"
#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_container.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

constexpr int kDie = 200;             // between 191 and 226
constexpr int kSaishu = 280;          // between 270 and 339
constexpr int kSaishuToosenbo = 345;  // between 341 and 417
constexpr int kOu = 480;              // the king's branch, apart from the fight's cues
constexpr int kT2 = 500;
constexpr int kFrames = 515;

Clip* monster(KestrumContainer& g) { return sceneClip(g, "zako.zako01"); }

class KestrumSoldiers : public Clip {
 public:
  KestrumSoldiers() : Clip(timeline()) { frameChanged(); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kFrames)
                                  .label("die", kDie)
                                  .label("saishu", kSaishu)
                                  .label("saishu_toosenbo", kSaishuToosenbo)
                                  .label("ou", kOu)
                                  .label("t2", kT2)
                                  .stops({1, 46, 112, 132, 150, 190, 269, 340, 470, kFrames})
                                  .child("KESTRUM_THUNDER", "sander", 1, kFrames,
                                         Transform::at(20, -40))
                                  .code(7, [](Clip& c) { kingsBranch(c, "ou"); })
                                  .code(44, [](Clip& c) { attack(c, "kougeki"); })
                                  .code(47, [](Clip& c) { sound(c, "fire"); })
                                  .code(60, [](Clip& c) { attack(c, ""); })
                                  .code(109, [](Clip& c) { kingsBranch(c, "t2"); })
                                  .code(110, [](Clip& c) { attack(c, "kougeki"); })
                                  .code(113, [](Clip& c) { sound(c, "dageki"); })
                                  .code(132, [](Clip& c) { attack(c, "kougeki"); })
                                  .code(133, [](Clip& c) { sound(c, "dageki"); })
                                  .code(150, [](Clip& c) { attack(c, "kougeki"); })
                                  .code(169, [](Clip& c) { attack(c, ""); })
                                  .at(189, &KestrumSoldiers::onStruck)
                                  .at(227, &KestrumSoldiers::onReady)
                                  .at(269, &KestrumSoldiers::onHandBack)
                                  .code(340, [](Clip& c) { frame::handOn(c); })
                                  .at(418, &KestrumSoldiers::onOrb)
                                  .code(470, [](Clip& c) { frame::handOn(c); })
                                  .code(490, [](Clip& c) { attack(c, ""); })
                                  .code(495, [](Clip& c) { c.gotoAndPlay("t2"); });
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    const bool marching = (f >= kSaishu && f < 340) || (f >= kSaishuToosenbo && f < 470);
    const double step = marching ? (f % 4 < 2 ? -2 : 0) : 0;
    const double out = f >= kSaishuToosenbo && f < 470
                           ? -art::progress(f, kSaishuToosenbo, 418) * 200
                       : f >= kSaishu && f < 340 ? -art::progress(f, kSaishu, 330) * 80
                                                 : 0;
    std::vector<Shape> s;
    for (int i = 0; i < 3; ++i) {
      const double x = out + i * 12, y = step;
      s.push_back(Shape::rect({x - 3, y - 14, 6, 14}, rgb(0x3a5fa8), art::kInk, 1));
      s.push_back(Shape::circle(x, y - 18, 4, rgb(0xf1c9a0), art::kInk, 1));
      s.push_back(Shape::line({{x + 4, y - 20}, {x + 4, y - 4}}, rgb(0x909090), 1.5));
    }
    setShapes(s);
  }

 private:
  static void sound(Clip& c, const char* label) {
    if (KestrumContainer* g = kestrumGame(c)) g->se_F(label);
  }
  static void attack(Clip& c, const char* label) {
    KestrumContainer* g = kestrumGame(c);
    if (!g) return;
    if (Clip* m = monster(*g)) m->play();
    if (*label) g->se_F(label);
  }
  static void kingsBranch(Clip& c, const char* label) {
    KestrumContainer* g = kestrumGame(c);
    if (g && g->flag("castle_lv") == 2) c.gotoAndPlay(label);
  }
  // Sound behaviour: three steps or more (five included) win the fight.
  void onStruck() {
    KestrumContainer* g = kestrumGame(*this);
    if (g && g->flag("castle_lv") >= 3) gotoAndStop("die");
  }
  void onReady() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    g->set("saishu_ok", 1);
    if (Clip* m = monster(*g)) m->play();
  }
  void onHandBack() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    if (Clip* boss = sceneClip(*g, "boss.boss")) boss->play();
  }
  void onOrb() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    if (Clip* dungeon = sceneClip(*g, "p2")) dungeon->gotoAndPlay("lvl2");
    g->set("orb_ok", true);
  }
};
RegisterClip<KestrumSoldiers> reg("KESTRUM_SOLDIERS");

}  // namespace

}  // namespace yt::kestrum
