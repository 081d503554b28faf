// HUMBRAY_MAM_BODY (`mam.p`): `mam` of lane 2 swats cockroaches. The swat
// ("jump", "tataku" on frame 2) lasts frames 2 to 5, `mam_j` being 1 from
// the tap until frame 6 brings the body back to rest; while it lasts the
// swatter reaches 48 pixels ahead, which is where an insect is caught. The
// tumble shows the insect-kind mark, made anew at every tumble.
#include "games/humbray/humbray_action_body.h"
#include "games/humbray/humbray_alive_loop.h"
#include "games/humbray/humbray_art.h"
#include "runtime/library.h"

namespace yt::humbray {

namespace {

constexpr ActionBodyRow kRow{"mam", 6, 2, "tataku", 7, 15, 15, false, true};

class HumbrayMamBody : public HumbrayActionBody {
 public:
  HumbrayMamBody() : HumbrayActionBody(kRow, timeline()) {
    addChild(makeAliveLoop(9, 40, 14));
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl = buildTimeline(kRow);
      tl.child("HUMBRAY_INSECT_MARK", "mark", kRow.zute, kRow.frames, Transform::at(0, -76));
      return tl;
    }();
    return t;
  }

 protected:
  std::vector<Shape> figure(int f) const override {
    const Color c = art::laneTint(2);
    std::vector<Shape> s{Shape::roundRect({-18, -56, 36, 56}, 16, c, art::kInk, 2),
                         Shape::ellipse({-11, -28, 22, 16}, art::mix(c, art::kWhite, 0.6)),
                         Shape::circle(-12, -54, 6, c, art::kInk, 1.5),
                         Shape::circle(12, -54, 6, c, art::kInk, 1.5)};
    const bool swatting = f >= 2 && f < kRow.actionEnd;
    if (swatting) {
      s.push_back(Shape::line({{14, -36}, {34, -20}}, rgb(0x8a6a4a), 3));
      s.push_back(Shape::roundRect({30, -26, 18, 26}, 4, rgb(0x59a86b), art::kInk, 1.5));
    } else {
      s.push_back(Shape::line({{14, -36}, {16, -62}}, rgb(0x8a6a4a), 3));
    }
    return s;
  }
};

RegisterClip<HumbrayMamBody> reg("HUMBRAY_MAM_BODY");

}  // namespace

}  // namespace yt::humbray
