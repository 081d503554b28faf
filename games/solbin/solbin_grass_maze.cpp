// SOLBIN_GRASS_MAZE `all.maze.kusa`: a field of 65 tiles (SOLBIN_MAZE_TILE)
// where the grass spreads, rises into a hedge (some of it two storeys high)
// once the channel holds water, has a path cut into it by the back path's
// second step (the 3D maze through the hedge, the 2D maze, or the path that
// blocks the channel's ditch), and is eaten bare by the herd. Three bridges
// (hashi1, hashi2 and SOLBIN_MAZE_BRIDGE hashi3 with its shadow) cross it.
//
// Tiles are numbered 1 to 65 in rows of 13; the cursor `k` walks them in
// order and never goes past 65.
#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "games/solbin/solbin_area.h"
#include "runtime/library.h"
#include "runtime/shape.h"

namespace yt::solbin {

namespace {

using area::SolbinArea;

// Drives a field of tiles through one long timeline whose labels start separate jobs: spreading
// grass, raising the hedge, cutting one of three paths, and being eaten bare. Each job runs to its
// own stop frame and hands the turn on, except the eating, which plays the fence builder instead.
// Spread, hedge and eating are frame loops that share the cursor `k`; the paths are fixed tables
// turned into frame code. In the hedge job control alternates: the maze stops, the tile it started
// plays, and that tile makes the maze play again.
constexpr int kTiles = 65;
constexpr int kColumns = 13;
constexpr double kTile = 15;

// Tile frames.
constexpr int kTileOn = 9;
constexpr int kTileOnStay = 35;
constexpr int kTileKakine = 36;
constexpr int kTileNikai = 49;
constexpr int kTileKakineStay = 67;
constexpr int kTileKaidan = 73;

class SolbinGrassMaze;

std::string tileName(int n) { return "k" + std::to_string(n); }

// SOLBIN_EDIBLE_MARK: shown with a tile's clump; the edible tiles show
// their edible plants.
class SolbinEdibleMark : public SolbinArea {
 public:
  SolbinEdibleMark() : SolbinArea(timeline()) {}
  static const Timeline& timeline() {
    // Frame 1 decides once, from the `shokuyou` property of the tile holding the mark, so the
    // property must be set before the tile reaches frame 9. SolbinGrassMaze::onStay sets it while
    // the field is still at rest.
    static const Timeline
        t = Timeline().frames(2).stop(1).label("shokuyou", 2).stop(2).code(1, [](Clip& c) {
          if (area::game(c) && c.parent() && c.parent()->get("shokuyou").truthy())
            c.gotoAndStop("shokuyou");
        });
    return t;
  }

 protected:
  void frameChanged() override {
    if (currentFrame() == 2) {
      setShapes(
          {Shape::circle(-3, -2, 2.5, rgb(0xe8503a)), Shape::circle(3, 2, 2.5, rgb(0xe8503a))});
    } else {
      setShapes({});
    }
  }
};

// SOLBIN_MAZE_TILE `k<n>`: bare ground, a sprouting clump, a hedge of one
// or two storeys, or a path, door or stairs of the maze.
class SolbinMazeTile : public SolbinArea {
 public:
  SolbinMazeTile() : SolbinArea(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(kTileKaidan);
      area::restsAtStay(tl);
      // Each growing state needs its own stop, or the tile would run on into the next look: "on"
      // plays 9 to 34, "kakine" 36 to 48 and "nikai" 49 to 66. The frames in between are reached
      // by label.
      tl.label("on", kTileOn).stop(34).label("on_stay", kTileOnStay).stop(kTileOnStay);
      pokoOn(tl, "poko_s", {10, 17, 34});
      pokoOn(tl, "bokosu", {26});
      tl.label("kakine", kTileKakine).at(47, &SolbinMazeTile::onRisen).stop(48);
      tl.label("nikai", kTileNikai).at(65, &SolbinMazeTile::onSecondStorey).stop(66);
      tl.label("kakine_stay", kTileKakineStay).stop(kTileKakineStay);
      tl.label("michi", 68).stop(68).label("michi2", 69).stop(69).label("door", 70).stop(70);
      tl.label("kaidan", kTileKaidan).stop(kTileKaidan);
      pokoOn(tl, "bokosu", {kTileKaidan});
      // The mark exists from tile frame 9 to 67 only, so a tile turned into a path, door or stairs
      // (68 to 73) loses it.
      tl.child("SOLBIN_EDIBLE_MARK", "mark", kTileOn, kTileKakineStay);
      return tl;
    }();
    return t;
  }

