// The finale's banner `CONGm` (FOBREL_CONG_BANNER): "CONGRATULATIONS!" in
// sixteen hopping letters `c0`..`c15` (and `k12`..`k15`, second copies of the
// last four). From its frame 33 the letters settle one by one, four frames
// apart; from frame 102 they start their wave, two frames apart.
#include <cmath>
#include <string>

#include "frame/stop_registry.h"
#include "games/fobrel/fobrel_art.h"
#include "games/fobrel/fobrel_container.h"
#include "runtime/library.h"
#include "runtime/text_field.h"

namespace yt::fobrel {

namespace {

constexpr int kLetters = 16;
constexpr double kPitch = 27.5;

double letterX(int i) { return -kPitch * (kLetters - 1) / 2 + kPitch * i; }

// FOBREL_HOPPING_LETTER (two classes, with and without a `shadow`): hops from
// "pyon" until it is settled, rests at "stay", and waves from "pyon2".
template <bool WithShadow>
class HoppingLetter : public Clip {
 public:
  bool pyon_stop = false;

  HoppingLetter() : Clip(timeline()) { setMouseEnabled(false); }

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline t;
      t.frames(58)
          .label("pyon", 11)
          .label("stay", 18)
          .stop(18)
          .label("pyon2", 19)
          .at(1, &HoppingLetter::onFirstFrame)
          .code(10, [](Clip& c) { c.gotoAndPlay("pyon"); })
          .at(17, &HoppingLetter::onHopEnd)
          .code(58, [](Clip& c) { c.gotoAndPlay("pyon2"); });
      if (WithShadow) t.child("FOBREL_LETTER_SHADOW", "shadow", 1, 58, Transform::at(0, 20));
      t.child("FOBREL_LETTER_TEXT", "t", 1, 58);
      return t;
    }();
    return t;
  }

 protected:
  void onFirstFrame() {
    frame::registerForStop(*this);
    pyon_stop = false;
  }

  void onHopEnd() {
    if (!gameOrStop(*this)) return;
    if (pyon_stop) {
      gotoAndStop("stay");
    } else {
      gotoAndPlay("pyon");
    }
  }

  // It drops in, hops, rests, and waves.
  void frameChanged() override {
    const int f = currentFrame();
    double y = 0, turn = 0;
    if (f < 11) {
      y = -60 * (1 - art::progress(f, 1, 10));
    } else if (f <= 17) {
      y = -14 * std::sin((f - 11) * M_PI / 6);
    } else if (f >= 19) {
      double a = (f - 19) * 2 * M_PI / 39;
      y = -10 * std::sin(a);
      turn = 10 * std::sin(a + M_PI / 2);
    }
    if (Clip* text = child("t")) {
      text->setY(y);
      text->setRotation(turn);
    }
    if (Clip* shadow = child("shadow")) shadow->setScaleX(1 + y / 80);
  }
};

// FOBREL_LETTER_TEXT (`t`): writes into its text field `c` the character of
// the banner's `cong_text` at the index named by its grandparent ("c5" is
// index 5).
class LetterText : public Clip {
 public:
  LetterText() : Clip(timeline()) {
    setMouseEnabled(false);
    addTextField(*this, "c", -14, -16, 28,
                 {.size = 26, .bold = true, .align = TextField::Align::Center});
  }

  static const Timeline& timeline() {
    static const Timeline t = Timeline().at(1, &LetterText::onFirstFrame);
    return t;
  }

 protected:
  void onFirstFrame() {
    Clip* letter = parent();
    Clip* slot = letter ? letter->parent() : nullptr;
    Clip* banner = slot ? slot->parent() : nullptr;
    auto* c = dynamic_cast<TextField*>(child("c"));
    if (!banner || !c || slot->name().size() < 2) return;
    const std::string digits = slot->name().substr(1);
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 3) return;
    const int index = std::stoi(digits);
    const std::string text = banner->get("cong_text").toText();
    if (index < 0 || index >= static_cast<int>(text.size())) return;
    // The second copies stand behind as the letters' dark outline.
    c->setColor(slot->name()[0] == 'k' ? art::kInk : art::kGold);
    c->setText(text.substr(index, 1));
  }
};

