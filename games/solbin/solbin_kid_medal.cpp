/*
 * Records a newly arrived child and plays its medal. The first frame compares the store with the
 * medal's own name, queues and saves a new child, then rests at "stay". Played from "on", the
 * medal grows, stops on two waiting frames and finally shrinks away. On each waiting frame a spin
 * counter child counts its own loops in the medal's fields and sends the medal on to the label
 * held in tobisaki, so those fields have to be set before the counter's first pass.
 */
#include <algorithm>
#include <limits>

#include "games/solbin/solbin_container.h"
#include "games/solbin/solbin_results.h"
#include "runtime/library.h"
#include "runtime/shape.h"
#include "runtime/store.h"

namespace yt::solbin {

namespace {

constexpr int kSpinWait = 8;
constexpr int kHaltSound = 16;
constexpr int kHaltWait = 27;
constexpr int kVanishSound = 33;
constexpr int kEnd = 55;

// SOLBIN_MEDAL_SPIN_COUNTER: its first frame runs at every pass of its loop;
// the second pass after the medal reset its count plays the medal on.
class SolbinMedalSpinCounter : public Clip {
 public:
  SolbinMedalSpinCounter() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(6).code(1, [](Clip& c) {
      auto* medal = dynamic_cast<SolbinKidMedal*>(c.parent());
      if (!medal || !solbinGame(c)) return;
      // With kurukuru_max at 1, the first pass raises the count from 0 to 1 and lets the loop go
      // on; the second makes it 2, which exceeds 1 and releases the medal.
      ++medal->kurukuru_i;
      if (medal->kurukuru_i > medal->kurukuru_max) {
        c.stop();
        medal->gotoAndPlay(medal->tobisaki);
      }
    });
    return t;
  }
};

RegisterClip<SolbinMedalSpinCounter> regCounter("SOLBIN_MEDAL_SPIN_COUNTER");
RegisterClip<SolbinKidMedal> regMedal("SOLBIN_KID_MEDAL");

}  // namespace

SolbinKidMedal::SolbinKidMedal() : Clip(timeline()) {
  setMouseEnabled(false);
  setShapes({Shape::circle(0, 0, 14, rgb(0xf2c230), rgb(0xa87a10), 2),
             Shape::circle(0, 0, 7, rgb(0xffe68a))});
  setVisible(false);
}

// The stops on frames 8 and 27 are left through the counter placed on the same frame. The last
// frame returns to frame 1, which resets the fields and comes to rest at "stay" again.
const Timeline& SolbinKidMedal::timeline() {
  static const Timeline t = Timeline()
                                .frames(kEnd)
                                .at(1, &SolbinKidMedal::onFirstFrame)
                                .label("stay", 2)
                                .stop(2)
                                .label("on", 3)
                                .at(kSpinWait, &SolbinKidMedal::onSpinWait)
                                .child("SOLBIN_MEDAL_SPIN_COUNTER", "kurukuru", kSpinWait,
                                       kSpinWait)
                                .label("teishi", 9)
                                .at(kHaltSound, &SolbinKidMedal::onHaltSound)
                                .at(kHaltWait, &SolbinKidMedal::onHaltWait)
                                .child("SOLBIN_MEDAL_SPIN_COUNTER", "kurukuru", kHaltWait,
                                       kHaltWait)
                                .label("kieru", 28)
                                .at(kVanishSound, &SolbinKidMedal::onVanishSound)
                                .code(kEnd, [](Clip& c) { c.gotoAndPlay(1); });
  return t;
}

void SolbinKidMedal::onFirstFrame() {
  kurukuru_i = 0;
  kurukuru_max = 1;
  tobisaki = "teishi";
  SolbinContainer* g = solbinGame(*this);
  Store* s = g ? g->store("S_solbin") : nullptr;
  // Once the key is in the store this branch is skipped, so replaying frame 1 at the end of the
  // animation does not count the child twice. The queue gets a weak pointer and does not keep the
  // medal alive.
  if (s && s->get(name()).isAbsent()) {
    // A new child: queued for the presentation and recorded at once. The
    // count and the child's key go in one flush, so a crash cannot leave
    // the one without the other.
    g->kids_medal_array.push_back(weak_from_this());
    // The count stays at the largest int, since going past it would be signed overflow.
    if (g->local_kids_i < std::numeric_limits<int>::max()) ++g->local_kids_i;
    g->save_F("S_solbin", {{"kids_i", g->local_kids_i}, {name(), true}});
  }
  gotoAndStop("stay");
}

void SolbinKidMedal::onSpinWait() {
  stop();
  if (SolbinContainer* g = solbinGame(*this)) g->se_F("medal_kurukuru");
}

void SolbinKidMedal::onHaltSound() {
  if (SolbinContainer* g = solbinGame(*this)) g->se_poko_F("poko_medal");
}

void SolbinKidMedal::onHaltWait() {
  stop();
  // The first wait left the count at 2. Without this reset the new counter would reach 3 on its
  // first pass and release the medal at once.
  kurukuru_i = 0;
  kurukuru_max = 1;
  tobisaki = "kieru";
}

void SolbinKidMedal::onVanishSound() {
  if (SolbinContainer* g = solbinGame(*this)) g->se_F("p_over");
}

void SolbinKidMedal::frameChanged() {
  const int f = currentFrame();
  const bool shown = f >= 3 && f < kEnd;
  setVisible(shown);
  if (!shown) return;
  // Grows while it shows up, halts, then shrinks away.
  setScale(f >= 28 ? std::max(0.05, 1.0 - (f - 28) / 27.0) : (f < 9 ? 0.5 + 0.08 * (f - 3) : 1.0));
}

}  // namespace yt::solbin
