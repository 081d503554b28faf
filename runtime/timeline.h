// A clip's timeline declared as data: frames, labels, stops, sounds, child
// spans, and code on the frames that carry behaviour.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/geometry.h"

namespace yt {

class Clip;

// A child of a given class and name present on frames [first, last]. Its
// transform may move from `from` at the first frame to `to` at the last.
struct ChildSpan {
  std::string cls;
  std::string name;
  int first = 1;
  int last = 1;
  Transform from;
  std::optional<Transform> to;
};

struct FrameCode {
  int frame = 0;
  std::string label;  // resolved to a frame when the timeline is built
  std::function<void(Clip&)> fn;
};

class Timeline {
 public:
  Timeline() = default;
  explicit Timeline(int frames) : frames_(frames) {}

  // Builders, so a clip class reads as its frame table.
  Timeline& frames(int n) {
    frames_ = n;
    return *this;
  }
  Timeline& label(const std::string& name, int frame);
  Timeline& stop(int frame);
  Timeline& stops(std::initializer_list<int> frames);
  Timeline& sound(int frame, const std::string& label);
  // A frame that silences the clip's sound channel (a music stage's "OFF").
  Timeline& silence(int frame);
  Timeline& child(const std::string& cls, const std::string& name, int first, int last,
                  Transform from = {}, std::optional<Transform> to = std::nullopt);
  Timeline& code(int frame, std::function<void(Clip&)> fn);
  Timeline& code(const std::string& label, std::function<void(Clip&)> fn);

  // Code bound to a member function of the clip class.
  template <class C>
  Timeline& at(int frame, void (C::*fn)()) {
    return code(frame, [fn](Clip& c) { (static_cast<C&>(c).*fn)(); });
  }
  template <class C>
  Timeline& at(const std::string& label, void (C::*fn)()) {
    return code(label, [fn](Clip& c) { (static_cast<C&>(c).*fn)(); });
  }

  int totalFrames() const { return frames_; }
  int frameOf(const std::string& label) const;  // 0 when there is no such label
  // The last label at or before `frame` (empty when none).
  const std::string& labelAt(int frame) const;
  bool stopsAt(int frame) const;
  const std::string* soundAt(int frame) const;   // "" marks silence
  std::vector<std::string> soundLabels() const;  // every sound, in frame order
  const std::vector<ChildSpan>& spans() const { return spans_; }
  const std::vector<FrameCode>& codeAt(int frame) const;
  const std::vector<std::pair<int, std::string>>& labels() const { return labels_; }

 private:
  int frames_ = 1;
  std::vector<std::pair<int, std::string>> labels_;  // sorted by frame
  std::vector<int> stops_;
  std::map<int, std::string> sounds_;
  std::vector<ChildSpan> spans_;
  std::map<int, std::vector<FrameCode>> code_;
};

}  // namespace yt
