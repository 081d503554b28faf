// The six item drivers `all.p1` … `all.p6` (SOLBIN_ITEM_PATH, _GRASS,
// _WATER, _DIGGER, _TOWER, _ANIMALS): each holds its item's stages as a
// table of step frames and, one step per turn, sends a scene area to a
// label. The area ends the step with one `all.junbanNext()`; a pass frame
// ends it itself and steps back one frame, so every later play returns to
// it; a wait frame starts its area when its condition holds and otherwise
// passes, checking again at the next play.
//
// Frame 1 goes to "stay"; "on" (frame 10) is the first step.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/turn_scene.h"
#include "games/solbin/solbin_container.h"
#include "games/solbin/solbin_kid_rules.h"
#include "runtime/library.h"

namespace yt::solbin {

namespace {

// One step frame of a driver.
struct Step {
  enum class Kind { Start, Pass, Wait, Custom };
  int frame;
  Kind kind;
  std::string area{};    // path under `all`
  std::string label{};   // the area's label
  Condition when{};      // Wait: the condition
  std::string thenTo{};  // Start/Wait: the driver goes to this label and stops there
  std::function<void(Clip& driver, SolbinContainer& g)> custom{};
};

Step start(int f, std::string area, std::string label, std::string thenTo = "") {
  return {f, Step::Kind::Start, std::move(area), std::move(label), {}, std::move(thenTo), {}};
}
Step pass(int f) { return {f, Step::Kind::Pass}; }
Step wait(int f, std::string when, std::string area, std::string label, std::string thenTo = "") {
  return {f,
          Step::Kind::Wait,
          std::move(area),
          std::move(label),
          parseCondition(when),
          std::move(thenTo),
          {}};
}
Step custom(int f, std::function<void(Clip&, SolbinContainer&)> fn) {
  return {f, Step::Kind::Custom, "", "", {}, "", std::move(fn)};
}

struct Driver {
  const char* cls;
  int frames;
  std::vector<std::pair<std::string, int>> labels;
  std::vector<Step> steps;
};

frame::TurnScene* sceneOf(SolbinContainer& g) { return g.all(); }

void playArea(SolbinContainer& g, const std::string& area, const std::string& label) {
  frame::TurnScene* scene = sceneOf(g);
  if (Clip* a = scene ? scene->find(area) : nullptr) a->gotoAndPlay(label);
}

void passTurn(Clip& driver, SolbinContainer& g) {
  if (frame::TurnScene* scene = sceneOf(g)) scene->junbanNext();
  driver.prevFrame();
}

void runStep(const Step& s, Clip& driver) {
  SolbinContainer* g = solbinGame(driver);
  if (!g) return;
  switch (s.kind) {
    case Step::Kind::Pass:
      passTurn(driver, *g);
      return;
    case Step::Kind::Wait:
      if (!holds(s.when, *g)) {
        passTurn(driver, *g);
        return;
      }
      [[fallthrough]];
    case Step::Kind::Start:
      if (s.thenTo.empty()) {
        driver.stop();
      } else {
        driver.gotoAndStop(s.thenTo);
      }
      playArea(*g, s.area, s.label);
      return;
    case Step::Kind::Custom:
      s.custom(driver, *g);
      return;
  }
}

std::vector<Driver> drivers() {
  return {
      {"SOLBIN_ITEM_PATH",
       13,
       {},
       {start(10, "maze.michi_oku", "on"),
        custom(11,
               [](Clip& d, SolbinContainer& g) {
                 d.stop();
                 const bool toLake = g.get("mizu_umi_ok").truthy() &&
                                     !g.get("kusa_tunnel").truthy();
                 playArea(g, "maze.michi_oku", toLake ? "go_mizu_umi" : "on2");
               }),
        pass(13)}},
      {"SOLBIN_ITEM_GRASS",
       17,
       {},
       {start(10, "maze.kusa", "on"),
        custom(11,
               [](Clip& d, SolbinContainer& g) {
                 // With the lake path laid the tunnel is left out: the
                 // same step goes straight on to the pasture grass.
                 if (g.get("mizu_umi_load_ok").truthy()) return;
                 d.stop();
                 playArea(g, "tunnel", "on");
               }),
        start(12, "doubutsu.bokujou", "on"), wait(14, "tou_ok", "tou.mihari.tokei", "on"),
        pass(17)}},
      {"SOLBIN_ITEM_WATER",
       20,
       {{"mizu_umi", 19}},
       {custom(10,
               [](Clip& d, SolbinContainer& g) {
                 const long long lvl = g.flag("gake_lvl");
                 if (lvl == 3) {
                   d.stop();
                   playArea(g, "gake.gake3", "mizu_on");
                 } else if (lvl == 1) {
                   d.stop();
                   playArea(g, "gake.gake1", "mizu_on");
                 } else {
                   d.gotoAndStop("mizu_umi");
                   playArea(g, "gake.mizu_umi", "on");
                 }
               }),
        pass(12), pass(20)}},
      {"SOLBIN_ITEM_DIGGER",
       16,
       {{"owari", 15}},
       {start(10, "ike", "on_mae"), start(11, "ike", "kawa_on"), start(12, "gake", "on"),
        start(13, "gake", "on_2-3"),
        custom(14,
               [](Clip& d, SolbinContainer& g) {
                 if (!g.get("suiro_soshi").truthy()) {
                   d.stop();
                   playArea(g, "maze.suiro", "on");
                   return;
                 }
                 d.gotoAndStop("owari");
                 if (frame::TurnScene* scene = sceneOf(g)) scene->junbanNext();
               }),
        pass(16)}},
      {"SOLBIN_ITEM_TOWER",
       33,
       {{"dokan_stay", 16}, {"kaidan_stay", 27}},
       {start(10, "yagura1.lvl1", "on"), start(11, "yagura1.lvl1", "kaidan_on"),
        start(12, "yagura1", "suberidai_on"),
        wait(17, "ike_ana_ok & !ike_ok", "ike.kaidan", "on", "kaidan_stay"),
        start(28, "tou", "tou_on"), start(29, "yagura_mae", "on"),
        wait(31, "house_tree_ok", "yagura_mae.hashigo", "on"), pass(33)}},
      {"SOLBIN_ITEM_ANIMALS",
       28,
       {{"hukki", 12}, {"owari", 14}, {"taiki", 27}},
       {start(10, "doubutsu", "on"), start(11, "doubutsu.doubutsu", "ashi_on"),
        wait(13, "yagura_mae_ok", "doubutsu.doubutsu", "lvl4_on"), pass(15),
        custom(28,
               [](Clip& d, SolbinContainer& g) {
                 // Back into "taiki" first: the herd's branch may move the
                 // driver on ("owari", "hukki") within this call.
                 d.prevFrame();
                 playArea(g, "doubutsu.doubutsu", "bunki");
               })}},
  };
}

class SolbinItemDriver : public Clip {
 public:
  explicit SolbinItemDriver(const Timeline& t) : Clip(t) { setMouseEnabled(false); }
};

const bool kRegistered = [] {
  static std::vector<std::unique_ptr<Timeline>> timelines;
  for (const Driver& d : drivers()) {
    auto tl = std::make_unique<Timeline>();
    tl->frames(d.frames).label("stay", 2).stop(2).label("on", 10).code(1, [](Clip& c) {
      c.gotoAndStop("stay");
    });
    for (const auto& [label, frame] : d.labels) tl->label(label, frame);
    for (const Step& s : d.steps) tl->code(s.frame, [s](Clip& c) { runStep(s, c); });
    const Timeline* t = tl.get();
    timelines.push_back(std::move(tl));
    registerClip(d.cls, [t] { return std::make_shared<SolbinItemDriver>(*t); });
  }
  return true;
}();

}  // namespace

}  // namespace yt::solbin
