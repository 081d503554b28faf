// HUMBRAY_TREASURE_CARD: one treasure at a time, frame 10 + n showing
// treasure n (frames 11 to 31). The board's card shows the treasure of the
// level the game ended at, with "GET"; the album's card (`f_takara`) starts
// on the lowest treasure won and browses, its arrows wrapping from the
// first treasure to the last of the album (the 20th, or the 21st once level
// 21 is unlocked) and back. A treasure not won shows "???" under a cover.
#include <algorithm>
#include <string>

#include "runtime/click_listener.h"
#include "games/humbray/humbray_art.h"
#include "games/humbray/humbray_container.h"
#include "games/humbray/humbray_treasures.h"
#include "runtime/library.h"
#include "runtime/store.h"
#include "runtime/text_field.h"

namespace yt::humbray {

namespace {

constexpr double kW = 240, kH = 250;

// The current frame is the card's whole selection: treasure n is frame 10 + n. A change of frame
// redraws the panel and picture through frameChanged, but the texts and the cover are filled by
// hyouzi_F, so each jump must be followed by a call to it.
class HumbrayTreasureCard : public Clip {
 public:
  HumbrayTreasureCard() : Clip(timeline()) {
    art::caption(*this, "level_hyouzi", "", 0, 10, kW, art::kHeader, 18);
    art::caption(*this, "shouhin", "", 0, 176, kW, art::kInk, 16);
    art::caption(*this, "kataban", "", 0, 210, kW, art::withAlpha(art::kInk, 0.7), 14);
    auto cover = std::make_shared<Clip>();
    cover->setName("hatena");
    cover->setShapes({Shape::circle(kW / 2, 100, 62, rgb(0x6a6a80), art::kInk, 2)});
    art::caption(*cover, "q", "?", kW / 2 - 40, 62, 80, art::kWhite, 52);
    cover->setVisible(false);
    art::passTaps(*cover);
    addChild(cover);
    for (const char* arrow : {"btn_LLL", "btn_RRR"}) {
      auto b = std::make_shared<Clip>();
      b->setName(arrow);
      // The fifth character tells the two names apart: 'L' in "btn_LLL", 'R' in "btn_RRR". The
      // buttons start at x 8 and 196, which leaves 8 free at either edge of the card.
      const bool left = arrow[4] == 'L';
      const double x0 = left ? 8 : kW - 44;
      b->setShapes(
          {Shape::roundRect({x0, 82, 36, 36}, 10, art::kHeader, art::kInk, 2),
           Shape::polygon(left ? std::vector<Point>{{x0 + 24, 90}, {x0 + 10, 100}, {x0 + 24, 110}}
                               : std::vector<Point>{{x0 + 12, 90}, {x0 + 26, 100}, {x0 + 12, 110}},
                          art::kWhite)});
      addChild(b);
    }
    ClipPtr get = createClip("GET");
    get->setName("get");
    get->setPosition(kW - 70, -14);
    addChild(get);
    setShapes({Shape::roundRect({0, 0, kW, kH}, 18, art::kPaper, art::kInk, 3)});
  }

  int k = 10;
  // The last number of the album, shown after the slash; k_mim and k_max are the frames of its
  // first and last treasure, 11 and 30 for an album of 20.
  int takara_i = 20;
  int k_mim = 11;
  int k_max = 30;

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(10 + kTreasures).at(1, &HumbrayTreasureCard::onFirstFrame);
      // Every frame stops, so the card never plays on to the next treasure by itself and moves
      // only by gotoAndStop.
      for (int f = 1; f <= 10 + kTreasures; ++f) tl.stop(f);
      return tl;
    }();
    return t;
  }

  void hyouzi_F() {
    HumbrayContainer* g = humbrayGame(*this);
    if (!g) return;
    const int n = currentFrame() - 10;
    const bool won = g->stored("takara" + std::to_string(n));
    if (Clip* cover = child("hatena")) cover->setVisible(!won);
    if (won) {
      shouhin_F(n);
    } else {
      setField("shouhin", "???");
    }
    setField("level_hyouzi", "LEVEL " + std::to_string(n));
    setField("kataban", std::to_string(n) + "/" + std::to_string(takara_i));
  }

