/*
 * Keeps a tree of clips and runs the frame scripts of their timelines. A go-to moves the playhead,
 * creates or removes the children whose spans begin or end there, lets the art follow, and then
 * runs the frame's stop, sound and code; new span children start after that. Setters return early
 * when nothing differs and otherwise announce the change before writing it, while the old state
 * can still be read. Bounds and stillness are cached in each clip and go stale up the parent
 * chain.
 */
#include "runtime/clip.h"

#include <algorithm>

#include "runtime/damage.h"
#include "runtime/library.h"
#include "runtime/sound.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "runtime/trace.h"

namespace yt {

namespace {
uint64_t g_displayVersion = 1;
int g_nextSoundKey = 1;
uint64_t g_nextDrawingVersion = 1;

// Clips hold their timeline by address, so the one shared by clips without their own has to be
// static.
const Timeline& emptyTimeline() {
  static const Timeline t(1);
  return t;
}
}  // namespace

uint64_t displayVersion() { return g_displayVersion; }
void touchDisplay() { ++g_displayVersion; }

void Clip::boundsWillChange() {
  touchDisplay();
  // The subtree bounds of this clip and those above it go stale. A clip
  // whose bounds are unknown has ancestors that do not know theirs, unless
  // it is hidden (then a change in it changes none of theirs).
  drawnBoundsKnown_ = false;
  for (Clip* p = parent_; p && p->drawnBoundsKnown_; p = p->parent_) p->drawnBoundsKnown_ = false;
}

void Clip::willChange() {
  boundsWillChange();
  damage::willChange(*this);
}

void Clip::willMove() {
  boundsWillChange();
  damage::willMove(*this);
}

// As with the drawn bounds: a clip that does not know whether its subtree
// is still has ancestors that do not know either, unless it lies in one
// not started (which is still whatever its children do).
void Clip::playingChanged() {
  stillKnown_ = false;
  for (Clip* p = parent_; p && p->stillKnown_; p = p->parent_) p->stillKnown_ = false;
}

void Clip::setPlaying(bool on) {
  // A play() on a playing clip leaves the cached stillness of its ancestors alone.
  if (on == playing_) return;
  playing_ = on;
  playingChanged();
}

bool Clip::stillSubtree() const {
  if (!stillKnown_) {
    // A one-frame clip counts as still even though its `playing_` is true from the start.
    bool still = !started_ || !(playing_ && totalFrames() > 1);
    if (started_) {
      // The child is asked first so that `&&` cannot skip it. Each child then knows its own
      // answer, which playingChanged() relies on when it stops climbing at the first ancestor that
      // does not know.
      for (const auto& ch : children_) still = ch->stillSubtree() && still;
    }
    still_ = still;
    stillKnown_ = true;
  }
  return still_;
}

const Rect& Clip::drawnBounds() const {
  if (!drawnBoundsKnown_) {
    Rect r = ownDrawnBounds();
    for (const auto& ch : children_) {
      if (ch->visible_) r = r.united(ch->localMatrix().apply(ch->drawnBounds()));
    }
    drawnBounds_ = r;
    drawnBoundsKnown_ = true;
  }
  return drawnBounds_;
}

void Clip::drawingWillChange() {
  willChange();
  drawingVersion_ = g_nextDrawingVersion++;
}

Clip::Clip() : Clip(emptyTimeline()) {}

Clip::Clip(const Timeline& timeline)
    : timeline_(&timeline), drawingVersion_(g_nextDrawingVersion++), soundKey_(g_nextSoundKey++) {
  // Coming from frame 0, outside a span that starts at 1, creates the children of frame 1 here. A
  // subclass constructor can therefore already reach them by name, while their scripts wait for
  // this clip's first frame.
  updateSpans(0, 1);
}

Clip::~Clip() {
  // Someone else may still hold a child, which must not keep a pointer to a parent that is gone.
  for (auto& c : children_) c->parent_ = nullptr;
}

void Clip::setSoundRole(SoundRole r) {
  soundRole_ = r;
  if (r != SoundRole::None) soundDevice().prepare(timeline_->soundLabels());
}

bool Clip::onStage() const {
  const Clip* c = this;
  while (c->parent_) c = c->parent_;
  return c == stage().root();
}

std::string Clip::path() const {
  std::vector<const std::string*> names;
  const Clip* root = stage().root();
  // Names are gathered from the clip upwards and joined in reverse below. The topmost clip is left
  // out, so the root's own path is empty.
  for (const Clip* c = this; c && c != root && c->parent_; c = c->parent_)
    names.push_back(&c->name_);
  std::string out;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!out.empty()) out += '.';
    out += **it;
  }
  return out;
}

