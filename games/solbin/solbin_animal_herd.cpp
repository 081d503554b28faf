// The herd (SOLBIN_ANIMAL_HERD), three times in the scene: the area's own
// `all.doubutsu.doubutsu` plays every stage and starts the long walks,
// `all.doubutsu2` carries the walk to the lake and the middle of the walk to
// the back, `all.doubutsu3` the end of that walk. At frames 207, 420 and 454
// one instance hands the animation to the next at the same frame.
//
// Its parts: 1 "stay"; 2 "on" stage 1 … 31; 32 "ashi_on" stage 2, 54
// "bunki", 55 the branch, 63 wait; 64 "mogumogu" eating … 150; 151
// "lvl4_on" stage 4 … 172; 173 "go_mizu_umi" … 296; 297 "gyozin_on" … 313;
// 314 "byebye" … 384; 385 "go_oku" … 560; 561 "go_tori" … 585.
//
// Also here: the top stage `lvl4` (SOLBIN_HERD_TOP_STAGE), its lid, the
// enlarger `kakudai` (SOLBIN_HERD_ENLARGER) and the herd's pictures.
#include <string>

#include "games/solbin/solbin_animal_herd.h"
#include "games/solbin/solbin_frame_clock.h"
#include "games/solbin/solbin_landscape_art.h"
#include "games/solbin/solbin_landscape_calls.h"
#include "runtime/library.h"

namespace yt::solbin {

namespace {

// Plays a herd of animals on one 585-frame timeline whose labelled stretches lie back to back, and
// draws it where the current frame says it stands. Frame codes set flags, send other scene clips
// to their labels and, at the end of several stretches, stop the playhead and hand the turn on;
// onBranch picks the stretch to follow. frameChanged works in scene coordinates, which lets one
// instance take over from another at the same spot. The pictures further down draw around their
// own origin and are placed by their parent.
constexpr int kHerdFrames = 585;

// Where the animals walk, in the scene's coordinates: found from the areas
// themselves, wherever the scene places them.
struct Landmarks {
  // Each point is in scene coordinates; `away` is no clip's place but a spot 260 to the right of
  // the area, at the same height.
  Point area, lake, back, tree, away;
};

// Goes from the clip's own coordinates through the stage into the scene's. With no clip the offset
// itself comes back and is then read as a scene position: a missing lake would put the animals at
// (20, -4).
Point inScene(const Clip& scene, const Clip* c, Point offset) {
  if (!c) return offset;
  return scene.stageToLocal(c->localToStage(offset));
}

Landmarks landmarks(const Clip& scene) {
  const Point area = inScene(scene, scene.find("doubutsu"), {-40, 0});
  return {area,
          inScene(scene, scene.find("gake.mizu_umi"), {20, -4}),
          inScene(scene, scene.find("maze.kusa"), {110, 70}),
          inScene(scene, scene.find("doubutsu.ha2"), {0, 8}),
          {area.x + 260, area.y}};
}

// Where the animals stand at frame f of the herd.
Point herdSpot(int f, const Landmarks& m) {
  // Each walk starts from the area, whichever instance plays it. Frames after `until` still come
  // through here, so the herd stands at its goal only as long as look::progress holds its end
  // value: the lake is reached at 248, but this stretch runs on to 313.
  auto walk = [&](Point to, int from, int until) {
    return yt::art::lerp(m.area, to, look::progress(f, from, until));
  };
  if (f >= 173 && f <= 313) return walk(m.lake, 173, 248);
  if (f >= 314 && f <= 384) return walk(m.away, 314, 384);
  if (f >= 385 && f <= 560) return walk(m.back, 385, 540);
  if (f >= 561) return walk(m.tree, 561, 585);
  return m.area;
}

class SolbinAnimalHerd : public Clip, public OffersFrameClock {
 public:
  SolbinAnimalHerd() : Clip(timeline()) { setMouseEnabled(false); }
  Clip& clockHolder() override { return *this; }

