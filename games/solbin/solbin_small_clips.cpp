// The small clips that the landscape's animations hold: they only sound,
// loop or pick a picture. Every sound goes through vorn.se_poko_F and is
// skipped when the clip no longer belongs to the game shown.
//
//   SOLBIN_SOUND_CUE_BOKOSU  "bokosu" at frame 8, stops at 9
//   SOLBIN_SOUND_CUE_POKO_S  "poko_s" at frame 13, where it stops
//   SOLBIN_SOUND_CUE_POKO    stops at frame 1; played: "poko" at 3, stops
//                            at 4; played again, runs on to 15 and stops
//   SOLBIN_POKO_BURST        "poko_s" on 3, 5, 7, 9, 11; at 12 it stops and
//                            plays its parent on
//   SOLBIN_SKIPPABLE_EFFECT  empty ("non") when it starts in fast-forward;
//                            otherwise plays once to frame 7
//   SOLBIN_IDLE_LOOP         "be" to frame 5 five times, then 6 to 48 once,
//                            and again from "be"
//   SOLBIN_RANDOM_FRAME_CLIP shows one of its frames at random and stops
#include <cmath>

#include "games/solbin/solbin_container.h"
#include "runtime/library.h"
#include "runtime/random.h"

namespace yt::solbin {

namespace {

void poko(Clip& c, const char* sound) {
  if (SolbinContainer* g = solbinGame(c)) g->se_poko_F(sound);
}

auto sounds(const char* sound) {
  return [sound](Clip& c) { poko(c, sound); };
}

void toStay(Clip& c) { c.gotoAndStop("stay"); }

class SolbinSmallClip : public Clip {
 public:
  explicit SolbinSmallClip(const Timeline& t) : Clip(t) {
    setMouseEnabled(false);
    setMouseChildren(false);
  }
};

template <const Timeline& (*T)()>
struct Small : SolbinSmallClip {
  Small() : SolbinSmallClip(T()) {}
};

const Timeline& bokosuCue() {
  static const Timeline t = Timeline()
                                .frames(9)
                                .code(1, toStay)
                                .label("stay", 2)
                                .stop(2)
                                .code(8, sounds("bokosu"))
                                .stop(9);
  return t;
}

const Timeline& pokoSCue() {
  static const Timeline t = Timeline()
                                .frames(13)
                                .code(1, toStay)
                                .label("stay", 2)
                                .stop(2)
                                .code(13, sounds("poko_s"))
                                .stop(13);
  return t;
}

const Timeline& pokoCue() {
  static const Timeline t = Timeline().frames(15).stop(1).code(3, sounds("poko")).stop(4).stop(15);
  return t;
}

const Timeline& pokoBurst() {
  static const Timeline t = [] {
    Timeline tl;
    tl.frames(12);
    for (int f : {3, 5, 7, 9, 11}) tl.code(f, sounds("poko_s"));
    tl.code(12, [](Clip& c) {
      c.stop();
      if (solbinGame(c) && c.parent()) c.parent()->play();
    });
    return tl;
  }();
  return t;
}

const Timeline& skippableEffect() {
  static const Timeline t = Timeline()
                                .frames(8)
                                .code(1,
                                      [](Clip& c) {
                                        SolbinContainer* g = solbinGame(c);
                                        if (g && g->skip_on) c.gotoAndStop("non");
                                      })
                                .stop(7)
                                .label("non", 8)
                                .stop(8);
  return t;
}

// Loops "be" to 5 `kurukuru_max` times, then runs 6 to 48 once.
class SolbinIdleLoop : public SolbinSmallClip {
 public:
  SolbinIdleLoop() : SolbinSmallClip(timeline()) {}
  int kurukuru_i = 0;
  static constexpr int kurukuru_max = 5;
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(48)
                                  .code(1,
                                        [](Clip& c) {
                                          static_cast<SolbinIdleLoop&>(c).kurukuru_i = 0;
                                        })
                                  .label("be", 2)
                                  .code(5,
                                        [](Clip& c) {
                                          auto& self = static_cast<SolbinIdleLoop&>(c);
                                          if (++self.kurukuru_i < kurukuru_max) {
                                            c.gotoAndPlay("be");
                                          } else {
                                            self.kurukuru_i = 0;
                                          }
                                        })
                                  .code(48, [](Clip& c) { c.gotoAndPlay("be"); });
    return t;
  }
};

const Timeline& randomFrame() {
  static const Timeline t = Timeline().frames(4).code(1, [](Clip& c) {
    const int n = c.totalFrames();
    const int f = 1 + static_cast<int>(std::floor(random01() * n));
    c.gotoAndStop(f);
    if (f == 1) c.stop();
  });
  return t;
}

RegisterClip<Small<bokosuCue>> regBokosu("SOLBIN_SOUND_CUE_BOKOSU");
RegisterClip<Small<pokoSCue>> regPokoS("SOLBIN_SOUND_CUE_POKO_S");
RegisterClip<Small<pokoCue>> regPoko("SOLBIN_SOUND_CUE_POKO");
RegisterClip<Small<pokoBurst>> regBurst("SOLBIN_POKO_BURST");
RegisterClip<Small<skippableEffect>> regSkippable("SOLBIN_SKIPPABLE_EFFECT");
RegisterClip<SolbinIdleLoop> regIdle("SOLBIN_IDLE_LOOP");
RegisterClip<Small<randomFrame>> regRandom("SOLBIN_RANDOM_FRAME_CLIP");

}  // namespace

}  // namespace yt::solbin