  // Undoes tileName: "k47" skips one letter and gives 47. The tile must keep the name the maze
  // gave it, since onRisen compares this number with the queue.
  int number() const { return std::atoi(name().c_str() + 1); }

 protected:
  void frameChanged() override;

 private:
  void onRisen();
  void onSecondStorey();
};

class SolbinGrassMaze : public SolbinArea {
 public:
  SolbinGrassMaze() : SolbinArea(timeline()) {}
  static const Timeline& timeline();

  // Number of the tile being worked on; 0 before the spread, whose first step raises it to 1. The
  // hedge and eating loops leave it at 66 when they finish, hence their `k <= k_max` tests before
  // a tile is touched.
  int k = 0;
  static constexpr int k_max = kTiles;
  // The first two are queues in ascending order: only the front is compared with the current tile,
  // and it is popped on a match. A number added out of order would hold back those behind it.
  // `shokuyou_array` is only read through.
  std::deque<int> soto_array, nikaidate_array, shokuyou_array;

  Clip* tile(int n) const { return child(tileName(n)); }
  // A missing tile gives an empty label, which matches none of the states: the hedge loop skips
  // such a number, and the eating loop stops on it but changes nothing.
  std::string tileLabel(int n) const {
    Clip* t = tile(n);
    return t ? t->currentLabel() : "";
  }
  void tileTo(int n, const char* label, bool play = false) const {
    if (Clip* t = tile(n)) play ? t->gotoAndPlay(label) : t->gotoAndStop(label);
  }
  // Tiles going to `label` on `frame` of a path state.
  struct Lay {
    int frame;
    std::vector<int> tiles;
    const char* label;
  };