  // The fence builder has finished and resumed the herd at the back.
  void resumeFromFence() {
    // The flag is set on this one instance, so the resume must reach the instance that will come
    // to frame 550.
    fenceDone_ = true;
    play();
  }

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      // Frame 296 holds the herd at the lake until something sends it on to "gyozin_on"; 313 ends
      // that part, and its own code below hands the turn on.
      tl.frames(kHerdFrames)
          .label("stay", 1)
          .stop(1)
          .label("on", 2)
          .label("ashi_on", 32)
          .label("bunki", 54)
          .label("mogumogu", 64)
          .label("lvl4_on", 151)
          .label("go_mizu_umi", 173)
          .label("gyozin_on", 297)
          .label("byebye", 314)
          .label("go_oku", 385)
          .label("go_tori", 561)
          .stops({296, 313});
      // Pieces that keep a state live over every frame of the herd.
      tl.child("SOLBIN_HERD_SHADOW", "kage", 1, kHerdFrames)
          .child("SOLBIN_HERD_LVL2", "lvl2", 1, kHerdFrames)
          .child("SOLBIN_HERD_LVL3", "lvl3", 1, kHerdFrames)
          .child("SOLBIN_HERD_TOP_STAGE", "lvl4", 1, kHerdFrames)
          .child("SOLBIN_HERD_CLOCK", "dummy", 1, kHerdFrames)
          .child("SOLBIN_FENCE_BUILDER", "saku", 1, kHerdFrames)
          .child("SOLBIN_HERD_ENLARGER", "kakudai", 153, 172)
          .child("SOLBIN_SYNC_PIECE", "ashioto", 173, 247);
      // The animals' level: stage 1, stage 2 (before "bunki", so a herd
      // that decides again does not rise again), the eating. The lake walk
      // carries the water's level.
      tl.child("LEVELUP", "m6", 20, 20)
          .child("LEVELUP", "m6", 36, 36)
          .child("LEVELUP", "m6", 110, 110)
          .child("LEVELUP", "m3", 290, 290);

      pokoOn(tl, "poko", {15, 53});
      pokoOn(tl, "bumo", {41});
      tl.at(31, &SolbinAnimalHerd::onStageOne)
          .at(55, &SolbinAnimalHerd::onBranch)
          .at(63, &SolbinAnimalHerd::onWait);

      // Pairs of herd frame and pasture tile: at frame 72 tile k12 disappears. The five tiles, 11
      // to 15, are the ones the area's second tile group would blink away, and onEaten sets the
      // flag that makes the area choose its third group instead.
      const std::pair<int, int> eaten[] = {{72, 12}, {90, 15}, {95, 11}, {100, 14}, {117, 13}};
      for (auto [f, tile] : eaten) {
        tl.code(f, [tile](Clip& c) {
          if (!solbinGame(c)) return;
          if (Clip* t = c.parent() ? c.parent()->find("bokujou.k" + std::to_string(tile)) : nullptr)
            t->setVisible(false);
          poko(c, "poko");
        });
      }
      pokoOn(tl, "tenmetsu1", {125, 153, 256});
      tl.code(134, [](Clip& c) { effect(c, "nyoro_stop"); }).at(150, &SolbinAnimalHerd::onEaten);

      // White on odd frames, normal on even ones. The run has to end on an even frame: 168 resets
      // the colour, and ending on 167 would leave `lvl3` white.
      for (int f = 153; f <= 168; ++f) {
        tl.code(f, [f](Clip& c) { flash(c, {"lvl3"}, f % 2 == 1); });
      }
      tl.at(168, &SolbinAnimalHerd::onGrown);
      pokoOn(tl, "bokosuka", {169, 267});
      tl.at(172, &SolbinAnimalHerd::onTopStage);

      tl.code(207, [](Clip& c) { handOver(c, "doubutsu2", "doubutsu", 207); })
          .code(248,
                [](Clip& c) {
                  // The walk to the lake arrives at 248. These three are loops without a stop of
                  // their own, so the bobbing would go on while the animals stand.
                  for (const char* part : {"lvl2", "kage", "dummy"}) {
                    if (Clip* p = solbinGame(c) ? c.child(part) : nullptr) p->stop();
                  }
                })
          .code(265, [](Clip& c) { effect(c, "nyoro_stop"); });
      // The parity is the reverse of the flashing above, because this run ends on an odd frame:
      // 264 is white and 265 resets the colour.
      for (int f = 256; f <= 265; ++f) {
        tl.code(f, [f](Clip& c) { flash(c, {"lvl2", "kage"}, f % 2 == 0); });
      }
      pokoOn(tl, "seisei", {277});
      // The cover is dealt with one frame before `tsuribori` starts; once kawa_ana_ok is set the
      // cover is left as it is.
      tl.code(284, [](Clip& c) {
          if (solbinGame(c) && !flag(c, "kawa_ana_ok"))
            stopScene(c, "gake.mizu_umi.cover", "tsuribori");
        }).code(285, [](Clip& c) { playScene(c, "gake.mizu_umi.tsuribori", "on"); });

