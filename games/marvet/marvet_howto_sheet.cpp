// MARVET_HOWTO_SHEET: the how-to sheet the how-to button opens, in Japanese
// when the device speaks Japanese and in English otherwise.
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr const char* kEnglish =
    "How to play\n\n"
    "Tap the panels one at a time.\n"
    "The items enter the earth in the order\n"
    "you choose, and every item placed\n"
    "before them reacts.\n\n"
    "One panel calls the digger. From then on\n"
    "he digs a little further at the end\n"
    "of every turn.\n\n"
    "Find the order that makes the most happen!";
constexpr const char* kJapanese =
    "あそびかた\n\n"
    "パネルを1まいずつタップしよう。\n"
    "えらんだじゅんばんでアイテムが\n"
    "つちのなかにはいり、まえにおいた\n"
    "アイテムがうごくよ。\n\n"
    "ひとつのパネルはほりやさんをよぶよ。\n"
    "それからはまいターンのおわりに\n"
    "すこしずつほりすすむよ。\n\n"
    "いちばんいろいろおこる\n"
    "じゅんばんをさがそう！";

class MarvetHowtoSheet : public Clip {
 public:
  MarvetHowtoSheet() : Clip(timeline()) {
    art::passTaps(*this);
    setShapes({Shape::roundRect({20, 40, 440, 400}, 16, art::withAlpha(art::kWhite, 0.96),
                                art::kInk, 2)});
    art::caption(*this, "ja_txt", kJapanese, 40, 70, 400, art::kInk, 15, false);
    art::caption(*this, "en_txt", kEnglish, 40, 70, 400, art::kInk, 15, false);
    showLanguage();
  }
  static const Timeline& timeline() {
    static const Timeline
        t = Timeline().frames(3).stops({1, 2, 3}).label("ja", 2).label("en", 3).at(
            1, &MarvetHowtoSheet::onFirstFrame);
    return t;
  }

 protected:
  void frameChanged() override { showLanguage(); }

 private:
  void onFirstFrame() {
    MarvetContainer* g = marvetGame(*this);
    if (!g) return;
    // The sheet stands over the scene wherever the button that opens it
    // sits in the footer: its own origin is the stage's.
    if (parent()) {
      Point at = parent()->localToStage({0, 0});
      setPosition(-at.x, -at.y);
    }
    gotoAndStop(g->lang_i == "ja" ? "ja" : "en");
  }
  void showLanguage() {
    if (Clip* ja = child("ja_txt")) ja->setVisible(currentFrame() == 2);
    if (Clip* en = child("en_txt")) en->setVisible(currentFrame() == 3);
  }
};

RegisterClip<MarvetHowtoSheet> reg("MARVET_HOWTO_SHEET");

}  // namespace

}  // namespace yt::marvet