 private:
  void onStart();
  void onStay();
  void onSpread();
  void onSpreadLoop();
  void onSpreadEnd();
  void onSpreadDone();
  void onHedgeTile();
  void onHedgeNext();
  void onHedgeDone();
  void onBlocked();
  void onEatStart();
  void onEatTile();
  void onEatNext();
  void onEaten();
  void onFence();
};

// Runs at tile frame 47, near the end of the first storey. A tile at the front of
// `nikaidate_array` goes on to its second storey and returns without waking the maze, so the next
// tile waits until onSecondStorey. Any other tile restarts the stopped maze here. Tiles put
// straight on "kakine_stay" skip this frame and so never restart it.
void SolbinMazeTile::onRisen() {
  poko(*this, "poko_s");
  auto* maze = dynamic_cast<SolbinGrassMaze*>(parent());
  if (!maze || !area::game(*this)) return;
  if (!maze->nikaidate_array.empty() && maze->nikaidate_array.front() == number()) {
    maze->nikaidate_array.pop_front();
    gotoAndPlay("nikai");
    return;
  }
  maze->play();
}

void SolbinMazeTile::onSecondStorey() {
  poko(*this, "poko_s");
  if (area::game(*this) && parent()) parent()->play();
}

void SolbinMazeTile::frameChanged() {
  const std::string& l = currentLabel();
  const Rect r{-kTile / 2, -kTile / 2, kTile - 1, kTile - 1};
  if (l == "on") {
    // The clump grows over 25 frames: radius 3 at frame 9, 4.6 at frame 19, and 7 at frame 34, the
    // same radius that "on_stay" draws, so grown and settled tiles look alike.
    const double grow = std::min(1.0, (currentFrame() - kTileOn) / 25.0);
    const double s = 3 + 4 * grow;
    setShapes({Shape::rect(r, rgb(0xb89a6a)), Shape::circle(0, 0, s, rgb(0x6cc24a))});
  } else if (l == "on_stay") {
    setShapes({Shape::rect(r, rgb(0xb89a6a)), Shape::circle(0, 0, 7, rgb(0x6cc24a))});
  } else if (l == "kakine" || l == "kakine_stay") {
    setShapes({Shape::rect(r, rgb(0x3f8f2f), rgb(0x2a5f20), 1)});
  } else if (l == "nikai") {
    setShapes({Shape::rect(r, rgb(0x2f7424), rgb(0x1a4014), 1),
               Shape::rect({-4, -4, 7, 7}, rgb(0x4fa83a))});
  } else if (l == "michi" || l == "michi2") {
    setShapes({Shape::rect(r, rgb(0xe8d8a8))});
  } else if (l == "door") {
    setShapes({Shape::rect(r, rgb(0x3f8f2f)), Shape::rect({-3, -6, 6, 12}, rgb(0x8a5a2a))});
  } else if (l == "kaidan") {
    setShapes({Shape::rect(r, rgb(0xb0b0b0)), Shape::line({{-6, -2}, {6, -2}}, rgb(0x707070), 1),
               Shape::line({{-6, 3}, {6, 3}}, rgb(0x707070), 1)});
  } else {
    setShapes({Shape::rect(r, rgb(0xb89a6a))});
  }
}

// hashi1, hashi2: played from "on", they build once and stop.
class SolbinPlainBridge : public SolbinArea {
 public:
  SolbinPlainBridge() : SolbinArea(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(9);
      area::restsAtStay(tl);
      tl.label("on", 3).stop(9);
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    // The plank lengthens from frame 3 (24 * 1 / 7, about 3.4) to its full 24 at frame 9. The 24.0
    // keeps the division from being cut to whole numbers.
    setShapes(f >= 3
                  ? std::vector<Shape>{Shape::rect({-12, -3, 24.0 * (f - 2) / 7, 6}, rgb(0xa0703a))}
                  : std::vector<Shape>{});
  }
};

// SOLBIN_MAZE_BRIDGE hashi3: "bokosu" on 8; on 9 it stops and shows its
// shadow.
class SolbinMazeBridge : public SolbinArea {
 public:
  SolbinMazeBridge() : SolbinArea(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(9);
      area::restsAtStay(tl);
      tl.label("on", 3).stop(9);
      pokoOn(tl, "bokosu", {8});
      tl.code(9, [](Clip& c) {
        if (area::game(c) && c.parent()) {
          if (Clip* shadow = c.parent()->child("hashi3_kage")) shadow->gotoAndStop("on");
        }
      });
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    setShapes(f >= 3
                  ? std::vector<Shape>{Shape::rect({-3, -12, 6, 24.0 * (f - 2) / 7}, rgb(0xa0703a))}
                  : std::vector<Shape>{});
  }
};

class SolbinBridgeShadow : public SolbinArea {
 public:
  SolbinBridgeShadow() : SolbinArea(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(2).stop(1).label("on", 2).stop(2);
    return t;
  }

