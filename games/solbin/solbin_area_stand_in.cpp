// SOLBIN_AREA and the nested areas: placeholders of the landscape's areas.
// Every label that an item driver plays on an area runs a few frames and
// hands the turn on with one `all.junbanNext()`; they build nothing and
// raise no flag or level.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/turn_scene.h"
#include "games/solbin/solbin_container.h"
#include "runtime/library.h"

namespace yt::solbin {

namespace {

const char* const kAreaLabels[] = {"on",           "on2",     "go_mizu_umi", "mizu_on", "on_mae",  "kawa_on",
                                   "on_2-3",       "kaidan_on", "suberidai_on", "tou_on", "ana_on", "ashi_on",
                                   "lvl4_on",      "bunki"};
constexpr int kStretch = 4;

class SolbinAreaStandIn : public Clip {
 public:
  explicit SolbinAreaStandIn(const Timeline& t) : Clip(t) { setMouseEnabled(false); }
};

Timeline areaTimeline(const std::vector<std::pair<std::string, std::string>>& parts) {
  Timeline tl;
  tl.label("stay", 1).stop(1);
  int f = 2;
  for (const char* label : kAreaLabels) {
    tl.label(label, f).code(f + kStretch - 1, [](Clip& c) {
      c.gotoAndStop("stay");
      SolbinContainer* g = solbinGame(c);
      if (frame::TurnScene* scene = g ? g->all() : nullptr) scene->junbanNext();
    });
    f += kStretch;
  }
  tl.frames(f - 1);
  for (const auto& [cls, name] : parts) tl.child(cls, name, 1, f - 1);
  return tl;
}

void registerArea(const std::string& cls, std::vector<std::pair<std::string, std::string>> parts) {
  static std::vector<std::unique_ptr<Timeline>> timelines;
  timelines.push_back(std::make_unique<Timeline>(areaTimeline(parts)));
  const Timeline* t = timelines.back().get();
  registerClip(cls, [t] { return std::make_shared<SolbinAreaStandIn>(*t); });
}

const bool kRegistered = [] {
  registerArea("SOLBIN_AREA", {});
  registerArea("SOLBIN_AREA_MAZE", {{"SOLBIN_AREA", "kusa"}, {"SOLBIN_AREA", "michi_oku"}, {"SOLBIN_AREA", "suiro"}});
  registerArea("SOLBIN_AREA_TOWER_BASE", {{"SOLBIN_AREA", "lvl1"}});
  registerArea("SOLBIN_AREA_LOOKOUT", {{"SOLBIN_AREA", "tokei"}});
  registerArea("SOLBIN_AREA_WATCHTOWER", {{"SOLBIN_AREA_LOOKOUT", "mihari"}});
  // The front tree and the bridge fence stand in the front whether it is
  // built or not: the animal area's chain and the herd's top stage play them.
  registerArea("SOLBIN_AREA_TOWER_FRONT",
               {{"SOLBIN_AREA", "hashigo"}, {"SOLBIN_FRONT_TREE", "tree"}, {"SOLBIN_BRIDGE_FENCE", "saku"}});
  registerArea("SOLBIN_AREA_TREE_HOUSE", {{"SOLBIN_LEFT_TREE", "ki_L"}, {"SOLBIN_HOUSE_TREE", "ki_R"}});
  return true;
}();

}  // namespace

}  // namespace yt::solbin
