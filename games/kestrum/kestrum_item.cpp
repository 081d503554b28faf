/*
 * Gives the harbour and its fellow items a common look and start: a caption and a disc coloured by
 * item number appear from a given frame, and starting goes by name through the container's `all`
 * clip.
 */
#include "games/kestrum/kestrum_item.h"

#include "frame/turn_scene.h"
#include "games/kestrum/kestrum_art.h"

namespace yt::kestrum {

KestrumItem::KestrumItem(const Timeline& timeline, int number, int onFrame)
    : SceneItem(timeline), number_(number), onFrame_(onFrame) {
  setMouseChildren(false);
  art::addText(*this, "caption", 0, 30, 11, art::kInk, 70).setText(art::itemCaption(number));
  // Called by hand so the new caption starts out hidden; inside a constructor this runs
  // KestrumItem's own version, not a derived class's override.
  frameChanged();
}

void KestrumItem::frameChanged() {
  const bool shown = currentFrame() >= onFrame_;
  if (Clip* caption = child("caption")) caption->setVisible(shown);
  if (!shown) {
    setShapes({});
    return;
  }
  std::vector<Shape> s;
  if (isPlaying()) s.push_back(Shape::circle(0, 0, 25, art::withAlpha(art::kGold, 0.5)));
  s.push_back(Shape::circle(0, 0, 19, art::itemColour(number_), art::kInk, 2));
  setShapes(s);
}

Clip* KestrumItem::scene(const std::string& path) const {
  KestrumContainer* g = kestrum();
  return g ? sceneClip(*g, path) : nullptr;
}

void KestrumItem::startAtStay() {
  KestrumContainer* g = kestrum();
  if (auto* all = g ? g->all() : nullptr) all->start_F(name());
}

}  // namespace yt::kestrum
