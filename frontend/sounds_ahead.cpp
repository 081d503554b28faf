#include "frontend/sounds_ahead.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace yt {

void SoundsAhead::ask(const std::vector<std::string>& labels) {
  std::lock_guard lock(mutex_);
  if (stopping_) return;
  bool added = false;
  for (const std::string& label : labels) {
    if (made_.count(label) || label == making_ ||
        std::find(queue_.begin(), queue_.end(), label) != queue_.end())
      continue;
    queue_.push_back(label);
    added = true;
  }
  if (!added) return;
  if (!worker_.joinable()) worker_ = std::thread([this] { work(); });
  changed_.notify_all();
}

const MadeSound& SoundsAhead::get(const std::string& label) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return label != making_; });
  auto it = made_.find(label);
  if (it != made_.end()) return it->second;
  std::erase(queue_, label);
  lock.unlock();
  MadeSound sound = make_(label);
  lock.lock();
  // References into an unordered_map outlive rehashing, so the worker's
  // later insertions leave this one valid.
  return made_.emplace(label, sound).first->second;
}

void SoundsAhead::stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void SoundsAhead::work() {
  // Making sounds ahead must never take a core from the frames: the worker
  // runs at a lower priority (a thread's own nice value on Linux).
  setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    std::string label = std::move(queue_.front());
    queue_.pop_front();
    making_ = label;
    lock.unlock();
    MadeSound sound = make_(label);
    lock.lock();
    made_.emplace(label, sound);
    making_.clear();
    changed_.notify_all();
  }
}

}  // namespace yt
