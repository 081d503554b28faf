// The tower item's first three stages: the steps SOLBIN_TOWER_STEPS
// `all.yagura1.lvl1`, then the tower base SOLBIN_TOWER_BASE `all.yagura1`
// with its branches, planks and leaves (SOLBIN_BASE_FRONT `mae`,
// SOLBIN_BASE_CONNECTION `setsuzoku`, SOLBIN_BASE_PLANK `chu_mae` and the
// back pieces), then the pipe slide, whose end leads the tower on to the
// pond stairs when the pond hole is dug and dry. SOLBIN_SHADOW_SETTER lays
// the connection's shadow on water, on a dug ditch or on flat ground.
#include <string>
#include <vector>

#include "games/solbin/solbin_area.h"
#include "runtime/art.h"
#include "runtime/library.h"
#include "runtime/shape.h"

namespace yt::solbin {

namespace {

using area::SolbinArea;

constexpr Color kWood = rgb(0x9a6a4a);
constexpr Color kWoodDark = rgb(0x6a4a2a);

// A piece that shows one still state: frame 1 shows nothing; each label of
// `states` is one still frame.
class SolbinStillPiece : public SolbinArea {
 public:
  explicit SolbinStillPiece(const Timeline& t) : SolbinArea(t) {}
  // Builds one frame per state after the empty first one: three labels give four frames, labelled
  // 2, 3 and 4. The order of the list fixes these numbers, and the frameChanged of each subclass
  // tests them, so the two must change together.
  static Timeline stills(std::initializer_list<const char*> states) {
    Timeline tl;
    tl.frames(1 + static_cast<int>(states.size())).stop(1);
    int f = 2;
    // The comma keeps label and stop on the same frame before f moves on.
    for (const char* s : states) tl.label(s, f).stop(f), ++f;
    return tl;
  }
};

// One step of the stairs. It stays empty until SolbinTowerSteps sends it to "on".
class SolbinStepPiece : public SolbinStillPiece {
 public:
  SolbinStepPiece() : SolbinStillPiece(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = stills({"on"});
    return t;
  }

