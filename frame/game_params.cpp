/*
 * Registers a game's parameter row under its key, together with the frame's clip classes bound to
 * that row, and answers lookups of rows, piece class names and timelines. Rows are held by address
 * throughout, so a registered row must stay in place for as long as its clips can be made.
 */
#include "frame/game_params.h"

#include <map>
#include <memory>

#include "frame/footer_buttons.h"
#include "frame/level_up_effect.h"
#include "frame/order_sequencer.h"
#include "frame/panel_button.h"
#include "frame/panel_tray.h"
#include "frame/sound_stages.h"
#include "frame/timeline_cache.h"
#include "runtime/library.h"

namespace yt::frame {

namespace {

// Created on first use, so registrations from static objects work in whatever order the files
// initialise.
std::map<std::string, const GameParams*>& games() {
  static std::map<std::string, const GameParams*> g;
  return g;
}

std::map<std::pair<const GameParams*, std::string>, std::unique_ptr<Timeline>>& timelines() {
  static std::map<std::pair<const GameParams*, std::string>, std::unique_ptr<Timeline>> t;
  return t;
}

template <class T>
void registerPiece(const GameParams& p, const std::string& cls) {
  const GameParams* row = &p;
  registerClip(cls, [row] { return std::make_shared<T>(*row); });
}

}  // namespace

// Frames 1 and 2 carry no label, then each label takes three: two labels give stretches 3 to 5 and
// 6 to 8, and 8 frames in all. An empty list gives 2 frames.
StageLayout effectStage(const std::vector<std::string>& labels) {
  StageLayout s;
  int f = 3;
  for (const auto& l : labels) {
    s.stretches.emplace_back(l, f, f + 2);
    f += 3;
  }
  s.frames = f - 1;
  return s;
}

std::string pieceClass(const GameParams& p, const std::string& piece) {
  const PieceClasses& c = p.classes;
  const std::string* own = nullptr;
  if (piece == "PANEL_TRAY") own = &c.tray;
  if (piece == "PANEL_BUTTON") own = &c.panel;
  if (piece == "GAME_FOOTER") own = &c.footer;
  if (piece == "ORDER_SEQUENCER") own = &c.sequencer;
  if (piece == "RETRY_BUTTON") own = &c.retry;
  if (piece == "SKIP_BUTTON") own = &c.skip;
  if (piece == "SE_STAGE") own = &c.seStage;
  if (piece == "SOUND_STAGE") own = &c.bgmStage;
  // With key "FOBREL" and no override, "PANEL_TRAY" becomes "FOBREL_PANEL_TRAY"; a piece name not
  // listed above also gets the key as its prefix.
  if (own && !own->empty()) return *own;
  return p.key + "_" + piece;
}

RegisterGame::RegisterGame(const GameParams& p) {
  games()[p.key] = &p;
  // The frame's own classes always exist under the key's names, so a row
  // that overrides a piece can still place the frame's one elsewhere.
  registerPiece<PanelTray>(p, p.key + "_PANEL_TRAY");
  registerPiece<PanelButton>(p, p.key + "_PANEL_BUTTON");
  registerPiece<OrderSequencer>(p, p.key + "_ORDER_SEQUENCER");
  registerPiece<GameFooter>(p, p.key + "_GAME_FOOTER");
  registerPiece<RetryButton>(p, p.key + "_RETRY_BUTTON");
  registerPiece<SkipButton>(p, p.key + "_SKIP_BUTTON");
  registerPiece<SeStage>(p, p.key + "_SE_STAGE");
  registerPiece<SoundStage>(p, p.key + "_SOUND_STAGE");
  registerPiece<LevelUpEffect>(p, p.levelUp.effectClass);
}

const GameParams* gameParams(const std::string& key) {
  auto it = games().find(key);
  return it == games().end() ? nullptr : it->second;
}

// Only the first call for a row and piece runs `build`; later calls return the stored timeline,
// even when they pass a different function.
const Timeline& cachedTimeline(const GameParams& p, const std::string& piece,
                               const std::function<Timeline(const GameParams&)>& build) {
  auto& slot = timelines()[{&p, piece}];
  if (!slot) slot = std::make_unique<Timeline>(build(p));
  return *slot;
}

}  // namespace yt::frame