Clip& Clip::addChild(ClipPtr c) {
  return addChildAt(std::move(c), static_cast<int>(children_.size()));
}

Clip& Clip::addChildAt(ClipPtr c, int index) {
  Clip& ref = *c;
  // Leaving the old parent comes before the clamp, as it may be this same clip: with three
  // children, moving the first to index 3 finds two left and lands at 2.
  if (c->parent_) c->parent_->removeChild(*c);
  index = std::clamp(index, 0, static_cast<int>(children_.size()));
  c->parent_ = this;
  children_.insert(children_.begin() + index, c);
  ref.willChange();
  ref.playingChanged();  // a clip moved here may be playing
  // A clip that has already run its first frame is only moved; that frame does not run again.
  if (!ref.started_) stage().queueFirstFrame(ref);
  return ref;
}

void Clip::removeChild(Clip& c) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const ClipPtr& p) { return p.get() == &c; });
  if (it == children_.end()) return;
  // Erasing could drop the last reference, and `c` with it, so one is held across the removal.
  ClipPtr keep = *it;
  // Has to come while `parent_` is still set, or the ancestors would keep bounds that include this
  // clip.
  keep->willChange();  // where it was drawn
  children_.erase(it);
  keep->parent_ = nullptr;
  stage().retire(std::move(keep));  // code of it may still be running
}

void Clip::removeFromParent() {
  if (parent_) parent_->removeChild(*this);
}

void Clip::swapChildren(Clip& a, Clip& b) {
  int ia = childIndex(a), ib = childIndex(b);
  if (ia < 0 || ib < 0) return;
  a.willChange();
  b.willChange();
  std::swap(children_[ia], children_[ib]);
}

int Clip::childIndex(const Clip& c) const {
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i].get() == &c) return static_cast<int>(i);
  }
  return -1;
}

Clip* Clip::child(const std::string& name) const {
  // When siblings share a name, the lowest in depth is found.
  for (const auto& c : children_) {
    if (c->name_ == name) return c.get();
  }
  return nullptr;
}