 protected:
  void frameChanged() override {
    setShapes(currentFrame() == 2
                  ? std::vector<Shape>{Shape::rect({-10, -3, 20, 6}, kWood, kWoodDark, 1)}
                  : std::vector<Shape>{});
  }
};

// Runs in two stretches. "on" raises the post over frames 10 to 28 and halts; "kaidan_on" lays the
// three steps from 29 and then starts the tower base. The halt on 28 means the second stretch
// needs a call from outside this clip.
class SolbinTowerSteps : public SolbinArea {
 public:
  SolbinTowerSteps() : SolbinArea(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(39);
      area::restsAtStay(tl);
      tl.label("on", 10).child("LEVELUP", "m5", 22, 22);
      pokoOn(tl, "poko", {11, 15, 19});
      // Handing on and halting share the frame on which the post's growth ends; frameChanged uses
      // the same 28, so move both together.
      tl.code(28, [](Clip& c) { handOn(c); }).stop(28);
      tl.label("kaidan_on", 29);
      for (auto [frame, step] :
           {std::pair{30, "step1"}, std::pair{33, "step2"}, std::pair{36, "step3"}}) {
        // step is captured by value and points to a string literal, so it stays valid after the
        // loop. Each step shows one frame before its sound: step1 on 30, "poko" on 31.
        tl.code(frame, [step](Clip& c) {
          if (Clip* s = area::game(c) ? c.child(step) : nullptr) s->gotoAndStop("on");
        });
      }
      pokoOn(tl, "poko", {31, 34, 37});
      // The parent is the tower base, which starts its first build here while this clip runs one
      // frame further and stops.
      tl.code(38,
              [](Clip& c) {
                if (area::game(c) && c.parent()) c.parent()->gotoAndPlay("yagura_on");
              })
          .stop(39)
          .child("SOLBIN_STEP_PIECE", "step1", 1, 39, Transform::at(-16, -4))
          .child("SOLBIN_STEP_PIECE", "step2", 1, 39, Transform::at(-16, -12))
          .child("SOLBIN_STEP_PIECE", "step3", 1, 39, Transform::at(-16, -20));
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f < 10) {
      setShapes({});
      return;
    }
    const double h = 24 * art::progress(f, 10, 28);
    // The top edge is -h and the height h, so the post grows upward from a foot that stays at y =
    // 0.
    setShapes({Shape::rect({-6, -h, 12, h}, kWood, kWoodDark, 1)});
  }
};

// SOLBIN_BASE_FRONT `mae`: "eda_on" (branches), "tenita_on" (a plank) and
// "happa_on" (leaves) are separate stretches, so a later call cuts an
// earlier one short.
class SolbinBaseFront : public SolbinArea {
 public:
  SolbinBaseFront() : SolbinArea(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(28)
          .stop(1)
          .label("eda_on", 2)
          .stop(7)
          .label("tenita_on", 8)
          .stop(17)
          .label("happa_on", 18)
          .stop(28);
      // These frames fall inside the stretches: 3, 5 and 7 while the branches appear, 17 on the
      // last frame of the plank.
      pokoOn(tl, "poko_s", {3, 5, 7});
      pokoOn(tl, "poko", {17});
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    std::vector<Shape> s;
    // Each test is "from this frame on", so the parts add up. The base asks for the plank on its
    // frame 43 and the leaves on 47, which cuts the plank stretch short; the jump to 18 still
    // draws branches, plank and leaves together.
    if (f >= 2) s.push_back(Shape::line({{-20, -30}, {20, -30}}, kWoodDark, 2));
    if (f >= 8) s.push_back(Shape::rect({-22, -36, 44, 5}, kWood, kWoodDark, 1));
    if (f >= 18) s.push_back(Shape::ellipse({-26, -52, 52, 18}, rgb(0x4fa83a)));
    setShapes(std::move(s));
  }
};

// SOLBIN_BASE_CONNECTION `setsuzoku`: its branches move the base on one
// frame at a time, then it plays the base's planks.
class SolbinBaseConnection : public SolbinArea {
 public:
  SolbinBaseConnection() : SolbinArea(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(21).stop(1).label("eda_on", 2);
      pokoOn(tl, "poko_s", {3, 5, 7, 9, 13, 16, 19});
      // Four steps for the four halts of the base: it waits on 30, and these calls take it to 31,
      // 32, 33 and 34. Adding or removing one here means changing the base's stops as well.
      for (int f : {7, 13, 16, 19}) {
        tl.code(f, [](Clip& c) {
          if (area::game(c) && c.parent()) c.parent()->nextFrame();
        });
      }
      // The base stands on 34 by now; "tenita_on" is its frame 35, from where it plays by itself
      // again.
      tl.code(21, [](Clip& c) {
          if (area::game(c) && c.parent()) c.parent()->gotoAndPlay("tenita_on");
        }).stop(21);
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    // The branch grows to the right by 2 a frame: 2 long on frame 2, 20 on frame 11, 40 on frame
    // 21. The 40.0 keeps the division from being done in integers.
    setShapes(f < 2 ? std::vector<Shape>{}
                    : std::vector<Shape>{
                          Shape::line({{0, -30}, {40.0 * (f - 1) / 20, -30}}, kWoodDark, 3)});
  }
};

// SOLBIN_BASE_PLANK `chu_mae`: lays the middle plank and, with it, the
// middle-back one.
class SolbinBasePlank : public SolbinArea {
 public:
  SolbinBasePlank() : SolbinArea(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(5).stop(1).label("tenita_on", 2);
      pokoOn(tl, "poko", {4});
      // chu_oku is a sibling, so it is looked up through the parent. && binds tighter than ?:, so
      // the lookup happens only with both a game and a parent; otherwise back is null and nothing
      // is done.
      tl.code(5, [](Clip& c) {
          if (Clip* back = area::game(c) && c.parent() ? c.parent()->child("chu_oku") : nullptr) {
            back->gotoAndStop("tenita_on");
          }
        }).stop(5);
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    setShapes(currentFrame() < 2
                  ? std::vector<Shape>{}
                  : std::vector<Shape>{Shape::rect({-14, -42, 28, 4}, kWood, kWoodDark, 1)});
  }
};

// `oku`: the back planks and leaves.
class SolbinBaseBack : public SolbinArea {
 public:
  SolbinBaseBack() : SolbinArea(timeline()) {}
  static const Timeline& timeline() {
    // The base starts "tenita_on" on its frame 37 and "happa_on" on 47. The planks need eight
    // frames to get from 2 to 10, so they have come to rest before the leaves begin.
    static const Timeline t =
        Timeline().frames(20).stop(1).label("tenita_on", 2).stop(10).label("happa_on", 11).stop(20);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    std::vector<Shape> s;
    // As in the front piece, the planks stay drawn once the leaves are added.
    if (f >= 2) s.push_back(Shape::rect({-20, -48, 40, 4}, kWoodDark));
    if (f >= 11) s.push_back(Shape::ellipse({-24, -64, 48, 16}, rgb(0x3f8f2f)));
    setShapes(std::move(s));
  }
};

// Has no timing of its own: SolbinBasePlank shows it when the middle plank is laid.
class SolbinBaseBackPlank : public SolbinStillPiece {
 public:
  SolbinBaseBackPlank() : SolbinStillPiece(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = stills({"tenita_on"});
    return t;
  }

