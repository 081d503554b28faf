#include "frontend/render/shown_copies.h"

#include <cmath>
#include <vector>

#include "runtime/clip.h"
#include "runtime/stage.h"

namespace yt::render {

namespace {
// Clips come and go; past this many the records start afresh (a clip
// without one is simply redrawn).
constexpr size_t kMaxCopies = 4096;
}  // namespace

void ShownCopies::beginWhole(const Matrix& stageToDevice) {
  copies_.clear();
  stageToDevice_ = stageToDevice;
}

void ShownCopies::beginPartial(const Matrix& stageToDevice) {
  if (!(stageToDevice == stageToDevice_)) copies_.clear();  // not drawn as before: known nowhere
  stageToDevice_ = stageToDevice;
}

void ShownCopies::painted(const Clip& c, const Placement& p, double x0, double y0) {
  if (copies_.size() >= kMaxCopies) copies_.clear();
  Copy& copy = copies_[&c];
  copy.drawing = c.drawingVersion();
  copy.placed = p;
  copy.placed.toDevice.tx = x0;
  copy.placed.toDevice.ty = y0;
}

void ShownCopies::paintedOtherwise(const Clip& c) { copies_.erase(&c); }

bool ShownCopies::showsAsPainted(const Clip& c) const {
  if (!c.children().empty()) return false;
  auto it = copies_.find(&c);
  if (it == copies_.end() || it->second.drawing != c.drawingVersion()) return false;
  // Placed from the stage's root down, step by step as the tree walk does.
  std::vector<const Clip*> chain;
  for (const Clip* p = &c; p; p = p->parent()) chain.push_back(p);
  if (chain.back() != stage().root()) return false;
  Placement now;
  now.toDevice = stageToDevice_;
  for (auto up = chain.rbegin(); up != chain.rend(); ++up) {
    Placement next;
    if (!place(now, **up, (*up)->localMatrix(), next)) return false;
    now = next;
  }
  const Placement& was = it->second.placed;
  const Matrix& m = now.toDevice;
  const Matrix& w = was.toDevice;
  return now.alpha == was.alpha && now.ct == was.ct && m.a == w.a && m.b == w.b && m.c == w.c &&
         m.d == w.d && std::round(m.tx) == w.tx && std::round(m.ty) == w.ty;
}

}  // namespace yt::render
