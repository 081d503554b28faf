// What the hero's locations and the adventure's pictures share. A location
// (a chest, the shop, the tower's inside, the last dungeon) is placed on the
// hero's timeline where the hero waits, plays by itself from its first
// frame, registers itself for the retry's stop and plays the hero on when
// it is done. A picture decides on its first frame what it shows.
#pragma once

#include <string>
#include <vector>

#include "games/kestrum/kestrum_container.h"
#include "runtime/geometry.h"
#include "runtime/shape.h"
#include "runtime/value.h"

namespace yt::kestrum {

// A location's first frame: the game shown, with `self` registered for the
// retry's stop, or nullptr when `self` no longer belongs to it.
KestrumContainer* arriveAt(Clip& self);

// The hero `all.player` plays on from where it waits.
void playHeroOn(KestrumContainer& g);

// A child of the status bar `yuusha_st` (`item1`, `bougyo_txt` …), or nullptr.
Clip* statusBarPart(KestrumContainer& g, const std::string& name);
// Shows one of the status bar's item pictures (`item1` the key, `item2` the
// bomb, `item3` the last treasure).
void showStatusItem(KestrumContainer& g, const std::string& item);
// Writes a text into a status bar field as it stands (the field only, not
// the member behind it).
void showStatusText(KestrumContainer& g, const std::string& field, const std::string& text);

bool isMax(const Value& level);

// The frame a picture shows for a level: `maxFrame` for "MAX", `ruinFrame`
// for a level of 0 (a castle burnt, a tower fallen), else the level's own
// number, kept within 1 … `lastLevelFrame`.
int levelFrame(const Value& level, int lastLevelFrame, int maxFrame, int ruinFrame);

// The tower's inside and the last dungeon draw themselves as a view into
// the building around their own origin (the hero places them mid-scene);
// their floor is at y 70 of that view.
constexpr Rect kInsideFrame{-200, -100, 400, 200};
constexpr double kInsideFloor = 70;

// The hero as the locations draw it walking through them, its feet at x, y.
std::vector<Shape> heroFigure(double x, double y);
// An inside view draws its walking hero into a child of the class
// KESTRUM_INSIDE_FIGURE named `yuusha`, placed above its rooms.
void drawInsideFigure(Clip& view, std::vector<Shape> shapes);

// A treasure chest centred at x, y, its lid raised when `open`.
std::vector<Shape> chestShapes(bool open, double x = 0, double y = 0);

}  // namespace yt::kestrum