 protected:
  void frameChanged() override {
    setShapes(currentFrame() == 2 ? std::vector<Shape>{Shape::rect({-14, -46, 28, 3}, kWoodDark)}
                                  : std::vector<Shape>{});
  }
};

// `kage_setsuzoku`: the connection's shadow on the ground below.
class SolbinConnectionShadow : public SolbinStillPiece {
 public:
  SolbinConnectionShadow() : SolbinStillPiece(timeline()) {}
  static const Timeline& timeline() {
    // The order gives water frame 2, ditch frame 3 and flat ground frame 4, which the colour
    // choice below relies on.
    static const Timeline t = stills({"on_mizu", "on_mizo", "on_heichi"});
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    // Frame 1 also falls through to the last colour, but no shape is made for it.
    const Color c = f == 2 ? rgb(0x2a6ab0) : f == 3 ? rgb(0x5a4030) : rgb(0x7a8a5a);
    setShapes(f == 1 ? std::vector<Shape>{}
                     : std::vector<Shape>{Shape::ellipse({0, -4, 40, 8}, c)});
  }
};

// SOLBIN_SHADOW_SETTER: plays as soon as it shows; on its frame 15 the
// shadow takes the ground as it stands.
class SolbinShadowSetter : public SolbinArea {
 public:
  SolbinShadowSetter() : SolbinArea(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(18)
          .code(1,
                [](Clip& c) {
                  if (area::game(c)) c.gotoAndPlay("on");
                })
          .label("on", 2);
      pokoOn(tl, "poko_s", {8, 9, 10, 11, 12, 13, 14, 15, 16, 18});
      tl.code(15, [](Clip& c) {
          if (!area::game(c)) return;
          // The pond flag is tested first, so water wins over a ditch: with ike_ok set the shadow
          // is "on_mizu" whatever m4 holds. Without it, m4 = 2 gives "on_mizo" and m4 = 1 gives
          // "on_heichi".
          const char* ground = flag(c, "ike_ok")           ? "on_mizu"
                               : area::number(c, "m4") > 1 ? "on_mizo"
                                                           : "on_heichi";
          // The shadow is a child of the base, not of this clip, so it is reached by its path from
          // the scene. It keeps this state until a setter runs again, which is why the base places
          // one in each build.
          stopScene(c, "yagura1.kage_setsuzoku", ground);
        }).stop(18);
      return tl;
    }();
    return t;
  }
};

// Control passes back and forth between the base and its pieces. The steps start "yagura_on"; the
// base halts on 30 and lets the connection move it to 34 and then into "tenita_on", which ends on
// 57. "suberidai_on" is a separate stretch from 60, ending on 92, or on 90 when the pond stairs
// follow. The pieces span all 92 frames, so they keep standing through these jumps.
class SolbinTowerBase : public SolbinArea {
 public:
  SolbinTowerBase() : SolbinArea(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(92);
      area::restsAtStay(tl);
      // First build: the trunk and branches; the connection moves the base
      // on through 31 to 34.
      tl.label("yagura_on", 10);
      // All four fall before the halt on 30; the later sounds of this build come from the pieces.
      pokoOn(tl, "poko", {12, 15, 17, 20});
      // The trunk's growth ends on 22, so the branches start from a finished trunk.
      tl.code(22, [](Clip& c) { playPiece(c, "mae", "eda_on"); })
          .code(30,
                [](Clip& c) {
                  // Halts before the connection starts, since from here the connection sets the
                  // pace; a base still playing would run ahead of it.
                  c.stop();
                  playPiece(c, "setsuzoku", "eda_on");
                })
          .stop(30)
          .stops({31, 32, 33, 34})
          // The planks and leaves.
          .label("tenita_on", 35)
          .code(37, [](Clip& c) { playPiece(c, "oku", "tenita_on"); })
          .code(40, [](Clip& c) { playPiece(c, "chu_mae", "tenita_on"); })
          .code(43, [](Clip& c) { playPiece(c, "mae", "tenita_on"); })
          .code(47,
                [](Clip& c) {
                  // Front and back leaves start on the same frame, so they appear together.
                  playPiece(c, "mae", "happa_on");
                  playPiece(c, "oku", "happa_on");
                })
          .child("LEVELUP", "m5", 52, 52)
          .child("SOLBIN_SHADOW_SETTER", "kage_set", 40, 57)
          .code(57,
                [](Clip& c) {
                  if (!area::game(c)) return;
                  // Set before handing on, so that whatever handOn starts already finds the base
                  // marked as built.
                  setFlag(c, "yagura1_ok", true);
                  handOn(c);
                })
          .stop(57)
          // The pipe slide.
          .label("suberidai_on", 60);
      // Frame 49 still belongs to the plank stretch above; only 64 lies in the slide's.
      pokoOn(tl, "poko", {49, 64});
      pokoOn(tl, "nyoro6", {65});
      pokoOn(tl, "bokosuka", {84});
      // The pipe reaches its full length on this frame, together with the "bokosuka" sound. The
      // setter placed from 70 is about at its frame 15 here, so the shadow takes up ground that
      // was dug or flooded since the first build, before onSlide runs on 90.
      tl.code(84, [](Clip& c) { effect(c, "nyoro_stop"); })
          .child("LEVELUP", "m5", 86, 86)
          .child("SOLBIN_SHADOW_SETTER", "kage_set", 70, 92)
          .at(90, &SolbinTowerBase::onSlide)
          .code(92, [](Clip& c) { handOn(c); })
          .stop(92)
          .child("SOLBIN_CONNECTION_SHADOW", "kage_setsuzoku", 1, 92, Transform::at(0, 4))
          .child("SOLBIN_BASE_BACK", "oku", 1, 92)
          .child("SOLBIN_BASE_BACK_PLANK", "chu_oku", 1, 92)
          .child("SOLBIN_BASE_PLANK", "chu_mae", 1, 92)
          .child("SOLBIN_BASE_CONNECTION", "setsuzoku", 1, 92)
          .child("SOLBIN_BASE_FRONT", "mae", 1, 92)
          .child("SOLBIN_TOWER_STEPS", "lvl1", 1, 92, Transform::at(-30, 0));
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    std::vector<Shape> s;
    // Tested from 10 on with no upper end, so the trunk remains through every later stretch.
    if (f >= 10) {
      const double h = 50 * art::progress(f, 10, 22);
      s.push_back(Shape::rect({-5, -h, 10, h}, kWood, kWoodDark, 1));
    }
    if (f >= 60) {
      const double len = 50 * art::progress(f, 60, 84);
      // The pipe slopes down to the right by 0.7 for each unit across: at half length it ends at
      // (30, -22.5), at full length at (55, -5).
      s.push_back(Shape::line({{5, -40}, {5 + len, -40 + len * 0.7}}, rgb(0x8a9ab0), 6));
    }
    setShapes(std::move(s));
  }