Clip* Clip::find(const std::string& dottedPath) const {
  const Clip* c = this;
  size_t start = 0;
  // For "panel.p3" the first round takes "panel" and sets `start` to 6, the second takes "p3" and
  // ends. A missing link gives nullptr. An empty path looks for a child with an empty name, not
  // for this clip.
  while (c && start <= dottedPath.size()) {
    size_t dot = dottedPath.find('.', start);
    std::string part = dottedPath.substr(start, dot == std::string::npos ? std::string::npos
                                                                         : dot - start);
    c = c->child(part);
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  return const_cast<Clip*>(c);
}

void Clip::setX(double v) { setPosition(v, y_); }
void Clip::setY(double v) { setPosition(x_, v); }
void Clip::setPosition(double x, double y) {
  if (x == x_ && y == y_) return;
  willMove();
  x_ = x;
  y_ = y;
}
void Clip::setScale(double s) {
  // Both axes must match already, since setScaleX() or setScaleY() may have set them apart.
  if (s == sx_ && s == sy_) return;
  willChange();
  sx_ = sy_ = s;
}
void Clip::setScaleX(double s) {
  if (s == sx_) return;
  willChange();
  sx_ = s;
}
void Clip::setScaleY(double s) {
  if (s == sy_) return;
  willChange();
  sy_ = s;
}
void Clip::setRotation(double deg) {
  if (deg == rot_) return;
  willChange();
  rot_ = deg;
}
void Clip::setAlpha(double a) {
  if (a == alpha_) return;
  willChange();
  alpha_ = a;
}
void Clip::setVisible(bool v) {
  if (v == visible_) return;
  willChange();
  visible_ = v;
}
void Clip::setTransform(const Transform& t) {
  // The same but for its position, a change is a move.
  const bool moveOnly = sx_ == t.scaleX && sy_ == t.scaleY && rot_ == t.rotation &&
                        alpha_ == t.alpha;
  if (moveOnly && x_ == t.x && y_ == t.y) return;
  if (moveOnly) {
    willMove();
  } else {
    willChange();
  }
  x_ = t.x, y_ = t.y, sx_ = t.scaleX, sy_ = t.scaleY, rot_ = t.rotation, alpha_ = t.alpha;
}
void Clip::setColorTransform(const ColorTransform& c) {
  if (c == color_) return;
  willChange();
  color_ = c;
}

Matrix Clip::stageMatrix() const {
  Matrix m = localMatrix();
  // Each parent is multiplied in on the left, so a point passes through the clip's own placement
  // first and the topmost clip's last.
  for (const Clip* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

namespace {
Rect boundsIn(const Clip& c, const Matrix& m) {
  Rect r;
  for (const auto& s : c.shapes()) r = r.united(m.apply(s.bounds()));
  if (c.isTextField()) {
    const auto& t = static_cast<const TextField&>(c);
    r = r.united(m.apply(Rect{0, 0, t.width(), t.size() * 1.4}));
  }
  for (const auto& ch : c.children()) {
    if (ch->visible()) r = r.united(boundsIn(*ch, m * ch->localMatrix()));
  }
  return r;
}
}  // namespace

Rect Clip::bounds(const Clip* space) const {
  Matrix m = stageMatrix();
  // Goes out to the stage and back into `space`, so the two clips need not be ancestor and child.
  if (space) m = space->stageMatrix().inverted() * m;
  return boundsIn(*this, m);
}

namespace {
bool coversIn(const Clip& c, const Matrix& m, Point p) {
  if (!c.visible()) return false;
  // The point is brought into the clip's coordinates, rather than the shapes out to the stage, so
  // hits() can test it against them as they are.
  Point local = m.inverted().apply(p);
  for (const auto& s : c.shapes()) {
    if (s.hits(local)) return true;
  }
  for (const auto& ch : c.children()) {
    if (coversIn(*ch, m * ch->localMatrix(), p)) return true;
  }
  return false;
}
}  // namespace

bool Clip::coversPoint(Point stagePoint) const {
  return coversIn(*this, stageMatrix(), stagePoint);
}

void Clip::setShapes(std::vector<Shape> s) {
  // Frame code often sets the drawing it already has: nothing changes then,
  // nothing is redrawn.
  if (s == shapes_) return;
  // Must precede the assignment: it reports the old drawing and gives the clip a fresh drawing
  // version.
  drawingWillChange();
  shapes_ = std::move(s);
  shapesBoundsKnown_ = false;
}

void Clip::addShape(Shape s) {
  drawingWillChange();
  shapes_.push_back(std::move(s));
  shapesBoundsKnown_ = false;
}

const Rect& Clip::shapesBounds() const {
  if (!shapesBoundsKnown_) {
    shapesBounds_ = {};
    for (const Shape& shape : shapes_) shapesBounds_ = shapesBounds_.united(shape.bounds());
    shapesBoundsKnown_ = true;
  }
  return shapesBounds_;
}

void Clip::addListener(PointerEvent ev, const std::string& key, std::function<void()> fn) {
  // The first handler under a key stays and the new one is dropped; to replace it, remove the key
  // first.
  if (hasListener(ev, key)) return;
  listeners_.push_back({ev, key, std::make_shared<std::function<void()>>(std::move(fn))});
}

void Clip::removeListener(PointerEvent ev, const std::string& key) {
  std::erase_if(listeners_, [&](const Listener& l) { return l.ev == ev && l.key == key; });
}

bool Clip::hasListener(PointerEvent ev, const std::string& key) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Listener& l) { return l.ev == ev && l.key == key; });
}

