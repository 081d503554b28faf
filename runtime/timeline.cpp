/*
 * Builder calls fill tables keyed by frame and raise the frame count to cover the frames they
 * name; the queries then read those tables. Labels are looked up at the moment code is attached by
 * name, so a label must be declared before the code that uses it. Frame 0 means "not found", so
 * real frames start at 1.
 */
#include "runtime/timeline.h"

#include <algorithm>
#include <stdexcept>

namespace yt {

Timeline& Timeline::label(const std::string& name, int frame) {
  labels_.emplace_back(frame, name);
  // The sort is stable, so of two labels on one frame labelAt() reports the one added later. Its
  // early break needs this order.
  std::stable_sort(labels_.begin(), labels_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  frames_ = std::max(frames_, frame);
  return *this;
}

Timeline& Timeline::stop(int frame) {
  stops_.push_back(frame);
  frames_ = std::max(frames_, frame);
  return *this;
}

Timeline& Timeline::stops(std::initializer_list<int> frames) {
  for (int f : frames) stop(f);
  return *this;
}

Timeline& Timeline::sound(int frame, const std::string& label) {
  // A second sound on the same frame replaces the first, whereas code() appends and keeps both.
  sounds_[frame] = label;
  frames_ = std::max(frames_, frame);
  return *this;
}

Timeline& Timeline::silence(int frame) { return sound(frame, ""); }

Timeline& Timeline::child(const std::string& cls, const std::string& name, int first, int last,
                          Transform from, std::optional<Transform> to) {
  spans_.push_back({cls, name, first, last, from, to});
  frames_ = std::max(frames_, last);
  return *this;
}

Timeline& Timeline::code(int frame, std::function<void(Clip&)> fn) {
  code_[frame].push_back({frame, "", std::move(fn)});
  frames_ = std::max(frames_, frame);
  return *this;
}

Timeline& Timeline::code(const std::string& label, std::function<void(Clip&)> fn) {
  int f = frameOf(label);
  if (f == 0) throw std::logic_error("timeline code on an unknown label: " + label);
  return code(f, std::move(fn));
}

// If a name is declared twice, the earliest frame wins.
int Timeline::frameOf(const std::string& label) const {
  for (const auto& [f, name] : labels_) {
    if (name == label) return f;
  }
  return 0;
}

// With labels at frames 1 and 10, frame 9 still gives the first. The static empty string keeps the
// returned reference valid when nothing matches.
const std::string& Timeline::labelAt(int frame) const {
  static const std::string none;
  const std::string* found = &none;
  for (const auto& [f, name] : labels_) {
    if (f > frame) break;
    found = &name;
  }
  return *found;
}

bool Timeline::stopsAt(int frame) const {
  return std::find(stops_.begin(), stops_.end(), frame) != stops_.end();
}

const std::string* Timeline::soundAt(int frame) const {
  auto it = sounds_.find(frame);
  return it == sounds_.end() ? nullptr : &it->second;
}

std::vector<std::string> Timeline::soundLabels() const {
  std::vector<std::string> out;
  for (const auto& [frame, label] : sounds_)
    if (!label.empty()) out.push_back(label);
  return out;
}

const std::vector<FrameCode>& Timeline::codeAt(int frame) const {
  static const std::vector<FrameCode> none;
  auto it = code_.find(frame);
  return it == code_.end() ? none : it->second;
}

}  // namespace yt
