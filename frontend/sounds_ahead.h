// The sounds a device has made, by label, and a worker thread that makes
// those asked for ahead. A sound is made once: `get` gives a made one at
// once, waits for the one the worker is making, and makes any other itself,
// taking it out of the worker's queue. `ask` and `get` are called from one
// thread (the app's): a label `get` is making is known to no one else.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;

namespace yt {

struct MadeSound {
  Mix_Chunk* chunk = nullptr;  // nullptr when the sound could not be made
  bool loops = false;
};

class SoundsAhead {
 public:
  using Make = std::function<MadeSound(const std::string& label)>;
  // `make` runs on the worker and on the thread that calls `get`.
  explicit SoundsAhead(Make make) : make_(std::move(make)) {}
  ~SoundsAhead() { stop(); }
  SoundsAhead(const SoundsAhead&) = delete;
  SoundsAhead& operator=(const SoundsAhead&) = delete;

  // Queues the labels not made, being made or queued; the worker starts on
  // the first.
  void ask(const std::vector<std::string>& labels);
  // The sound of `label`, made now if it has to be.
  const MadeSound& get(const std::string& label);
  // Lets the worker finish the sound it is making and ends it; what is
  // still queued is dropped.
  void stop();
  // Every sound made (after `stop`, to free them).
  template <class F>
  void forEachMade(F f) {
    std::lock_guard lock(mutex_);
    for (auto& [label, sound] : made_) f(sound);
  }

 private:
  void work();

  Make make_;
  std::mutex mutex_;
  std::condition_variable changed_;  // a label queued, a sound made, or stop
  std::unordered_map<std::string, MadeSound> made_;
  std::deque<std::string> queue_;
  std::string making_;  // the label the worker is making, "" when none
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace yt