      pokoOn(tl, "bokosu", {306});
      tl.code(313, [](Clip& c) { handOn(c); });

      tl.at(384, &SolbinAnimalHerd::onGoneForGood);

      tl.code(420, [](Clip& c) {
          handOver(c, "doubutsu2", "doubutsu", 420);
        }).code(454, [](Clip& c) { handOver(c, "doubutsu3", "doubutsu2", 454); });
      // Again frame and tile, but in the grass of the maze: these tiles go back to their "stay"
      // label and are not made invisible like the pasture's.
      const std::pair<int, int> edible[] = {{482, 45}, {498, 44}, {515, 43}};
      for (auto [f, tile] : edible) {
        tl.code(f, [tile](Clip& c) {
          if (!solbinGame(c)) return;
          stopScene(c, "maze.kusa.k" + std::to_string(tile), "stay");
          poko(c, "poko");
        });
      }
      tl.code(499, [](Clip& c) { playScene(c, "maze.kusa", "bokujou"); });
      pokoOn(tl, "poko", {529, 535});
      pokoOn(tl, "poko_s", {542, 547});
      tl.at(550, &SolbinAnimalHerd::onWaitForFence).at(560, &SolbinAnimalHerd::onFenced);

      tl.at(585, &SolbinAnimalHerd::onAtTheBirdTree);
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    SolbinContainer* g = solbinGame(*this);
    const Clip* scene = g ? g->all() : nullptr;
    if (!scene) return;
    // The spot is found in scene coordinates and then brought into this instance's own, so
    // instances with different parents draw the herd at the same place on the same frame.
    const Point p = stageToLocal(scene->localToStage(herdSpot(f, landmarks(*scene))));
    // The two ranges never overlap, and frames 2 to 31 belong to neither, since stage 1 is drawn
    // below. Frame 150, where the herd rests after eating, already shows the big animals.
    const bool walking = (f >= 32 && f < 150) || f >= 173;
    const bool big = f >= 150 && f <= 172;
    place("kage", p, f > 1);
    place("lvl2", p, walking);
    place("lvl3", p, big);
    // Shown on every frame, because the top stage draws nothing on its own frame 1 and so stays
    // unseen until onTopStage starts it.
    place("lvl4", {p.x, p.y - 40}, true);
    place("ashioto", {p.x, p.y + 10}, true);
    for (const char* marker : {"m3", "m6"}) place(marker, {p.x, p.y - 30}, true);
    // Outside stage 1 the list stays empty, and setting it wipes the small circles once the
    // walking picture takes over. Within stage 1 the circles grow from radius 3 on frame 2 to 8 on
    // frame 20.
    std::vector<Shape> s;
    if (f >= 2 && f <= 31) {
      const double k = look::progress(f, 2, 20);
      for (int i = 0; i < 3; ++i) {
        s.push_back(Shape::circle(p.x - 18 + 18 * i, p.y - 6 * k, 3 + 5 * k, look::kAnimal,
                                  look::kInk, 1.5));
      }
    }
    setShapes(s);
  }

 private:
  void place(const char* part, Point p, bool shown) {
    // Several parts, such as the level markers, exist only on some frames, so a missing child is
    // normal and is passed over.
    if (Clip* c = child(part)) {
      c->setPosition(p.x, p.y);
      c->setVisible(shown);
    }
  }
  static void flash(Clip& c, std::initializer_list<const char*> parts, bool white) {
    SolbinContainer* g = solbinGame(c);
    if (!g) return;
    for (const char* part : parts) {
      if (Clip* p = c.child(part)) p->setColorTransform(white ? g->color_shiro : g->color_reset);
    }
  }
  // The next instance plays on from the same frame; the giver rests.
  static void handOver(Clip& c, const char* to, const char* giver, int f) {
    if (!solbinGame(c)) return;
    if (Clip* next = sceneClip(c, to)) next->gotoAndPlay(f);
    // The receiver has the same code on the frame it is sent to. Comparing the name keeps it from
    // sending itself to rest: at 207 `doubutsu` goes back to "stay", while `doubutsu2` running
    // this code plays on.
    if (c.name() == giver) c.gotoAndStop("stay");
  }
  void lvl(int n) { setFlag(*this, "doubutsu_lvl", n); }

