#include "frontend/render/shown_copies.h"

#include <cmath>

#include "runtime/clip.h"
#include "runtime/stage.h"

namespace yt::render {

namespace {
// Clips come and go; past this many the records start afresh (a clip
// without one is simply redrawn).
constexpr size_t kMaxCopies = 4096;

// Where `c` is drawn now, placed from the stage's root down step by step as
// the tree walk does; false where it draws nothing or is off the stage.
bool placeNow(const Clip& c, const Matrix& stageToDevice, Placement& out) {
  Placement above;
  if (const Clip* parent = c.parent()) {
    if (!placeNow(*parent, stageToDevice, above)) return false;
  } else if (&c != stage().root()) {
    return false;
  } else {
    above.toDevice = stageToDevice;
  }
  return place(above, c, c.localMatrix(), out);
}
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
  Placement now;
  if (!placeNow(c, stageToDevice_, now)) return false;
  const Placement& was = it->second.placed;
  const Matrix& m = now.toDevice;
  const Matrix& w = was.toDevice;
  return now.alpha == was.alpha && now.ct == was.ct && m.a == w.a && m.b == w.b && m.c == w.c &&
         m.d == w.d && std::round(m.tx) == w.tx && std::round(m.ty) == w.ty;
}

}  // namespace yt::render