bool Clip::hasListeners(PointerEvent ev) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Listener& l) { return l.ev == ev; });
}

void Clip::dispatch(PointerEvent ev) {
  // Handlers may add or remove listeners while this runs. Those added wait for the next dispatch.
  // A key removed and added again has a new `fn` pointer, so the old entry is skipped; the copy's
  // shared pointer also keeps a handler alive while it removes itself.
  std::vector<Listener> snapshot;
  for (const auto& l : listeners_) {
    if (l.ev == ev) snapshot.push_back(l);
  }
  for (const auto& l : snapshot) {
    // A handler may have removed this one (or itself) meanwhile.
    bool still = std::any_of(listeners_.begin(), listeners_.end(),
                             [&](const Listener& o) { return o.fn == l.fn; });
    if (still) (*l.fn)();
  }
}

Value Clip::get(const std::string& key) const {
  auto it = vars_.find(key);
  // Reading an absent member does not create it, so has() stays false.
  return it == vars_.end() ? Value() : it->second;
}

void Clip::set(const std::string& key, Value v) { vars_[key] = std::move(v); }

void Clip::gotoAndPlay(const std::string& label) { gotoLabel(label, true); }
void Clip::gotoAndStop(const std::string& label) { gotoLabel(label, false); }

void Clip::gotoLabel(const std::string& label, bool play) {
  int f = timeline_->frameOf(label);
  if (f == 0) return;  // a label the clip lacks cannot be played
  // Traced before the jump, so a label whose frame is already shown is recorded too, although its
  // script does not run again.
  if (soundRole_ != SoundRole::None && onStage() && trace::enabled()) {
    if (soundRole_ == SoundRole::Music) {
      trace::emit("bgm", label);
    } else {
      trace::emit("se", path() + " " + label);
    }
  }
  gotoFrame(f, play);
}

// On the last frame this only stops the clip.
void Clip::nextFrame() { gotoFrame(std::min(frame_ + 1, totalFrames()), false); }
void Clip::prevFrame() { gotoFrame(std::max(frame_ - 1, 1), false); }

void Clip::gotoFrame(int frame, bool play) {
  frame = std::clamp(frame, 1, totalFrames());
  // A clip sent somewhere before its first frame ran (a child its parent's
  // span just created) runs that frame first: a go-to never skips it.
  if (!started_) runEntered();
  // Set after the first frame's script, whose own stop or play must not override this request, and
  // before the target's script, whose stop must win over `play`.
  setPlaying(play);
  if (frame == frame_) return;  // the frame shown: nothing runs again
  setFrame(frame);
  runEntered();
}

void Clip::setFrame(int frame) {
  int from = frame_;
  frame_ = frame;
  ++enterSerial_;
  // Spans come before frameChanged(), so the art finds the children that belong to the new frame.
  // Scripts are left to runEntered().
  updateSpans(from, frame);
  frameChanged();
  touchDisplay();
}

