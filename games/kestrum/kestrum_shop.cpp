// The town's shop, KESTRUM_SHOP: the location where the hero waits in town.
// It sells at most one thing per visit, in this order of preference: a
// passage on the raft (frame 29), else the panda, a sword or a heart (frame
// 51). Then the hero leaves: played on, or, after a passage, carried off by
// the voyage `all.p3.ship.ship`.
//
// The shelf: KESTRUM_SHOP_SLOT `s` (the sword) and `h` (a heart), and
// KESTRUM_SHOP_PANDA_SLOT `key_panda` (before the purchase; it puts the
// panda on sale) and `kp` (after it). Each slot looks once, when shown.
#include <algorithm>
#include <cmath>
#include <string>

#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_location.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

// Sections of the shop's timeline.
constexpr int kShelfFrom = 2;
constexpr int kKen = 52;
constexpr int kHeart = 78;
constexpr int kBuyPanda = 123;
constexpr int kKaeru = 174;
constexpr int kGo = 225;
constexpr int kOut = 287;
constexpr int kEnd = 312;

// The panda is offered to a hero with a sword when there is no tower and no
// bomb in the woods: nothing else would help it against the boss.
bool pandaOffered(const KestrumContainer& g) {
  const Value m8 = g.get("m8");
  return g.flag("kougeki_i") > 1 && m8.isNumber() && m8.asNumber() == 0 &&
         g.flag("bomb_ready_ok") == 0;
}

class KestrumShop : public Clip {
 public:
  KestrumShop() : Clip(timeline()) {
    setMouseChildren(false);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline
        t = Timeline()
                .frames(kEnd)
                .label("ken", kKen)
                .label("heart", kHeart)
                .label("buy_panda", kBuyPanda)
                .label("kaeru", kKaeru)
                .label("go", kGo)
                .label("out", kOut)
                .stops({145, kEnd})
                // the shelf as the hero finds it …
                .child("KESTRUM_SHOP_SLOT", "s", kShelfFrom, kKaeru - 1, Transform::at(-30, -40))
                .child("KESTRUM_SHOP_SLOT", "h", kShelfFrom, kKaeru - 1, Transform::at(0, -40))
                .child("KESTRUM_SHOP_PANDA_SLOT", "key_panda", kShelfFrom, kKaeru - 1,
                       Transform::at(34, -40))
                // … and as it leaves it
                .child("KESTRUM_SHOP_SLOT", "s", kKaeru, kEnd, Transform::at(-30, -40))
                .child("KESTRUM_SHOP_SLOT", "h", kKaeru, kEnd, Transform::at(0, -40))
                .child("KESTRUM_SHOP_PANDA_SLOT", "kp", kKaeru, kEnd, Transform::at(34, -40))
                .at(1, &KestrumShop::onArrive)
                .at(29, &KestrumShop::onPassage)
                .at(51, &KestrumShop::onPurchase)
                .at(59, &KestrumShop::onSword)
                .code(77, [](Clip& c) { c.gotoAndPlay("kaeru"); })
                .at(96, &KestrumShop::onHeart)
                .code(122, [](Clip& c) { c.gotoAndPlay("kaeru"); })
                .at(145, &KestrumShop::onPanda)
                .code(173, [](Clip& c) { c.gotoAndPlay("kaeru"); })
                .code(224, [](Clip& c) { c.gotoAndPlay("out"); })
                .at(244, &KestrumShop::onPassageFare)
                .at(250, &KestrumShop::onPay)
                .at(286, &KestrumShop::onBoard)
                .at(306, &KestrumShop::onGreet)
                .at(kEnd, &KestrumShop::onLeave);
    return t;
  }

 protected:
  // The counter and the shelf above it; the hero stands at the counter
  // while it buys and walks out after.
  void frameChanged() override {
    const int f = currentFrame();
    std::vector<Shape> s = {Shape::rect({-60, -64, 120, 74}, rgb(0xf3e3c3), art::kInk, 1.5),
                            Shape::rect({-54, -28, 108, 4}, art::kWood),
                            Shape::rect({-60, -6, 120, 16}, art::kWood, art::kInk, 1.5),
                            Shape::circle(0, -14, 7, rgb(0xf2c9a0), art::kInk, 1)};
    double heroX = -70;
    if (f < 40) heroX = -70 + art::progress(f, 1, 39) * 50;
    else if (f >= kOut) heroX = -20 - art::progress(f, kOut, kEnd) * 50;
    else heroX = -20;
    yt::art::add(s, heroFigure(heroX, 32));
    setShapes(s);
  }

