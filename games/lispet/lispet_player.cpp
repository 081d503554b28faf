// PLAYER: the Santa in his sleigh over the scene. He glides in when he is
// made, shows his speech bubble `hukidashi` and then rests, listening for a
// tap on `btn_santa`. A tap plays "tsukamu" and runs him again from
// "hukidashi_on": the bubble shows once more and he rests, listening, again.
// Taps during a run do nothing.
#include <algorithm>
#include <cmath>

#include "games/lispet/lispet_art.h"
#include "games/lispet/lispet_container.h"
#include "runtime/click_listener.h"
#include "runtime/library.h"

namespace yt::lispet {

namespace {

constexpr int kOn = 2;
constexpr int kBubbleRun = 60;  // "hukidashi_on"
constexpr int kBubble = 74;
constexpr int kRest = 112;

// The reindeer pulling the sleigh: art only, taps pass through it.
std::vector<Shape> reindeer() {
  return {Shape::ellipse({-78, -10, 30, 14}, rgb(0x9a6a44), art::kInk, 1.2),
          Shape::circle(-80, -16, 6, rgb(0x9a6a44), art::kInk, 1.2),
          Shape::circle(-85, -16, 2.2, rgb(0xe0413f)),
          Shape::line({{-78, -21}, {-82, -30}, {-86, -27}}, rgb(0x6b4329), 2),
          Shape::line({{-50, -4}, {-30, 2}}, art::kGold, 1.5)};
}

// Santa in his sleigh: the button.
std::vector<Shape> sleighWithSanta() {
  std::vector<Shape> s;
  // Santa.
  s.push_back(Shape::roundRect({-8, -26, 22, 22}, 7, art::kSanta, art::kInk, 1.2));
  s.push_back(Shape::circle(3, -31, 8, art::kSkin, art::kInk, 1.2));
  s.push_back(Shape::ellipse({-4, -30, 14, 10}, art::kWhite));
  s.push_back(Shape::polygon({{-5, -35}, {11, -35}, {14, -48}}, art::kSanta, art::kInk, 1));
  s.push_back(Shape::circle(14, -48, 2.6, art::kWhite));
  // The sleigh.
  s.push_back(Shape::roundRect({-30, -12, 56, 18}, 6, rgb(0xb8322d), art::kInk, 1.5));
  s.push_back(Shape::line({{-34, 10}, {30, 10}, {36, 4}}, art::kGold, 2.5));
  return s;
}

class LispetPlayer : public Clip {
 public:
  LispetPlayer() : Clip(timeline()) {
    auto deer = std::make_shared<Clip>();
    deer->setName("reindeer");
    deer->setShapes(reindeer());
    art::passTaps(*deer);
    addChild(deer);
    auto btn = std::make_shared<Clip>();
    btn->setName("btn_santa");
    btn->setShapes(sleighWithSanta());
    addChild(btn);
    auto bubble = std::make_shared<Clip>();
    bubble->setName("hukidashi");
    bubble->setMouseEnabled(false);
    bubble->setMouseChildren(false);
    bubble->setShapes(
        {Shape::roundRect({-158, -68, 134, 30}, 12, art::kWhite, art::kInk, 1.5),
         Shape::polygon({{-52, -39}, {-38, -39}, {-8, -34}}, art::kWhite, art::kInk, 1)});
    art::caption(*bubble, "txt", "Merry Christmas!", -158, -62, 134, art::kSanta, 12);
    bubble->setVisible(false);
    addChild(bubble);
  }

  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kRest)
                                  .label("on", kOn)
                                  .label("hukidashi_on", kBubbleRun)
                                  .stop(kRest)
                                  .at(1, &LispetPlayer::onFirstFrame)
                                  .at(kBubble, &LispetPlayer::onBubble)
                                  .at(kRest, &LispetPlayer::onRest);
    return t;
  }

 protected:
  // Glides in on the first run, then bobs in the air.
  void frameChanged() override {
    const int f = currentFrame();
    double dx = f < kBubbleRun ? 160 * (1 - art::progress(f, kOn, kBubbleRun)) : 0;
    double dy = 4 * std::sin(f * 2 * M_PI / 26);
    if (Clip* btn = child("btn_santa")) btn->setPosition(dx, dy);
    if (Clip* deer = child("reindeer")) deer->setPosition(dx, dy - 3 * std::sin(f * 2 * M_PI / 13));
    if (Clip* bubble = child("hukidashi")) bubble->setPosition(dx, dy);
  }

 private:
  void onFirstFrame() { gotoAndPlay("on"); }

  void onBubble() {
    if (Clip* bubble = child("hukidashi")) bubble->setVisible(true);
  }

  void onRest() {
    if (Clip* bubble = child("hukidashi")) bubble->setVisible(false);
    listenForClick(*this, "btn_santa", &LispetPlayer::onTap, "tap");
  }

  void onTap() {
    LispetContainer* g = lispetGame(*this);
    if (!g) return;
    g->se_F("tsukamu");
    stopListening(*this, "btn_santa", "tap");
    gotoAndPlay("hukidashi_on");
  }
};

RegisterClip<LispetPlayer> reg("PLAYER");

}  // namespace

}  // namespace yt::lispet
