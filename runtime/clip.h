// A clip: a node of the display tree with a timeline, members, shapes and
// pointer listeners.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/damage.h"
#include "runtime/geometry.h"
#include "runtime/shape.h"
#include "runtime/timeline.h"
#include "runtime/value.h"

namespace yt {

class Clip;
using ClipPtr = std::shared_ptr<Clip>;

enum class PointerEvent { Press, Release, Click };
enum class SoundRole { None, Effect, Music };

// Bumped by every change that can alter what is drawn, so a window can skip
// redrawing frames where nothing changed.
uint64_t displayVersion();
void touchDisplay();

class Clip : public std::enable_shared_from_this<Clip> {
 public:
  Clip();
  explicit Clip(const Timeline& timeline);
  virtual ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  // Identity and place in the tree.
  const std::string& className() const { return className_; }
  void setClassName(std::string c) { className_ = std::move(c); }
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  Clip* parent() const { return parent_; }
  bool onStage() const;  // attached under the stage's root
  // Dotted instance names from the stage's root ("vorn.panel.p3").
  std::string path() const;

  // Children in depth order (last is topmost).
  const std::vector<ClipPtr>& children() const { return children_; }
  Clip& addChild(ClipPtr c);
  Clip& addChildAt(ClipPtr c, int index);  // index clamped to the child count
  void removeChild(Clip& c);
  void removeFromParent();
  void swapChildren(Clip& a, Clip& b);
  int childIndex(const Clip& c) const;  // -1 when not a child
  Clip* child(const std::string& name) const;
  // A chain of instance names joined by dots, from this clip.
  Clip* find(const std::string& dottedPath) const;
  template <class T>
  T* childAs(const std::string& name) const {
    return dynamic_cast<T*>(child(name));
  }

  // Placement.
  double x() const { return x_; }
  double y() const { return y_; }
  double scaleX() const { return sx_; }
  double scaleY() const { return sy_; }
  double rotation() const { return rot_; }
  double alpha() const { return alpha_; }
  bool visible() const { return visible_; }
  void setX(double v);
  void setY(double v);
  void setPosition(double x, double y);
  void setScale(double s);
  void setScaleX(double s);
  void setScaleY(double s);
  void setRotation(double deg);
  void setAlpha(double a);
  void setVisible(bool v);
  void setTransform(const Transform& t);
  const ColorTransform& colorTransform() const { return color_; }
  void setColorTransform(const ColorTransform& c);
  Matrix localMatrix() const { return Matrix::place(x_, y_, sx_, sy_, rot_); }
  Matrix stageMatrix() const;  // local to stage coordinates
  Point localToStage(Point p) const { return stageMatrix().apply(p); }
  Point stageToLocal(Point p) const { return stageMatrix().inverted().apply(p); }
  // Bounds of what this clip and its children draw, in `space`'s coordinates
  // (nullptr: the stage).
  Rect bounds(const Clip* space = nullptr) const;
  // Whether a shape of this clip or of a visible child covers the stage
  // point: the shapes themselves (drawn or not), not their bounding box.
  bool coversPoint(Point stagePoint) const;

  // Drawing: the shapes of this clip itself, below its children.
  const std::vector<Shape>& shapes() const { return shapes_; }
  void setShapes(std::vector<Shape> s);  // the same shapes again change nothing
  void addShape(Shape s);
  // The union of the shapes' bounds, in the clip's own coordinates; worked
  // out when first asked for after the shapes change.
  const Rect& shapesBounds() const;
  // Changes whenever the clip's own drawing (its shapes, a text field's
  // text and style) does, and is never the same for two clips: equal
  // versions mean the same drawing.
  uint64_t drawingVersion() const { return drawingVersion_; }
  // Where the clip's own drawing lies, roughly, in its own coordinates.
  virtual Rect ownDrawnBounds() const { return shapesBounds(); }
  // Where this clip and its visible children draw, roughly, in the clip's
  // own coordinates: kept until something in the subtree changes.
  const Rect& drawnBounds() const;

  // Pointer input.
  bool mouseEnabled() const { return mouseEnabled_; }
  bool mouseChildren() const { return mouseChildren_; }
  void setMouseEnabled(bool on) { mouseEnabled_ = on; }
  void setMouseChildren(bool on) { mouseChildren_ = on; }
  // A listener is known by its key: adding the same key twice counts once.
  void addListener(PointerEvent ev, const std::string& key, std::function<void()> fn);
  void removeListener(PointerEvent ev, const std::string& key);
  bool hasListener(PointerEvent ev, const std::string& key) const;
  bool hasListeners(PointerEvent ev) const;
  void dispatch(PointerEvent ev);  // calls this clip's own listeners
  virtual bool isTextField() const { return false; }

