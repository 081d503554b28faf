// Registering an order puzzle: its row and the frame pieces built from it.
//
//   const frame::GameParams& fobrelParams() {
//     static const frame::GameParams& row = frame::registerGame(fobrelRow());
//     return row;
//   }
//   static frame::RegisterGame reg(fobrelParams);
//
// registerGame checks the row, fills in the class names the row leaves to
// the frame (classes.tray == "FOBREL_PANEL_TRAY" …), keeps the row for the
// life of the program and registers the frame's pieces under those names:
// tray, panel button, sequencer, footer, retry and fast-forward buttons,
// sound stages and the game's level-up effect (levelUp.effectClass); for
// the later generation also its curtain (classes.maku), and with a how-to
// button in the row its HOWTO_BUTTON (classes.howTo).
#pragma once

#include "runtime/source_place.h"
#include <string>
#include <vector>

#include "frame/game_params.h"

namespace yt::frame {

// Registers the row and returns the kept, resolved copy that every piece of
// the game reads. Throws std::invalid_argument naming the game and the field
// when a required field is missing, and when the key is registered already.
const GameParams& registerGame(GameParams row, SourcePlace where = SourcePlace::here());

// Registers a game at start-up: calls the game's row function once.
struct RegisterGame {
  explicit RegisterGame(const GameParams& (*row)()) { row(); }
};

// The row of a registered game by its key, or nullptr.
const GameParams* gameParams(const std::string& key);

// Every registered row, in key order.
std::vector<const GameParams*> registeredGames();

// Lays out effect labels one after another, three frames each, from frame 3
// (frame 2 is "stay", where an effect stage rests).
StageLayout effectStage(const std::vector<std::string>& labels);

}  // namespace yt::frame