 private:
  // Static because the timeline's lambdas have only the Clip they are given. Without a game or a
  // child of that name it does nothing.
  static void playPiece(Clip& c, const char* piece, const char* label) {
    if (Clip* p = area::game(c) ? c.child(piece) : nullptr) p->gotoAndPlay(label);
  }
  // The slide's end: a dug, dry pond hole gets its stairs in this step;
  // otherwise the tower waits for one.
  void onSlide() {
    if (!area::game(*this)) return;
    // Holds for both outcomes, so it is set before the choice.
    setFlag(*this, "dokan_ok", true);
    // With the hole dug and ike_ok not set, the stairs follow at once. With both flags set, or no
    // hole yet, the driver goes to "dokan_stay" instead.
    if (flag(*this, "ike_ana_ok") && !flag(*this, "ike_ok")) {
      // Halting on 90 keeps the base from reaching the handOn of frame 92 while the stairs play.
      // In the other case it plays on and hands on there.
      stop();
      // p5 is the tower driver. It is put in its new resting state before the stairs start, so
      // they find it there.
      stopScene(*this, "p5", "kaidan_stay");
      playScene(*this, "ike.kaidan", "on");
    } else {
      stopScene(*this, "p5", "dokan_stay");
    }
  }
};

// The timelines above place their children by these strings, so a name changed here must be
// changed in the matching child call too.
RegisterClip<SolbinStepPiece> regStep("SOLBIN_STEP_PIECE");
RegisterClip<SolbinTowerSteps> regSteps("SOLBIN_TOWER_STEPS");
RegisterClip<SolbinBaseFront> regFront("SOLBIN_BASE_FRONT");
RegisterClip<SolbinBaseConnection> regConnection("SOLBIN_BASE_CONNECTION");
RegisterClip<SolbinBasePlank> regPlank("SOLBIN_BASE_PLANK");
RegisterClip<SolbinBaseBack> regBack("SOLBIN_BASE_BACK");
RegisterClip<SolbinBaseBackPlank> regBackPlank("SOLBIN_BASE_BACK_PLANK");
RegisterClip<SolbinConnectionShadow> regShadow("SOLBIN_CONNECTION_SHADOW");
RegisterClip<SolbinShadowSetter> regSetter("SOLBIN_SHADOW_SETTER");
// The scene's list of areas places the base under this name, as "yagura1".
RegisterClip<SolbinTowerBase> regBase("SOLBIN_TOWER_BASE");

}  // namespace

}  // namespace yt::solbin
