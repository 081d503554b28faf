/*
 * Builds scene items from a list of showings and records what they do in one process-wide log.
 * registerFixtureItem lays out a timeline with six frames per showing, keeps it in a static map
 * and registers a class that plays it. The code on a showing's end frame logs the step, lets the
 * hook pass the turn on, and otherwise hands it on itself. Once the last showing has ended, that
 * frame logs a rest instead.
 */
#include "tests/frame_fixture/fixture_item.h"

#include <map>
#include <memory>

#include "frame/frame.h"
#include "runtime/library.h"

namespace yt::fixture {

std::vector<std::string>& itemLog() {
  static std::vector<std::string> log;
  return log;
}

namespace {

constexpr int kStepFrames = 6;

// An item's stage `p`, which the healing pass plays: one short step that
// hands the turn on and rests again at frame 1.
class FixtureHeal : public Clip {
 public:
  FixtureHeal() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(4).stop(1).code(4, [](Clip& c) {
      if (!frame::liveGame(c)) return;
      itemLog().push_back(c.parent()->name() + ".heal");
      frame::handOn(c);
      c.gotoAndStop(1);
    });
    return t;
  }
};
RegisterClip<FixtureHeal> regHeal("FXT_HEAL");

class FixtureItem : public frame::SceneItem {
 public:
  explicit FixtureItem(const Timeline& t) : SceneItem(t) {
    setShapes({Shape::circle(0, 0, 30, rgb(0x888888))});
  }

  // The end of showing `s` of `count`.
  void onShowingEnd(size_t s, size_t count, const ShowingHook& hook) {
    if (!game()) return;
    if (restedOnce_) {
      itemLog().push_back(name() + ".rest");
    } else {
      itemLog().push_back(name() + (s == 0 ? ".on" : ".step" + std::to_string(s)));
    }
    // Worked out before restedOnce_ is set, so the hook still sees the last showing's first pass.
    // With two showings, frame 8 logs ".on", frame 14 logs ".step1", and later passes of 14 log
    // ".rest".
    const bool handled = !restedOnce_ && hook && hook(*this, static_cast<int>(s));
    const bool last = s + 1 == count;
    if (last) restedOnce_ = true;
    if (handled) {
      if (last) {
        // From one frame back, the next play crosses the end frame again and counts as a rest.
        prevFrame();
      } else {
        stop();
      }
      return;
    }
    if (last) {
      handOnAndRest();
    } else {
      handOnAndStop();
    }
  }

 private:
  bool restedOnce_ = false;
};

Timeline itemTimeline(int level, const std::vector<bool>& showings, const ShowingHook& hook) {
  Timeline tl;
  tl.label("stay", 2).stop(2).label("on", 3);
  tl.at(1, &FixtureItem::onItemStart);
  const int last = 3 + static_cast<int>(showings.size()) * kStepFrames - 1;
  tl.child("FXT_HEAL", "p", 1, last);
  for (size_t s = 0; s < showings.size(); ++s) {
    // Showing 0 takes frames 3 to 8 with its marker on 5; showing 1 takes 9 to 14 with its marker
    // on 11.
    int first = 3 + static_cast<int>(s) * kStepFrames;
    int end = first + kStepFrames - 1;
    if (showings[s]) tl.child("LEVELUP", "m" + std::to_string(level), first + 2, first + 2);
    const size_t count = showings.size();
    // The captures are copies because the timeline outlives this call; the cast holds because
    // FixtureItem alone is built on this timeline.
    tl.code(end, [s, count, hook](Clip& c) {
      static_cast<FixtureItem&>(c).onShowingEnd(s, count, hook);
    });
  }
  return tl;
}

}  // namespace

void registerFixtureItem(const std::string& cls, int level, std::vector<bool> showings,
                         ShowingHook hook) {
  // Timelines live as long as the program: clips hold a reference.
  static std::map<std::string, std::unique_ptr<Timeline>> timelines;
  auto& slot = timelines[cls];
  slot = std::make_unique<Timeline>(itemTimeline(level, showings, hook));
  const Timeline* t = slot.get();
  registerClip(cls, [t] { return std::make_shared<FixtureItem>(*t); });
}

}  // namespace yt::fixture