 private:
  void onArrive() {
    if (!arriveAt(*this)) return;
    set("ship", 0);
    set("keypanda", false);
  }
  void onPassage() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    if (g->flag("coin_i") >= 30 && g->flag("ikada") == 1 && get("panda_hatsubai") != Value(true))
      gotoAndPlay("go");
  }
  void onPurchase() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    const double coins = g->flag("coin_i");
    if (get("panda_hatsubai") == Value(true) && coins >= 30) {
      set("keypanda", true);
      gotoAndPlay("buy_panda");
    } else if (coins >= 20 && g->flag("kougeki_i") < 2) {
      set("ken", 1);
      gotoAndPlay("ken");
    } else if (coins >= 10 && g->flag("heart_full") > g->flag("heart")) {
      set("heart", 1);
      gotoAndPlay("heart");
    } else {
      gotoAndPlay("kaeru");
    }
  }
  void onSword() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    g->se_F("pay");
    g->st_set_F("coin", -20);
    g->st_set_F("kougeki", 1);
  }
  void onHeart() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    g->se_F("pay");
    g->st_set_F("coin", -10);
    g->set("heart", std::min(g->flag("heart") + 1, g->flag("heart_full")));
    g->heart_set_F();
  }
  // The shop waits here until the panda has come over to the hero.
  void onPanda() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    if (Clip* slot = child("key_panda")) slot->gotoAndPlay("panda_on");
    g->set("panda_kao_ok", true);
    g->se_F("pay");
    g->st_set_F("coin", -30);
    g->st_set_F("bougyo", 1);
  }
  void onPassageFare() {
    if (KestrumContainer* g = kestrumGame(*this)) g->st_set_F("coin", -30);
  }
  void onPay() {
    if (KestrumContainer* g = kestrumGame(*this)) g->se_F("pay");
  }
  // The voyage leaves its waiting frame; it sails when the hero walks out.
  void onBoard() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    if (Clip* voyage = sceneClip(*g, "p3.ship.ship")) voyage->nextFrame();
    set("ship", 1);
    gotoAndPlay("out");
  }
  void onGreet() {
    if (KestrumContainer* g = kestrumGame(*this)) g->se_F("inn");
  }
  void onLeave() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    Clip* voyage = get("ship") == Value(1) ? sceneClip(*g, "p3.ship.ship") : nullptr;
    // A passage sold with no boat to board would leave the hero waiting in
    // town for good; it walks on instead.
    if (voyage) voyage->play();
    else playHeroOn(*g);
  }
};
RegisterClip<KestrumShop> regShop("KESTRUM_SHOP");

// `s` the sword, `h` a heart: gone from the shelf once bought.
class KestrumShopSlot : public Clip {
 public:
  KestrumShopSlot() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(1).stop(1).at(1, &KestrumShopSlot::onShown);
    return t;
  }

 private:
  void onShown() {
    if (!kestrumGame(*this) || !parent()) return;
    if (name() == "s") {
      setShapes({Shape::polygon({{-2, 8}, {-2, -12}, {0, -16}, {2, -12}, {2, 8}}, art::kStone,
                                art::kInk, 1),
                 Shape::rect({-6, 4, 12, 3}, art::kGold, art::kInk, 1)});
      if (parent()->get("ken") == Value(1)) setVisible(false);
    } else if (name() == "h") {
      const Color red = rgb(0xe0404a);
      setShapes({Shape::circle(-4, -4, 5, red, art::kInk, 1),
                 Shape::circle(4, -4, 5, red, art::kInk, 1),
                 Shape::polygon({{-8.5, -2}, {8.5, -2}, {0, 8}}, red)});
      if (parent()->get("heart") == Value(1)) setVisible(false);
    }
  }
};
RegisterClip<KestrumShopSlot> regSlot("KESTRUM_SHOP_SLOT");

constexpr int kPandaOn = 3;
constexpr int kPandaGone = 24;

// The key (only shown, never sold) or the panda on sale.
class KestrumShopPandaSlot : public Clip {
 public:
  KestrumShopPandaSlot() : Clip(timeline()) {
    setMouseEnabled(false);
    frameChanged();
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kPandaGone)
                                  .label("key", 1)
                                  .label("panda", 2)
                                  .label("panda_on", kPandaOn)
                                  .stops({1, 2, kPandaGone})
                                  .child("KESTRUM_KEY_PICTURE", "kagi", 1, 1)
                                  .at(1, &KestrumShopPandaSlot::onShown)
                                  .at(kPandaGone, &KestrumShopPandaSlot::onSold);
    return t;
  }

 protected:
  // The panda on the shelf; sold, it hops down to the hero.
  void frameChanged() override {
    const int f = currentFrame();
    if (f == 1) {
      setShapes({});
      return;
    }
    const double k = art::progress(f, kPandaOn, kPandaGone);
    const double x = -60 * k, y = 40 * k - std::sin(k * 3.14159) * 20;
    const Color black = rgb(0x202020);
    setShapes({Shape::circle(x - 6, y - 10, 3.5, black), Shape::circle(x + 6, y - 10, 3.5, black),
               Shape::circle(x, y - 4, 8, art::kWhite, art::kInk, 1.2),
               Shape::circle(x - 3, y - 5, 2, black), Shape::circle(x + 3, y - 5, 2, black)});
  }

 private:
  void onShown() {
    KestrumContainer* g = kestrumGame(*this);
    Clip* shop = parent();
    if (!g || !shop) return;
    if (name() == "key_panda") {
      if (pandaOffered(*g)) {
        gotoAndStop("panda");
        shop->set("panda_hatsubai", true);
      } else {
        gotoAndStop("key");
      }
    } else if (name() == "kp") {
      if (shop->get("keypanda") == Value(true)) {
        if (Clip* key = child("kagi")) key->setVisible(false);
      } else if (shop->get("panda_hatsubai") == Value(true) && pandaOffered(*g)) {
        gotoAndStop("panda");
      }
    }
  }
  void onSold() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    if (parent()) parent()->play();
    g->save_F("S_kestrum", "waki_p23", true);
  }
};
RegisterClip<KestrumShopPandaSlot> regPandaSlot("KESTRUM_SHOP_PANDA_SLOT");

}  // namespace

}  // namespace yt::kestrum
