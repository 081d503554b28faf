// A small order puzzle for the frame's tests: four panels, items that hand
// the turn on in one to three steps, its own params row and its container
// registered under the test-only class name "FXT_CONTAINER".
//
// Every item also holds a stage `p` (the healing pass plays it: "p1.heal").
// Items (start level 1):
//   p1  entry raises m1, then rests               cap 2
//   p2  entry and two steps, each raises m2        cap 4
//   p3  entry and one step, each raises m3         cap 3
//   p4  entry raises m4, then rests                cap 2
// Tapped in number order every item reaches its cap (7 level-ups); the
// scene's "gattai" then sends the tray to "finish" unless `burst` is 1.
#pragma once

#include <string>
#include <vector>

#include "frame/game_container.h"
#include "frame/game_params.h"
#include "tests/frame_fixture/fixture_item.h"

namespace yt::fixture {

const frame::GameParams& fixtureParams();
// The same game with a second, healing pass ("FXH_CONTAINER"): every item's
// stage `p` plays once after the steps of each turn.
const frame::GameParams& healParams();

// Shows a game container as the root's `vorn`, as the root does for a game
// label: the title leaves, the container arrives, the app footer shows
// "game".
void showGame(const std::string& cls);
// What the app's back button does, with the container's removal that the
// root's own timeline does for a real game.
void leaveGame();

class FixtureContainer : public frame::GameContainer {
 public:
  FixtureContainer();
  int entries = 0;     // entry frames run
  int gameStarts = 0;  // game starts run

 protected:
  void onEntry() override { ++entries; }
  void resetGameFlags() override;
};

}  // namespace yt::fixture
