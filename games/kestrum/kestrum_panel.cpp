// KESTRUM's panel: the frame's panel button with the item's face
// KESTRUM_PANEL_FACE (`face`) and picture KESTRUM_PANEL_PICTURE (`pic`)
// over it. Both let taps through to the button below.
#include <string>

#include "frame/layout.h"
#include "frame/panel_button.h"
#include "frame/timeline_cache.h"
#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_params.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

// Draws one item's button by laying two clips over the frame's own panel button, with the item
// taken from the button's instance name. KestrumPanel extends the inherited timeline with both
// clips and then raises them. The picture clip reads its parent's name on its first frame and
// jumps to the matching frame, and that frame change draws the shapes. The panel therefore needs
// its name before the picture's first frame runs, or the picture stays blank.
constexpr char kPanelClass[] = "KESTRUM_PANEL";

void passTaps(Clip& c) {
  c.setMouseEnabled(false);
  c.setMouseChildren(false);
}

// The item's picture: one frame per item, chosen by the panel's number.
std::vector<Shape> itemPicture(int n) {
  // Fetched before the switch, so itemColour() is also called with 0, for the blank first frame.
  const Color c = art::itemColour(n);
  switch (n) {
    case 1:
      return {Shape::polygon({{-10, 8}, {10, 8}, {0, -12}}, c, art::kInk, 1)};
    case 2:
      return {Shape::rect({-10, -6, 20, 14}, c, art::kInk, 1),
              Shape::rect({-4, 0, 8, 8}, art::kInk)};
    case 3:
      return {Shape::polygon({{-12, 0}, {12, 0}, {8, 8}, {-8, 8}}, c, art::kInk, 1),
              Shape::line({{0, 0}, {0, -12}}, art::kInk, 1.5)};
    case 4:
      return {Shape::polygon({{-12, 8}, {-8, -6}, {4, -10}, {12, 8}}, c, art::kInk, 1)};
    case 5:
      return {Shape::rect({-9, -5, 18, 12}, c, art::kInk, 1),
              Shape::rect({-10, -9, 20, 5}, art::kWood, art::kInk, 1)};
    case 6:
      return {Shape::rect({-10, -4, 20, 12}, c, art::kInk, 1),
              Shape::rect({-4, -12, 8, 8}, c, art::kInk, 1)};
    case 7:
      return {Shape::line({{-12, 0}, {-6, -4}, {0, 0}, {6, -4}, {12, 0}}, c, 2.5),
              Shape::line({{-12, 6}, {-6, 2}, {0, 6}, {6, 2}, {12, 6}}, c, 2.5)};
    case 8:
      return {Shape::rect({-5, -12, 10, 20}, c, art::kInk, 1),
              Shape::polygon({{-7, -12}, {7, -12}, {0, -18}}, c)};
    default:
      return {};
  }
}

class KestrumPanelPicture : public Clip {
 public:
  KestrumPanelPicture() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(9).stop(1);
      // Frame 1 stays free for "no item", so item n sits one frame later: n = 3 puts label "3" on
      // frame 4, and frameChanged() turns 4 back into 3.
      for (int n = 1; n <= 8; ++n) tl.label(std::to_string(n), n + 1).stop(n + 1);
      tl.at(1, &KestrumPanelPicture::onFirstFrame);
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override { setShapes(itemPicture(currentFrame() - 1)); }

 private:
  void onFirstFrame() {
    passTaps(*this);
    // Everything after the name's first character is the label. The size check keeps out an empty
    // name, where substr(1) would throw, and a one-character name, which would give an empty
    // label.
    if (parent() && parent()->name().size() > 1) gotoAndStop(parent()->name().substr(1));
  }
};
RegisterClip<KestrumPanelPicture> regPicture("KESTRUM_PANEL_PICTURE");

class KestrumPanelFace : public Clip {
 public:
  KestrumPanelFace() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(1).stop(1).code(1, [](Clip& c) { passTaps(c); });
    return t;
  }
};
RegisterClip<KestrumPanelFace> regFace("KESTRUM_PANEL_FACE");

class KestrumPanel : public frame::PanelButton {
 public:
  KestrumPanel()
      : PanelButton(kestrumParams(), frame::cachedTimeline(kestrumParams(), kPanelClass,
                                                           &KestrumPanel::buildTimeline)) {
    // Placed by the timeline before the button's own face: drawn above it.
    for (const char* name : {"face", "pic"}) {
      // Adding a child again moves it to the top, so the order counts: `pic` comes last and lies
      // over `face`.
      if (Clip* c = child(name)) addChild(c->shared_from_this());
    }
  }
  // Both clips span the inherited timeline's whole length, so they stay whichever frame the button
  // shows. They share one anchor: in a box 100 high it lies at y = 45.
  static Timeline buildTimeline(const frame::GameParams& p) {
    Timeline t = PanelButton::buildTimeline(p);
    const Rect box = frame::layout::panelBox(p.panels);
    const Transform centre = Transform::at(box.w / 2, box.h * 0.45);
    t.child("KESTRUM_PANEL_FACE", "face", 1, t.totalFrames(), centre)
        .child("KESTRUM_PANEL_PICTURE", "pic", 1, t.totalFrames(), centre);
    return t;
  }
};
RegisterClip<KestrumPanel> regPanel(kPanelClass);

}  // namespace

}  // namespace yt::kestrum