  void onStageOne() {
    if (!solbinGame(*this)) return;
    // Frame 32 already belongs to stage 2, so the herd has to stop here until a later turn plays
    // it on.
    stop();
    lvl(1);
    handOn(*this);
  }
  // Chooses the next stretch by the first condition that holds, so the order matters. A grown
  // pasture comes first: to the bird tree if that is ready, otherwise to the meal. Without a
  // pasture, ppp1 decides whether the herd can leave at all. Of the ways out, m1 at exactly 1
  // beats the lake, and the lake beats the way to the back: with mizu_umi_load_ok, suiro_soshi and
  // ppp2 all set and m1 at 2, the herd goes to the lake.
  void onBranch() {
    SolbinContainer* g = solbinGame(*this);
    if (!g) return;
    lvl(2);
    const bool pasture = flag(*this, "kusa_bokujou");
    if (pasture && flag(*this, "tori_tree_ok")) {
      driverTo(*this, 6, "owari");
      gotoAndPlay("go_tori");
    } else if (pasture) {
      gotoAndPlay("mogumogu");
    } else if (!flag(*this, "ppp1")) {
      return;  // no path yet: the animals wait (frame 63)
    } else {
      // Set for the lake, the back and "byebye" alike, but not for the bird tree or the meal.
      setFlag(*this, "doubutsu_inai", true);
      driverTo(*this, 6, "owari");
      if (g->get("m1") == Value(1)) {
        gotoAndPlay("byebye");
      } else if (flag(*this, "mizu_umi_load_ok")) {
        gotoAndPlay("go_mizu_umi");
      } else if (flag(*this, "suiro_soshi") && flag(*this, "ppp2")) {
        gotoAndPlay("go_oku");
      } else {
        gotoAndPlay("byebye");
      }
    }
  }
  void onWait() {
    if (!solbinGame(*this)) return;
    // The eating starts on the very next frame, 64; without this stop a waiting herd would run
    // into it with no pasture grown.
    stop();
    driverTo(*this, 6, "taiki");
    handOn(*this);
  }
  void onEaten() {
    if (!solbinGame(*this)) return;
    stop();
    driverTo(*this, 6, "hukki");
    lvl(3);
    // Set before the turn is handed on, since the animal area reads this flag to choose between
    // its second and third tile groups.
    setFlag(*this, "eat_bokujou", true);
    handOn(*this);
  }
  void onGrown() {
    if (!solbinGame(*this)) return;
    // Parks the enlarger on its stop frame, which ends the scaling; `lvl3` keeps the size it has
    // reached.
    if (Clip* enlarger = child("kakudai")) enlarger->gotoAndStop("stay");
    effect(*this, "nyoro_stop");
  }
  void onTopStage() {
    if (!solbinGame(*this)) return;
    // The herd stops but does not hand the turn on here. The top stage does that on its own last
    // frame, so the turn stays open until "ana_on" has played through.
    stop();
    lvl(4);
    if (Clip* top = child("lvl4")) top->gotoAndPlay("on");
  }
  void onGoneForGood() {
    SolbinContainer* g = solbinGame(*this);
    if (!g) return;
    stop();
    // The level drops back to 0 before the turn passes on.
    g->set("m6", 0);
    driverTo(*this, 6, "owari");
    handOn(*this);
  }
  // The fence builder resumes the herd by letting it play on; a resume that
  // came before the herd got here ends the wait all the same.
  void onWaitForFence() {
    if (solbinGame(*this) && !fenceDone_) stop();
  }
  void onFenced() {
    if (!solbinGame(*this)) return;
    // "go_tori" begins on the next frame, so without the stop a fenced herd would walk on to the
    // bird tree.
    stop();
    setFlag(*this, "bokujou_ok", true);
    handOn(*this);
  }
  void onAtTheBirdTree() {
    if (!solbinGame(*this)) return;
    playScene(*this, "doubutsu.ha2", "doubutsu_on");
    // On "stay" the herd's own pictures are hidden, so from here on the tree's "doubutsu_on"
    // stretch has to show the animals.
    gotoAndStop("stay");
  }

