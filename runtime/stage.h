// The stage: the root of the display tree, the frame loop, pointer input,
// dragging, focus events and the stage settings.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/clip.h"

namespace yt {

constexpr double kStageWidth = 480;
constexpr double kStageHeight = 800;

class Stage {
 public:
  // The one stage of the app.
  static Stage& get();
  // Forgets everything (root, listeners, settings); for a restart and tests.
  static void reset();

  void setRoot(ClipPtr root);  // the root's first frame runs at once
  Clip* root() const { return root_.get(); }
  ClipPtr rootPtr() const { return root_; }

  // One tick of the frame loop.
  void tick();
  uint64_t tickCount() const { return ticks_; }

  // Per-frame listeners, run first in every tick in the order they were
  // added. A listener is known by its owner and key; one whose owner is off
  // the display tree is skipped, one whose owner is gone is dropped.
  void addFrameListener(const Clip& owner, const std::string& key, std::function<void()> fn);
  void removeFrameListener(const Clip& owner, const std::string& key);
  bool hasFrameListener(const Clip& owner, const std::string& key) const;

  // Stage settings.
  int frameRate() const { return fps_; }
  void setFrameRate(int fps);  // takes effect at the next tick
  enum class Quality { Low, Medium, High, Best };
  void setQuality(Quality q) { quality_ = q; }
  Quality quality() const { return quality_; }
  enum class ScaleMode { ShowAll, NoScale };
  void setScaleMode(ScaleMode m) { scaleMode_ = m; }
  ScaleMode scaleMode() const { return scaleMode_; }
  enum class Align { Top, Center };
  void setAlign(Align a) { align_ = a; }
  Align align() const { return align_; }

  // Focus: the app goes to the background or comes back.
  void onDeactivate(std::function<void()> fn) { deactivate_.push_back(std::move(fn)); }
  void onActivate(std::function<void()> fn) { activate_.push_back(std::move(fn)); }
  void deactivate();
  void activate();

  // Silences every sound channel at once.
  void stopAllSounds();

  // Pointer input in stage coordinates.
  void pointerDown(Point p);
  void pointerMove(Point p);
  void pointerUp(Point p);
  Point pointer() const { return pointer_; }
  // The topmost visible, pointer-enabled clip under the point.
  Clip* hitTest(Point p) const;

  // Release listeners, run at every pointer release wherever it happens (over
  // no clip, off the stage), after the release and click of the clip under
  // the pointer. Known by owner and key like the per-frame listeners; one
  // whose owner is off the display tree is skipped.
  void addReleaseListener(const Clip& owner, const std::string& key, std::function<void()> fn);
  void removeReleaseListener(const Clip& owner, const std::string& key);
  bool hasReleaseListener(const Clip& owner, const std::string& key) const;

  // Dragging: the clip follows the pointer until stopDrag or its removal.
  void startDrag(Clip& c, bool lockCenter, std::optional<Rect> bounds = std::nullopt);
  void stopDrag();
  Clip* dragged() const;
  // The clip drawn under the dragged clip at the pointer (the drop target).
  Clip* dropTarget() const;

  // A clip added by code whose first frame has not run yet.
  void queueFirstFrame(Clip& c);

  // Keeps a clip just taken off the tree alive until the tick or event in
  // progress is over, so code of it that is still running never runs on a
  // freed clip.
  void retire(ClipPtr c) { retired_.push_back(std::move(c)); }

 private:
  Stage() = default;
  void advance(const ClipPtr& c, std::vector<std::pair<ClipPtr, uint64_t>>& entered);
  void runPendingFirstFrames();
  void dispatchChain(Clip* target, PointerEvent ev);

  ClipPtr root_;
  uint64_t ticks_ = 0;
  int fps_ = 24;
  Quality quality_ = Quality::High;
  ScaleMode scaleMode_ = ScaleMode::ShowAll;
  Align align_ = Align::Center;
  // Listeners known by owner and key (the per-frame and release listeners).
  class OwnedListeners {
   public:
    void add(const Clip& owner, const std::string& key, std::function<void()> fn);
    void remove(const Clip& owner, const std::string& key);
    bool has(const Clip& owner, const std::string& key) const;
    // Runs those present when it starts (added meanwhile: next time); drops
    // those whose owner is gone.
    void run();

   private:
    struct Entry {
      const Clip* ownerId;
      std::weak_ptr<Clip> owner;
      std::string key;
      std::shared_ptr<std::function<void()>> fn;
      bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
  };
  OwnedListeners frameListeners_, releaseListeners_;
  std::vector<std::function<void()>> deactivate_, activate_;
  std::vector<std::weak_ptr<Clip>> pendingFirst_;
  // Removed clips are freed when the outermost tick or event returns.
  std::vector<ClipPtr> retired_;
  int busy_ = 0;
  struct Busy {
    Stage& s;
    explicit Busy(Stage& st) : s(st) { ++s.busy_; }
    ~Busy() {
      if (--s.busy_ > 0) return;
      std::vector<ClipPtr> done;
      done.swap(s.retired_);  // freed here; freeing runs no code
    }
  };
  Point pointer_;
  std::weak_ptr<Clip> pressTarget_;
  struct Drag {
    std::weak_ptr<Clip> clip;
    Point offset;  // clip origin minus pointer, in parent coordinates
    std::optional<Rect> bounds;
  };
  std::optional<Drag> drag_;
};

inline Stage& stage() { return Stage::get(); }

}  // namespace yt
