/*
 * Checks a game's parameter row, completes its class names, keeps it in a map by key and registers
 * clip factories that build the game's pieces from it. The row passes checkRow before anything is
 * stored, so a refused row leaves no entry and no classes behind. The factories hold a pointer to
 * the stored row, so that row must stay at its address while pieces can be created. The lookups
 * read the same map, and effectStage stands apart as a pure frame calculation.
 */
#include "frame/register_game.h"

#include <map>
#include <memory>
#include <stdexcept>

#include "frame/curtain.h"
#include "frame/footer_buttons.h"
#include "frame/howto_button.h"
#include "frame/level_up_effect.h"
#include "frame/order_sequencer.h"
#include "frame/panel_button.h"
#include "frame/panel_tray.h"
#include "frame/sound_stages.h"
#include "runtime/library.h"

namespace yt::frame {

namespace {

// Being a function-local static, the map is built on first use, so games registered by static
// objects in other source files find it ready whatever the initialisation order. The unique_ptr
// keeps each row at a fixed address.
std::map<std::string, std::unique_ptr<const GameParams>>& games() {
  static std::map<std::string, std::unique_ptr<const GameParams>> g;
  return g;
}

void require(bool ok, const GameParams& p, const char* what) {
  if (!ok)
    throw std::invalid_argument("game row " + (p.key.empty() ? "(no key)" : p.key) + ": " + what);
}

// Stops at the first failed rule by throwing. The key comes first because the later messages name
// the game by it.
void checkRow(const GameParams& p) {
  require(!p.key.empty(), p, "key is missing");
  require(!p.rootLabel.empty(), p, "rootLabel is missing");
  require(!p.containerClass.empty(), p, "containerClass is missing");
  require(!p.sceneClass.empty(), p, "sceneClass is missing");
  require(p.panels > 0, p, "panels is missing");
  require(static_cast<int>(p.caps.size()) == p.panels, p, "caps must hold one cap per panel");
  require(p.fpsOrg > 0 && p.fpsFff > 0 && p.nowFps > 0, p,
          "fpsOrg, fpsFff and nowFps are required");
  const ContainerFrames& f = p.frames;
  // Strictly rising frames: 1, 5, 9, 12 passes, while 1, 5, 5, 12 throws because start and rest
  // coincide.
  require(0 < f.entry && f.entry < f.start && f.start < f.rest && f.rest < f.guard, p,
          "frames must run entry < start < rest < guard");
  const TrayParams& t = p.tray;
  require(t.reveal > 0 && t.loop > 0 && t.ready > 0 && t.finishLabel > 0 && t.rollCallStart > 0 &&
              t.be > 0 && t.rollCall > 0,
          p, "tray frames are required");
  const SequencerParams& s = p.sequencer;
  require(s.setK > 0 && s.entry > 0 && s.wait > 0 && s.be > 0 && s.step > 0, p,
          "sequencer frames are required");
  // These frames matter only with healingPass on; without it they may stay 0.
  require(!s.healingPass || (s.skip1Check > 0 && s.kaihuku > 0 && s.be2 > 0 && s.skip2Check > 0 &&
                             s.healStep > 0),
          p, "the healing pass needs its frames");
  require(!p.levelUp.effectClass.empty(), p, "levelUp.effectClass is missing");
  require(p.levelUp.removalFrame > 0, p, "levelUp.removalFrame is missing");
  require(s.closingClip.empty() || s.closingFrame > s.step, p,
          "sequencer.closingClip needs a closingFrame after the step frame");
  require(p.panel.helperPanel >= 0 && p.panel.helperPanel <= p.panels, p,
          "panel.helperPanel must be one of the panels");
  require(p.howTo.store.empty() || !p.howTo.shown.isAbsent(), p,
          "howTo.shown is missing: the first-visit flag once the showing is done");
  // A second row under the same key would replace the stored one and destroy the row that the
  // registered factories point to.
  require(games().count(p.key) == 0, p, "registered twice");
}

void resolve(std::string& cls, const GameParams& p, const char* piece) {
  if (cls.empty()) cls = p.key + "_" + piece;
}

// The lambda captures the row's address, not a copy, so p must be the stored row and never the
// local one in registerGame.
template <class T>
void registerPiece(const GameParams& p, const std::string& cls, const SourcePlace& where) {
  const GameParams* row = &p;
  registerClip(
      cls, [row] { return std::make_shared<T>(*row); }, where);
}

}  // namespace

const GameParams& registerGame(GameParams row, SourcePlace where) {
  checkRow(row);
  PieceClasses& c = row.classes;
  resolve(c.tray, row, "PANEL_TRAY");
  resolve(c.panel, row, "PANEL_BUTTON");
  resolve(c.footer, row, "GAME_FOOTER");
  resolve(c.sequencer, row, "ORDER_SEQUENCER");
  resolve(c.retry, row, "RETRY_BUTTON");
  resolve(c.skip, row, "SKIP_BUTTON");
  resolve(c.seStage, row, "SE_STAGE");
  resolve(c.bgmStage, row, "SOUND_STAGE");
  if (row.generation == Generation::Later) resolve(c.maku, row, "CURTAIN");
  if (!row.howTo.store.empty()) resolve(c.howTo, row, "HOWTO_BUTTON");

  // checkRow has refused known keys, so this creates a new, empty slot. Names are resolved before
  // the move because the stored row is const; c refers into row and must not be used afterwards.
  auto& slot = games()[row.key];
  slot = std::make_unique<const GameParams>(std::move(row));
  const GameParams& p = *slot;
  // The frame's own classes always exist under the key's names, so a row
  // that places a piece of its own can still place the frame's one too.
  registerPiece<PanelTray>(p, p.key + "_PANEL_TRAY", where);
  registerPiece<PanelButton>(p, p.key + "_PANEL_BUTTON", where);
  registerPiece<OrderSequencer>(p, p.key + "_ORDER_SEQUENCER", where);
  registerPiece<GameFooter>(p, p.key + "_GAME_FOOTER", where);
  registerPiece<RetryButton>(p, p.key + "_RETRY_BUTTON", where);
  registerPiece<SkipButton>(p, p.key + "_SKIP_BUTTON", where);
  registerPiece<SeStage>(p, p.key + "_SE_STAGE", where);
  registerPiece<SoundStage>(p, p.key + "_SOUND_STAGE", where);
  registerPiece<LevelUpEffect>(p, p.levelUp.effectClass, where);
  if (p.generation == Generation::Later) registerPiece<Curtain>(p, p.key + "_CURTAIN", where);
  if (!p.howTo.store.empty()) registerPiece<HowToButton>(p, p.key + "_HOWTO_BUTTON", where);
  return p;
}

const GameParams* gameParams(const std::string& key) {
  auto it = games().find(key);
  return it == games().end() ? nullptr : it->second.get();
}

std::vector<const GameParams*> registeredGames() {
  std::vector<const GameParams*> rows;
  for (const auto& [key, row] : games()) rows.push_back(row.get());
  return rows;
}

// With two labels the stretches are 3 to 5 and 6 to 8; f ends at 9, so frames is 8. An empty list
// gives 2 frames.
StageLayout effectStage(const std::vector<std::string>& labels) {
  StageLayout s;
  int f = 3;
  for (const auto& l : labels) {
    s.stretches.push_back({l, f, f + 2, ""});
    f += 3;
  }
  s.frames = f - 1;
  return s;
}

}  // namespace yt::frame