  // Members created by their first assignment, compared loosely.
  Value get(const std::string& key) const;
  void set(const std::string& key, Value v);
  bool has(const std::string& key) const { return vars_.count(key) > 0; }

  // Timeline.
  int currentFrame() const { return frame_; }
  int totalFrames() const { return timeline_->totalFrames(); }
  const std::string& currentLabel() const { return timeline_->labelAt(frame_); }
  const Timeline& timeline() const { return *timeline_; }
  bool isPlaying() const { return playing_; }
  void play() { setPlaying(true); }
  void stop() { setPlaying(false); }
  void gotoAndPlay(int frame) { gotoFrame(frame, true); }
  void gotoAndStop(int frame) { gotoFrame(frame, false); }
  void gotoAndPlay(const std::string& label);
  void gotoAndStop(const std::string& label);
  void nextFrame();
  void prevFrame();

  // Sound stages: labels sent to them are traced and their frame sounds play.
  SoundRole soundRole() const { return soundRole_; }
  // A stage given a role has its timeline's sounds made ahead by the device,
  // so that none of them costs a frame when it first plays.
  void setSoundRole(SoundRole r);
  int soundKey() const { return soundKey_; }

 protected:
  // Called whenever the shown frame changes (for art that follows the frame).
  virtual void frameChanged() {}
  // Called before any change to how this clip or its subtree is drawn.
  void willChange();
  // Called before a change to the clip's own drawing.
  void drawingWillChange();

 private:
  friend class Stage;
  friend void damage::willChange(Clip& c);
  friend void damage::willMove(Clip& c);
  friend std::vector<Rect> damage::take(const damage::ShowsAsDrawn& unchanged);
  void boundsWillChange();
  void willMove();  // willChange() for a change of its position alone
  void gotoFrame(int frame, bool play);
  void gotoLabel(const std::string& label, bool play);
  void setFrame(int frame);  // moves the playhead and updates child spans
  void updateSpans(int from, int to);
  void runEntered();         // the shown frame's script and what follows it
  void executeFrame(int f);  // stop, sound and code of one frame
  void runFreshChildren();
  void setPlaying(bool on);
  // Whether no clip of this subtree moves on at the next frame (none that
  // has started plays a timeline of more than one frame); kept until one
  // starts, plays or stops, or a clip is added to it (a span's new child
  // has not started).
  bool stillSubtree() const;
  void playingChanged();

  // What the frame loop and the drawing walk read of every clip comes
  // first, in as few cache lines as will hold it.
  const Timeline* timeline_;
  std::vector<ClipPtr> children_;
  int frame_ = 1;
  bool playing_ = true;
  bool started_ = false;  // its first frame's script has run
  mutable bool still_ = false, stillKnown_ = false;
  bool visible_ = true;
  mutable bool drawnBoundsKnown_ = false;
  mutable bool shapesBoundsKnown_ = true;  // no shapes yet
  bool damaged_ = false;                   // its old place is already in the damaged area
  bool movedOnly_ = false;                 // and it has changed only its position since
  Clip* parent_ = nullptr;
  double x_ = 0, y_ = 0, sx_ = 1, sy_ = 1, rot_ = 0, alpha_ = 1;
  mutable Rect drawnBounds_;
  mutable Rect shapesBounds_;
  ColorTransform color_;
  std::vector<Shape> shapes_;
  uint64_t drawingVersion_;
  std::string className_, name_;
  std::vector<std::weak_ptr<Clip>> spanChildren_;   // one slot per child span
  std::vector<std::weak_ptr<Clip>> freshChildren_;  // created, first frame not run yet
  bool mouseEnabled_ = true, mouseChildren_ = true;
  struct Listener {
    PointerEvent ev;
    std::string key;
    std::shared_ptr<std::function<void()>> fn;
  };
  std::vector<Listener> listeners_;
  std::unordered_map<std::string, Value> vars_;
  uint64_t enterSerial_ = 0;
  bool inScript_ = false;
  bool reenter_ = false;
  SoundRole soundRole_ = SoundRole::None;
  int soundKey_;
};

}  // namespace yt
