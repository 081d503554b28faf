// The items of the fixture games' scenes (`vorn.all.p<n>`): a list of
// showings, the entry first, each with or without a level marker named
// after the item's level (`m<n>`). Every showing ends by handing the turn
// on; after the last one the item rests, so every later replay hands on at
// once. Each item also holds a stage `p` that a healing pass plays.
//
// What the items do goes into itemLog(), in order: "p2.on", "p2.step1",
// "p2.heal", "p1.rest".
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/clip.h"

namespace yt::fixture {

std::vector<std::string>& itemLog();

// Runs at the end of a showing (0: the entry), before the item hands the
// turn on; returns true when it has passed the turn on some other way.
using ShowingHook = std::function<bool(Clip& item, int showing)>;

// Registers the item class `cls` for level `m<level>`.
void registerFixtureItem(const std::string& cls, int level, std::vector<bool> showings,
                         ShowingHook hook = nullptr);

}  // namespace yt::fixture
