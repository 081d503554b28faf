#include "runtime/stage.h"

#include <algorithm>
#include <string>

#include "runtime/damage.h"
#include "runtime/sound.h"
#include "runtime/trace.h"

namespace yt {

namespace {
std::unique_ptr<Stage>& instance() {
  static std::unique_ptr<Stage> s;
  return s;
}
}  // namespace

Stage& Stage::get() {
  auto& s = instance();
  if (!s) s.reset(new Stage());
  return *s;
}

void Stage::reset() {
  // Keep the old stage alive until the new one is in place: clips being
  // destroyed may still ask the stage whether they are on it.
  std::unique_ptr<Stage> old = std::move(instance());
  instance().reset(new Stage());
  old.reset();
}

void Stage::setRoot(ClipPtr root) {
  root_ = std::move(root);
  touchDisplay();
  damage::everything();
  if (root_ && !root_->started_) root_->runEntered();
  runPendingFirstFrames();
}

// The frame loop: listeners, advance, scripts of the entered frames. Drawing
// is the window's business after the tick.
void Stage::tick() {
  Busy busy(*this);
  ++ticks_;

  frameListeners_.run();

  std::vector<std::pair<ClipPtr, uint64_t>> entered;
  if (root_) advance(root_, entered);

  for (auto& [clip, serial] : entered) {
    // Skip a clip that left the tree or was moved on by a go-to, which ran
    // the destination's script itself.
    if (clip->enterSerial_ != serial || !clip->onStage()) continue;
    clip->runEntered();
  }
  runPendingFirstFrames();
}

void Stage::advance(const ClipPtr& c, std::vector<std::pair<ClipPtr, uint64_t>>& entered) {
  if (!c->started_) return;       // its first frame is still to run
  if (c->stillSubtree()) return;  // nothing below moves on
  if (c->playing_ && c->totalFrames() > 1) {
    int next = c->frame_ >= c->totalFrames() ? 1 : c->frame_ + 1;
    c->setFrame(next);
    entered.emplace_back(c, c->enterSerial_);
    for (auto& w : c->freshChildren_) {
      if (ClipPtr f = w.lock()) entered.emplace_back(f, f->enterSerial_);
    }
    c->freshChildren_.clear();
  }
  // No script runs while advancing, so the child list only changes through
  // this clip's own spans, which were updated above.
  for (size_t i = 0; i < c->children_.size(); ++i) advance(c->children_[i], entered);
}

void Stage::runPendingFirstFrames() {
  while (!pendingFirst_.empty()) {
    auto pending = std::move(pendingFirst_);
    pendingFirst_.clear();
    for (auto& w : pending) {
      ClipPtr c = w.lock();
      if (c && !c->started_ && c->onStage()) c->runEntered();
    }
  }
}

void Stage::queueFirstFrame(Clip& c) { pendingFirst_.push_back(c.weak_from_this()); }

void Stage::OwnedListeners::add(const Clip& owner, const std::string& key,
                                std::function<void()> fn) {
  if (has(owner, key)) return;
  auto l = std::make_shared<Entry>();
  l->ownerId = &owner;
  l->owner = std::const_pointer_cast<Clip>(owner.shared_from_this());
  l->key = key;
  l->fn = std::make_shared<std::function<void()>>(std::move(fn));
  entries_.push_back(std::move(l));
}

void Stage::OwnedListeners::remove(const Clip& owner, const std::string& key) {
  for (auto& l : entries_) {
    if (l->ownerId == &owner && l->key == key) l->removed = true;
  }
  std::erase_if(entries_, [](const auto& l) { return l->removed; });
}

bool Stage::OwnedListeners::has(const Clip& owner, const std::string& key) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const auto& l) {
    return !l->removed && l->ownerId == &owner && l->key == key && !l->owner.expired();
  });
}

void Stage::OwnedListeners::run() {
  auto listeners = entries_;  // added during the dispatch: next time
  for (const auto& l : listeners) {
    if (l->removed) continue;
    ClipPtr owner = l->owner.lock();
    if (!owner) {
      l->removed = true;
      continue;
    }
    if (owner->onStage()) (*l->fn)();
  }
  std::erase_if(entries_, [](const auto& l) { return l->removed; });
}

void Stage::addFrameListener(const Clip& owner, const std::string& key, std::function<void()> fn) {
  frameListeners_.add(owner, key, std::move(fn));
}

void Stage::removeFrameListener(const Clip& owner, const std::string& key) {
  frameListeners_.remove(owner, key);
}

bool Stage::hasFrameListener(const Clip& owner, const std::string& key) const {
  return frameListeners_.has(owner, key);
}

void Stage::addReleaseListener(const Clip& owner, const std::string& key,
                               std::function<void()> fn) {
  releaseListeners_.add(owner, key, std::move(fn));
}

void Stage::removeReleaseListener(const Clip& owner, const std::string& key) {
  releaseListeners_.remove(owner, key);
}

