/*
 * Passes the turn from a scene's items to the scene through a null-checked lookup, and gives items
 * their start, stop and rest steps.
 */
#include "frame/scene_item.h"

#include "frame/stop_registry.h"
#include "frame/turn_scene.h"

namespace yt::frame {

bool handOn(const Clip& self) {
  GameContainer* g = liveGame(self);
  if (!g) return false;
  TurnScene* scene = g->all();
  if (!scene) return false;
  scene->junbanNext();
  return true;
}

void SceneItem::onItemStart() {
  frame::registerForStop(*this);
  gotoAndStop("stay");
}

// The qualifier is needed because the member's name hides the free function.
void SceneItem::registerForStop() { frame::registerForStop(*this); }

void SceneItem::handOn() { frame::handOn(*this); }

void SceneItem::handOnAndStop() {
  frame::handOn(*this);
  stop();
}

void SceneItem::handOnAndRest() {
  frame::handOn(*this);
  prevFrame();
}

}  // namespace yt::frame
