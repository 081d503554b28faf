/*
 * Runs one order puzzle from its parameter row: the timeline calls the entry, start and build
 * steps, and the clips placed on it work with the levels, flags and counters kept here. Entering
 * opens the stores and sets the first values; each start then takes a new serial, resets the state
 * and jumps to the frame where the game's clips are made. Panels count from 1, since levels, caps
 * and placed flags are members with numbered names. The reset steps must keep their order, because
 * later ones overwrite earlier ones.
 */
#include "frame/game_container.h"

#include <algorithm>

#include "app/app_root.h"
#include "frame/layout.h"
#include "frame/level_up_effect.h"
#include "frame/panel_tray.h"
#include "frame/turn_scene.h"
#include "runtime/library.h"
#include "runtime/stage.h"
#include "runtime/store.h"

namespace yt::frame {

namespace {
// Shared by every container, so a serial is never seen twice in one run.
uint64_t g_nextGameSerial = 1;

std::string indexed(const char* prefix, int i, const char* suffix = "") {
  return prefix + std::to_string(i) + suffix;
}
}  // namespace

// Keeps a reference to the row rather than a copy, so the row must outlive the container.
GameContainer::GameContainer(const GameParams& params, const Timeline& timeline)
    : Screen(timeline), params_(params) {
  panel_i = params.panels;
  fps_org = params.fpsOrg;
  fps_fff = params.fpsFff;
  fps_i = params.fpsOrg;
  now_fps = params.nowFps;
}

Timeline GameContainer::standardTimeline(const GameParams& p) {
  const ContainerFrames& f = p.frames;
  const int build = f.start + 1;
  Timeline t;
  t.frames(f.guard)
      .label("retry", f.start)
      .stop(f.rest)
      .child(p.classes.seStage, "s_se", 1, f.guard)
      .child(p.classes.bgmStage, "s_bgm", 1, f.guard)
      .child(p.sceneClass, "all", build, f.guard)
      .child(p.classes.tray, "panel", build, f.guard, Transform::at(0, layout::kTrayY))
      .child(p.classes.footer, "footer", build, f.guard, Transform::at(0, layout::kFooterY));
  // The curtain restarts the game, so it lives across game starts; an
  // earlier game's own holder of end clips is a clip of the game.
  if (!p.classes.maku.empty()) {
    t.child(p.classes.maku, "maku", p.generation == Generation::Later ? 1 : build, f.guard);
  }
  t.at(f.entry, &GameContainer::enterGame)
      .at(f.start, &GameContainer::startGame)
      .at(build, &GameContainer::buildGame)
      // The container never runs past its resting frame.
      .code(f.guard, [](Clip& c) { c.prevFrame(); });
  return t;
}

Value GameContainer::level(int i) const { return get(indexed("m", i)); }
void GameContainer::setLevel(int i, Value v) { set(indexed("m", i), std::move(v)); }
int GameContainer::cap(int i) const {
  return static_cast<int>(get(indexed("m", i, "max")).toInt());
}

// The row decides how the flag reads: with placedIsBool, false means available; otherwise
// everything but 0 does. markPlaced and shoki_settei_F write values to match, so the three must
// change together.
bool GameContainer::available(int i) const {
  Value v = get(indexed("ppp", i));
  return params_.placedIsBool ? v == Value(false) : v != Value(0);
}

void GameContainer::markPlaced(int i) {
  set(indexed("ppp", i), params_.placedIsBool ? Value(true) : Value(0));
}

void GameContainer::setCaps() {
  for (int i = 1; i <= panel_i; ++i) {
    // Panels count from 1 but the row's list from 0: with caps {1, 3, 4}, m2max becomes 3, and a
    // fourth panel would get 0.
    int capValue = i <= static_cast<int>(params_.caps.size()) ? params_.caps[i - 1] : 0;
    set(indexed("m", i, "max"), capValue);
  }
}

// The game's clips begin on the frame after the start frame, so a span that begins sooner marks a
// lasting child. With start at 3, `s_se` from frame 1 gives true and `panel` from frame 4 gives
// false.
bool GameContainer::outlivesGame(const Clip& child) const {
  for (const ChildSpan& s : timeline().spans()) {
    if (s.name == child.name()) return s.first <= params_.frames.start;
  }
  return false;  // added by code: the game's
}

void GameContainer::enterGame() {
  app::AppRoot* root = app::AppRoot::get();
  fps_org = params_.fpsOrg;
  fps_fff = params_.fpsFff;
  fps_i = fps_org;
  now_fps = params_.nowFps;
  if (root) lang_i = root->lang_i;
  now_bgm = params_.initialBgm;
  mc_array.clear();
  junban.clear();
  lvl_count = 0;
  game_owari = false;
  vorn_chu = 0;
  if (params_.generation == Generation::Earlier) setCaps();
  if (params_.generation == Generation::Later) set("mode_i", "tsuujou");
  // Only the first deal of a visit waits for the intro.
  if (params_.tray.waitsForIntro) set("yazirushi_zumi_tsuujou", false);
  // The stores open before onEntry and shoki_all_F, so that both can use them.
  for (const StoreMember& s : params_.stores) stores_.open(s.member, s.store);
  onEntry();
  if (params_.callsShokiAll) shoki_all_F();
}

// Registered clips have to be stopped before shoki_settei_F, which empties mc_array and would
// leave all_mc_stop_F nothing to walk.
void GameContainer::startGame() {
  gameSerial_ = g_nextGameSerial++;
  closed_ = false;
  // The later generation's curtain has stopped the registered clips.
  if (params_.generation == Generation::Earlier) all_mc_stop_F();
  resetGameFlags();
  junban.clear();
  skip_on = false;
  max_i = 0;
  lvl_count = 0;
  // This overwrites levels and common counters set in resetGameFlags, so a game that wants its own
  // start values for them sets them in onGameStart. Later-generation caps are written after that
  // hook and replace its values.
  shoki_settei_F();
  onGameStart();
  if (params_.generation == Generation::Later) {
    set("mode_i", "tsuujou");
    setCaps();
  }
  // Build the new game's clips now rather than at the next tick, so that
  // whoever restarted the game finds the new clips when the call returns.
  gotoAndPlay(params_.frames.start + 1);
}

void GameContainer::buildGame() {
  // The footer is made anew on this frame; in startGame the button found would belong to the old
  // footer, if there was one.
  if (params_.generation != Generation::Earlier) return;
  if (Clip* retry = footer() ? footer()->child("retry") : nullptr) retry->gotoAndStop("on");
}

void GameContainer::shoki_settei_F() {
  for (int i = 1; i <= panel_i; ++i) {
    set(indexed("ppp", i), params_.placedIsBool ? Value(false) : Value(1));
    setLevel(i, params_.startLevel);
  }
  mc_array.clear();
  junban.clear();
  panel_zumi_i = 0;
  d_name.clear();
  lvl_count = 0;
  game_owari = false;
  vorn_chu = 0;
  t_max_i = 0;
  max_i = 0;
  if (params_.tray.waitsForIntro) set("yazirushi_on", false);
}

void GameContainer::se_F(const std::string& label) {
  lastEffect_ = label;
  app::AppRoot* root = app::AppRoot::get();
  Clip* stageClip = s_se();
  if (root && root->se_on && stageClip) stageClip->gotoAndPlay(label);
}

void GameContainer::bgm_F(const std::string& label) { playMusic(label); }

// The list shares ownership, so a clip stays alive until enterGame or shoki_settei_F clears it.
// The clip must already be held by a shared pointer, and one pushed twice is stopped twice.
void GameContainer::mc_push_F(Clip& clip) { mc_array.push_back(clip.shared_from_this()); }

void GameContainer::all_mc_stop_F() {
  auto registered = mc_array;  // a stopped clip's code cannot change the walk
  for (const ClipPtr& c : registered) {
    if (c) c->stop();
  }
}

void GameContainer::skip_off_F() {
  if (!app::AppRoot::get()) return;
  if (Clip* skip = footer() ? footer()->child("f_skip") : nullptr) skip->gotoAndStop("off");
  stage().setFrameRate(fps_org);
  fps_i = fps_org;
}

void GameContainer::dupli(double x, double y, const std::string& name, const std::string& owner) {
  app::AppRoot* root = app::AppRoot::get();
  if (!root) return;
  ClipPtr effect = createClip(params_.levelUp.effectClass);
  if (auto* e = dynamic_cast<LevelUpEffect*>(effect.get())) e->bindTo(*this);
  effect->setName(name.empty() ? "lv_up" : name);
  if (!owner.empty()) effect->set("shozoku", owner);
  effect->setPosition(x, y);
  // The effect hangs from the root, not from this container, so rebuilding the game's clips does
  // not remove it.
  root->addChild(effect);
}

// With musicFrom at 5, a count of 4 does nothing, while 5 and each higher count ask for the music
// again. With 0, even a count of 0 passes.
void GameContainer::BGM_change_F() {
  if (lvl_count > params_.levelUp.musicFrom - 1) bgm_F(params_.levelUp.music);
}

Store* GameContainer::store(const std::string& member) const { return stores_.named(member); }

void GameContainer::save_F(const std::string& member, const std::string& key, const Value& value) {
  stores_.save(member, key, value);
}

void GameContainer::shoki_F(const std::string& member, const std::string& key, const Value& value) {
  stores_.saveDefault(member, key, value);
}

void GameContainer::shoki_all_F() {
  for (const StoreDefault& d : params_.storeDefaults) shoki_F(d.member, d.key, d.value);
}

TurnScene* GameContainer::all() const { return childAs<TurnScene>("all"); }
PanelTray* GameContainer::panel() const { return childAs<PanelTray>("panel"); }

}  // namespace yt::frame
