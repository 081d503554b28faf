// LISPET_HIDDEN_CLIP: a glowing strand that hides itself when it is made and
// is only ever shown afterwards (by a light of the tier above coming on).
#include "games/lispet/lispet_art.h"
#include "runtime/library.h"

namespace yt::lispet {

namespace {

class LispetHiddenClip : public Clip {
 public:
  LispetHiddenClip() : Clip(timeline()) {
    art::passTaps(*this);
    std::vector<Shape> s = {
        Shape::line({{0, 0}, {-2, 14}, {1, 28}, {0, 40}}, art::withAlpha(art::kGold, 0.85), 2)};
    for (int i = 1; i <= 3; ++i) {
      s.push_back(
          Shape::circle(i % 2 == 0 ? 1 : -1, 10.0 * i + 4, 5, art::withAlpha(art::kGold, 0.35)));
      s.push_back(Shape::circle(i % 2 == 0 ? 1 : -1, 10.0 * i + 4, 2.2, rgb(0xfff3b0)));
    }
    setShapes(s);
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(1).code(1, [](Clip& c) { c.setVisible(false); });
    return t;
  }
};

RegisterClip<LispetHiddenClip> reg("LISPET_HIDDEN_CLIP");

}  // namespace

}  // namespace yt::lispet
