/*
 * Runs the whole game from one timeline: frame actions set up the store, the title, a round and
 * its end, while taps, obstacles and characters call in to report what happened. A start goes
 * through retry_F, the retry frames and shoki before the game frame is reached. In play, seikou_F
 * raises the score and level, and miss takes hearts until gameOver freezes the field. On the title
 * the same calls run as practice, with title_i keeping them away from score, hearts and the store.
 */
#include "games/humbray/humbray_container.h"

#include <algorithm>
#include <cmath>

#include "app/app_root.h"
#include "runtime/click_listener.h"
#include "frame/live_game.h"
#include "games/humbray/humbray_art.h"
#include "games/humbray/humbray_character_wrapper.h"
#include "games/humbray/humbray_obstacle.h"
#include "games/humbray/humbray_store.h"
#include "runtime/library.h"
#include "runtime/stage.h"
#include "runtime/store.h"
#include "runtime/text_field.h"

namespace yt::humbray {

namespace {

RegisterClip<HumbrayContainer> reg("HUMBRAY_CONTAINER");

// Indexed by lane minus one, side by side with kKinds, so both lists must keep the same lane
// order.
const char* const kCharacters[4] = {"wom", "mam", "coco", "tama"};

std::string obstacleClass(const std::string& kind) {
  if (kind == "iwa") return "SG_IWA";
  if (kind == "mushi") return "SG_MUSHI";
  if (kind == "ana") return "SG_ANA";
  return "SG_MOGURA";
}

// Where a kind's obstacles stand in their lane: their reference point
// relative to the ground line.
double spawnDepth(int lane) {
  switch (lane) {
    case 1:
      return -12;  // a rock's middle
    case 2:
      return -10;  // an insect's middle
    case 3:
      return -3;  // a hole, at the ground
    default:
      return 0;  // a mole's lift, on the ground
  }
}

// The clips of one practice field or one game: made anew on `first`..`last`.
void addField(Timeline& t, int first, int last) {
  for (int lane = 1; lane <= 4; ++lane) {
    const std::string kind = kKinds[lane - 1];
    t.child(obstacleClass(kind), kind + "_org", first, last,
            Transform::at(art::kSpawnX, art::groundY(lane) + spawnDepth(lane)));
  }
}

void addPlayers(Timeline& t, int first, int last) {
  t.child("HUMBRAY_EMPTY_FIELD_TIMER", "scpt_zero", first, last, Transform::at(452, 40));
  for (int lane = 1; lane <= 4; ++lane) {
    t.child("HUMBRAY_CHARACTER_WRAPPER", kCharacters[lane - 1], first, last,
            Transform::at(art::kCharacterX, art::groundY(lane)));
  }
  t.child("HUMBRAY_PLAY_LOOP", "play_loop", first, last, Transform::at(440, 30));
}

}  // namespace

// Depth order: the ground strips, the two markers and the four spawners are
// the first ten children, so obstacle copies (inserted at index 10) run
// above the ground and below the characters, the board and the footer.
const Timeline& HumbrayContainer::frameTable() {
  using namespace frames;
  static const Timeline t = [] {
    Timeline tl;
    tl.frames(kResetEnd)
        .label("go", kGo)
        .label("title", kTitle)
        .label("game", kGame)
        .label("gameover", kGameOver)
        .label("retry", kRetry)
        .label("reset", kReset)
        .stops({kTitle, kGame, kGameOver});
    for (int lane = 1; lane <= 4; ++lane) {
      tl.child("HUMBRAY_LANE_GROUND_STRIP", std::string("m_") + kKinds[lane - 1], kInit, kResetEnd,
               Transform::at(0, art::groundY(lane)));
    }
    tl.child("HUMBRAY_JUDGE_LINE_MARKER", "scpt_hantei", kInit, kResetEnd,
             Transform::at(art::kJudgeX, art::kLaneTop))
        .child("HUMBRAY_JUDGE_LINE_MARKER", "scpt_mogura_hantei", kInit, kResetEnd,
               Transform::at(art::kMoleLineX, art::laneTop(4)));
    // The title's practice field and the game's field are separate sets of clips. The game's set
    // stays up to the frame before "retry", so it is still there behind the game over board, and a
    // new round starts with new spawners and characters.
    addField(tl, kTitle, kTitle);
    addField(tl, kGame, kRetry - 1);
    addPlayers(tl, kTitle, kTitle);
    addPlayers(tl, kGame, kRetry - 1);
    tl.child("HUMBRAY_INSTRUCTIONS", "torisetsu", kGo, kTitle);
    // The tap areas exist from the init frame on, outliving the characters they belong to, which
    // come and go with the title and the game.
    for (int lane = 1; lane <= 4; ++lane) {
      tl.child("HUMBRAY_TAP_AREA", std::string("btn_") + kCharacters[lane - 1], kInit, kResetEnd,
               Transform::at(0, art::laneTop(lane)));
    }
    tl.child("HUMBRAY_START_BUTTON", "btn_start", kTitle, kTitle, Transform::at(150, 300))
        .child("HUMBRAY_GAMEOVER_BOARD", "boad", kGameOver, kRetry - 1, Transform::at(20, 84));
    tl.at(kEntry, &HumbrayContainer::onEntry)
        .at(kInit, &HumbrayContainer::onInit)
        .at(kInit + 1, &HumbrayContainer::onIntroStart)
        .at(kIntroEnd, &HumbrayContainer::onIntroEnd)
        .at(kTitle, &HumbrayContainer::onTitle)
        .at(kGame, &HumbrayContainer::onGame)
        .at(kGameOver, &HumbrayContainer::onGameOver)
        .at(kRetryEnd, &HumbrayContainer::onRetryEnd)
        .at(kResetEnd, &HumbrayContainer::onResetEnd);
    return tl;
  }();
  return t;
}

HumbrayContainer::HumbrayContainer() : Screen(frameTable()) {
  // The sky, the lanes and the header; the ground strips scroll over them.
  std::vector<Shape> look{Shape::rect({0, 0, art::kWidth, art::kFooterY}, art::kSky),
                          Shape::rect({0, 0, art::kWidth, 60}, art::kHeader)};
  for (int lane = 1; lane <= 4; ++lane) {
    // Fills the strip under the ground line, 140 - 116 = 24 pixels high in each lane.
    look.push_back(Shape::rect({0, art::groundY(lane), art::kWidth,
                                art::laneTop(lane) + art::kLaneHeight - art::groundY(lane)},
                               art::laneGround(lane)));
    look.push_back(Shape::rect({0, art::laneTop(lane), 6, art::kGroundDepth}, art::laneTint(lane)));
  }
  setShapes(std::move(look));

  // Hearts, texts and stages are added here and not by the timeline, so they are not tied to a
  // range of frames. The hearts stand at x 10, 44 and 78.
  for (int i = 1; i <= 3; ++i) {
    ClipPtr h = createClip("HUMBRAY_HEART");
    h->setName("h" + std::to_string(i));
    h->setPosition(10 + 34 * (i - 1), 14);
    addChild(h);
  }
  art::caption(*this, "score_label", "SCORE", 112, 6, 90, art::kWhite, 12);
  art::caption(*this, "score_i", "0", 112, 22, 90, art::kWhite, 24);
  art::caption(*this, "b_score_label", "BEST", 202, 6, 90, art::kWhite, 12);
  art::caption(*this, "b_score_i", "0", 202, 22, 90, art::kWhite, 24);
  art::caption(*this, "level_hyouzi", "LEVEL 1", 296, 18, 120, art::kGold, 20);
  const char* const own[] = {"HUMBRAY_LEVEL_BANNER", "HUMBRAY_FOOTER", "HUMBRAY_SE_STAGE",
                             "HUMBRAY_BGM_STAGE"};
  // Matched by index with the classes above; sef finds its clip by the name "s_se".
  const char* const names[] = {"lvl_beta", "footer", "s_se", "s_bgm"};
  for (int i = 0; i < 4; ++i) {
    ClipPtr c = createClip(own[i]);
    c->setName(names[i]);
    addChild(c);
  }
  if (Clip* f = footer()) f->setY(art::kFooterY);
}

// ---- lanes by kind ------------------------------------------------------------

int& HumbrayContainer::laneOk(const std::string& kind) {
  if (kind == "iwa") return iwa_ok;
  if (kind == "mushi") return mushi_ok;
  if (kind == "ana") return ana_ok;
  return mogura_ok;
}

long long HumbrayContainer::laneSpeed(const std::string& kind) const {
  if (kind == "iwa") return iwa_speed;
  if (kind == "mushi") return mushi_speed;
  if (kind == "ana") return ana_speed;
  return mogura_speed;
}

double& HumbrayContainer::spawnX(const std::string& kind) {
  if (kind == "iwa") return iwa_x_org;
  if (kind == "mushi") return mushi_x_org;
  if (kind == "ana") return ana_x_org;
  return mogura_x_org;
}

double& HumbrayContainer::spawnY(const std::string& kind) {
  if (kind == "iwa") return iwa_y_org;
  if (kind == "mushi") return mushi_y_org;
  if (kind == "ana") return ana_y_org;
  return mogura_y_org;
}

void HumbrayContainer::closeLanes() { iwa_ok = mushi_ok = ana_ok = mogura_ok = 0; }

// ---- store and sound ----------------------------------------------------------

void HumbrayContainer::save_F(const std::string& member, const std::string& key,
                              const Value& value) {
  stores_.save(member, key, value);
}

void HumbrayContainer::shoki_F(const std::string& member, const std::string& key,
                               const Value& value) {
  stores_.saveDefault(member, key, value);
}

// False as well when the store is not open.
bool HumbrayContainer::stored(const std::string& key) const {
  Store* s = store("S_humbray");
  return s && s->has(key);
}

// Copies the stored progress and settings into the fields, after writing defaults for the
// settings. With no open store it leaves the fields as they were, so onInit has to open the store
// first.
void HumbrayContainer::shoki_all_F() {
  if (!store("S_humbray")) return;
  Store& s = *store("S_humbray");
  b_score = storedCount(s.get("b_score"));
  shoki_F("S_humbray", "takara_i", 0);
  local_takara_i = storedCount(s.get("takara_i"));
  shoki_F("S_humbray", "se_on", true);
  shoki_F("S_humbray", "bgm_on", true);
  se_on = s.get("se_on").truthy();
  bgm_on = s.get("bgm_on").truthy();
  // Keys count from 1 and the arrays from 0: "maru3" goes to local_maru[2].
  for (int n = 1; n <= 4; ++n) {
    local_maru[n - 1] = storedCount(s.get("maru" + std::to_string(n)));
    local_batsu[n - 1] = storedCount(s.get("batsu" + std::to_string(n)));
  }
  // A value that is no list counts as missing; a short list is padded.
  if (!storedCounts(s.get("takara_array"), kTreasures, local_takara_array)) {
    // The replacement list is saved at once, so the next load finds a full list of zeros.
    local_takara_array.assign(kTreasures, 0);
    save_F("S_humbray", "takara_array", countsValue(local_takara_array));
  }
}

// The switch asked is the app root's se_on, not the field of the same name in this container;
// without a root nothing sounds.
void HumbrayContainer::sef(const std::string& label) {
  app::AppRoot* root = app::AppRoot::get();
  if (root && root->se_on) {
    if (Clip* st = child("s_se")) st->gotoAndPlay(label);
  }
}

void HumbrayContainer::bgm(const std::string& label) {
  app::AppRoot* root = app::AppRoot::get();
  // Leaving here also keeps now_bgm as it was, so a label asked for while music is off is not
  // remembered.
  if (!root || !root->bgm_on) return;
  if (Clip* st = s_bgm()) st->gotoAndPlay(label);
  now_bgm = label;
}

void HumbrayContainer::bgm_F(const std::string& label) { bgm(label); }

// ---- timeline -----------------------------------------------------------------

void HumbrayContainer::onEntry() {
  stage().setQuality(Stage::Quality::Best);
  stage().setScaleMode(Stage::ScaleMode::ShowAll);
  stage().setAlign(Stage::Align::Top);
}

// Runs on entry and again after each reset, since onResetEnd jumps back to this frame. Everything
// a former session left in the fields has to be cleared here before the stored values are read.
void HumbrayContainer::onInit() {
  closeLanes();
  if (app::AppRoot* root = app::AppRoot::get()) lang_i = root->lang_i;
  fps_i = 15;
  now_bgm = "Lv1_stop";
  local_takara_array.clear();
  start_on = false;
  gameover_on = false;
  seikou_i = 0;
  score = 0;
  wom_j = mam_j = coco_j = 0;
  stores_.open("S_humbray", "iroiro");
  shoki_all_F();
}

void HumbrayContainer::onIntroStart() {
  if (humbrayGame(*this)) gotoAndPlay("go");
}

void HumbrayContainer::onIntroEnd() { shoki(); }

void HumbrayContainer::onTitle() {
  listenForPress(*this, "btn_tama", &HumbrayContainer::click_tama_F);
  listenForPress(*this, "btn_mam", &HumbrayContainer::click_mam_F);
  listenForClick(*this, "btn_start", &HumbrayContainer::click_start_F);
  // From here until retry_F clears it, obstacles passed or hit cost no heart and are not written
  // to the store.
  title_i = true;
  Store* s = store("S_humbray");
  // The album button shows only once at least one treasure has been won; a missing store counts as
  // none.
  const bool won = s && storedCount(s->get("takara_i")) >= 1;
  if (Clip* f = footer()) {
    if (Clip* album = f->child("takara")) album->gotoAndStop(won ? "on" : "non");
  }
}

// Runs when a round begins, after shoki has reset the numbers, so the level shown is 1. The body
// of `tama` is started to match tama_state, which the tap handler toggles from.
void HumbrayContainer::onGame() {
  show("level_hyouzi", "LEVEL " + std::to_string(shougai_level));
  tama_state = "go";
  if (Clip* tama = body("tama")) tama->gotoAndPlay("on");
  sef("start");
  bgm("Lv1");
}

void HumbrayContainer::onGameOver() {
  if (Clip* board = child("boad")) board->gotoAndPlay("gameover");
}

// Lowers the two flags that retry_F raised for the length of the retry frames, then resets the
// round and enters the game.
void HumbrayContainer::onRetryEnd() {
  gameover_on = false;
  start_on = false;
  shoki();
  gotoAndStop("game");
}

void HumbrayContainer::onResetEnd() { gotoAndPlay(frames::kInit); }

// ---- the rules ----------------------------------------------------------------

void HumbrayContainer::shoki() {
  if (!humbrayGame(*this)) return;
  listenForPress(*this, "btn_tama", &HumbrayContainer::click_tama_F);
  listenForPress(*this, "btn_mam", &HumbrayContainer::click_mam_F);
  score = 0;
  show("score_i", std::to_string(score));
  show("b_score_i", std::to_string(b_score));
  heart = 3;
  for (const char* h : {"h1", "h2", "h3"}) {
    if (Clip* c = child(h)) c->gotoAndStop("on");
  }
  seikou_i = 0;
  shougai_i_now = 0;
  shougai_level = 1;
  // With 0 the very first success already exceeds it and raises the level; levelUpEvent then makes
  // each later step longer.
  shougai_next = 0;
  shougai_level_up_i = 5;
  k_org = 100;
  tama_state = "go";
  iwa_speed = 10;
  // The _org copies keep the starting speed, while the working speeds are set to 0 by gameOver.
  mushi_speed_org = mushi_speed = 6;
  ana_speed = 15;
  mogura_speed_org = mogura_speed = 7;
}

void HumbrayContainer::retry_F() {
  // Has to come before the push sound, which it would otherwise cut off.
  stage().stopAllSounds();
  sef("push");
  now_bgm = "Lv1";
  closeLanes();
  start_on = true;
  // Raised during the retry frames although no game has just been lost; onRetryEnd lowers it
  // again.
  gameover_on = true;
  title_i = false;
  if (Clip* f = footer()) {
    if (Clip* record = f->child("data_f")) record->gotoAndStop("non");
  }
  gotoAndPlay("retry");
}

void HumbrayContainer::click_start_F() {
  if (!humbrayGame(*this)) return;
  // Stops a second click from starting the round twice.
  stopListening(*this, "btn_start");
  if (Clip* help = child("torisetsu")) help->gotoAndStop("stay");
  retry_F();
  if (Clip* f = footer()) {
    if (Clip* c = f->child("retry")) c->gotoAndStop("on");
    if (Clip* c = f->child("takara")) c->gotoAndStop("non");
    if (Clip* c = f->child("data_f")) c->gotoAndStop("non");
  }
}

// Makes one obstacle of a kind at the place its spawner recorded and leaves it in shougaii as the
// latest one. It does not count the obstacle; shougai does that.
void HumbrayContainer::dupli(const std::string& kind) {
  const std::string known = kind == "iwa" || kind == "mushi" || kind == "ana" ? kind : "mogura";
  ClipPtr copy = createClip(obstacleClass(known));
  // One counter serves all kinds, so names never collide: with copies_ at 6, the next rock is
  // "iwa_7".
  copy->setName(known + "_" + std::to_string(++copies_));
  copy->setPosition(spawnX(known), spawnY(known));
  addChildAt(copy, 10);
  shougaii = copy;
}

// Counts an obstacle in and turns off the empty-field timer. kesu is the other half and turns the
// timer on again when the last one is gone, so the two calls must stay paired.
void HumbrayContainer::shougai() {
  shougai_i_now += 1;
  if (Clip* timer = child("scpt_zero")) timer->gotoAndStop("off");
}

void HumbrayContainer::kesu() {
  // Never below 0: copies cleared by a start leave without counting off.
  shougai_i_now = std::max(0LL, shougai_i_now - 1);
  sef("kesu");
  if (shougai_i_now == 0) {
    if (Clip* timer = child("scpt_zero")) timer->gotoAndStop("on");
  }
}

void HumbrayContainer::seikou_F(const std::string& lane) {
  if (!humbrayGame(*this)) return;
  // The lane comes as text: "3" gives 3, an empty string gives 1, and "9" is held to 4. Only the
  // array index is clamped; the store key below uses the text as it came.
  const int n = std::clamp(lane.empty() ? 1 : lane[0] - '0', 1, 4);
  if (!title_i) {
    score += 1;
    show("score_i", std::to_string(score));
    // The best score is saved the moment it is passed, so leaving in mid-round does not lose it.
    if (b_score < score) {
      b_score = score;
      show("b_score_i", std::to_string(b_score));
      save_F("S_humbray", "b_score", b_score);
    }
    local_maru[n - 1] += 1;
    save_F("S_humbray", "maru" + lane, local_maru[n - 1]);
  }
  seikou_i += 1;
  if (title_i) {
    sef("seikou");
    return;
  }
  // The successes needed grow from 1 to 7 and then stay at 7. At shougai_next 0 one is enough (1 >
  // 0), at 1 it takes two, and at 6 it takes seven, so level 8 is reached after 1 + 2 + ... + 7 =
  // 28.
  if (seikou_i > shougai_next) {
    levelUpEvent();
  } else {
    sef("seikou");
  }
}

// Raises the level and makes the next one need more successes. At the cap the number stands still,
// but the sound, the banner and the change to the spawners still happen.
void HumbrayContainer::levelUpEvent() {
  sef("lvl_up");
  if (Clip* banner = child("lvl_beta")) banner->gotoAndPlay("on");
  if (shougai_next < 6) shougai_next += 1;
  Store* s = store("S_humbray");
  // Only a stored value equal to true opens level 21; a missing store or any other value leaves
  // the cap at 20.
  const long long cap = s && s->get("lv21_kaihou") == Value(true) ? 21 : 20;
  if (shougai_level < cap) shougai_level += 1;
  seikou_i = 0;
  show("level_hyouzi", "LEVEL " + std::to_string(shougai_level));
  for (const char* kind : kKinds) {
    if (auto* spawner = dynamic_cast<HumbrayObstacle*>(child(std::string(kind) + "_org"))) {
      // Each spawner loses shougai_level_up_i, which is 5, but stays at 1 or more: 100 becomes 95,
      // and 3 becomes 1. The next set of spawners is made anew and does not inherit this.
      spawner->k_org = std::max(1LL, spawner->k_org - shougai_level_up_i);
    }
  }
}

// Uses the heart count as it was before this miss to pick the heart to switch off: 3 turns off h3,
// 2 turns off h2, and 1 ends the game. That is why the count goes down only at the end.
void HumbrayContainer::miss(const std::string& lane) {
  if (!humbrayGame(*this)) return;
  const int n = std::clamp(lane.empty() ? 1 : lane[0] - '0', 1, 4);
  if (heart != 1) {
    sef("miss");
    if (heart == 3) {
      if (!title_i) {
        if (Clip* h = child("h3")) h->gotoAndStop("off");
      }
    } else if (Clip* h = child("h2")) {
      h->gotoAndStop("off");
    }
  } else {
    gameOver();
  }
  if (!title_i) {
    // gameOver has already set the count to 0, so the test keeps the last miss from making it -1.
    // That miss is still added to the lane's tally.
    if (heart > 0) heart -= 1;
    local_batsu[n - 1] += 1;
    save_F("S_humbray", "batsu" + lane, local_batsu[n - 1]);
  }
}

// Freezes the field and moves on to the board. Hearts go to 0 first, which also makes the
// characters' blinking loops stop at their next last frame.
void HumbrayContainer::gameOver() {
  heart = 0;
  sef("gameover");
  bgm("Lv1_stop");
  if (Clip* h = child("h1")) h->gotoAndStop("off");
  gameover_on = true;
  for (const char* kind : kKinds) {
    if (Clip* spawner = child(std::string(kind) + "_org")) spawner->gotoAndStop("off");
  }
  // Both the body and its own child "p", if it has one, are stopped, since stopping a clip here is
  // done one by one.
  for (const char* name : kCharacters) {
    Clip* p = body(name);
    if (!p) continue;
    p->stop();
    if (Clip* inner = p->child("p")) inner->stop();
  }
  if (Clip* tama = body("tama")) {
    if (Clip* dust = tama->child("kemuri")) dust->gotoAndStop("non");
  }
  closeLanes();
  // Obstacles already on the field are not removed here; laneSpeed now gives 0 for every kind.
  iwa_speed = mushi_speed = ana_speed = mogura_speed = 0;
  gotoAndStop("gameover");
}

// ---- taps ---------------------------------------------------------------------

void HumbrayContainer::hideTapHint() {
  if (!title_i) return;
  if (Clip* hint = find("torisetsu.tap_m")) hint->gotoAndStop("stay");
}

// A tap while the jump flag is set hides the hint but does nothing more, so a jump cannot be
// restarted midway. The flag must be back at 0 before the next one; `mam` and `coco` work the same
// way.
void HumbrayContainer::click_wom_F() {
  if (!humbrayGame(*this)) return;
  hideTapHint();
  if (wom_j != 0) return;
  sef("sousa");
  if (Clip* p = body("wom")) p->gotoAndPlay("jump");
  wom_j = 1;
}

void HumbrayContainer::click_mam_F() {
  if (!humbrayGame(*this)) return;
  hideTapHint();
  if (mam_j != 0) return;
  sef("sousa");
  if (Clip* p = body("mam")) p->gotoAndPlay("jump");
  mam_j = 1;
}

void HumbrayContainer::click_coco_F() {
  if (!humbrayGame(*this)) return;
  hideTapHint();
  if (coco_j != 0) return;
  sef("sousa");
  if (Clip* p = body("coco")) p->gotoAndPlay("jump");
  coco_j = 1;
}

// Toggles between walking and standing, so there is no flag to wait for and every tap in a live
// game counts. tama_state changes even if the body is absent.
void HumbrayContainer::click_tama_F() {
  if (!humbrayGame(*this)) return;
  hideTapHint();
  sef("sousa");
  Clip* p = body("tama");
  if (tama_state == "go") {
    if (p) p->gotoAndPlay("off");
    tama_state = "stop";
  } else {
    sef("go");
    if (p) p->gotoAndPlay("on");
    tama_state = "go";
  }
}

// Null when the character is not on the current frame, so callers test it. Otherwise the wrapper
// makes the body if it has none yet.
Clip* HumbrayContainer::body(const std::string& character) const {
  auto* w = dynamic_cast<HumbrayCharacterWrapper*>(child(character));
  return w ? w->body() : nullptr;
}

// A name that is missing or is not a text field is passed over without effect.
void HumbrayContainer::show(const std::string& text, const std::string& value) {
  if (auto* t = dynamic_cast<TextField*>(child(text))) t->setText(value);
}

HumbrayContainer* humbrayGame(const Clip& self) { return frame::liveGame<HumbrayContainer>(self); }

}  // namespace yt::humbray
