#include "runtime/damage.h"

#include <algorithm>

#include "runtime/clip.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace yt::damage {

namespace {
bool g_tracking = false;
bool g_everything = true;
// Adds an area to `areas`, merging it with those it overlaps. The areas are
// kept apart otherwise, so far-off changes redraw little.
void addDamage(std::vector<Rect>& areas, Rect r) {
  if (r.empty()) return;
  for (bool merged = true; merged;) {
    merged = false;
    for (size_t i = 0; i < areas.size(); ++i) {
      const Rect& o = areas[i];
      bool overlap = r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h;
      if (!overlap) continue;
      r = r.united(o);
      areas.erase(areas.begin() + static_cast<long>(i));
      merged = true;
      break;
    }
  }
  areas.push_back(r);
}
// The clips changed since the last take(), each with where it was drawn
// before its first change.
struct Damaged {
  std::weak_ptr<Clip> clip;
  Rect was;
};
std::vector<Damaged> g_damaged;

// What a clip's subtree covers when drawn, a little larger than its bounds:
// antialiasing reaches past the edges, and wrapped text may run to more
// lines than one.
Rect drawnArea(const Clip& c, const Matrix& m) {
  Rect r;
  if (m.b == 0 && m.c == 0) {
    r = m.apply(c.ownDrawnBounds());  // unturned, the box of the boxes is the same
  } else {
    for (const auto& s : c.shapes()) r = r.united(m.apply(s.bounds()));
    if (c.isTextField()) r = r.united(m.apply(static_cast<const TextField&>(c).roughBox()));
  }
  for (const auto& ch : c.children()) {
    if (ch->visible() && ch->alpha() > 0) r = r.united(drawnArea(*ch, m * ch->localMatrix()));
  }
  return r;
}

Rect padded(Rect r) {
  if (r.empty()) return r;
  constexpr double kPad = 3;
  return {r.x - kPad, r.y - kPad, r.w + 2 * kPad, r.h + 2 * kPad};
}

// Whether a change to the clip can show: every clip above it, up to the
// stage's root, visible and not fully transparent (its own visibility or
// alpha may be what changes). A change under a hidden or transparent clip
// shows nowhere, and showing that clip again damages all that comes into
// view: the loops of hidden things redraw nothing.
bool underShownClips(const Clip& c) {
  const Clip* p = &c;
  for (; p->parent(); p = p->parent()) {
    const Clip& up = *p->parent();
    if (!up.visible() || !(up.alpha() > 0)) return false;
  }
  return p == stage().root();
}

// Where a clip's subtree is drawn now, on the stage, once the clips above
// it are known to be shown.
Rect shownBoundsOf(const Clip& c) {
  if (!c.visible() || !(c.alpha() > 0)) return {};
  return padded(drawnArea(c, c.stageMatrix()));
}

Rect damageBoundsOf(const Clip& c) { return underShownClips(c) ? shownBoundsOf(c) : Rect{}; }
}  // namespace

void setTracking(bool on) {
  g_tracking = on;
  everything();
}

bool tracking() { return g_tracking; }

void everything() {
  g_everything = true;
  touchDisplay();
}

void willChange(Clip& c) {
  if (!g_tracking) return;
  if (c.damaged_) {
    c.movedOnly_ = false;
    return;
  }
  if (!underShownClips(c)) return;
  c.damaged_ = true;
  c.movedOnly_ = false;
  g_damaged.push_back({c.weak_from_this(), shownBoundsOf(c)});
}

void willMove(Clip& c) {
  if (c.damaged_) return;  // noted already, as a move or not
  willChange(c);
  if (c.damaged_) c.movedOnly_ = true;
}

std::vector<Rect> take(const ShowsAsDrawn& unchanged) {
  auto damaged = std::move(g_damaged);
  g_damaged.clear();
  std::vector<Rect> areas;
  for (const Damaged& d : damaged) {
    ClipPtr c = d.clip.lock();
    if (c) c->damaged_ = false;
    if (g_everything) continue;
    if (c && c->movedOnly_ && unchanged && unchanged(*c)) continue;
    addDamage(areas, d.was);
    if (c) addDamage(areas, damageBoundsOf(*c));
  }
  const Rect whole{0, 0, kStageWidth, kStageHeight};
  if (g_everything) {
    g_everything = false;
    return {whole};
  }
  std::vector<Rect> out;
  for (const Rect& r : areas) {
    double l = std::max(r.x, 0.0), t = std::max(r.y, 0.0);
    double rr = std::min(r.x + r.w, whole.w), b = std::min(r.y + r.h, whole.h);
    if (rr > l && b > t) out.push_back({l, t, rr - l, b - t});
  }
  return out;
}

}  // namespace yt::damage
