// The cliff `all.gake` (SOLBIN_CLIFF): the digger's first dig pops its 23
// stones one by one in a random order and opens the first floor
// (`gake_lvl` 1); the second opens floors 2 and 3 (`gake_lvl` 3). It holds
// the lake and the water floors (solbin_water_floors.cpp), its hole `ana`
// and two lawn pieces that the floors water.
//
// Timeline: 1 "stay"; 2 "on", 10 fills the stone list, 18 "be" draws a
// stone, 19 hides it and loops; 39 end of the first dig; 40 "on_2-3" … 89.
#include <cmath>
#include <string>
#include <vector>

#include "games/solbin/solbin_landscape_art.h"
#include "games/solbin/solbin_landscape_calls.h"
#include "runtime/library.h"

namespace yt::solbin {

namespace {

constexpr int kCliffFrames = 89;

// Where stone n (1 … 23) sits on the face: five to a row, the last row three.
Point stoneSpot(int n) {
  const int i = n - 1;
  return {-32.0 + 16 * (i % 5), -110.0 + 44 * (i / 5)};
}

class SolbinCliff : public Clip {
 public:
  SolbinCliff() : Clip(timeline()) {
    setMouseEnabled(false);
    draw();
  }

  int s_max = 23;
  std::vector<int> s_array;  // stones still standing during the first dig
  unsigned ransuu = 0;
  unsigned kataban = 0;

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(kCliffFrames)
          .label("stay", 1)
          .stop(1)
          .label("on", 2)
          .label("be", 18)
          .label("on_2-3", 40)
          .at(1, &SolbinCliff::onCreated)
          .at(10, &SolbinCliff::onFirstDig)
          .at(18, &SolbinCliff::onStoneJumps)
          .at(19, &SolbinCliff::onStoneGone)
          .at(39, &SolbinCliff::onFirstFloor)
          .at(89, &SolbinCliff::onTopFloors);
      pokoOn(tl, "bokosu", {10, 22, 31});
      pokoOn(tl, "poko_s", {24, 33, 71, 74, 77});
      pokoOn(tl, "poko", {44, 48, 52, 56, 61, 67, 81});
      // The digger's level: once for the first dig, twice for the second.
      tl.child("LEVELUP", "m4", 35, 35, Transform::at(0, -60))
          .child("LEVELUP", "m4", 60, 60, Transform::at(0, -90))
          .child("LEVELUP", "m4", 84, 84, Transform::at(0, -90));
      // Stones and floors keep their state: each lives on every frame.
      for (int n = 1; n <= 23; ++n) {
        const Point p = stoneSpot(n);
        tl.child("SOLBIN_CLIFF_STONE", "s" + std::to_string(n), 1, kCliffFrames,
                 Transform::at(p.x, p.y));
      }
      tl.child("SOLBIN_CLIFF_HOLE", "ana", 1, kCliffFrames, Transform::at(-20, 46))
          .child("SOLBIN_LAWN_PIECE", "shiba1", 1, kCliffFrames, Transform::at(-52, -22))
          .child("SOLBIN_LAWN_PIECE", "shiba2", 1, kCliffFrames, Transform::at(-52, -92))
          .child("SOLBIN_WATER_FLOOR_3F", "gake3", 1, kCliffFrames, Transform::at(0, -96))
          .child("SOLBIN_WATER_FLOOR_2F", "gake2", 1, kCliffFrames, Transform::at(0, -26))
          .child("SOLBIN_WATER_FLOOR", "gake1", 1, kCliffFrames, Transform::at(0, 44))
          .child("SOLBIN_WATER_FLOOR_0F", "mizu_umi", 1, kCliffFrames, Transform::at(-30, 150));
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override { draw(); }

