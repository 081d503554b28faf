/*
 * Builds an item's badge once, hidden, then restyles it from the current frame number alone. The
 * constructor nests a glow and a face in the badge; frameChanged() finds them by name, so those
 * names must match. Subclasses supply the timeline and step ranges.
 */
#include "games/lispet/lispet_item.h"

#include <algorithm>

#include "games/lispet/lispet_art.h"

namespace yt::lispet {

namespace {
constexpr int kPopFrames = 6;
constexpr double kBadgeRadius = 24;
}  // namespace

LispetItem::LispetItem(const Timeline& timeline, int number, int onFrame,
                       std::vector<std::pair<int, int>> steps)
    : SceneItem(timeline), number_(number), onFrame_(onFrame), steps_(std::move(steps)) {
  art::passTaps(*this);
  Point at = art::badge(number);
  auto badge = std::make_shared<Clip>();
  badge->setName("badge");
  badge->setPosition(at.x, at.y);
  auto glow = std::make_shared<Clip>();
  glow->setName("glow");
  glow->setShapes({Shape::circle(0, 0, kBadgeRadius + 7, art::withAlpha(art::kGold, 0.45)),
                   Shape::circle(0, 0, kBadgeRadius + 4, 0, art::kGold, 2.5)});
  glow->setVisible(false);
  // Added before the face, so only its rim beyond the face's radius shows.
  badge->addChild(glow);
  auto face = std::make_shared<Clip>();
  face->setName("face");
  std::vector<Shape> s = {
      Shape::circle(0, 0, kBadgeRadius, art::kWhite, art::itemColour(number), 3)};
  art::add(s, art::itemIcon(number, 0, 0, kBadgeRadius * 0.8));
  face->setShapes(s);
  badge->addChild(face);
  art::caption(*badge, "caption", art::itemCaption(number), -45, kBadgeRadius + 2, 90, art::kWhite,
               11);
  badge->setVisible(false);
  addChild(badge);
}

// Null when no game is found, so callers check it.
Clip* LispetItem::scene() const {
  LispetContainer* g = lispet();
  return g ? g->find("all") : nullptr;
}

void LispetItem::frameChanged() {
  Clip* badge = child("badge");
  if (!badge) return;
  const int f = currentFrame();
  badge->setVisible(f >= onFrame_);
  // With onFrame_ 3, frame 3 gives 1/6 (scale about 0.42) and frame 8 reaches full size.
  double pop = art::progress(f + 1, onFrame_, onFrame_ + kPopFrames);
  badge->setScale(0.3 + 0.7 * pop);
  bool stepping = false;
  // The end is excluded: step {9, 15} glows on frames 9 to 14.
  for (const auto& [first, last] : steps_) stepping = stepping || (f >= first && f < last);
  if (Clip* glow = badge->child("glow")) glow->setVisible(stepping);
}

}  // namespace yt::lispet