bool Stage::hasReleaseListener(const Clip& owner, const std::string& key) const {
  return releaseListeners_.has(owner, key);
}

void Stage::setFrameRate(int fps) {
  if (fps <= 0 || fps == fps_) return;
  fps_ = fps;
  if (trace::enabled()) trace::emit("fps", std::to_string(fps));
}

void Stage::deactivate() {
  Busy busy(*this);
  auto handlers = deactivate_;
  for (auto& h : handlers) h();
}

void Stage::activate() {
  Busy busy(*this);
  auto handlers = activate_;
  for (auto& h : handlers) h();
}

void Stage::stopAllSounds() {
  if (trace::enabled()) trace::emit("stopall");
  soundDevice().stopAll();
}

namespace {

// The target under the point within `c`, or nullptr to look further beneath.
Clip* hitIn(Clip& c, const Matrix& m, Point p) {
  if (!c.visible()) return nullptr;
  const auto& kids = c.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    Clip* hit = hitIn(**it, m * (*it)->localMatrix(), p);
    if (!hit) continue;
    if (c.mouseChildren()) return hit;
    // Children count as this clip's area; a clip off for itself and its
    // children lets the tap through to what lies beneath.
    return c.mouseEnabled() ? &c : nullptr;
  }
  if (!c.mouseEnabled() || c.shapes().empty()) return nullptr;
  Point local = m.inverted().apply(p);
  for (const auto& s : c.shapes()) {
    if (s.hits(local)) return &c;
  }
  return nullptr;
}

// Like the hit test, but for what is drawn, whatever the pointer switches say.
Clip* drawnIn(Clip& c, const Matrix& m, Point p, const Clip* skip) {
  if (!c.visible() || &c == skip) return nullptr;
  const auto& kids = c.children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    if (Clip* hit = drawnIn(**it, m * (*it)->localMatrix(), p, skip)) return hit;
  }
  Point local = m.inverted().apply(p);
  for (const auto& s : c.shapes()) {
    if (s.hits(local)) return &c;
  }
  return nullptr;
}

}  // namespace

Clip* Stage::hitTest(Point p) const {
  if (!root_) return nullptr;
  return hitIn(*root_, root_->localMatrix(), p);
}

void Stage::dispatchChain(Clip* target, PointerEvent ev) {
  std::vector<ClipPtr> chain;
  for (Clip* c = target; c; c = c->parent()) chain.push_back(c->shared_from_this());
  for (auto& c : chain) {
    if (c->onStage()) c->dispatch(ev);
  }
}

void Stage::pointerDown(Point p) {
  Busy busy(*this);
  pointer_ = p;
  Clip* target = hitTest(p);
  pressTarget_ = target ? target->weak_from_this() : std::weak_ptr<Clip>();
  if (target) dispatchChain(target, PointerEvent::Press);
}

void Stage::pointerMove(Point p) {
  pointer_ = p;
  if (!drag_) return;
  ClipPtr c = drag_->clip.lock();
  if (!c || !c->onStage()) {
    drag_.reset();  // its clip was removed: the drag ends
    return;
  }
  Point inParent = c->parent() ? c->parent()->stageToLocal(p) : p;
  double nx = inParent.x + drag_->offset.x, ny = inParent.y + drag_->offset.y;
  if (drag_->bounds) {
    const Rect& b = *drag_->bounds;
    nx = std::clamp(nx, b.x, b.x + b.w);
    ny = std::clamp(ny, b.y, b.y + b.h);
  }
  c->setPosition(nx, ny);
}

void Stage::pointerUp(Point p) {
  Busy busy(*this);
  pointerMove(p);
  Clip* target = hitTest(p);
  ClipPtr pressed = pressTarget_.lock();
  pressTarget_.reset();
  if (target) {
    ClipPtr keep = target->shared_from_this();
    dispatchChain(target, PointerEvent::Release);
    if (pressed && pressed.get() == target && target->onStage())
      dispatchChain(target, PointerEvent::Click);
  }
  releaseListeners_.run();
}

void Stage::startDrag(Clip& c, bool lockCenter, std::optional<Rect> bounds) {
  Drag d;
  d.clip = c.weak_from_this();
  d.bounds = bounds;
  if (!lockCenter) {
    Point inParent = c.parent() ? c.parent()->stageToLocal(pointer_) : pointer_;
    d.offset = {c.x() - inParent.x, c.y() - inParent.y};
  }
  drag_ = d;
  if (lockCenter) pointerMove(pointer_);
}

void Stage::stopDrag() { drag_.reset(); }

Clip* Stage::dragged() const {
  if (!drag_) return nullptr;
  ClipPtr c = drag_->clip.lock();
  return c && c->onStage() ? c.get() : nullptr;
}

Clip* Stage::dropTarget() const {
  Clip* d = dragged();
  if (!d || !root_) return nullptr;
  return drawnIn(*root_, root_->localMatrix(), pointer_, d);
}

}  // namespace yt
