#include "frame/verdict_badge.h"

#include <algorithm>

#include "frame/game_container.h"
#include "frame/layout.h"

namespace yt::frame {

namespace {
constexpr double kW = 132, kH = 44, kY = 6;

// Centred between retry (or the how-to button beside it) and fast-forward,
// narrower where the footer holds more buttons.
Rect badgeBox(Clip& footer) {
  double left = 16, right = 480 - 16;
  // The buttons' own faces: an open how-to sheet reaches far beyond its button.
  for (const char* face : {"retry.retry_btn", "f_how_to.btn_on"}) {
    if (Clip* c = footer.find(face)) {
      Rect r = c->bounds(&footer);
      left = std::max(left, r.x + r.w);
    }
  }
  if (Clip* skip = footer.child("f_skip")) right = skip->x();
  const double w = std::clamp(right - left - 8, 80.0, kW);
  return {(left + right - w) / 2, kY, w, kH};
}
}  // namespace

void showVerdict(GameContainer& g, const std::string& sound) {
  const bool cheer = sound == "braboo";
  if (!cheer && sound != "boo") return;
  Clip* footer = g.footer();
  if (!footer) return;
  auto badge = std::make_shared<Clip>();
  badge->setName("verdict");
  badge->setMouseEnabled(false);
  badge->setMouseChildren(false);
  const Rect box = badgeBox(*footer);
  badge->setPosition(box.x, box.y);
  badge->setShapes({Shape::roundRect({0, 0, box.w, box.h}, box.h / 2,
                                     cheer ? layout::kHighlight : rgb(0x6f64a8), layout::kInk, 2)});
  auto text = layout::makeText("label", 0, 9, box.w, 20, cheer ? layout::kInk : layout::kPaper,
                               true);
  text->setText(cheer ? "BRAVO!" : "BOO...");
  badge->addChild(text);
  footer->addChild(badge);
}

}  // namespace yt::frame
