#include "frontend/sounds_ahead.h"

#include "frontend/audio.h"
#include "runtime/sound_registry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace yt {
namespace {

// Counts how often each label is made; each make takes a little while, so
// the worker and the caller overlap. "loop" labels make looping sounds.
struct CountingMaker {
  std::mutex mutex;
  std::map<std::string, int> made;
  std::chrono::milliseconds takes{2};

  SoundsAhead::Make make() {
    return [this](const std::string& label) {
      std::this_thread::sleep_for(takes);
      std::lock_guard lock(mutex);
      ++made[label];
      return MadeSound{nullptr, label.rfind("loop", 0) == 0};
    };
  }
};

TEST(SoundsAhead, EachLabelIsMadeOnceWhetherAskedAheadOrNot) {
  CountingMaker maker;
  SoundsAhead sounds(maker.make());
  sounds.ask({"a", "b", "loop1", "c", "loop2", "a"});
  sounds.ask({"b", "d"});
  // Got in another order, some before the worker reaches them, one never
  // asked for, each twice.
  for (const char* label : {"loop2", "e", "a", "d", "c", "b", "loop1", "loop2", "e", "d"}) {
    EXPECT_EQ(sounds.get(label).loops, std::string(label).rfind("loop", 0) == 0) << label;
  }
  sounds.ask({"a", "e", "f"});
  sounds.get("f");
  sounds.stop();
  std::map<std::string, int> once;
  for (const char* label : {"a", "b", "c", "d", "e", "f", "loop1", "loop2"}) once[label] = 1;
  EXPECT_EQ(maker.made, once);
  int kept = 0;
  sounds.forEachMade([&](MadeSound&) { ++kept; });
  EXPECT_EQ(kept, 8);  // every sound made is kept, to be freed
}

TEST(SoundsAhead, StoppingDropsTheQueueAndKeepsWhatWasMade) {
  CountingMaker maker;
  maker.takes = std::chrono::milliseconds(20);
  int kept = 0;
  {
    SoundsAhead sounds(maker.make());
    sounds.ask({"a", "b", "c", "d", "e"});
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    sounds.stop();  // waits for the sound being made, drops the rest
    sounds.ask({"f"});
    sounds.forEachMade([&](MadeSound&) { ++kept; });
    int madeBeforeStop = 0;
    for (auto& [label, n] : maker.made) madeBeforeStop += n;
    EXPECT_EQ(kept, madeBeforeStop);
    EXPECT_LT(kept, 5);
    sounds.get("g");  // after stopping, a sound is still made where it is asked for
  }
  EXPECT_EQ(maker.made.count("f"), 0u);
  EXPECT_EQ(maker.made.count("g"), 1u);
}

TEST(SoundsAhead, NothingAskedStartsNoWorker) {
  CountingMaker maker;
  SoundsAhead sounds(maker.make());
  sounds.ask({});
  sounds.get("a");
  sounds.ask({"a"});  // made already
  sounds.stop();
  EXPECT_EQ(maker.made, (std::map<std::string, int>{{"a", 1}}));
}

// The real device (under the dummy driver in the tests): sounds made ahead
// play, and closing it while the worker is making sounds frees them all.
TEST(SdlAudioTest, PlaysSoundsMadeAheadAndClosesWhileMaking) {
  std::unique_ptr<SdlAudio> audio = SdlAudio::open();
  if (!audio) GTEST_SKIP() << "no audio device";
  audio->prepare({"p_ok", "OFF", "shutsugen"});
  audio->prepare(allSoundLabels());
  audio->play(1, "shutsugen");
  audio->play(2, "Lv1");
  audio->play(1, "p_ok");
  audio->play(2, "OFF");
  audio.reset();
}

}  // namespace
}  // namespace yt
