// Small pieces of the fights, children of the hero `all.player`:
// KESTRUM_BOSS_EXTRA_HEARTS (`sakujo`, the boss's hearts 13 to 16),
// KESTRUM_HEART_BLINK (`heart_tenmetsu`, the last heart blinking before the
// rescue), KESTRUM_HERO_BLINK (the hero flickering while it rises) and the
// stand-alone KESTRUM_BLINKER (a banner that blinks six times).
#include <cmath>
#include <string>

#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_container.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

Clip* heroOf(const Clip& self) {
  KestrumContainer* g = kestrumGame(self);
  return g ? sceneClip(*g, "player") : nullptr;
}

void setHeart(Clip* holder, const std::string& name, const char* label) {
  if (Clip* h = holder ? holder->child(name) : nullptr) h->gotoAndStop(label);
}

// Lit on its first frame; played in the orb scene, it takes the four hearts
// away one by one and plays the hero on.
class KestrumBossExtraHearts : public Clip {
 public:
  KestrumBossExtraHearts() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(15).stops({1, 15});
      for (int i = 13; i <= 16; ++i) {
        const Point at = art::enemyHeartSpot(i);
        tl.child("KESTRUM_HEART", "e" + std::to_string(i), 1, 15, Transform::at(at.x, at.y));
      }
      tl.at(1, &KestrumBossExtraHearts::onShown)
          .code(3, [](Clip& c) { takeAway(c, 16); })
          .code(6, [](Clip& c) { takeAway(c, 15); })
          .code(9, [](Clip& c) { takeAway(c, 14); })
          .code(12, [](Clip& c) { takeAway(c, 13); })
          .at(15, &KestrumBossExtraHearts::onGone);
      return tl;
    }();
    return t;
  }

 private:
  static void takeAway(Clip& c, int n) {
    if (Clip* h = kestrumGame(c) ? c.child("e" + std::to_string(n)) : nullptr) h->gotoAndStop("no");
  }
  void onShown() {
    if (!kestrumGame(*this)) return;
    for (int i = 13; i <= 16; ++i) setHeart(this, "e" + std::to_string(i), "on");
  }
  void onGone() {
    if (!kestrumGame(*this)) return;
    if (Clip* p = parent()) p->play();
  }
};
RegisterClip<KestrumBossExtraHearts> regExtra("KESTRUM_BOSS_EXTRA_HEARTS");

// Heart 1 of the hero and of the status bar blinking, until the clip leaves.
class KestrumHeartBlink : public Clip {
 public:
  KestrumHeartBlink() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(13)
                                  .label("stay", 2)
                                  .stop(2)
                                  .label("on", 8)
                                  .code(1, [](Clip& c) { c.gotoAndStop("stay"); })
                                  .code(9, [](Clip& c) { show(c, "off"); })
                                  .code(11, [](Clip& c) { show(c, "on"); })
                                  .code(13, [](Clip& c) { c.gotoAndPlay("on"); });
    return t;
  }

 private:
  static void show(Clip& c, const char* label) {
    KestrumContainer* g = kestrumGame(c);
    if (!g) return;
    setHeart(c.parent(), "h1", label);
    setHeart(g->child("yuusha_st"), "heart1", label);
  }
};
RegisterClip<KestrumHeartBlink> regHeartBlink("KESTRUM_HEART_BLINK");

// The hero's picture flickering for as long as this clip is shown.
class KestrumHeroBlink : public Clip {
 public:
  KestrumHeroBlink() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(3)
                                  .code(1, [](Clip& c) { show(c, false); })
                                  .code(2, [](Clip& c) { show(c, true); })
                                  .code(3, [](Clip& c) { c.gotoAndPlay(1); });
    return t;
  }

 private:
  static void show(Clip& c, bool shown) {
    if (Clip* hero = heroOf(c)) {
      if (Clip* p = hero->child("p")) p->setVisible(shown);
    }
  }
};
RegisterClip<KestrumHeroBlink> regHeroBlink("KESTRUM_HERO_BLINK");

// Waits; played on, it shows a star at "on" and hides it at "off", six times.
class KestrumBlinker : public Clip {
 public:
  KestrumBlinker() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(19)
                                  .stop(1)
                                  .label("on", 6)
                                  .label("off", 12)
                                  .at(5, &KestrumBlinker::onStart)
                                  .at(19, &KestrumBlinker::onPass);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f < 6 || f >= 12) {
      setShapes({});
      return;
    }
    std::vector<Point> star;
    for (int i = 0; i < 10; ++i) {
      const double a = 3.14159265 * i / 5 - 3.14159265 / 2, r = i % 2 ? 9 : 22;
      star.push_back({r * std::cos(a), r * std::sin(a)});
    }
    setShapes({Shape::polygon(star, art::kGold, art::kInk, 2)});
  }

 private:
  void onStart() {
    gotoAndPlay("on");
    set("k", 5);
  }
  void onPass() {
    const double k = get("k").toNumber();
    if (k > 0) {
      gotoAndPlay("off");
      set("k", k - 1);
    } else {
      stop();
    }
  }
};
RegisterClip<KestrumBlinker> regBlinker("KESTRUM_BLINKER");

}  // namespace

}  // namespace yt::kestrum
