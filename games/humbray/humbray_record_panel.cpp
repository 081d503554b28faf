// HUMBRAY_RECORD_PANEL (`footer.data_f`): the records of every game played.
// Closed ("on") it shows its open button; open ("push") it fills itself
// anew from the counts of that moment: per lane the successes and the total
// (`soukei<n>`), the success rate (`ritsu<n>`) and a bar of the misses
// (`batsu_g<n>`); per level a bar of the games that ended there
// (`takara_g<n>`). The longest bar of each group is 160 pixels, and the
// counts they stand for are shown in `batsu_all` and `takara_all`.
#include <algorithm>
#include <functional>

#include "games/humbray/humbray_art.h"
#include "games/humbray/humbray_container.h"
#include "games/humbray/humbray_record.h"
#include "games/humbray/humbray_sheet_panel.h"
#include "runtime/library.h"
#include "runtime/text_field.h"

namespace yt::humbray {

namespace {

// The sheet over the field, in the panel's coordinates (the panel stands at
// x 332 of the footer).
constexpr double kSheetX = -320, kSheetY = -540;

class HumbrayRecordPanel : public HumbraySheetPanel {
 public:
  HumbrayRecordPanel() : HumbraySheetPanel(timeline(), {"RECORD", rgb(0x3a86d8), -212, -60}) {
    buildSheet();
    frameChanged();
  }

  long long maru[4] = {}, batsu[4] = {}, all[4] = {};
  std::vector<long long> batsu_array;
  double batsu_g_1m = 0, takara_g_1m = 0;  // pixels per count
  std::vector<long long> takara_array;     // sorted, largest first

  static const Timeline& timeline() {
    static const Timeline t = sheetTimeline().at(1, &HumbrayRecordPanel::onFirstFrame);
    return t;
  }

 protected:
  void frameChanged() override {
    const bool open = currentFrame() == kPush;
    if (Clip* b = child("btn_takara")) b->setVisible(currentFrame() == kOn);
    for (const ClipPtr& c : children()) {
      if (c->name() != "btn_takara" && c->name() != "btn_toziru" && c->get("sheet").truthy())
        c->setVisible(open);
    }
    if (Clip* b = child("btn_toziru")) b->setVisible(open);
    if (open) {
      setShapes({Shape::roundRect({kSheetX, kSheetY, 448, 524}, 24, rgb(0x2a2438), art::kGold, 4)});
    } else {
      setShapes({});
    }
  }

 private:
  // Texts and bars, hidden until the panel opens.
  void sheetPart(Clip& c) {
    c.set("sheet", true);
    c.setVisible(false);
  }
  void sheetText(const std::string& name, const std::string& text, double x, double y, double w,
                 Color colour, double size) {
    sheetPart(art::caption(*this, name, text, x, y, w, colour, size));
  }
  void bar(const std::string& name, double x, double y, double h, Color colour) {
    auto b = std::make_shared<Clip>();
    b->setName(name);
    b->setPosition(x, y);
    b->setShapes({Shape::rect({0, 0, 1, h}, colour)});
    sheetPart(*b);
    addChild(b);
  }

  void buildSheet() {
    const double x0 = kSheetX + 16, y0 = kSheetY + 14;
    sheetText("title_lanes", "SUCCESS / TOTAL   RATE   MISSES", x0, y0, 416, art::kGold, 14);
    for (int n = 1; n <= 4; ++n) {
      const double y = y0 + 26 + (n - 1) * 34;
      const std::string i = std::to_string(n);
      sheetText("lane" + i, i, x0, y, 20, art::laneTint(n), 18);
      sheetText("soukei" + i, "", x0 + 24, y, 96, art::kWhite, 16);
      sheetText("ritsu" + i, "", x0 + 122, y, 84, art::kWhite, 16);
      bar("batsu_g" + i, x0 + 216, y + 3, 16, art::laneTint(n));
    }
    sheetText("batsu_all", "", x0 + 376, y0 + 2, 40, art::kHeart, 14);
    sheetText("title_levels", "GAMES ENDED AT EACH LEVEL", x0, y0 + 168, 300, art::kGold, 14);
    sheetText("takara_all", "", x0 + 330, y0 + 168, 60, art::kGold, 14);
    for (int n = 1; n <= kTreasures; ++n) {
      const double y = y0 + 192 + (n - 1) * 12.5;
      sheetText("lv" + std::to_string(n), std::to_string(n), x0 + 160, y - 2, 30,
                art::withAlpha(art::kWhite, 0.7), 9);
      bar("takara_g" + std::to_string(n), x0 + 200, y, 9, art::kGold);
    }
  }

  void onFirstFrame() {
    batsu_array.clear();
    gotoAndStop("on");
  }

  void onSheetOpen(HumbrayContainer& g) override { fill(g); }

  void setText(const std::string& name, const std::string& text) {
    if (auto* t = dynamic_cast<TextField*>(child(name))) t->setText(text);
  }
  void setBar(const std::string& name, long long count, double perCount) {
    Clip* b = child(name);
    if (!b) return;
    b->setVisible(count > 0);
    if (count > 0) b->setScaleX(static_cast<double>(count) * perCount);
  }

  void fill(HumbrayContainer& g) {
    for (int n = 1; n <= 4; ++n) {
      maru[n - 1] = g.local_maru[n - 1];
      batsu[n - 1] = g.local_batsu[n - 1];
      all[n - 1] = maru[n - 1] + batsu[n - 1];
      const std::string i = std::to_string(n);
      setText("soukei" + i, std::to_string(maru[n - 1]) + "/" + std::to_string(all[n - 1]));
      setText("ritsu" + i, rateText(maru[n - 1], batsu[n - 1]));
    }
    batsu_array.assign(batsu, batsu + 4);
    const long long mostMisses = *std::max_element(batsu_array.begin(), batsu_array.end());
    setText("batsu_all", std::to_string(mostMisses));
    batsu_g_1m = barWidth(1, mostMisses);
    for (int n = 1; n <= 4; ++n) setBar("batsu_g" + std::to_string(n), batsu[n - 1], batsu_g_1m);

    // Sorted in a copy: the container's counts stay in level order.
    takara_array = g.local_takara_array;
    std::sort(takara_array.begin(), takara_array.end(), std::greater<>());
    const long long mostGames = takara_array.empty() ? 0 : takara_array.front();
    setText("takara_all", std::to_string(mostGames));
    takara_g_1m = barWidth(1, mostGames);
    for (int n = 1; n <= kTreasures; ++n) {
      const long long count = n <= static_cast<int>(g.local_takara_array.size())
                                  ? g.local_takara_array[n - 1]
                                  : 0;
      setBar("takara_g" + std::to_string(n), count, takara_g_1m);
    }
  }
};

RegisterClip<HumbrayRecordPanel> reg("HUMBRAY_RECORD_PANEL");

}  // namespace

}  // namespace yt::humbray