  // Never cleared, so once it is set this instance no longer waits at frame 550.
  bool fenceDone_ = false;
};
RegisterClip<SolbinAnimalHerd> regHerd("SOLBIN_ANIMAL_HERD");

}  // namespace

// Stands outside the unnamed namespace so that other sources can call it without knowing the
// herd's class. A clip of another class is ignored.
void resumeHerdFromFence(Clip& herd) {
  if (auto* h = dynamic_cast<SolbinAnimalHerd*>(&herd)) h->resumeFromFence();
}

namespace {

// The herd's pictures: hidden until the herd shows them.
class SolbinHerdPiece : public Clip {
 public:
  // Starting hidden matters for pieces that live on every frame: they show nothing until the
  // herd's first placing.
  explicit SolbinHerdPiece(const Timeline& t) : Clip(t) {
    setMouseEnabled(false);
    setVisible(false);
  }
};

// An eight-frame loop: the herd's frame clock and the walking bob.
const Timeline& loop8() {
  static const Timeline t = Timeline().frames(8);
  return t;
}
const Timeline& still() {
  static const Timeline t = Timeline().frames(1).stop(1);
  return t;
}

struct HerdClock : SolbinHerdPiece {
  HerdClock() : SolbinHerdPiece(loop8()) {}
};
RegisterClip<HerdClock> regClock("SOLBIN_HERD_CLOCK");

// Draws three animals 22 apart, the middle one bobbing against the outer two. With size 8 and bob
// 1.5 the middle body is centred at y -9.5 and the others at -6.5. The legs hang from the body's
// centre, so the feet move with it.
void animals(std::vector<Shape>& s, double size, double bob, bool legs) {
  for (int i = 0; i < 3; ++i) {
    const double x = -22 + 22 * i, y = -size - bob * ((i % 2) ? 1 : -1);
    if (legs) {
      s.push_back(
          Shape::line({{x - size * 0.5, y}, {x - size * 0.5, y + size + 4}}, look::kInk, 2));
      s.push_back(
          Shape::line({{x + size * 0.5, y}, {x + size * 0.5, y + size + 4}}, look::kInk, 2));
    }
    s.push_back(Shape::ellipse({x - size, y - size * 0.7, 2 * size, 1.4 * size}, look::kAnimal,
                               look::kInk, 1.5));
    s.push_back(
        Shape::circle(x + size, y - size * 0.6, size * 0.5, look::kAnimal, look::kInk, 1.5));
  }
}

struct HerdLvl2 : SolbinHerdPiece {
  HerdLvl2() : SolbinHerdPiece(loop8()) {}

 protected:
  void frameChanged() override {
    std::vector<Shape> s;
    // The sign flips between frames 4 and 5, so the middle and outer animals trade heights twice
    // in each loop.
    animals(s, 8, currentFrame() <= 4 ? 1.5 : -1.5, true);
    setShapes(s);
  }
};
RegisterClip<HerdLvl2> regLvl2("SOLBIN_HERD_LVL2");

struct HerdLvl3 : SolbinHerdPiece {
  HerdLvl3() : SolbinHerdPiece(still()) {
    // Drawn once, since nothing here changes by frame; the growth comes from the enlarger, which
    // scales the whole clip.
    std::vector<Shape> s;
    animals(s, 11, 0, true);
    setShapes(s);
  }
};
RegisterClip<HerdLvl3> regLvl3("SOLBIN_HERD_LVL3");

struct HerdShadow : SolbinHerdPiece {
  HerdShadow() : SolbinHerdPiece(loop8()) {}

