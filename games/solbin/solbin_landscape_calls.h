// What the landscape's areas do to one another: play or stop a clip of the
// scene by its path under `all`, sound a short sound, raise or read a scene
// flag, hand the turn on. Each call acts only while `self` belongs to the
// game shown, and a clip that is absent is left alone (nothing happens).
#pragma once

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "frame/scene_item.h"
#include "frame/turn_scene.h"
#include "games/solbin/solbin_container.h"
#include "runtime/random.h"
#include "runtime/timeline.h"

namespace yt::solbin {

// The clip at `path` under the scene `all`, when `self` belongs to the game.
inline Clip* sceneClip(const Clip& self, const std::string& path) {
  SolbinContainer* g = solbinGame(self);
  frame::TurnScene* scene = g ? g->all() : nullptr;
  return scene ? scene->find(path) : nullptr;
}

inline void playScene(const Clip& self, const std::string& path, const std::string& label) {
  if (Clip* c = sceneClip(self, path)) c->gotoAndPlay(label);
}

inline void stopScene(const Clip& self, const std::string& path, const std::string& label) {
  if (Clip* c = sceneClip(self, path)) c->gotoAndStop(label);
}

// Sends an item driver (`p1` … `p6`) to one of its labels, where it stops.
inline void driverTo(const Clip& self, int item, const std::string& label) {
  stopScene(self, "p" + std::to_string(item), label);
}

inline bool flag(const Clip& self, const char* name) {
  SolbinContainer* g = solbinGame(self);
  return g && g->get(name).truthy();
}

inline void setFlag(const Clip& self, const char* name, Value v) {
  if (SolbinContainer* g = solbinGame(self)) g->set(name, std::move(v));
}

inline void poko(const Clip& self, const std::string& sound) {
  if (SolbinContainer* g = solbinGame(self)) g->se_poko_F(sound);
}

// An effect of the game's own stage ("nyoro_stop").
inline void effect(const Clip& self, const std::string& label) {
  if (SolbinContainer* g = solbinGame(self)) g->se_F(label);
}

inline void handOn(const Clip& self) { frame::handOn(self); }

// The same short sound on each of `frames`.
inline void pokoOn(Timeline& tl, const char* sound, std::initializer_list<int> frames) {
  for (int f : frames) tl.code(f, [sound](Clip& c) { poko(c, sound); });
}

// Frame 1 goes to "stay" and stops there.
inline void restAtStay(Clip& c) { c.gotoAndStop("stay"); }

// Draws one entry of `list` uniformly (index floor(random × length)), plays
// it from `label` and removes it. An empty list draws nothing; an entry
// whose clip has gone is removed without a play.
inline void drawAndPlay(std::vector<std::weak_ptr<Clip>>& list, const std::string& label) {
  if (list.empty()) return;
  const auto ransuu = static_cast<size_t>(
      std::floor(random01() * static_cast<double>(list.size())));
  const size_t i = ransuu < list.size() ? ransuu : list.size() - 1;
  ClipPtr drawn = list[i].lock();
  list.erase(list.begin() + static_cast<long>(i));
  if (drawn) drawn->gotoAndPlay(label);
}

}  // namespace yt::solbin
