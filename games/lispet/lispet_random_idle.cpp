// LISPET_RANDOM_IDLE: the snowman `snowman`, moved by a random idle
// animator. After each idle pass it draws: with k outcomes left it moves
// with chance 1/k, playing one of nine moves ("p1" … "p9") at random;
// otherwise k falls by one and it idles again. k starts at 5, so a move
// comes after one to five idle passes, each as likely. Every move ends by
// going back to frame 1, which sets k to 5 again.
#include <cmath>
#include <string>

#include "app/app_root.h"
#include "games/lispet/lispet_art.h"
#include "runtime/library.h"
#include "runtime/random.h"

namespace yt::lispet {

namespace {

constexpr int kBe = 2;
constexpr int kDraw = 21;
// The last frame of each move "p1" … "p9"; each move starts right after the
// previous one's end.
constexpr int kMoveEnds[9] = {26, 36, 46, 57, 74, 95, 140, 190, 215};

std::vector<Shape> snowman() {
  return {Shape::circle(0, -17, 17, art::kSnow, art::kInk, 1.5),
          Shape::circle(0, -44, 12, art::kSnow, art::kInk, 1.5),
          Shape::rect({-11, -58, 22, 4}, art::kInk),
          Shape::rect({-7, -72, 14, 15}, art::kInk),
          Shape::circle(-4, -46, 1.6, art::kInk),
          Shape::circle(4, -46, 1.6, art::kInk),
          Shape::polygon({{0, -43}, {9, -41}, {0, -40}}, rgb(0xf08a2a)),
          Shape::rect({-12, -34, 24, 4}, art::kSanta),
          Shape::circle(0, -22, 1.8, art::kInk),
          Shape::circle(0, -14, 1.8, art::kInk)};
}

class LispetRandomIdle : public Clip {
 public:
  LispetRandomIdle() : Clip(timeline()) {
    art::passTaps(*this);
    auto body = std::make_shared<Clip>();
    body->setName("body");
    body->setShapes(snowman());
    addChild(body);
  }

  int k = 5;          // outcomes of the next draw
  int kakuritsu = 0;  // the last draw

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(kMoveEnds[8]).label("be", kBe);
      int first = kDraw + 1;
      for (int i = 0; i < 9; ++i) {
        tl.label("p" + std::to_string(i + 1), first).at(kMoveEnds[i], &LispetRandomIdle::onMoveEnd);
        first = kMoveEnds[i] + 1;
      }
      tl.at(1, &LispetRandomIdle::onIdleStart).at(kDraw, &LispetRandomIdle::onDraw);
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    Clip* body = child("body");
    if (!body) return;
    const int f = currentFrame();
    int move = 0, first = kDraw + 1;
    for (int i = 0; i < 9; ++i) {
      if (f >= first && f <= kMoveEnds[i]) {
        move = i + 1;
        break;
      }
      first = kMoveEnds[i] + 1;
    }
    double t = move ? (f - first) / double(kMoveEnds[move - 1] - first + 1) : 0;
    double wave = std::sin(t * M_PI);
    Transform pose;
    switch (move) {
      case 1:
        pose.y = -10 * wave;
        break;  // hop
      case 2:
        pose.rotation = -12 * wave;
        break;  // lean left
      case 3:
        pose.rotation = 12 * wave;
        break;  // lean right
      case 4:
        pose.scaleX = 1 - 0.15 * wave;
        pose.scaleY = 1 + 0.1 * wave;
        break;  // stretch
      case 5:
        pose.y = -22 * wave;
        break;  // big hop
      case 6:
        pose.x = 4 * std::sin(t * 10 * M_PI);
        break;  // shiver
      case 7:
        pose.x = 16 * std::sin(t * 2 * M_PI);
        break;  // slide
      case 8:
        pose.rotation = 8 * std::sin(t * 6 * M_PI);
        break;  // rock
      case 9:
        pose.y = -8 * std::abs(std::sin(t * 3 * M_PI));
        break;  // bounce
      default:
        break;
    }
    body->setTransform(pose);
  }

 private:
  void onIdleStart() { k = 5; }

  void onDraw() {
    if (!app::AppRoot::get()) {
      stop();
      return;
    }
    kakuritsu = static_cast<int>(std::floor(random01() * k));
    if (kakuritsu == 0) {
      int move = static_cast<int>(std::floor(random01() * 9)) + 1;
      gotoAndPlay("p" + std::to_string(move));
    } else {
      k -= 1;
      gotoAndPlay("be");
    }
  }

  void onMoveEnd() {
    if (!app::AppRoot::get()) {
      stop();
      return;
    }
    gotoAndPlay(1);
  }
};

RegisterClip<LispetRandomIdle> reg("LISPET_RANDOM_IDLE");

}  // namespace

}  // namespace yt::lispet
