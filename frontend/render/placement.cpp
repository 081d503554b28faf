#include "frontend/render/placement.h"

#include <algorithm>
#include <cmath>

#include "runtime/clip.h"

namespace yt::render {

namespace {
bool finite(const Matrix& m) {
  return std::isfinite(m.a) && std::isfinite(m.b) && std::isfinite(m.c) && std::isfinite(m.d) &&
         std::isfinite(m.tx) && std::isfinite(m.ty);
}
}  // namespace

bool place(const Placement& parent, const Clip& c, const Matrix& local, Placement& out) {
  if (!c.visible()) return false;
  out.alpha = parent.alpha * std::min(c.alpha(), 1.0);
  if (!(out.alpha > 0)) return false;  // also NaN
  if (!finite(local)) return false;
  out.toDevice = parent.toDevice * local;
  // A clip scaled to nothing draws nothing; putting its singular matrix on
  // the cairo context would put the context in an error state for good.
  double det = out.toDevice.a * out.toDevice.d - out.toDevice.b * out.toDevice.c;
  if (!std::isfinite(det) || det == 0) return false;
  out.ct = c.colorTransform().identity() ? parent.ct : parent.ct * c.colorTransform();
  return true;
}

}  // namespace yt::render
