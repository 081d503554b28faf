#include "frame/verdict_badge.h"

#include "frame/game_container.h"
#include "frame/layout.h"

namespace yt::frame {

namespace {
constexpr double kW = 132, kH = 44;
constexpr double kX = (480 - kW) / 2, kY = 6;  // between retry and fast-forward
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
  badge->setPosition(kX, kY);
  badge->setShapes({Shape::roundRect({0, 0, kW, kH}, kH / 2,
                                     cheer ? layout::kHighlight : rgb(0x6f64a8), layout::kInk, 2)});
  auto text = layout::makeText("label", 0, 9, kW, 20, cheer ? layout::kInk : layout::kPaper, true);
  text->setText(cheer ? "BRAVO!" : "BOO...");
  badge->addChild(text);
  footer->addChild(badge);
}

}  // namespace yt::frame