void Clip::updateSpans(int from, int to) {
  const auto& spans = timeline_->spans();
  if (spans.empty()) return;
  spanChildren_.resize(spans.size());
  for (size_t i = 0; i < spans.size(); ++i) {
    const ChildSpan& s = spans[i];
    bool was = from >= s.first && from <= s.last;
    bool now = to >= s.first && to <= s.last;
    ClipPtr existing = spanChildren_[i].lock();
    // Code may have removed the child or moved it to another parent; such a child is no longer
    // touched here.
    bool mine = existing && existing->parent_ == this;
    auto placed = [&] {
      // A one-frame span would divide by zero below. Otherwise a span over frames 1..5 is at 2 / 4
      // = 0.5 on frame 3.
      if (!s.to || s.last == s.first) return s.from;
      return Transform::lerp(s.from, *s.to, double(to - s.first) / double(s.last - s.first));
    };
    // A jump inside the span keeps the same child and its state; only crossing an edge removes or
    // creates one. Two spans with one name, over 1..3 and 4..6, therefore swap in a fresh clip on
    // the way from 3 to 4.
    if (was && !now) {
      if (mine) removeChild(*existing);
      spanChildren_[i].reset();
    } else if (now && !was) {
      if (mine) removeChild(*existing);
      ClipPtr c = createClip(s.cls);
      c->setName(s.name);
      c->setTransform(placed());
      // Keep the depth order of the spans: above the nearest earlier span child.
      int index = 0;
      for (size_t j = i; j-- > 0;) {
        ClipPtr prev = spanChildren_[j].lock();
        if (prev && prev->parent_ == this) {
          index = childIndex(*prev) + 1;
          break;
        }
      }
      // Inserted directly, not through addChildAt(), which would queue its first frame with the
      // stage; `freshChildren_` starts it right after this clip's script instead.
      c->parent_ = this;
      children_.insert(children_.begin() + index, c);
      c->willChange();
      spanChildren_[i] = c;
      freshChildren_.push_back(c);
    } else if (now && mine && s.to) {
      // Only a span with an end placement is moved along; without one, a position set by code is
      // kept.
      existing->setTransform(placed());
    }
  }
}

void Clip::runEntered() {
  if (inScript_) {
    reenter_ = true;  // runs right after the current script returns
    return;
  }
  ClipPtr keep = weak_from_this().lock();  // removal during the script is safe
  // The first frame counts as entered now: the tick that created the clip
  // must not run it a second time.
  if (!started_) {
    ++enterSerial_;
    // Children added by code while this clip was off the tree were passed
    // over then; they start with the other clips added by code.
    for (const auto& c : children_) {
      if (!c->started_) stage().queueFirstFrame(*c);
    }
  }
  if (!started_) {
    started_ = true;
    playingChanged();
  }
  // A go-to inside a script moves the playhead at once but leaves the new frame's script to the
  // next round. If frame 1 calls gotoAndPlay("be") with "be" at 10, round two runs frame 10. After
  // several go-tos only the last target's script runs. The guard ends scripts that send each other
  // round forever.
  for (int guard = 0; guard < 100000; ++guard) {
    reenter_ = false;
    inScript_ = true;
    executeFrame(frame_);
    inScript_ = false;
    if (!reenter_) break;
  }
  runFreshChildren();
}

void Clip::executeFrame(int f) {
  // Stops before the code runs, so a play() in the frame's own code still takes effect.
  if (timeline_->stopsAt(f)) setPlaying(false);
  if (const std::string* s = timeline_->soundAt(f); s && onStage()) {
    if (s->empty()) {
      soundDevice().stopStage(soundKey_);
    } else {
      soundDevice().play(soundKey_, *s);
    }
  }
  // Runs all code of frame `f`, even when an earlier piece has already moved the playhead.
  for (const FrameCode& fc : timeline_->codeAt(f)) fc.fn(*this);
}

void Clip::runFreshChildren() {
  // The list is taken out first, since a child's script can send this clip to another frame and
  // add new entries.
  auto fresh = std::move(freshChildren_);
  freshChildren_.clear();
  for (auto& w : fresh) {
    ClipPtr c = w.lock();
    // Skips children the script has since removed or moved, and those a go-to has already started.
    if (c && c->parent_ == this && !c->started_) c->runEntered();
  }
}

}  // namespace yt
