// The fishing pond `gake.mizu_umi.tsuribori` (SOLBIN_FISHING_POND) that the
// herd makes in the lake: its logs are laid one per pass in a random order,
// then its pier is built, and the herd at the lake plays on.
//
//   SOLBIN_LOG_PIECE       a log of its parent (the fishing pond or the
//                          fence builder)
//   SOLBIN_LAKE_LOG_PIECE  a log elsewhere in the lake, laid with the
//                          fishing pond's logs
//   SOLBIN_PIER            the pier `hashike`; its foot `hashike_nemoto`
#include <string>

#include "games/solbin/solbin_landscape_art.h"
#include "games/solbin/solbin_landscape_calls.h"
#include "games/solbin/solbin_log_lists.h"
#include "runtime/library.h"

namespace yt::solbin {

namespace {

// Logs put themselves into `maruta_array` while they rest, and "on" then empties it by looping
// over frames 11 and 12, one log a pass. Once the list is empty the playhead runs on to the pier
// at frame 19 and the end at frame 22. Its own four logs take four passes, and each lake log that
// has registered adds one more.
class SolbinFishingPond : public Clip, public LogHolder {
 public:
  SolbinFishingPond() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(22)
          .label("stay", 1)
          .stop(1)
          .label("on", 11)
          .code(1, [](Clip& c) { static_cast<SolbinFishingPond&>(c).maruta_array.clear(); })
          .at(11, &SolbinFishingPond::onLayLog)
          .at(12, &SolbinFishingPond::onNextLog)
          .code(19,
                [](Clip& c) {
                  // The pier runs on its own playhead from here. When the pond reaches frame 22,
                  // three frames on, the pier is only at about frame 6, so the herd is called
                  // while the pier is still rising.
                  if (Clip* pier = solbinGame(c) ? c.child("hashike") : nullptr)
                    pier->gotoAndPlay("on");
                })
          .at(22, &SolbinFishingPond::onMade);
      // Spaced 12 apart around the pond's centre: x is -18, -6, 6 and 18.
      for (int i = 1; i <= 4; ++i) {
        tl.child("SOLBIN_LOG_PIECE", "maruta" + std::to_string(i), 1, 22,
                 Transform::at(-30.0 + 12 * i, 0));
      }
      tl.child("SOLBIN_PIER_FOOT", "hashike_nemoto", 1, 22, Transform::at(-4, 12))
          .child("SOLBIN_PIER", "hashike", 1, 22, Transform::at(-4, 4));
      pokoOn(tl, "poko", {13, 16});
      return tl;
    }();
    return t;
  }

 private:
  void onLayLog() {
    if (solbinGame(*this)) drawAndPlay(maruta_array, "on");
  }
  void onNextLog() {
    // The loop ends only because each pass takes a log off the list; an entry left in it would
    // keep the pond on these two frames.
    if (solbinGame(*this) && !maruta_array.empty()) gotoAndPlay("on");
  }
  void onMade() {
    if (!solbinGame(*this)) return;
    stop();
    // The flag goes first, so the herd's clip finds the pond marked as made when it starts to
    // play.
    setFlag(*this, "tsuribori_ok", true);
    playScene(*this, "doubutsu2", "gyozin_on");
  }
};
RegisterClip<SolbinFishingPond> regPond("SOLBIN_FISHING_POND");

// A log: frame 1 goes to "stay", where it registers; "on" lays it.
class SolbinLogPiece : public Clip {
 public:
  explicit SolbinLogPiece(const Timeline& t) : Clip(t) { setMouseEnabled(false); }
  // Builds the timeline common to both kinds of log; `registers` is what differs, as it decides
  // which holder's list the log joins. It runs on the resting frame 2, and "on" starts at 3, so
  // laying a log does not register it again.
  static Timeline logTimeline(void (*registers)(Clip&)) {
    Timeline tl;
    tl.frames(8)
        .code(1, restAtStay)
        .label("stay", 2)
        .stop(2)
        .code(2, registers)
        .label("on", 3)
        .stop(8);
    pokoOn(tl, "poko_ss", {7});
    return tl;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f <= 2) return setShapes({});
    const double k = look::progress(f, 3, 7);
    // The top edge rises while the bottom stays at 0: with k at 0.5 the log starts at y -7 and is
    // 7 high.
    setShapes({Shape::roundRect({-5, -14 * k, 10, 14 * k}, 4, look::kWood, look::kInk, 1)});
  }
};

void appendTo(LogHolder* holder, Clip& log) {
  // The holder is null when the clip looked up is absent or is no LogHolder; the log then joins no
  // list and is not drawn by any pass. The list keeps weak references, so it does not own the
  // logs.
  if (holder) holder->maruta_array.push_back(log.weak_from_this());
}

struct LogPiece : SolbinLogPiece {
  LogPiece() : SolbinLogPiece(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = logTimeline(
        [](Clip& c) { appendTo(dynamic_cast<LogHolder*>(c.parent()), c); });
    return t;
  }
};
RegisterClip<LogPiece> regLog("SOLBIN_LOG_PIECE");

struct LakeLogPiece : SolbinLogPiece {
  LakeLogPiece() : SolbinLogPiece(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = logTimeline([](Clip& c) {
      // These logs are not children of the pond, so they look it up by its path in the scene.
      // Renaming a clip on that path would leave them unregistered.
      appendTo(dynamic_cast<LogHolder*>(sceneClip(c, "gake.mizu_umi.tsuribori")), c);
    });
    return t;
  }
};
RegisterClip<LakeLogPiece> regLakeLog("SOLBIN_LAKE_LOG_PIECE");

class SolbinPier : public Clip {
 public:
  SolbinPier() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(8)
                                  .code(1, restAtStay)
                                  .label("stay", 2)
                                  .stop(2)
                                  .label("on", 3)
                                  .code(7,
                                        [](Clip& c) {
                                          if (!solbinGame(c)) return;
                                          // The foot is a sibling, reached through the parent, and
                                          // appears one frame before the pier stops.
                                          if (Clip* foot = c.parent()
                                                               ? c.parent()->child("hashike_nemoto")
                                                               : nullptr)
                                            foot->gotoAndPlay("on");
                                          poko(c, "poko");
                                        })
                                  .stop(8);
    return t;
  }

 protected:
  void frameChanged() override {
    if (currentFrame() <= 2) return setShapes({});
    setShapes({Shape::rect({-2, -16 * look::progress(currentFrame(), 3, 8), 26, 5}, look::kWood,
                           look::kInk, 1)});
  }
};
RegisterClip<SolbinPier> regPier("SOLBIN_PIER");

// Has no growth of its own: it is empty on frame 1 and complete on frame 2, where it stays.
struct SolbinPierFoot : Clip {
  SolbinPierFoot() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(2).stop(1).label("on", 2).stop(2);
    return t;
  }

 protected:
  void frameChanged() override {
    if (currentFrame() == 1) return setShapes({});
    setShapes({Shape::rect({-3, -2, 6, 10}, look::kWood, look::kInk, 1)});
  }
};
RegisterClip<SolbinPierFoot> regFoot("SOLBIN_PIER_FOOT");

}  // namespace

}  // namespace yt::solbin
