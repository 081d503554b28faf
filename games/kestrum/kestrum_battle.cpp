// KESTRUM_BATTLE (`all.player.sentou`): the engine of every fight of the
// adventure. The hero writes the fields of one fight (loose members: the
// enemy `aite` as its path under the scene, the hearts `e_h` and `p_h`, the
// hit `att`, the strike `def`, the fire cycle, the labels where the hero's
// and the enemy's next strikes begin), shows both rows of hearts
// ("set_stay") and starts the exchange ("on"). The hero hits first; every
// hit and strike is followed by a blink of the side struck. An enemy strike
// is the enemy's own animation, which calls the engine back at "enemy".
#include <string>

#include "frame/stop_registry.h"
#include "games/kestrum/kestrum_battle.h"
#include "games/kestrum/kestrum_container.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

void setHearts(Clip* holder, const std::string& prefix, int from, int to, const char* label) {
  if (!holder) return;
  for (int i = from; i <= to; ++i) {
    if (Clip* h = holder->child(prefix + std::to_string(i))) h->gotoAndStop(label);
  }
}

class KestrumBattle : public Clip {
 public:
  KestrumBattle() : Clip(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline
        t = Timeline()
                .frames(30)
                .label("stay", 2)
                .stop(2)
                .label("set_stay", 9)
                .stop(9)
                .label("on", 10)
                .label("on_be", 20)
                .label("enemy", 23)
                .label("enemy_be", 28)
                .at(1, &KestrumBattle::onFirstFrame)
                .at(9, &KestrumBattle::onSetUp)
                .at(19, &KestrumBattle::onHeroHit)
                .code(20, [](Clip& c) { static_cast<KestrumBattle&>(c).blinkEnemy(false); })
                .code(21, [](Clip& c) { static_cast<KestrumBattle&>(c).blinkEnemy(true); })
                .at(22, &KestrumBattle::onEnemyBlinked)
                .at(27, &KestrumBattle::onEnemyStrike)
                .code(28, [](Clip& c) { static_cast<KestrumBattle&>(c).blinkHero(false); })
                .code(29, [](Clip& c) { static_cast<KestrumBattle&>(c).blinkHero(true); })
                .at(30, &KestrumBattle::onHeroBlinked);
    return t;
  }

 private:
  double field(const char* name) const { return get(name).toNumber(); }
  std::string text(const char* name) const { return get(name).toText(); }
  Clip* hero() const { return parent(); }
  Clip* enemy(KestrumContainer& g) const { return sceneClip(g, text("aite")); }
  Clip* statusBar(KestrumContainer& g) const { return g.child("yuusha_st"); }

  void onFirstFrame() {
    if (kestrumGame(*this)) frame::registerForStop(*this);
    gotoAndStop("stay");
  }

  void onSetUp() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    const int full = static_cast<int>(g->flag("heart_full"));
    setHearts(hero(), "h", 1, full, "off");
    setHearts(hero(), "h", 1, static_cast<int>(field("p_h")), "on");
    setHearts(hero(), "e", 1, static_cast<int>(field("e_h")), "on");
  }

  void onHeroHit() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    const double att = field("att");
    const int before = static_cast<int>(field("e_h"));
    if (g->flag("boss_war") == 1 && g->get("orb_ok") == Value(false)) {
      // Without the orb the hits take the boss's four extra hearts first.
      if (att != 0) {
        if (Clip* extra = hero() ? hero()->child("sakujo") : nullptr) {
          setHearts(extra, "e", before, before, "off");
        }
        set("e_h", before - att);
      }
    } else {
      setHearts(hero(), "e", 1, before, "off");
      set("e_h", before - att);
      setHearts(hero(), "e", 1, static_cast<int>(field("e_h")), "on");
    }
    g->se_F(att != 0 ? "kougeki" : "kougeki_miss");
  }

  // A miss waits as long without blinking the enemy.
  void blinkEnemy(bool shown) {
    KestrumContainer* g = kestrumGame(*this);
    if (!g || field("att") == 0) return;
    if (Clip* e = enemy(*g)) e->setVisible(shown);
  }

  void onEnemyBlinked() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    set("k", field("k") - 1);
    if (field("k") > 0) {
      gotoAndPlay("on_be");
      return;
    }
    set("k", get("k_org"));
    stop();
    Clip* e = enemy(*g);
    if (field("e_h") > 0) {
      if (field("f") > 1) {
        if (e) e->gotoAndPlay(text("daresore_e"));
      } else {
        set("k", get("k_f_org"));
        if (e) e->gotoAndPlay(text("daresore_f"));
      }
      return;
    }
    // Beaten. The boss stays on for its death; every other enemy vanishes.
    if (e) e->setAlpha(g->flag("boss_war") == 1 ? 1 : 0);
    if (Clip* h = hero()) h->play();
  }

  void onEnemyStrike() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    const int full = static_cast<int>(g->flag("heart_full"));
    setHearts(hero(), "h", 1, full, "off");
    setHearts(statusBar(*g), "heart", 1, full, "off");
    const battle::Strike s = battle::strike(field("p_h"), static_cast<int>(field("f")),
                                            field("fire") == 1, field("def"));
    if (!s.fire) g->se_F("dageki");
    set("p_h", s.heroHearts);
    set("f", s.f);
    g->set("heart", s.heroHearts);
    const int left = static_cast<int>(s.heroHearts);
    setHearts(hero(), "h", 1, left, "on");
    setHearts(statusBar(*g), "heart", 1, left, "on");
    if (left == 0 && field("suketto") == 1) {
      if (Clip* blink = hero() ? hero()->child("heart_tenmetsu") : nullptr)
        blink->gotoAndPlay("on");
    }
  }

  void blinkHero(bool shown) {
    if (!kestrumGame(*this)) return;
    if (Clip* p = hero() ? hero()->child("p") : nullptr) p->setVisible(shown);
  }

  void onHeroBlinked() {
    KestrumContainer* g = kestrumGame(*this);
    if (!g) return;
    set("k", field("k") - 1);
    if (field("k") > 0) {
      gotoAndPlay("enemy_be");
      return;
    }
    set("k", get("k_org"));
    stop();
    Clip* h = hero();
    if (!h) return;
    if (field("p_h") > 0) {
      h->gotoAndPlay(text("daresore"));
    } else if (field("suketto") != 1) {
      if (Clip* p = h->child("p")) p->setAlpha(0);
      if (Clip* end = sceneClip(*g, "game_over")) end->gotoAndStop("on");
    } else {
      h->gotoAndPlay("suketo");
    }
  }
};
RegisterClip<KestrumBattle> reg("KESTRUM_BATTLE");

}  // namespace

}  // namespace yt::kestrum
