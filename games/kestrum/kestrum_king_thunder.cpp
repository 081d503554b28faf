// KESTRUM_KING_THUNDER (`all.player.ousama`): the king, who comes to the
// fallen hero's rescue. From "sander" he calls the thunder down on the
// wounded winged monster, which retreats ("koutai"); the monster's retreat
// sends the thunder bolt KESTRUM_KING_BOLT (`ousama.sander_s`) to its end,
// and the bolt moves the king on to his last frame.
#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_container.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

constexpr int kSander = 14;

class KestrumKingThunder : public Clip {
 public:
  KestrumKingThunder() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(18)
                                  .stops({1, 13, 17, 18})
                                  .label("sander", kSander)
                                  .child("KESTRUM_KING_BOLT", "sander_s", kSander, 18,
                                         Transform::at(0, 0))
                                  .code(kSander, [](Clip& c) { sound(c, "sander"); })
                                  .at(17, &KestrumKingThunder::onThunder)
                                  .code(18, [](Clip& c) { sound(c, "sander_off"); });
    return t;
  }

 protected:
  // The king with his crown and staff, from the moment he is called.
  void frameChanged() override {
    if (currentFrame() < kSander) {
      setShapes({});
      return;
    }
    setShapes(
        {Shape::ellipse({-11, -14, 22, 28}, rgb(0xc0392b), art::kInk, 1.5),
         Shape::circle(0, -22, 8, rgb(0xf3d2b3), art::kInk, 1.5),
         Shape::polygon({{-8, -28}, {-8, -36}, {-3, -31}, {0, -38}, {3, -31}, {8, -36}, {8, -28}},
                        art::kGold, art::kInk, 1),
         Shape::line({{14, 10}, {14, -34}}, art::kWood, 3)});
  }

 private:
  static void sound(Clip& c, const char* label) {
    if (KestrumContainer* g = kestrumGame(c)) g->se_F(label);
  }
  void onThunder() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    if (Clip* thunder = sceneClip(*g, "zako.zako01.hinshi.sander")) thunder->play();
    if (Clip* monster = sceneClip(*g, "zako.zako01")) monster->gotoAndPlay("koutai");
  }
};
RegisterClip<KestrumKingThunder> regKing("KESTRUM_KING_THUNDER");

// The bolt from the king's staff to the monster: a loop until "owari".
class KestrumKingBolt : public Clip {
 public:
  KestrumKingBolt() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(14)
                                  .label("be", 2)
                                  .label("owari", 8)
                                  .stop(14)
                                  .code(6, [](Clip& c) { c.gotoAndPlay("be"); })
                                  .at(14, &KestrumKingBolt::onDone);
    return t;
  }

 protected:
  // A zig-zag from the staff up to the monster, flickering in the loop.
  void frameChanged() override {
    const int f = currentFrame();
    if (f >= 12 || f % 2) {
      setShapes({});
      return;
    }
    setShapes(
        {Shape::line({{14, -34}, {30, -90}, {18, -120}, {40, -170}, {30, -200}}, art::kGold, 4)});
  }

 private:
  void onDone() {
    if (!kestrumGame(*this)) return;
    if (Clip* king = parent()) king->gotoAndStop(king->currentFrame() + 1);
  }
};
RegisterClip<KestrumKingBolt> regBolt("KESTRUM_KING_BOLT");

}  // namespace

}  // namespace yt::kestrum
