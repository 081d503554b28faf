// The hero's status bar `yuusha_st`: six hearts `heart1` … `heart6` (labels
// "no", "off", "on"), the fields `lvl_txt`, `kougeki_txt`, `bougyo_txt`,
// `coin_txt`, and the item pictures `item1` (key), `item2` (bomb), `item3`
// (the last treasure), shown by their visibility.
#include <string>

#include "games/kestrum/kestrum_art.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

// Draws the hero's status bar and the how-to sheet, and registers their clips by name. The bar's
// constructor lays out one row of named children: hearts, pairs of caption and value, then hidden
// item pictures. Those names are what other code goes by, as the tower's inside does when it shows
// "item1". A heart has no state besides its frame and redraws itself when that changes.
constexpr double kBarH = 30;

class KestrumHeart : public Clip {
 public:
  // Draws the first frame by an explicit call, because a virtual call made while the Clip base is
  // constructed cannot reach this class's override.
  KestrumHeart() : Clip(timeline()) { frameChanged(); }
  static const Timeline& timeline() {
    static const Timeline
        t = Timeline().frames(3).label("no", 1).label("off", 2).label("on", 3).stops({1, 2, 3});
    return t;
  }

 protected:
  void frameChanged() override {
    if (currentFrame() == 1) {
      setShapes({});
      return;
    }
    const Color fill = currentFrame() == 3 ? rgb(0xe0404a) : rgb(0xd8d2d2);
    setShapes({Shape::circle(-4, -2, 5, fill, art::kInk, 1),
               Shape::circle(4, -2, 5, fill, art::kInk, 1),
               Shape::polygon({{-8.5, 0}, {8.5, 0}, {0, 10}}, fill)});
  }
};
RegisterClip<KestrumHeart> regHeart("KESTRUM_HEART");

class KestrumStatusBar : public Clip {
 public:
  KestrumStatusBar() {
    setShapes({Shape::rect({0, 0, 480, kBarH}, art::withAlpha(art::kInk, 0.75))});
    setMouseChildren(false);
    for (int i = 1; i <= 6; ++i) {
      auto h = std::make_shared<KestrumHeart>();
      h->setName("heart" + std::to_string(i));
      // The hearts run from x 14 to 14 + 5 * 20 = 114, clear of the first caption at 150.
      h->setPosition(14 + (i - 1) * 20, 13);
      addChild(h);
    }
    const char* fields[] = {"lvl", "kougeki", "bougyo", "coin"};
    const char* captions[] = {"Lv", "At", "Df", "G"};
    for (int i = 0; i < 4; ++i) {
      // For coin, i is 3, so its caption is at 336 and its value at 362.
      double x = 150 + i * 62;
      art::addText(*this, std::string("cap_") + fields[i], x, 15, 11, art::kGold, 24)
          .setText(captions[i]);
      art::addText(*this, std::string(fields[i]) + "_txt", x + 26, 15, 13, art::kWhite, 32);
    }
    const Color items[] = {art::kGold, rgb(0x303030), rgb(0x9be7ff)};
    for (int i = 1; i <= 3; ++i) {
      auto pic = std::make_shared<Clip>();
      pic->setName("item" + std::to_string(i));
      pic->setShapes({Shape::roundRect({-8, -8, 16, 16}, 3, items[i - 1], art::kWhite, 1)});
      // Counting from 1 gives x 422, 444 and 466; the last picture ends at 474, inside the 480
      // wide bar.
      pic->setPosition(400 + i * 22, 15);
      pic->setVisible(false);
      addChild(pic);
    }
  }
};
RegisterClip<KestrumStatusBar> regBar("KESTRUM_STATUS_BAR");

// The how-to sheet the how-to button shows.
class KestrumHowtoSheet : public Clip {
 public:
  KestrumHowtoSheet() {
    setShapes(
        {Shape::roundRect({0, 0, 420, 300}, 12, art::withAlpha(art::kWhite, 0.96), art::kInk, 2)});
    setMouseChildren(false);
    const char* lines[] = {"Tap the panels one by one.", "Each item drops into the world",
                           "and every earlier item reacts.", "The boss takes a turn after each.",
                           "After eight panels the hero sets out."};
    int i = 0;
    for (const char* line : lines) {
      // The five lines fall at y 50 to 234 on a sheet 300 high.
      art::addText(*this, "line" + std::to_string(i), 210, 50 + i * 46, 17, art::kInk, 400)
          .setText(line);
      ++i;
    }
  }
};
RegisterClip<KestrumHowtoSheet> regSheet("KESTRUM_HOWTO_SHEET");

}  // namespace

}  // namespace yt::kestrum
