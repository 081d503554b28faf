/*
 * Drives the end of a game from one timeline: ticks, the judging of the kid clips, then the queued
 * medals one after another. Frame code calls the methods, which move the playhead. They share
 * medal_i, the cursor into the container's kids_medal_array: frame 38 advances it, and
 * medal_hantei_F loops back there until it reaches the list's size, then sets the footer buttons
 * and returns to "stay".
 */
#include "games/solbin/solbin_container.h"
#include "games/solbin/solbin_results.h"
#include "runtime/library.h"
#include "runtime/shape.h"

namespace yt::solbin {

namespace {

constexpr int kJudging = 17;
constexpr int kLvUp = 33;
constexpr int kNobodyNew = 37;
// The pacing code in timeline() sits on 39 + i in plain numbers, so moving this frame or kLast
// means moving that code too.
constexpr int kMedalOn = 38;
constexpr int kLast = 43;

const char* const kFirstTicks[] = {"poko",    "poko_ss", "poko_s", "poko",
                                   "poko_ss", "poko_s",  "poko",   "poko_ss"};
const char* const kLaterTicks[] = {"poko", "poko_ss", "poko_s", "poko", "poko_ss", "poko_s"};

void footerTo(SolbinContainer& g, const char* button, const char* state) {
  if (Clip* b = g.footer() ? g.footer()->child(button) : nullptr) b->gotoAndPlay(state);
}

RegisterClip<SolbinResultsClock> reg("SOLBIN_RESULTS_CLOCK");

}  // namespace

SolbinResultsClock::SolbinResultsClock() : Clip(timeline()) {
  // A clock face over the scene while the results run.
  setMouseEnabled(false);
  setPosition(400, 40);
  setShapes({Shape::circle(0, 0, 30, rgb(0xfdf8ee), rgb(0x2b2b3a), 3),
             Shape::line({{0, 0}, {0, -22}}, rgb(0x2b2b3a), 3),
             Shape::line({{0, 0}, {14, 0}}, rgb(0x2b2b3a), 3)});
  setVisible(false);
}

// Frames 1 and 2 are the hidden rest position. The whole clip turns 30 degrees a frame, so a full
// turn takes 12 frames.
void SolbinResultsClock::frameChanged() {
  setVisible(currentFrame() >= 3);
  setRotation(currentFrame() * 30.0);
}

const Timeline& SolbinResultsClock::timeline() {
  static const Timeline t = [] {
    Timeline tl;
    tl.frames(kLast)
        .at(1, &SolbinResultsClock::onFirstFrame)
        .label("stay", 2)
        .stop(2)
        .label("on", 3)
        .label("medal_on", kMedalOn);
    for (int i = 0; i < 8; ++i) {
      const char* s = kFirstTicks[i];
      tl.code(9 + i, [s](Clip& c) { static_cast<SolbinResultsClock&>(c).tick(s); });
    }
    tl.at(kJudging, &SolbinResultsClock::onJudging);
    for (int i = 0; i < 6; ++i) {
      const char* s = kLaterTicks[i];
      tl.code(27 + i, [s](Clip& c) { static_cast<SolbinResultsClock&>(c).tick(s); });
    }
    tl.code(kLvUp, [](Clip& c) {
      if (SolbinContainer* g = solbinGame(c)) g->se_F("lv_up");
    });
    tl.at(kNobodyNew, &SolbinResultsClock::onNobodyNewCheck)
        .at(kMedalOn, &SolbinResultsClock::onMedalOn);
    // Frames 39 to 42 start the next medal early while many are waiting.
    const int above[] = {20, 15, 10, 5};
    for (int i = 0; i < 4; ++i) {
      const int w = above[i];
      tl.code(39 + i, [w](Clip& c) { static_cast<SolbinResultsClock&>(c).paceAbove(w); });
    }
    tl.code(kLast, [](Clip& c) { static_cast<SolbinResultsClock&>(c).medal_hantei_F(); });
    return tl;
  }();
  return t;
}

void SolbinResultsClock::onFirstFrame() {
  medal_i = 0;
  if (solbinGame(*this)) gotoAndStop("stay");
}

void SolbinResultsClock::tick(const char* sound) {
  if (SolbinContainer* g = solbinGame(*this)) g->se_poko_F(sound);
}

void SolbinResultsClock::onJudging() {
  SolbinContainer* g = solbinGame(*this);
  if (!g) return;
  auto registered = g->kids_array;  // a judged clip's code cannot change the walk
  for (const auto& entry : registered) {
    // The locked pointer keeps the clip alive through its jump; entries whose clip has gone are
    // skipped.
    ClipPtr member = entry.lock();
    if (!member) continue;
    member->gotoAndPlay("hantei");
    if (Clip* cong = g->find("maku.cong")) cong->gotoAndStop("stay");
  }
}

void SolbinResultsClock::onNobodyNewCheck() {
  SolbinContainer* g = solbinGame(*this);
  if (!g) {
    stop();
    return;
  }
  // Read 20 frames after the judging, so medals queued in between count.
  if (!g->kids_medal_array.empty()) {
    gotoAndPlay("medal_on");
    return;
  }
  footerTo(*g, "kids", "on");
  footerTo(*g, "retry", "tenmetsu");
  gotoAndStop("stay");
}

void SolbinResultsClock::onMedalOn() {
  SolbinContainer* g = solbinGame(*this);
  if (!g) return;
  const size_t i = static_cast<size_t>(medal_i);
  if (i < g->kids_medal_array.size()) {
    if (ClipPtr medal = g->kids_medal_array[i].lock()) medal->gotoAndPlay("on");
  }
  // Advances even when the medal's clip has gone; otherwise medal_hantei_F would return to the
  // same entry without end.
  ++medal_i;
}

// With 12 medals waiting, frames 39 (above 20) and 40 (above 15) pass and frame 41 (above 10)
// jumps back to 38. With 5 or fewer, playback reaches frame 43, which calls medal_hantei_F
// unconditionally.
void SolbinResultsClock::paceAbove(int waitingAbove) {
  SolbinContainer* g = solbinGame(*this);
  if (!g) return;
  const int waiting = static_cast<int>(g->kids_medal_array.size()) - medal_i;
  if (waiting > waitingAbove) medal_hantei_F();
}

void SolbinResultsClock::medal_hantei_F() {
  SolbinContainer* g = solbinGame(*this);
  if (!g) return;
  if (medal_i < static_cast<int>(g->kids_medal_array.size())) {
    gotoAndPlay("medal_on");
    return;
  }
  footerTo(*g, "retry", "tenmetsu");
  // The list is not emptied as medals start, so it still tells whether this run had any.
  footerTo(*g, "kids", g->kids_medal_array.empty() ? "on" : "tenmetsu");
  gotoAndStop("stay");
}

}  // namespace yt::solbin