 protected:
  void frameChanged() override {
    // Narrows on the same frames as the walking picture flips. Both are eight-frame loops, and the
    // herd stops them together at the lake.
    const double w = currentFrame() <= 4 ? 36 : 33;
    setShapes({Shape::ellipse({-w, 2, 2 * w, 8}, look::withAlpha(look::kInk, 0.25))});
  }
};
RegisterClip<HerdShadow> regShadow("SOLBIN_HERD_SHADOW");

// The enlarger: each pass over "on" scales the herd's `lvl3` by `keisu`.
class SolbinHerdEnlarger : public SolbinHerdPiece {
 public:
  SolbinHerdEnlarger() : SolbinHerdPiece(timeline()) {}
  // `k` is the scale the next pass will set and `keisu` the factor it grows by afterwards.
  double k = 1.03;
  double keisu = 1.03;
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(9)
                                  .label("on", 6)
                                  .label("stay", 9)
                                  .stop(9)
                                  .code(1,
                                        [](Clip& c) {
                                          auto& e = static_cast<SolbinHerdEnlarger&>(c);
                                          e.k = 1.03;
                                          e.keisu = 1.03;
                                          c.gotoAndPlay("on");
                                        })
                                  .at(7, &SolbinHerdEnlarger::onScale)
                                  .code(8, [](Clip& c) { c.gotoAndPlay("on"); });
    return t;
  }

 private:
  void onScale() {
    if (Clip* lvl3 = solbinGame(*this) && parent() ? parent()->child("lvl3") : nullptr) {
      // Sets an absolute scale and raises `k` afterwards, so the passes give 1.03, 1.0609,
      // 1.092727 and so on.
      lvl3->setScaleX(k);
      lvl3->setScaleY(k);
    }
    k *= keisu;
  }
};
RegisterClip<SolbinHerdEnlarger> regEnlarger("SOLBIN_HERD_ENLARGER");

// The top stage `lvl4`: a lid opens, the animals climb; at 68 the tower
// front's bridge fence takes over and its end plays "ana_on", which ends
// the step.
class SolbinHerdTopStage : public SolbinHerdPiece {
 public:
  SolbinHerdTopStage() : SolbinHerdPiece(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(81)
          .label("stay", 1)
          .stop(1)
          .label("on", 2)
          .label("ana_on", 69)
          .child("SOLBIN_HERD_LID", "huta", 1, 81, Transform::at(0, 6))
          .child("LEVELUP", "m6", 15, 15, Transform::at(0, -20))
          .code(11, [](Clip& c) { lid(c, "on"); })
          .code(61, [](Clip& c) { lid(c, "stay"); })
          .code(68,
                [](Clip& c) {
                  // "ana_on" is the next frame, so this stop keeps the last part from running
                  // before the bridge fence is done.
                  c.stop();
                  playScene(c, "yagura_mae.saku", "hashi_on");
                })
          .code(81, [](Clip& c) {
            c.stop();
            handOn(c);
          });
      pokoOn(tl, "shun", {23, 35, 47});
      pokoOn(tl, "poko_ss", {26, 32, 33, 38, 44, 45, 50, 56, 57});
      pokoOn(tl, "bokosu", {60});
      pokoOn(tl, "poko", {65, 69, 72});
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f == 1) return setShapes({});
    // The star climbs by 10 and doubles its outer radius from 6 to 12 between frames 2 and 60,
    // just before the lid goes back to "stay".
    const double k = look::progress(f, 2, 60);
    setShapes({yt::art::star(0, -10 * k, 6 + 6 * k, 3 + 2 * k, 5, look::kBird, look::kInk, 1)});
  }

 private:
  static void lid(Clip& c, const char* label) {
    if (Clip* huta = solbinGame(c) ? c.child("huta") : nullptr) huta->gotoAndStop(label);
  }
};
RegisterClip<SolbinHerdTopStage> regTop("SOLBIN_HERD_TOP_STAGE");

struct HerdLid : SolbinHerdPiece {
  // Undoes the hidden start, because the herd places only its own children and this lid belongs to
  // the top stage. It stays unseen on frame 1 by drawing nothing there.
  HerdLid() : SolbinHerdPiece(timeline()) { setVisible(true); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(2).label("stay", 1).stop(1).label("on", 2).stop(2);
    return t;
  }

 protected:
  void frameChanged() override {
    if (currentFrame() == 1) return setShapes({});
    setShapes({Shape::rect({-16, -3, 32, 6}, look::kWood, look::kInk, 1)});
  }
};
RegisterClip<HerdLid> regLid("SOLBIN_HERD_LID");

}  // namespace

}  // namespace yt::solbin
