// LISPET_CLOUD: the riding cloud `kintoun`, carrying the hobbit and, once
// item p6 has brought it out, the star `star`. The cloud item plays it
// through three stages: snow on ground rows 2 and 3, snow on the seventeen
// small trees (after which `starGet_ok` is 1), and a stage that passes the
// turn on at once. On the star route it plays "starGet": it flies the star
// to the tree top and hands it to the cloud item's "starPut".
#include <algorithm>
#include <string>
#include <vector>

#include "frame/scene_item.h"
#include "frame/stop_registry.h"
#include "games/lispet/lispet_art.h"
#include "games/lispet/lispet_container.h"
#include "runtime/library.h"

namespace yt::lispet {

namespace {

constexpr int kFirstStageEnd = 86;
constexpr int kSecondStage = 88;
constexpr int kSecondStageEnd = 132;
constexpr int kPassOn = 134;
constexpr int kStarGet = 140;
constexpr int kStarHandOver = 191;

// One keyframe of the cloud's flight: at `frame` the body is at (x, y).
struct Key {
  int frame;
  double x, y;
};

Point flightAt(const std::vector<Key>& keys, int f) {
  if (f <= keys.front().frame) return {keys.front().x, keys.front().y};
  for (size_t i = 1; i < keys.size(); ++i) {
    if (f <= keys[i].frame) {
      const Key& a = keys[i - 1];
      const Key& b = keys[i];
      double k = (f - a.frame) / double(b.frame - a.frame);
      return {a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k};
    }
  }
  return {keys.back().x, keys.back().y};
}

const std::vector<Key>& flight() {
  static const std::vector<Key> keys = [] {
    const Point rest = {80, 58};
    const double overRow2 = art::tile(2, 2).y - 88, overRow3 = art::tile(3, 1).y - 88;
    const double overTrees = 340;
    std::vector<Key> k = {{1, rest.x, rest.y},
                          {5, art::tileCentre(2, 2).x, overRow2},
                          {44, art::tileCentre(2, 15).x, overRow2},
                          {49, art::tileCentre(3, 1).x, overRow3},
                          {81, art::tileCentre(3, 19).x, overRow3},
                          {kFirstStageEnd, rest.x, rest.y},
                          {87, rest.x, rest.y}};
    // Over each small tree a few frames before its snow comes.
    for (int i = 1; i <= 17; ++i) {
      k.push_back({93 + 2 * (i - 1), art::smallTree(i).x, overTrees});
    }
    k.push_back({kSecondStageEnd, rest.x, rest.y});
    k.push_back({kStarGet, rest.x, rest.y});
    k.push_back({180, art::kTreeX, 40});
    k.push_back({kStarHandOver, art::kTreeX, 40});
    return k;
  }();
  return keys;
}

class LispetCloud : public Clip {
 public:
  LispetCloud() : Clip(timeline()) {
    art::passTaps(*this);
    auto rider = std::make_shared<Clip>();
    rider->setName("rider");
    rider->setShapes(art::hobbit(0, 0));
    rider->setVisible(false);
    addChild(rider);
    frameChanged();
  }

  int k = 1;  // the next small tree to snow on

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(kStarHandOver)
          .stop(1)
          .label("starGet", kStarGet)
          // A new body at the end of each stage, so the snow stops there.
          .child("LISPET_CLOUD_BODY", "cloud", 1, kFirstStageEnd - 1)
          .child("LISPET_CLOUD_BODY", "cloud", kFirstStageEnd, kFirstStageEnd)
          .child("LISPET_CLOUD_BODY", "cloud", kFirstStageEnd + 1, kSecondStageEnd - 1)
          .child("LISPET_CLOUD_BODY", "cloud", kSecondStageEnd, kStarHandOver)
          .child("LISPET_STAR", "star", 1, kStarHandOver)
          .at(1, &LispetCloud::onFirstFrame)
          .at(2, &LispetCloud::onSnow)
          .at(kFirstStageEnd, &LispetCloud::onFirstStageEnd)
          .at(kSecondStage, &LispetCloud::onSecondStage)
          .at(kSecondStageEnd, &LispetCloud::onSecondStageEnd)
          .at(kPassOn, &LispetCloud::onPassOn)
          .at(kStarHandOver, &LispetCloud::onStarHandOver);
      // Rows 2 and 3 of the ground, one tile at a time.
      auto tileAt = [&tl](int frame, int row, int index) {
        const std::string name = "ground.g" + std::to_string(row) + "_" + std::to_string(index);
        tl.code(frame, [name](Clip& c) { static_cast<LispetCloud&>(c).whiten(name); });
      };
      tileAt(6, 2, 2);
      for (int i = 3; i <= 13; ++i) tileAt(9 + 3 * (i - 3), 2, i);
      tileAt(43, 2, 14);
      tileAt(46, 2, 15);
      tileAt(47, 3, 1);
      for (int i = 2; i <= 19; ++i) tileAt(49 + 2 * (i - 2), 3, i);
      // The small trees, one every second frame.
      for (int f = 95; f <= 127; f += 2) {
        tl.code(f, [](Clip& c) { static_cast<LispetCloud&>(c).snowOnNextTree(); });
      }
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    Point at = flightAt(flight(), f);
    if (Clip* body = child("cloud")) body->setPosition(at.x, at.y);
    if (Clip* rider = child("rider")) {
      rider->setVisible(f >= 2);
      rider->setPosition(at.x + 14, at.y - 8);
    }
    if (Clip* star = child("star")) {
      star->setPosition(at.x - 18, at.y - 22);
      star->setVisible(f < kStarHandOver);  // from then on the cloud item holds it
    }
  }

 private:
  void onFirstFrame() {
    frame::registerForStop(*this);
    stop();
  }

  void onSnow() {
    if (!lispetGame(*this)) return;
    if (Clip* snow = find("cloud.p")) snow->gotoAndStop("snow");
  }

  void whiten(const std::string& tile) {
    LispetContainer* g = lispetGame(*this);
    if (!g) return;
    if (Clip* t = g->find(tile)) t->play();
  }

  void onFirstStageEnd() {
    frame::handOn(*this);
    stop();
  }

  void onSecondStage() {
    if (!lispetGame(*this)) return;
    k = 1;
    onSnow();
  }

  void snowOnNextTree() {
    LispetContainer* g = lispetGame(*this);
    if (!g) return;
    if (Clip* piece = g->find("all.o" + std::to_string(k) + ".t1")) piece->gotoAndPlay("on");
    ++k;
  }

  void onSecondStageEnd() {
    stop();
    LispetContainer* g = lispetGame(*this);
    if (!g) return;
    frame::handOn(*this);
    g->starGet_ok = 1;
  }

  // Every play after the second stage passes the turn on at once.
  void onPassOn() {
    prevFrame();
    frame::handOn(*this);
  }

  void onStarHandOver() {
    stop();
    LispetContainer* g = lispetGame(*this);
    if (!g) return;
    if (Clip* item = g->find("all.p4")) item->gotoAndPlay("starPut");
  }
};

RegisterClip<LispetCloud> reg("LISPET_CLOUD");

}  // namespace

}  // namespace yt::lispet
