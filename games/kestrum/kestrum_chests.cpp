// The adventure's chests. Each is a location: it registers itself on its
// first frame, opens, pays the hero and plays the hero on.
//   KESTRUM_CHEST_COINS   5 coins, or 10 in the member whose instance name
//                         ends in "10" (`takara5`, `takara10`)
//   KESTRUM_CHEST_KEY     10 coins, then the key (`kagi`) when the soldiers
//                         brought the orb; without it the hero turns back
//   KESTRUM_CHEST_ATTACK  10 coins, then a stronger sword; a child of the
//                         hero, it plays its parent on
//   KESTRUM_SWORD_CHEST   the legendary sword in the rock's treasure: it
//                         waits until the hero opens it
#include <string>

#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_location.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

// A chest that opens on `openFrame` and shows its prize rising for a while.
class KestrumChest : public Clip {
 public:
  KestrumChest(const Timeline& t, int openFrame, Color prize)
      : Clip(t), openFrame_(openFrame), prize_(prize) {
    setMouseEnabled(false);
    frameChanged();
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    std::vector<Shape> s = chestShapes(f >= openFrame_);
    if (f >= openFrame_ && f < openFrame_ + 18) {
      const double rise = art::progress(f, openFrame_, openFrame_ + 12) * 22;
      s.push_back(yt::art::star(0, -16 - rise, 7, 3, 5, prize_, art::kInk, 1));
    }
    setShapes(s);
  }
  KestrumContainer* arrive() { return arriveAt(*this); }
  void payCoins(int amount) {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    g->se_F("takara_open");
    g->st_set_F("coin", amount);
  }
  void leave() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    playHeroOn(*g);
  }

 private:
  int openFrame_;
  Color prize_;
};

class KestrumChestCoins : public KestrumChest {
 public:
  KestrumChestCoins() : KestrumChest(timeline(), 70, art::kGold) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(89)
                                  .stop(89)
                                  .at(1, &KestrumChestCoins::onArrive)
                                  .at(70, &KestrumChestCoins::onOpen)
                                  .at(89, &KestrumChestCoins::leave);
    return t;
  }

 private:
  void onArrive() { arrive(); }
  void onOpen() {
    const std::string& n = name();
    payCoins(n.size() >= 2 && n.compare(n.size() - 2, 2, "10") == 0 ? 10 : 5);
  }
};
RegisterClip<KestrumChestCoins> regCoins("KESTRUM_CHEST_COINS");

constexpr int kKeyRises = 74;
constexpr int kKeyKaeru = 108;

class KestrumChestKey : public KestrumChest {
 public:
  KestrumChestKey() : KestrumChest(timeline(), 51, art::kGold) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(123)
                                  .label("kaeru", kKeyKaeru)
                                  .stops({107, 123})
                                  .child("KESTRUM_KEY_PICTURE", "kagi", kKeyRises, 107,
                                         Transform::at(0, -20), Transform::at(0, -44))
                                  .at(1, &KestrumChestKey::onArrive)
                                  .at(51, &KestrumChestKey::onOpen)
                                  .at(73, &KestrumChestKey::onKeyOrNot)
                                  .at(86, &KestrumChestKey::onKey)
                                  .at(107, &KestrumChestKey::leave)
                                  .at(123, &KestrumChestKey::leave);
    return t;
  }

 private:
  void onArrive() { arrive(); }
  void onOpen() { payCoins(10); }
  void onKeyOrNot() {
    KestrumContainer* g = kestrumGame(*this);
    if (g && g->get("orb_ok") == Value(false)) gotoAndPlay("kaeru");
  }
  void onKey() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    g->se_F("sp_get");
    showStatusItem(*g, "item1");
  }
};
RegisterClip<KestrumChestKey> regKey("KESTRUM_CHEST_KEY");

class KestrumChestAttack : public KestrumChest {
 public:
  KestrumChestAttack() : KestrumChest(timeline(), 75, art::kStone) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(129)
                                  .stop(129)
                                  .at(1, &KestrumChestAttack::onArrive)
                                  .at(75, &KestrumChestAttack::onCoins)
                                  .at(103, &KestrumChestAttack::onSword)
                                  .at(129, &KestrumChestAttack::onLeave);
    return t;
  }

 private:
  void onArrive() { arrive(); }
  void onCoins() { payCoins(10); }
  void onSword() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    g->se_F("takara_open");
    g->st_set_F("kougeki", 1);
  }
  // It stands in the hero's timeline: its parent is the hero.
  void onLeave() {
    if (kestrumGame(*this) && parent()) parent()->play();
  }
};
RegisterClip<KestrumChestAttack> regAttack("KESTRUM_CHEST_ATTACK");

class KestrumSwordChest : public KestrumChest {
 public:
  KestrumSwordChest() : KestrumChest(timeline(), 2, rgb(0x9be7ff)) { frameChanged(); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(30)
                                  .stops({1, 30})
                                  .at(1, &KestrumSwordChest::onArrive)
                                  .at(2, &KestrumSwordChest::onOpen)
                                  .at(30, &KestrumSwordChest::leave);
    return t;
  }

 protected:
  // Inside the open treasure: nothing to see until the hero opens it, then
  // the legendary sword rises.
  void frameChanged() override {
    const int f = currentFrame();
    if (f < 2) {
      setShapes({});
      return;
    }
    const double y = -10 - art::progress(f, 2, 16) * 24;
    const Color blade = rgb(0x9be7ff);
    setShapes({Shape::polygon({{-2.5, y}, {-2.5, y - 26}, {0, y - 32}, {2.5, y - 26}, {2.5, y}},
                              blade, art::kInk, 1),
               Shape::rect({-8, y, 16, 3}, art::kGold, art::kInk, 1),
               Shape::rect({-1.5, y + 3, 3, 8}, art::kGold),
               yt::art::star(0, y - 16, 14, 5, 8, art::withAlpha(art::kWhite, 0.5), 0, 0)});
  }

 private:
  void onArrive() { arrive(); }
  // The legendary sword shows "MAX" for attack and defence; the numbers
  // behind them stay as they are.
  void onOpen() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    g->se_F("takara_open");
    showStatusText(*g, "kougeki_txt", "MAX");
    showStatusText(*g, "bougyo_txt", "MAX");
  }
};
RegisterClip<KestrumSwordChest> regSword("KESTRUM_SWORD_CHEST");

class KestrumKeyPicture : public Clip {
 public:
  KestrumKeyPicture() {
    setMouseEnabled(false);
    setShapes({Shape::circle(-6, 0, 5, art::kGold, art::kInk, 1.5),
               Shape::rect({-1, -2, 14, 4}, art::kGold, art::kInk, 1),
               Shape::rect({9, 2, 3, 4}, art::kGold, art::kInk, 1)});
  }
};
RegisterClip<KestrumKeyPicture> regKeyPicture("KESTRUM_KEY_PICTURE");

}  // namespace

}  // namespace yt::kestrum