  void shouhin_F(int n) {
    if (HumbrayContainer* g = humbrayGame(*this)) setField("shouhin", treasureName(n, g->lang_i));
  }

 protected:
  // The panel is put in again with each picture. On frames 1 to 10 the number is 0 or less, for
  // which treasurePicture returns no shapes, so the bare panel remains.
  void frameChanged() override {
    std::vector<Shape> s{Shape::roundRect({0, 0, kW, kH}, 18, art::kPaper, art::kInk, 3)};
    art::add(s, treasurePicture(currentFrame() - 10, kW / 2, 100, 62));
    setShapes(std::move(s));
  }

 private:
  void onFirstFrame() {
    listenForClick(*this, "btn_LLL", &HumbrayTreasureCard::click_LLL_F);
    listenForClick(*this, "btn_RRR", &HumbrayTreasureCard::click_RRR_F);
    k = 10;
    HumbrayContainer* g = humbrayGame(*this);
    Store* s = g ? g->store("S_humbray") : nullptr;
    // Without the container or its store the album keeps 20 treasures.
    const bool unlocked = s && s->get("lv21_kaihou") == Value(true);
    takara_i = unlocked ? 21 : 20;
    k_mim = 11;
    k_max = 10 + takara_i;
    if (!g) return;
    // The board's card starts from the level; the album's replaces this with its own search below.
    int n = static_cast<int>(g->shougai_level);
    if (name() == "f_takara") {
      // The lowest treasure won; with none stored, treasure 1, shown as not
      // won.
      n = 1;
      for (int i = 1; i <= kTreasures; ++i) {
        if (g->stored("takara" + std::to_string(i))) {
          n = i;
          break;
        }
      }
    }
    // Keeps the frame within the timeline: a level of 0 shows treasure 1, and one above the last
    // treasure shows the last.
    n = std::clamp(n, 1, kTreasures);
    gotoAndStop(10 + n);
    hyouzi_F();
  }

  void click_LLL_F() {
    HumbrayContainer* g = humbrayGame(*this);
    if (!g) return;
    g->sef("push");
    // From the first treasure on frame 11 it wraps to k_max, frame 30 or 31.
    if (currentFrame() <= k_mim) {
      gotoAndStop(k_max);
    } else {
      gotoAndStop(currentFrame() - 1);
    }
    hyouzi_F();
  }

  void click_RRR_F() {
    HumbrayContainer* g = humbrayGame(*this);
    if (!g) return;
    g->sef("push");
    // At or past the last frame it wraps to 11. Past is possible because the starting treasure is
    // limited by kTreasures, not by takara_i: frame 31 in an album of 20 also goes back to the
    // first.
    if (currentFrame() >= k_max) {
      gotoAndStop(k_mim);
    } else {
      gotoAndStop(currentFrame() + 1);
    }
    hyouzi_F();
  }

  // A name that is missing or is not a text field is passed over silently.
  void setField(const std::string& field, const std::string& text) {
    if (auto* t = dynamic_cast<TextField*>(child(field))) t->setText(text);
  }
};

// GET: the banner over the board's card; it hides itself on the album's.
class Get : public Clip {
 public:
  Get() : Clip(timeline()) {
    art::passTaps(*this);
    setShapes({yt::art::star(40, 22, 40, 24, 8, art::kGold, art::kInk, 2)});
    art::caption(*this, "text", "GET", 0, 10, 80, art::kHeader, 20);
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().stop(1).at(1, &Get::onFirstFrame);
    return t;
  }

 private:
  void onFirstFrame() {
    if (!humbrayGame(*this)) return;
    // Asked on the first frame because the constructor is too early: the card creates this clip
    // before adding it, so it has no parent yet.
    if (parent() && parent()->name() == "f_takara") setVisible(false);
  }
};

RegisterClip<HumbrayTreasureCard> regCard("HUMBRAY_TREASURE_CARD");
RegisterClip<Get> regGet("GET");

}  // namespace

}  // namespace yt::humbray
