/*
 * Runs the game as a loop over timeline frames: deal faces, deal letters to the pieces, stop for
 * play, and on a restart remove the pieces and deal again. During play, pick and drop change a
 * house's occupant and have f judge the occupied houses; drop then lets clear_check_f look for
 * nine fine ones, which locks play and calls up the clear panel. The panel and the footer's retry
 * button also work on clear_ok and kaisu directly.
 */
#include "games/tarquel/tarquel_container.h"

#include <cmath>
#include <vector>

#include "app/app_root.h"
#include "frame/live_game.h"
#include "games/tarquel/tarquel_art.h"
#include "games/tarquel/tarquel_house.h"
#include "games/tarquel/tarquel_layout.h"
#include "games/tarquel/tarquel_piece.h"
#include "runtime/library.h"
#include "runtime/random.h"
#include "runtime/stage.h"
#include "runtime/store.h"

namespace yt::tarquel {

namespace {

constexpr int kOpenFrame = 2;
constexpr int kBoardFirst = 3;
// Lies after kOpenFrame, so a restart does not run onOpen again, yet still passes both deals at
// frames 8 and 9.
constexpr int kRetryGo = 7;
constexpr int kFaceDeal = 8;
constexpr int kGuard = 11;
constexpr int kRestart = 12;
constexpr int kLast = 14;

RegisterClip<TarquelContainer> reg("TARQUEL_CONTAINER");

// Each pick takes the index floor(random x length) of what is left and
// removes that entry: nine different numbers, uniformly at random.
std::vector<int> dealNine() {
  std::vector<int> left = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::vector<int> dealt;
  while (!left.empty()) {
    auto i = static_cast<size_t>(std::floor(random01() * static_cast<double>(left.size())));
    // Keeps the index inside the list should random01() return exactly 1. With 0.5 and nine left,
    // floor(4.5) is 4, which takes the number 5.
    if (i >= left.size()) i = left.size() - 1;
    dealt.push_back(left[i]);
    left.erase(left.begin() + static_cast<long>(i));
  }
  return dealt;
}

int houseDigit(const std::string& name) {
  if (name.size() != 2 || name[0] != 'h' || name[1] < '1' || name[1] > '9') return 0;
  return name[1] - '0';
}

}  // namespace

const Timeline& TarquelContainer::timeline() {
  static const Timeline t = [] {
    Timeline tl;
    tl.frames(kLast)
        .label("retry_go", kRetryGo)
        .stop(kPlayFrame)
        .label("restart", kRestart)
        .at(1, &TarquelContainer::onEntry)
        .at(kOpenFrame, &TarquelContainer::onOpen)
        .at(kFaceDeal, &TarquelContainer::onFaceDeal)
        .at(kPlayFrame, &TarquelContainer::onPlayFrame)
        .code(kGuard, [](Clip& c) { c.prevFrame(); })
        .at(kLast, &TarquelContainer::onRemovePieces);
    // The houses and the panel end at the guard frame, so the jump to "restart" drops them and the
    // return to frame 7 makes them new. The footer and the sound stages span the whole loop from 7
    // to 14 and stay.
    for (int n = 1; n <= 9; ++n) {
      Point at = layout::housePoint(n);
      tl.child("TARQUEL_HOUSE", houseName(n), kBoardFirst, kGuard, Transform::at(at.x, at.y));
    }
    for (int n = 1; n <= 9; ++n) {
      Point at = layout::homeSpot(n);
      tl.child("TARQUEL_PIECE", pieceName(n), kPlayFrame, kLast, Transform::at(at.x, at.y));
    }
    tl.child("TARQUEL_DEPTH_MARKER", "shikaku", kPlayFrame, kLast)
        .child("TARQUEL_CLEAR_PANEL", "clear_p", kBoardFirst, kGuard)
        .child("TARQUEL_FOOTER", "footer", kOpenFrame, kLast, Transform::at(0, layout::kFooterY))
        .child("TARQUEL_SE_STAGE", "s_se", 1, kLast)
        .child("TARQUEL_ANGER_STAGE", "s_anger", 1, kLast)
        .child("TARQUEL_RETURN_STAGE", "s_modoru", 1, kLast)
        .child("SHELL_BGM_STAGE", "s_bgm", 1, kLast);
    return tl;
  }();
  return t;
}

TarquelContainer::TarquelContainer() : Screen(timeline()) { setShapes(art::boardBackdrop()); }

void TarquelContainer::onEntry() { now_bgm = "OFF"; }

void TarquelContainer::onOpen() {
  clear_ok = 0;
  stores_.open("S_tarquel", "iroiro");
}

void TarquelContainer::onFaceDeal() {
  std::vector<int> faces = dealNine();
  for (size_t i = 0; i < kLetters.size(); ++i) set(kLetters[i] + kLetters[i], faces[i]);
}

void TarquelContainer::onPlayFrame() {
  kaisu = 0;
  fine_frame = 3;
  // A second deal, independent of the faces: if pieces[0] is 6, p6 takes the first letter, so a
  // piece's number does not tell its letter.
  std::vector<int> pieces = dealNine();
  for (size_t i = 0; i < kLetters.size(); ++i) {
    if (TarquelPiece* p = piece(pieces[i])) p->takeLetter(occupantOf(kLetters[i]));
  }
}

void TarquelContainer::onRemovePieces() {
  for (int n = 1; n <= 9; ++n) {
    if (TarquelPiece* p = piece(n)) removeChild(*p);
  }
  if (Clip* marker = shikaku()) removeChild(*marker);
  gotoAndPlay("retry_go");
}

int TarquelContainer::faceOf(const std::string& letter) const {
  return static_cast<int>(get(letter + letter).toInt());
}

bool TarquelContainer::playOpen() const { return clear_ok == 0 && currentFrame() == kPlayFrame; }

void TarquelContainer::pick(const Occupant&, const std::string& name) {
  if (!tarquelGame(*this)) return;
  TarquelHouse* h = house(name);
  if (!h) return;
  h->empty();
  for (int n = 1; n <= 9; ++n) {
    if (TarquelHouse* other = house(n); other && other->currentFrame() != 1) f(n);
  }
}

void TarquelContainer::drop(const Occupant& piece, const std::string& name) {
  if (!tarquelGame(*this)) return;
  TarquelHouse* h = house(name);
  if (!h) return;
  h->take(piece);
  // take() leaves the house on frame 1, which the loop below skips, so it must first be judged by
  // itself to reach "fine" or "anger".
  f(houseDigit(name));
  for (int n = 1; n <= 9; ++n) {
    if (TarquelHouse* other = house(n); other && other->currentFrame() != 1) f(n);
  }
  clear_check_f();
}

// Empty neighbours count for nothing and one stranger is enough for anger: two friends and one
// non-friend next door make the house angry, while no occupied neighbour leaves it fine. Only this
// house's own isFriend is asked.
void TarquelContainer::f(int n) {
  TarquelHouse* h = house(n);
  if (!h) return;
  bool fine = true;
  for (int next : neighboursOf(n)) {
    TarquelHouse* other = house(next);
    if (other && !other->k.empty() && !h->isFriend(other->k)) fine = false;
  }
  h->gotoAndStop(fine ? "fine" : "anger");
}

// Counts up from h1 and stops at the first house not on the fine frame: with h4 angry or empty,
// count stays at 3 and nothing happens. It therefore has to run after the houses are judged.
void TarquelContainer::clear_check_f() {
  int count = 0;
  while (count < 9) {
    TarquelHouse* h = house(count + 1);
    if (!h || h->currentFrame() != static_cast<int>(fine_frame)) break;
    ++count;
  }
  if (count < 9) return;
  clear_ok = 1;
  if (Clip* panel = child("clear_p")) panel->gotoAndStop("on");
}

// Null when effects are off or the game is not shown, which makes sef, saf and smf do nothing. bgm
// does not come through here, so it does not test se_on.
Clip* TarquelContainer::soundStage(const char* name) const {
  app::AppRoot* root = app::AppRoot::get();
  return root && root->se_on && tarquelGame(*this) ? child(name) : nullptr;
}

void TarquelContainer::sef(const std::string& label) {
  if (Clip* s = soundStage("s_se")) s->gotoAndPlay(label);
}

void TarquelContainer::saf(const std::string& label) {
  if (Clip* s = soundStage("s_anger")) s->gotoAndPlay(label);
}

void TarquelContainer::smf(const std::string& label) {
  if (Clip* s = soundStage("s_modoru")) s->gotoAndPlay(label);
}

void TarquelContainer::bgm(const std::string& label) {
  if (Clip* music = s_bgm()) music->gotoAndPlay(label);
}

void TarquelContainer::save_F(const std::string& member, const std::string& key,
                              const Value& value) {
  stores_.save(member, key, value);
}

std::optional<long long> TarquelContainer::storedBest() const {
  Store* s = store("S_tarquel");
  if (!s) return std::nullopt;
  Value v = s->get("best_i");
  if (!v.isNumber()) return std::nullopt;
  double d = v.asNumber();
  // 12.0 passes; 12.5, -1 and NaN count as no best. The 1e15 limit keeps the cast in range and
  // lies below 2^53, up to which a double holds each whole number exactly.
  if (!std::isfinite(d) || d < 0 || d != std::floor(d) || d > 1e15) return std::nullopt;
  return static_cast<long long>(d);
}

TarquelHouse* TarquelContainer::house(const std::string& name) const {
  return houseDigit(name) ? childAs<TarquelHouse>(name) : nullptr;
}

TarquelPiece* TarquelContainer::piece(const std::string& name) const {
  return childAs<TarquelPiece>(name);
}

void TarquelContainer::swapWithMarker(Clip& p) {
  if (Clip* marker = shikaku(); marker && p.parent() == this) swapChildren(p, *marker);
}

void TarquelContainer::highlightsOff() {
  for (int n = 1; n <= 9; ++n) {
    if (TarquelHouse* h = house(n)) h->lightOff();
  }
}

// The name is cleared even when the piece is gone, so no stale carry remains. The lights are put
// out here because the abandoned piece takes no release.
void TarquelContainer::endCarry() {
  if (carried.empty()) return;
  if (TarquelPiece* p = piece(carried)) p->abandonCarry();
  carried.clear();
  highlightsOff();
}

TarquelContainer* tarquelGame(const Clip& self) { return frame::liveGame<TarquelContainer>(self); }

TarquelContainer* gameOrStop(Clip& self) {
  TarquelContainer* g = tarquelGame(self);
  if (!g) self.stop();
  return g;
}

}  // namespace yt::tarquel