 protected:
  void frameChanged() override {
    setShapes(currentFrame() == 2 ? std::vector<Shape>{Shape::rect({-1, -12, 4, 24}, rgb(0x5a4a3a))}
                                  : std::vector<Shape>{});
  }
};

// The tiles laid by each path state, frame by frame.
const std::vector<SolbinGrassMaze::Lay>& maze3d() {
  // Every tile sent to "kakine_stay" here is also in `nikaidate_array`, so the cut lowers those
  // hedges to one storey. Tile 49 becomes the door, which leaves 18, 22, 48 and 65 as the second
  // storeys this table does not touch. A frame appears twice where its tiles need different
  // labels.
  static const std::vector<SolbinGrassMaze::Lay> lays = {
      {39, {47}, "michi"},
      {41, {46}, "michi"},
      {43, {45}, "michi"},
      {45, {36, 44}, "michi"},
      {47, {28, 43}, "michi"},
      {49, {34, 24, 51}, "michi"},
      {51, {33, 23, 58}, "michi"},
      {53, {32, 57}, "michi"},
      {55, {50}, "kaidan"},
      {55, {31, 14, 56}, "michi"},
      {57, {42}, "kakine_stay"},
      {57, {30, 13}, "michi"},
      {57, {49}, "door"},
      {59, {41}, "kakine_stay"},
      {59, {20, 29, 6, 12, 60}, "michi"},
      {61, {40, 25}, "kakine_stay"},
      {61, {61}, "michi"},
      {63, {39, 26}, "kakine_stay"},
      {65, {27}, "kakine_stay"},
      {65, {3}, "michi"},
      {67, {35}, "kakine_stay"},
      {67, {4}, "michi"},
      {69, {2, 9}, "michi"},
      {71, {37}, "kakine_stay"},
      {71, {10}, "michi"},
      {73, {38}, "kakine_stay"},
  };
  return lays;
}

const std::vector<SolbinGrassMaze::Lay>& maze2d() {
  // These tiles use "michi2", not "michi", and the difference matters: onSpread steps over
  // "michi2" alone when it looks for the next tile to sprout.
  static const std::vector<SolbinGrassMaze::Lay> lays = {
      {87, {47}, "michi2"},         {89, {46}, "michi2"},          {91, {45}, "michi2"},
      {93, {44}, "michi2"},         {95, {43}, "michi2"},          {97, {42, 34, 51}, "michi2"},
      {99, {41, 26, 58}, "michi2"}, {101, {40, 27, 61}, "michi2"}, {103, {31, 28, 60}, "michi2"},
      {105, {36}, "michi2"},        {107, {56}, "michi2"},         {109, {20}, "michi2"},
      {115, {15}, "michi2"},        {117, {16}, "michi2"},         {119, {17}, "michi2"},
      {121, {18}, "michi2"},        {123, {14}, "michi2"},         {127, {6}, "michi2"},
  };
  return lays;
}

const std::vector<SolbinGrassMaze::Lay>& blockingPath() {
  static const std::vector<SolbinGrassMaze::Lay> lays = {
      {140, {47}, "michi2"}, {142, {46}, "michi2"}, {144, {37}, "michi2"}, {158, {7}, "michi2"}};
  return lays;
}

// Each handler keeps its own copy of the row. The cast is unchecked, so this may only fill the
// timeline of a SolbinGrassMaze.
void layTiles(Timeline& tl, const std::vector<SolbinGrassMaze::Lay>& lays) {
  for (const SolbinGrassMaze::Lay& lay : lays) {
    tl.code(lay.frame, [lay](Clip& c) {
      if (!area::game(c)) return;
      auto& maze = static_cast<SolbinGrassMaze&>(c);
      for (int n : lay.tiles) maze.tileTo(n, lay.label);
    });
  }
}

void bridgeOn(Timeline& tl, int frame, const char* bridge) {
  tl.code(frame, [bridge](Clip& c) {
    if (!area::game(c)) return;
    if (Clip* b = c.child(bridge)) b->gotoAndPlay("on");
  });
}

const Timeline& SolbinGrassMaze::timeline() {
  static const Timeline t = [] {
    Timeline tl;
    tl.frames(175)
        .at(1, &SolbinGrassMaze::onStart)
        .label("stay", 2)
        .stop(2)
        .at(2, &SolbinGrassMaze::onStay)
        // The spread: one more tile sprouts at every pass over 11 and 12.
        .label("on", 11)
        .at(11, &SolbinGrassMaze::onSpread)
        .at(12, &SolbinGrassMaze::onSpreadLoop)
        .child("LEVELUP", "m2", 13, 13)
        .at(14, &SolbinGrassMaze::onSpreadEnd)
        .at(20, &SolbinGrassMaze::onSpreadDone)
        .stop(20)
        // The hedge: one tile at a time, each waiting for the one before.
        .label("kakine_on", 21)
        .at(22, &SolbinGrassMaze::onHedgeTile)
        .at(23, &SolbinGrassMaze::onHedgeNext)
        .child("LEVELUP", "m2", 28, 28)
        .at(32, &SolbinGrassMaze::onHedgeDone)
        .stop(32)
        // The 3D maze.
        .label("michi_on", 38)
        .code(39,
              [](Clip& c) {
                // The channel `suiro` is a sibling of the maze, so it is reached through the
                // parent. Its cover changes on the same frame as the first path tile, 47; if
                // either clip is absent the path is still cut.
                if (Clip* suiro = c.parent() ? c.parent()->child("suiro") : nullptr) {
                  if (Clip* cover = area::game(c) ? suiro->child("cover") : nullptr)
                    cover->gotoAndStop("michi");
                }
              })
        .child("LEVELUP", "m1", 44, 44)
        .child("LEVELUP", "m1", 58, 58)
        .child("LEVELUP", "m1", 72, 72)
        .code(83, [](Clip& c) { handOn(c); })
        .stop(83)
        // The 2D maze.
        .label("maze_2D", 86)
        .child("LEVELUP", "m1", 100, 100)
        .child("LEVELUP", "m1", 124, 124)
        .code(135, [](Clip& c) { handOn(c); })
        .stop(135)
        // The path along the ditch, which blocks the channel.
        .label("mizo_soshi", 139)
        .child("LEVELUP", "m1", 150, 150)
        .at(166, &SolbinGrassMaze::onBlocked)
        .stop(166)
        // Eaten bare by the herd, one tile a frame; paths stay.
        .label("bokujou", 170)
        .at(171, &SolbinGrassMaze::onEatStart)
        .at(172, &SolbinGrassMaze::onEatTile)
        .at(173, &SolbinGrassMaze::onEatNext)
        .at(174, &SolbinGrassMaze::onEaten)
        .at(175, &SolbinGrassMaze::onFence)
        .stop(175);
    // Table frames must lie between their section's label and its stop: 39 to 73 within 38 to 83,
    // 87 to 127 within 86 to 135, and 140 to 158 within 139 to 166. A row outside its range would
    // not run with its path.
    layTiles(tl, maze3d());
    bridgeOn(tl, 57, "hashi2");
    bridgeOn(tl, 57, "hashi1");
    bridgeOn(tl, 69, "hashi3");
    layTiles(tl, maze2d());
    bridgeOn(tl, 107, "hashi2");
    pokoOn(tl, "poko_s", {111, 113});
    bridgeOn(tl, 125, "hashi1");
    layTiles(tl, blockingPath());
    for (int n = 1; n <= kTiles; ++n) {
      // Tile numbers start at 1, so 1 is subtracted before splitting into column and row. Tile 47
      // gives 46: column 7, row 3, centre (112.5, 52.5).
      const double x = ((n - 1) % kColumns) * kTile + kTile / 2;
      const double y = ((n - 1) / kColumns) * kTile + kTile / 2;
      tl.child("SOLBIN_MAZE_TILE", tileName(n), 1, 175, Transform::at(x, y));
    }
    // The field measures 195 by 75, so hashi1 and hashi2 sit 4 below its bottom edge and hashi3 4
    // beyond its right edge.
    tl.child("SOLBIN_PLAIN_BRIDGE", "hashi1", 1, 175, Transform::at(3 * kTile, 5 * kTile + 4))
        .child("SOLBIN_PLAIN_BRIDGE", "hashi2", 1, 175, Transform::at(9 * kTile, 5 * kTile + 4))
        .child("SOLBIN_BRIDGE_SHADOW", "hashi3_kage", 1, 175,
               Transform::at(13 * kTile + 6, 2 * kTile))
        .child("SOLBIN_MAZE_BRIDGE", "hashi3", 1, 175, Transform::at(13 * kTile + 4, 2 * kTile));
    return tl;
  }();
  return t;
}

void SolbinGrassMaze::onStart() {
  k = 0;
  soto_array = {1, 2, 5, 6, 11, 12, 15, 19, 20, 29, 39, 48, 56, 60, 63, 65};
  nikaidate_array = {18, 22, 25, 26, 27, 35, 37, 38, 39, 40, 41, 42, 48, 49, 65};
  shokuyou_array = {43, 44, 45};
  gotoAndStop("stay");
}

void SolbinGrassMaze::onStay() {
  if (!area::game(*this)) return;
  for (int n : shokuyou_array) {
    if (Clip* t = tile(n)) t->set("shokuyou", true);
  }
}

// One pass can handle three tiles. On the first, `k` becomes 1, tiles 1 and 2 settle at once as
// "on_stay", and tile 3 plays its sprouting. On the second, tile 4 sprouts alone. Keeping the last
// queue entry means 65 gets the animated "on", so the spread ends on a growing tile.
void SolbinGrassMaze::onSpread() {
  if (!area::gameOrStop(*this)) return;
  ++k;
  // Two neighbouring outside tiles may settle in one pass; the last outside
  // entry is never taken.
  for (int i = 0; i < 2; ++i) {
    if (soto_array.size() > 1 && k == soto_array.front()) {
      tileTo(k, "on_stay");
      ++k;
      soto_array.pop_front();
    }
  }
  // Path tiles laid before the grass stay path tiles.
  while (k < k_max && tileLabel(k) == "michi2") ++k;
  if (k <= k_max) tileTo(k, "on", true);
}

void SolbinGrassMaze::onSpreadLoop() {
  if (!area::gameOrStop(*this)) return;
  if (k < k_max) gotoAndPlay("on");
}

void SolbinGrassMaze::onSpreadEnd() {
  if (!area::gameOrStop(*this)) return;
  // With `suiro_ok` set the hedge follows in the same turn: the jump skips frame 20, so the turn
  // is handed on once, by onHedgeDone. Otherwise onSpreadDone hands it on and leaves `k` at 1,
  // where a later "kakine_on" has to begin.
  if (flag(*this, "suiro_ok")) {
    k = 1;
    gotoAndPlay("kakine_on");
  }
}

void SolbinGrassMaze::onSpreadDone() {
  if (!area::game(*this)) return;
  handOn(*this);
  k = 1;
}

void SolbinGrassMaze::onHedgeTile() {
  // The stop comes first because the tile, or the branch below for a missing one, undoes it with
  // play(). That lets frame 23 run only after the current tile has risen.
  stop();
  if (!area::game(*this)) return;
  if (tile(k)) {
    tileTo(k, "kakine", true);
  } else {
    play();  // no such tile: nothing to wait for
  }
}

void SolbinGrassMaze::onHedgeNext() {
  if (!area::gameOrStop(*this)) return;
  ++k;
  // Path tiles and bare tiles keep their look.
  while (k <= k_max && tileLabel(k) != "on" && tileLabel(k) != "on_stay") ++k;
  // Jumps to frame 22 rather than the label, which is one frame earlier. Once `k` is 66 the
  // timeline simply runs on to onHedgeDone at 32.
  if (k <= k_max) gotoAndPlay(22);
}

void SolbinGrassMaze::onHedgeDone() {
  if (!area::game(*this)) return;
  setFlag(*this, "kakine_ok", true);
  handOn(*this);
}

void SolbinGrassMaze::onBlocked() {
  if (!area::game(*this)) return;
  // Set before the turn goes on, because the digger item's driver reads it: when true, its frame
  // 14 passes the turn instead of playing `maze.suiro`.
  setFlag(*this, "suiro_soshi", true);
  handOn(*this);
}

void SolbinGrassMaze::onEatStart() {
  if (!area::gameOrStop(*this)) return;
  poko(*this, "nyoro7");
  k = 1;
}

void SolbinGrassMaze::onEatTile() {
  if (!area::gameOrStop(*this)) return;
  // Only tile 1 arrives here unfiltered, as later ones have passed `kept` in onEatNext. None of
  // the path tables lays tile 1, so no path is lost.
  if (tile(k) && tileLabel(k) != "stay") tileTo(k, "stay");
}

void SolbinGrassMaze::onEatNext() {
  if (!area::gameOrStop(*this)) return;
  ++k;
  // Only bare ground and the two path looks survive. Doors, stairs, hedges and grass are all sent
  // back to "stay", so in the 3D maze tiles 49 and 50 go bare too.
  auto kept = [this](int n) {
    const std::string l = tileLabel(n);
    return l == "stay" || l == "michi" || l == "michi2";
  };
  while (k <= k_max && kept(k)) ++k;
  if (k <= k_max) gotoAndPlay(172);
}

void SolbinGrassMaze::onEaten() {
  if (!area::game(*this)) return;
  poko(*this, "bokosuka");
  effect(*this, "nyoro_stop");
}

void SolbinGrassMaze::onFence() {
  // The herd's step goes on through the fence builder; the maze passes no
  // turn here.
  playScene(*this, "doubutsu3.saku", "on");
}

// These strings are the ones the timelines pass to `child`, so a renamed class has to change in
// both places.
RegisterClip<SolbinEdibleMark> regMark("SOLBIN_EDIBLE_MARK");
RegisterClip<SolbinMazeTile> regTile("SOLBIN_MAZE_TILE");
RegisterClip<SolbinPlainBridge> regPlainBridge("SOLBIN_PLAIN_BRIDGE");
RegisterClip<SolbinMazeBridge> regBridge("SOLBIN_MAZE_BRIDGE");
RegisterClip<SolbinBridgeShadow> regShadow("SOLBIN_BRIDGE_SHADOW");
RegisterClip<SolbinGrassMaze> regMaze("SOLBIN_GRASS_MAZE");

}  // namespace

}  // namespace yt::solbin