class LetterShadow : public Clip {
 public:
  LetterShadow() {
    setMouseEnabled(false);
    setShapes({Shape::ellipse({-10, -3, 20, 6}, art::kShadow)});
  }
};

// The letter slots `c0`..`c15` and `k12`..`k15`: each holds one hopping
// letter `p` (from `kagenashi` on without a shadow).
template <bool WithShadow>
class LetterSlot : public Clip {
 public:
  LetterSlot() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().child(
        WithShadow ? "FOBREL_HOPPING_LETTER" : "FOBREL_HOPPING_LETTER_PLAIN", "p", 1, 1);
    return t;
  }
};

class CongBanner : public Clip {
 public:
  unsigned k = 0;
  unsigned kagenashi = 12;
  static constexpr const char* cong_text = "CONGRATULATIONS!";

  CongBanner() : Clip(timeline()) {
    setMouseEnabled(false);
    set("cong_text", cong_text);
    setShapes({Shape::roundRect({-226, -26, 452, 58}, 14, art::withAlpha(art::kNightSky, 0.7),
                                art::kGold, 3)});
  }

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline t;
      t.frames(133).stop(133).at(1, &CongBanner::onFirstFrame).at(93, &CongBanner::onLastSettles);
      for (int f = 33; f <= 89; f += 4) t.at(f, &CongBanner::onSettle);
      for (int f = 102; f <= 132; f += 2) t.at(f, &CongBanner::onWave);
      for (int i = 12; i < kLetters; ++i) {
        t.child("FOBREL_LETTER_SLOT_PLAIN", "k" + std::to_string(i), 1, 133,
                Transform::at(letterX(i) + 2, 3));
      }
      for (int i = 0; i < kLetters; ++i) {
        t.child(i < 12 ? "FOBREL_LETTER_SLOT" : "FOBREL_LETTER_SLOT_PLAIN", "c" + std::to_string(i),
                1, 133, Transform::at(letterX(i), 0));
      }
      return t;
    }();
    return t;
  }

 protected:
  void onFirstFrame() {
    frame::registerForStop(*this);
    k = 0;
    kagenashi = 12;
  }

  void onSettle() {
    settle(k);
    k += 1;
  }

  void onLastSettles() {
    settle(k);
    k = 0;
  }

  void onWave() {
    wave(k);
    k += 1;
  }

 private:
  Clip* letter(char prefix, unsigned i) const {
    Clip* slot = child(std::string(1, prefix) + std::to_string(i));
    return slot ? slot->child("p") : nullptr;
  }

  void setStop(Clip* c) {
    if (auto* a = dynamic_cast<HoppingLetter<true>*>(c)) a->pyon_stop = true;
    if (auto* b = dynamic_cast<HoppingLetter<false>*>(c)) b->pyon_stop = true;
  }

  void settle(unsigned i) {
    setStop(letter('c', i));
    if (i >= kagenashi) setStop(letter('k', i));
  }

  void wave(unsigned i) {
    if (Clip* c = letter('c', i)) c->gotoAndPlay("pyon2");
    if (i >= kagenashi) {
      if (Clip* c = letter('k', i)) c->gotoAndPlay("pyon2");
    }
  }
};

RegisterClip<HoppingLetter<true>> regLetter("FOBREL_HOPPING_LETTER");
RegisterClip<HoppingLetter<false>> regPlain("FOBREL_HOPPING_LETTER_PLAIN");
RegisterClip<LetterText> regText("FOBREL_LETTER_TEXT");
RegisterClip<LetterShadow> regShadow("FOBREL_LETTER_SHADOW");
RegisterClip<LetterSlot<true>> regSlot("FOBREL_LETTER_SLOT");
RegisterClip<LetterSlot<false>> regSlotPlain("FOBREL_LETTER_SLOT_PLAIN");
RegisterClip<CongBanner> reg("FOBREL_CONG_BANNER");

}  // namespace

}  // namespace yt::fobrel
