/*
 * Builds the figures that may appear in the scene and lets each one judge itself. A clip class is
 * registered for each row of the rule tables, and SolbinKidsLayer places one clip of each class,
 * hidden. Played from "hantei", a figure runs to its decision frame, tests its rule against the
 * container's members and goes to "on" or back to "non". At "on" a kid clip's timeline brings in
 * its medal, which does the recording. The same kid classes serve as album pictures, told apart by
 * the name of their parent.
 */
#include "games/solbin/solbin_kid_clip.h"

#include <map>
#include <memory>

#include "frame/layout.h"
#include "games/solbin/solbin_container.h"
#include "games/solbin/solbin_kid_rules.h"
#include "runtime/library.h"
#include "runtime/shape.h"
#include "runtime/store.h"

namespace yt::solbin {

namespace {

constexpr int kNon = 2;
constexpr int kAlbum = 18;
constexpr int kHantei = 19;
constexpr int kOn = 27;

class SolbinKidMember : public Clip {
 public:
  // The timeline is picked from the parameter because the base is built before rule_ is set. rule_
  // is a reference, so the rule has to outlive the clip; the registered rules sit in static
  // vectors.
  SolbinKidMember(const KidRule& rule, bool isProp)
      : Clip(isProp ? propTimeline(rule) : kidTimeline(rule)), rule_(rule), isProp_(isProp) {
    setMouseEnabled(false);
    setMouseChildren(false);
    drawFigure();
    setVisible(false);
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    setVisible(f == kOn || (!isProp_ && f == kAlbum));
  }

 private:
  // decisionFrame is the one part of the rule read here, which is why props with equal decision
  // frames can share a timeline.
  static Timeline common(const KidRule& rule) {
    Timeline tl;
    tl.frames(kOn)
        .at(1, &SolbinKidMember::onFirstFrame)
        .label("non", kNon)
        .stop(kNon)
        .label("hantei", kHantei)
        .at(rule.decisionFrame, &SolbinKidMember::onDecision)
        .label("on", kOn)
        .stop(kOn);
    return tl;
  }
  // One timeline per child number, since the medal's name differs from child to child. Adding more
  // leaves earlier references valid, because std::map does not move its elements.
  static const Timeline& kidTimeline(const KidRule& rule) {
    static std::map<int, Timeline> made;
    auto it = made.find(rule.number);
    if (it == made.end()) {
      Timeline tl = common(rule);
      // The medal stands on the "on" frames only: it records its child as
      // soon as it first shows.
      tl.label("album", kAlbum)
          .stop(kAlbum)
          .at(kAlbum, &SolbinKidMember::onAlbumPicture)
          .child("SOLBIN_KID_MEDAL", "k" + std::to_string(rule.number), kOn, kOn,
                 Transform::at(16, -30));
      it = made.emplace(rule.number, std::move(tl)).first;
    }
    return it->second;
  }
  // Prop rows 6 to 8 decide on frame 22 and the rest on 26. A row with another frame would need a
  // further static timeline here.
  static const Timeline& propTimeline(const KidRule& rule) {
    static const Timeline at26 = common({0, {}, 26, false});
    static const Timeline at22 = common({0, {}, 22, false});
    return rule.decisionFrame == 22 ? at22 : at26;
  }

  void onFirstFrame() {
    SolbinContainer* g = solbinGame(*this);
    if (!g) {
      if (isProp_) gotoAndStop("non");
      return;
    }
    g->kids_load_F(*this, name());
    const bool inAlbum = !isProp_ && parent() && parent()->name() == "Album";
    gotoAndStop(inAlbum ? "album" : "non");
  }

  // name() is "k<n>", the key under which the medal inside the clip saves the child, so a child
  // not yet recorded shows tinted with color_kuro.
  void onAlbumPicture() {
    SolbinContainer* g = solbinGame(*this);
    if (!g) return;
    Store* s = g->store("S_solbin");
    if (!s || s->get(name()).isAbsent()) setColorTransform(g->color_kuro);
  }

  void onDecision() {
    SolbinContainer* g = solbinGame(*this);
    if (!g) return;
    if (!holds(rule_.when, *g)) {
      gotoAndStop("non");
      return;
    }
    if (rule_.restsSecondHerd) {
      if (Clip* herd = g->find("all.doubutsu2")) herd->gotoAndStop("stay");
    }
    gotoAndStop("on");
  }

  void drawFigure() {
    const std::string caption = (isProp_ ? "P" : "") + std::to_string(rule_.number);
    if (isProp_) {
      setShapes({Shape::polygon({{-18, 14}, {0, -16}, {18, 14}}, rgb(0xc98a4a), rgb(0x6a4a2a), 2)});
    } else {
      // A numbered figure: its hue follows its number.
      const uint32_t hues[] = {0xe5574a, 0x23a596, 0x3a86d8, 0xc2742a,
                               0x8756cc, 0x56ae38, 0xd24c8c};
      // Child 10, for example, gives 10 % 7 = 3 and so the fourth hue.
      const Color body = rgb(hues[rule_.number % 7]);
      setShapes({Shape::roundRect({-12, -2, 24, 22}, 6, body),
                 Shape::circle(0, -12, 10, rgb(0xf3d2b0), body, 2)});
    }
    auto t = frame::layout::makeText("t_n", -20, 4, 40, 11, rgb(0xffffff), true);
    t->setText(caption);
    addChild(t);
  }

  const KidRule& rule_;
  bool isProp_;
};

const bool kRegistered = [] {
  for (const KidRule& r : kidChildren()) {
    // The factory keeps the address of the row itself. That holds for the whole run because the
    // static vector is not changed once built.
    const KidRule* rule = &r;
    registerClip(kidClipClass(r.number),
                 [rule] { return std::make_shared<SolbinKidMember>(*rule, false); });
  }
  for (const KidRule& r : kidProps()) {
    const KidRule* rule = &r;
    registerClip(kidPropClass(r.number),
                 [rule] { return std::make_shared<SolbinKidMember>(*rule, true); });
  }
  return true;
}();

// SOLBIN_KIDS_LAYER `all.kids`: every kid clip and prop of the scene, in
// ascending child number, props after; judging, medals and store writes run
// in this order.
class SolbinKidsLayer : public Clip {
 public:
  SolbinKidsLayer() : Clip(timeline()) {
    setMouseEnabled(false);
    setMouseChildren(false);
  }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.stop(1);
      int i = 0;
      auto place = [&](const std::string& cls, const std::string& name) {
        // Fourteen figures to a row. The first prop follows 69 children, so i = 69 puts it in
        // column 13 of row 4, at x = 453, y = 340.
        const double x = 24 + (i % 14) * 33;
        const double y = 60 + (i / 14) * 70;
        tl.child(cls, name, 1, 1, Transform::at(x, y));
        ++i;
      };
      for (const KidRule& r : kidChildren())
        place(kidClipClass(r.number), "k" + std::to_string(r.number));
      for (const KidRule& r : kidProps())
        place(kidPropClass(r.number), "prop" + std::to_string(r.number));
      return tl;
    }();
    return t;
  }
};

RegisterClip<SolbinKidsLayer> regLayer("SOLBIN_KIDS_LAYER");

}  // namespace

std::string kidClipClass(int child) { return "SOLBIN_KID_CLIP_" + std::to_string(child); }
std::string kidPropClass(int row) { return "SOLBIN_KID_PROP_" + std::to_string(row); }

}  // namespace yt::solbin
