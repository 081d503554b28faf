/*
 * Extends the standard game timeline with the sound stage and the album, and keeps the record of
 * children found. Entry publishes the variant counts as named values, and se_poko_F reads them
 * back to draw a variant; without a count it plays variant 0. The game reset empties the kid and
 * medal lists and the scene flags but leaves the album page and the found count alone. That count
 * comes from the store through storedKidsCount, which turns unusable values into 0.
 */
#include "games/solbin/solbin_container.h"

#include <cmath>
#include <limits>

#include "app/app_root.h"
#include "frame/live_game.h"
#include "games/solbin/solbin_kid_rules.h"
#include "games/solbin/solbin_params.h"
#include "games/solbin/solbin_scene_flags.h"
#include "runtime/library.h"
#include "runtime/random.h"
#include "runtime/store.h"

namespace yt::solbin {

namespace {

// The standard container timeline (with the end clips `maku`, made anew at
// every game start), plus the short-sound stage and the album, which live
// for the whole visit.
const Timeline& containerTimeline() {
  static const Timeline t = [] {
    const frame::GameParams& p = solbinParams();
    Timeline tl = frame::GameContainer::standardTimeline(p);
    tl.child("SOLBIN_POKO_STAGE", "s_poko", 1, p.frames.guard)
        .child("SOLBIN_KIDS_ALBUM", "Album", 1, p.frames.guard);
    return tl;
  }();
  return t;
}

RegisterClip<SolbinContainer> reg(kContainerClass);

}  // namespace

SolbinContainer::SolbinContainer() : GameContainer(solbinParams(), containerTimeline()) {}

void SolbinContainer::onEntry() {
  // The variant counts that se_poko_F looks up by the sound's name.
  set("poko_i", 3);
  set("poko_s_i", 3);
  set("poko_ss_i", 3);
  set("kids_i_max", kids_i_max);
  set("max_page", max_page);
  now_page = 1;
  kids_array.clear();
  kids_medal_array.clear();
}

void SolbinContainer::shoki_all_F() {
  GameContainer::shoki_all_F();  // "kids_i" 0 when absent
  Store* s = store("S_solbin");
  local_kids_i = s ? storedKidsCount(s->get("kids_i")) : 0;
}

void SolbinContainer::noteKidsButtonBeforeRestart() {
  // Must be read before the restart, while the button still shows the state of the old game; with
  // no footer or button the note is false.
  Clip* kids = footer() ? footer()->child("kids") : nullptr;
  kidsBlinking_ = kids && kids->currentLabel() == "tenmetsu";
}

void SolbinContainer::resetGameFlags() {
  kids_array.clear();
  kids_medal_array.clear();
  resetSceneFlags(*this);
}

void SolbinContainer::se_poko_F(const std::string& sound) {
  app::AppRoot* root = app::AppRoot::get();
  if (!root || !root->se_on) return;
  kataban = 0;
  if (sound.rfind("po", 0) == 0) {
    // With a count of 3, a draw of 0.7 gives floor(2.1) = 2, so "poko_s" plays "poko_s2", or
    // "poko_s2_s" in fast-forward.
    const Value count = get(sound + "_i");
    if (count.isNumber() && count.asNumber() >= 1)
      kataban = static_cast<int>(std::floor(random01() * count.asNumber()));
  }
  skip_i = skip_on ? "_s" : "";
  if (Clip* stageClip = child("s_poko"))
    stageClip->gotoAndPlay(sound + std::to_string(kataban) + skip_i);
}

void SolbinContainer::kids_load_F(Clip& clip, const std::string&) {
  kids_array.push_back(clip.weak_from_this());
}

bool SolbinContainer::kids_F(const std::string& predicate) const {
  return kidPredicate(predicate, *this);
}

void SolbinContainer::retryAfterAlbum() {
  if (Clip* retry = footer() ? footer()->child("retry") : nullptr)
    retry->gotoAndPlay(game_owari ? "tenmetsu" : "on");
}

bool SolbinContainer::albumOpen() const {
  const Clip* a = album();
  return a && a->currentFrame() > 1;
}

SolbinContainer* solbinGame(const Clip& self) { return frame::liveGame<SolbinContainer>(self); }

int storedKidsCount(const Value& stored) {
  if (!stored.isNumber()) return 0;
  const double n = stored.asNumber();
  // Written as a negated test so that NaN fails it too; -1 and 12.5 also give 0.
  if (!(n >= 0) || n != std::floor(n)) return 0;
  // Converting a double beyond the int range is undefined, so large values, infinity included, are
  // capped first.
  if (n >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(n);
}

}  // namespace yt::solbin