 private:
  void draw() {
    const int f = currentFrame();
    const double x = 0, y = 0;
    std::vector<Shape> s{Shape::rect({x - 44, y - 134, 92, 264}, look::kRock, look::kInk, 2)};
    // The floors the digs have opened, as dark shelves behind the face.
    const double first = f >= 19 ? look::progress(f, 19, 39) : 0;
    const double upper = f >= 40 ? look::progress(f, 44, 89) : 0;
    if (first > 0) s.push_back(Shape::rect({x - 40, y + 30, 84 * first, 28}, look::kHole));
    if (upper > 0) {
      s.push_back(Shape::rect({x - 40, y - 40, 84 * upper, 28}, look::kHole));
      s.push_back(Shape::rect({x - 40, y - 110, 84 * upper, 28}, look::kHole));
    }
    setShapes(s);
  }

  void onCreated() {
    s_max = 23;
    s_array.clear();
  }
  void onFirstDig() {
    if (!solbinGame(*this)) return;
    stopScene(*this, "ike", "kyoukai_non_stay");
    s_array.clear();
    for (int n = 1; n <= s_max; ++n) s_array.push_back(n);
  }
  Clip* stone() const { return child("s" + std::to_string(kataban)); }
  void onStoneJumps() {
    if (!solbinGame(*this) || s_array.empty()) return;
    ransuu = static_cast<unsigned>(std::floor(random01() * static_cast<double>(s_array.size())));
    if (ransuu >= s_array.size()) ransuu = static_cast<unsigned>(s_array.size() - 1);
    kataban = static_cast<unsigned>(s_array[ransuu]);
    if (Clip* s = stone()) s->setY(s->y() - 2);
    poko(*this, "poko_ss");
  }
  void onStoneGone() {
    if (!solbinGame(*this)) return;
    if (!s_array.empty()) {
      if (Clip* s = stone()) s->setVisible(false);
      s_array.erase(s_array.begin() + ransuu);
    }
    if (!s_array.empty()) gotoAndPlay("be");
  }
  void onFirstFloor() {
    if (!solbinGame(*this)) return;
    stop();
    setFlag(*this, "gake_lvl", 1);
    handOn(*this);
  }
  void onTopFloors() {
    if (!solbinGame(*this)) return;
    stop();
    setFlag(*this, "gake_lvl", 3);
    handOn(*this);
  }
};
RegisterClip<SolbinCliff> regCliff("SOLBIN_CLIFF");

class SolbinCliffPiece : public Clip {
 public:
  explicit SolbinCliffPiece(const Timeline& t) : Clip(t) { setMouseEnabled(false); }
};

const Timeline& stillPiece() {
  static const Timeline t = Timeline().frames(1).stop(1);
  return t;
}

struct CliffStone : SolbinCliffPiece {
  CliffStone() : SolbinCliffPiece(stillPiece()) {
    setShapes({Shape::roundRect({-7, -7, 14, 14}, 4, look::kStone, look::kInk, 1)});
  }
};
RegisterClip<CliffStone> regStone("SOLBIN_CLIFF_STONE");

// Frame 1 rests; "mizu_on" grows the piece's look over ten frames and stops.
const Timeline& wateredPiece() {
  static const Timeline t = Timeline().frames(11).stop(1).label("mizu_on", 2).stop(11);
  return t;
}

struct CliffHole : SolbinCliffPiece {
  CliffHole() : SolbinCliffPiece(wateredPiece()) {}

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    std::vector<Shape> s{Shape::ellipse({-14, -8, 28, 16}, look::kHole)};
    if (f > 1)
      s.push_back(Shape::ellipse({-12, -6, 24 * look::progress(f, 2, 11), 12}, look::kWater));
    setShapes(s);
  }
};
RegisterClip<CliffHole> regHole("SOLBIN_CLIFF_HOLE");

struct LawnPiece : SolbinCliffPiece {
  LawnPiece() : SolbinCliffPiece(wateredPiece()) {}

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f == 1) return setShapes({});
    setShapes({Shape::rect({-6, -4, 20 * look::progress(f, 2, 11), 8}, look::kGrass)});
  }
};
RegisterClip<LawnPiece> regLawn("SOLBIN_LAWN_PIECE");

}  // namespace

}  // namespace yt::solbin
