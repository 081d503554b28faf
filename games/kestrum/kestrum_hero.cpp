// KESTRUM_HERO (`all.player`): the hero's adventure after the roll-call,
// one long timeline. It stands stopped on its first frame through the turn
// phase; the tray plays it on. At fixed frames it reads the world the
// puzzle left behind and takes its way; at its waiting points it stops
// after the sound "inn" while a place (a chest, the shop, the island, the
// tower, the last dungeon) plays and plays it on; it fights through the
// battle engine `sentou`, rises in level and gains coins. It ends in game
// over (sent by the engine), the clear (frame 1087) or the panda ending
// (frame 1240).
#include <string>

#include "games/kestrum/kestrum_art.h"
#include "games/kestrum/kestrum_battle.h"
#include "games/kestrum/kestrum_container.h"
#include "runtime/library.h"

namespace yt::kestrum {

namespace {

constexpr int kFrames = 1240;

// Labels of the route.
constexpr int kNoLog = 40;
constexpr int kZako03Att = 100;
constexpr int kSkipCastle = 175, kGoCastle = 180, kTownIn = 200;
constexpr int kZako02AttMae = 270;
constexpr int kHosenOff = 328, kShipOff = 340, kTowerIn = 374, kSkipTower = 379;
constexpr int kZako02Ari = 395, kZako02Att = 418;
constexpr int kTougou = 480;
constexpr int kFull = 590, kFullAtt = 596, kHushoNo = 628, kHushoOk = 630, kHushoAtt = 640;
constexpr int kSuketo = 668, kDanmatsuma = 680;
constexpr int kTakaraSkip = 900;
constexpr int kBossAtt = 1028;
constexpr int kPandaEnd = 1088;

// Where the hero stands on the road at some frames; it walks in a straight
// line between them.
struct RoadPoint {
  int frame;
  Point at;
};
constexpr RoadPoint kRoad[] = {
    {1, {20, 300}},     {45, {60, 215}},   {96, {290, 290}},   {137, {300, 300}},
    {146, {370, 330}},  {191, {380, 340}}, {238, {190, 425}},  {266, {130, 290}},
    {318, {150, 330}},  {325, {200, 260}}, {328, {430, 445}},  {336, {430, 445}},
    {340, {110, 385}},  {372, {200, 300}}, {374, {230, 215}},  {379, {235, 220}},
    {395, {210, 240}},  {408, {200, 250}}, {471, {230, 230}},  {480, {330, 200}},
    {537, {395, 195}},  {588, {330, 170}}, {592, {330, 165}},  {700, {330, 165}},
    {760, {290, 250}},  {970, {220, 250}}, {1087, {220, 250}}, {1088, {330, 165}},
    {1240, {240, 200}},
};

Point roadAt(int f) {
  const RoadPoint* prev = &kRoad[0];
  for (const RoadPoint& r : kRoad) {
    if (r.frame > f) {
      const double k = art::progress(f, prev->frame, r.frame);
      return {yt::art::lerp(prev->at.x, r.at.x, k), yt::art::lerp(prev->at.y, r.at.y, k)};
    }
    prev = &r;
  }
  return prev->at;
}

// The values of one fight, written into the engine's fields.
struct Fight {
  const char* aite;         // the enemy's path under the scene
  long long e_h, att, def;  // the enemy's hearts, the hero's hit, the enemy's strike
  int fire;
  const char* daresore;
  const char* daresore_e;
  const char* daresore_f;  // only in the fights with fire
};

bool isMax(const Value& v) { return v == Value("MAX"); }

class KestrumHero : public Clip {
 public:
  KestrumHero() : Clip(timeline()) { setMouseChildren(false); }
  static const Timeline& timeline() {
    static const Timeline t = build();
    return t;
  }

 protected:
  void frameChanged() override {
    Clip* p = child("p");
    if (!p) return;
    const int f = currentFrame();
    const Point at = roadAt(f);
    p->setPosition(at.x, at.y);
    // Hidden in the turn phase and inside the places that draw the hero
    // themselves; the blink of the rescue shows and hides it on its own.
    if (f < 700 || f > 715) p->setVisible(f > 1 && f != 241 && f != 378 && f != 540);
  }

 private:
  static Timeline build();

  KestrumContainer* game() const { return kestrumGame(*this); }
  Clip* engine() const { return child("sentou"); }
  Clip* scene(const std::string& path) const {
    KestrumContainer* g = game();
    return g ? sceneClip(*g, path) : nullptr;
  }
  void go(const char* label) { gotoAndPlay(label); }
  void sound(const char* label) {
    if (KestrumContainer* g = game()) g->se_F(label);
  }
  void music(const char* label) {
    if (KestrumContainer* g = game()) g->bgm_F(label);
  }
  bool pandaOk() const {
    KestrumContainer* g = game();
    return g && g->get("panda_ok") == Value(true);
  }

  void lv_up() {
    KestrumContainer* g = game();
    if (!g) return;
    g->st_set_F("lvl", 1);
    g->addFlag("heart_full", 1);
    g->addFlag("heart", 1);
    g->heart_set_F();
  }
  void coins() {
    if (KestrumContainer* g = game()) g->st_set_F("coin", 10);
  }
  void fullHearts() {
    KestrumContainer* g = game();
    if (!g) return;
    g->set("heart", 6);
    g->heart_set_F();
  }
  // A won fight: both rows of the fight's hearts leave.
  void clearFightHearts() {
    for (int i = 1; i <= 12; ++i) {
      if (i <= 6) {
        if (Clip* h = child("h" + std::to_string(i))) h->gotoAndStop("no");
      }
      if (Clip* e = child("e" + std::to_string(i))) e->gotoAndStop("no");
    }
  }

  // Writes one fight's fields and shows its hearts.
  void setUp(const Fight& fight) {
    KestrumContainer* g = game();
    Clip* e = engine();
    if (!g || !e) return;
    e->set("fire", fight.fire);
    e->set("f_org", battle::kFireCycle);
    e->set("f", battle::kFireCycle);
    e->set("k_org", battle::kBlinks);
    e->set("k_f_org", battle::kFireBlinks);
    e->set("k", battle::kBlinks);
    e->set("daresore", fight.daresore);
    e->set("daresore_e", fight.daresore_e);
    if (fight.daresore_f) e->set("daresore_f", fight.daresore_f);
    e->set("aite", fight.aite);
    e->set("att", fight.att);
    e->set("def", fight.def);
    e->set("e_h", fight.e_h);
    e->set("p_h", g->get("heart"));
    e->gotoAndStop("set_stay");
  }
  // The run-up ends: the exchange starts, the hero waits for it.
  void fightOn() {
    if (!game()) return;
    if (Clip* e = engine()) e->gotoAndPlay("on");
  }

  void onLog() {
    KestrumContainer* g = game();
    if (g && !isMax(g->get("m3"))) go("no_log");
  }
  void onZako03() {
    if (KestrumContainer* g = game())
      setUp({"zako.zako03", 2, g->flag("kougeki_i"), 1, 0, "zako01_att", "kougeki", nullptr});
  }
  void onZako03Won() {
    clearFightHearts();
    lv_up();
  }
  void onCastle() {
    KestrumContainer* g = game();
    if (g && g->flag("houkai") == 1) go("skip_castle");
  }
  void onZako02() {
    if (KestrumContainer* g = game()) {
      setUp({"zako.zako02", 4, g->flag("kougeki_i"), battle::zako02Defence(g->flag("bougyo_i")), 0,
             "zako02_att_mae", "kougeki", nullptr});
    }
  }
  void onZako02Won() {
    clearFightHearts();
    lv_up();
  }
  void onZako02Coins() {
    KestrumContainer* g = game();
    if (!g) return;
    coins();
    if (g->flag("m8") == 0 && !isMax(g->get("m8"))) go("tougou");
  }
  // The island: the voyage sails back and lands the hero at "ship_off".
  void onBackToSea() {
    stop();
    if (Clip* voyage = scene("p3.ship.ship")) voyage->play();
  }
  void onLanded() {
    KestrumContainer* g = game();
    if (g && g->flag("m8") == 0 && !isMax(g->get("m8"))) go("skip_tower");
  }
  // A hero at level 2 took the ship before it met zako02 on the road.
  void onLevelCheck() {
    KestrumContainer* g = game();
    if (g && g->get("lvl_i") == Value(2)) go("zako02_ari");
  }
  void swapWithMonsters() {
    if (!game()) return;
    Clip* zako = scene("zako");
    if (zako && parent() && zako->parent() == parent()) parent()->swapChildren(*zako, *this);
  }
  void onZako02Behind() { swapWithMonsters(); }
  void onZako02BehindSetUp() {
    if (KestrumContainer* g = game()) {
      setUp({"zako.zako02", 4, g->flag("kougeki_i"), battle::zako02Defence(g->flag("bougyo_i")), 0,
             "zako02_att", "kougeki_ushiro", nullptr});
    }
  }
  void onZako02TurnsRound() {
    if (Clip* z = game() ? scene("zako.zako02") : nullptr) z->gotoAndPlay("hurimuku");
  }
  void onZako02BehindWon() {
    clearFightHearts();
    lv_up();
  }
  void onZako02BehindCoins() {
    if (!game()) return;
    coins();
    swapWithMonsters();
  }
  // The panda joins: the hero waits while the panda's arrow blinks.
  void onPandaArrives() {
    if (!pandaOk()) return;
    stop();
    music("OFF");
    if (Clip* arrow = scene("yazirushi_panda")) arrow->gotoAndPlay("on");
  }
  void onPandaMusic() {
    if (!pandaOk()) return;
    music("panda");
    game()->skip_off_F();
  }
  // The hero meets zako01 as the dungeon showed it.
  void onZako01() {
    KestrumContainer* g = game();
    if (!g) return;
    music("zako");
    if (g->flag("zako01_husho") == 0) {
      go("full");
      return;
    }
    bool allMax = true;
    for (int i = 1; i <= 8; ++i) allMax = allMax && isMax(g->get("m" + std::to_string(i)));
    go(allMax ? "husho_ok" : "husho_no");
  }
  long long zako01Defence(KestrumContainer& g) const {
    return battle::zako01Defence(g.flag("bougyo_i"), g.get("panda_ok") == Value(true));
  }
  void onUnhurtZako01() {
    KestrumContainer* g = game();
    if (!g) return;
    setUp(
        {"zako.zako01", 8, 1, zako01Defence(*g), 1, "full_att", "kougeki_full", "kougeki_full_f"});
  }
  void onWoundedZako01() {
    KestrumContainer* g = game();
    Clip* e = engine();
    if (!g || !e) return;
    // On the panda's way the monster beaten a moment ago shows again.
    if (Clip* z = scene("zako.zako01"); z && pandaOk()) z->setAlpha(1);
    bool rescue = g->get("m2") != Value(1);
    for (int i : {8, 4, 5, 6}) rescue = rescue && isMax(g->get("m" + std::to_string(i)));
    if (rescue) e->set("suketto", 1);
    setUp({"zako.zako01", 6, 1, zako01Defence(*g), 1, "husho_att", "kougeki_fusho",
           "kougeki_fusho_f"});
    for (const char* name : {"e7", "e8"}) {
      if (Clip* h = child(name)) h->gotoAndStop("off");
    }
  }
  void onPandaWon() {
    if (!pandaOk()) return;
    clearFightHearts();
    music("panda");
  }
  void onToPandaEnd() {
    if (pandaOk()) go("panda_end");
  }
  void onKingCalled() {
    stop();
    if (Clip* king = game() ? child("ousama") : nullptr) king->gotoAndPlay("sander");
  }
  void onMonsterDrivenOff() {
    music("OFF");
    sound("kougeki");
    if (Clip* z = scene("zako.zako01")) z->setAlpha(0);
    if (Clip* e1 = game() ? child("e1") : nullptr) e1->gotoAndStop("off");
  }
  void onTopLevel() {
    KestrumContainer* g = game();
    if (!g) return;
    if (Clip* p = child("p")) p->setVisible(true);
    clearFightHearts();
    lv_up();
    g->set("lvl_i", "MAX");
    g->st_set_F("lvl", 0);
  }
  void onAfterRescue() {
    if (!game()) return;
    if (pandaOk()) {
      music("panda");
      go("panda_end");
    } else {
      music("lvl1");
    }
  }
  // The bomb opens the rock only with the treasure at its top and the bomb
  // brought from the island.
  void onBombCheck() {
    KestrumContainer* g = game();
    if (!g) return;
    fullHearts();
    if (!(isMax(g->get("m5")) && g->flag("item_bomb") == 1)) go("takara_skip");
  }
  void onSwordChest() {
    KestrumContainer* g = game();
    if (!g) return;
    stop();
    g->set("densetsu_ken", true);
    Clip* chest = scene("p4.ooiwa.ooiwa.takara.takara");
    if (chest) chest->play();
    else play();  // no chest in the rock: nothing to wait for
  }
  void onBossWar() {
    stop();
    if (Clip* boss = scene("boss.boss")) boss->gotoAndPlay("war");
  }
  void onBossWarSetUp() {
    KestrumContainer* g = game();
    Clip* e = engine();
    if (!g || !e) return;
    g->set("boss_war", 1);
    e->set("suketto", 0);
    const bool orb = g->get("orb_ok") == Value(true);
    const bool sword = g->get("densetsu_ken") == Value(true);
    const bool armour = g->get("densetsu_yoroi") == Value(true);
    setUp({"boss.boss", 12, battle::bossAttack(sword, orb), battle::bossDefence(armour, orb), 0,
           "boss_att", orb ? "kougeki_boss" : "kougeki_boss_red",
           orb ? "kougeki_boss_f" : "kougeki_boss_f_red"});
  }
  // Without the orb the boss keeps its four extra hearts.
  void onWithoutOrb() {
    KestrumContainer* g = game();
    if (!g || g->get("orb_ok") == Value(true)) return;
    if (Clip* e = engine()) e->set("e_h", 16);
    go("boss_att");
  }
  void onOrbScene() {
    if (Clip* boss = game() ? scene("boss.boss") : nullptr) boss->play();
  }
  void onOrbTakesHearts() {
    stop();
    if (Clip* extra = game() ? child("sakujo") : nullptr) extra->play();
  }
  void onBossBeaten() {
    KestrumContainer* g = game();
    if (!g) return;
    stop();
    clearFightHearts();
    g->now_bgm = Value("lvl0");
    if (Clip* boss = scene("boss.boss")) boss->gotoAndPlay("die");
    g->skip_off_F();
  }
  void onClear() {
    if (!game()) return;
    music("congratulation");
    if (Clip* end = scene("game_over")) end->gotoAndStop("cong");
  }
  void onPandaEnding() {
    if (!game()) return;
    if (Clip* end = scene("game_over")) end->gotoAndStop("panda_over");
    music("panda_over");
  }
};

Timeline KestrumHero::build() {
  Timeline t;
  t.frames(kFrames)
      .label("no_log", kNoLog)
      .label("zako01_att", kZako03Att)
      .label("skip_castle", kSkipCastle)
      .label("go_castle", kGoCastle)
      .label("town_in", kTownIn)
      .label("zako02_att_mae", kZako02AttMae)
      .label("hosen_off", kHosenOff)
      .label("ship_off", kShipOff)
      .label("tower_in", kTowerIn)
      .label("skip_tower", kSkipTower)
      .label("zako02_ari", kZako02Ari)
      .label("zako02_att", kZako02Att)
      .label("tougou", kTougou)
      .label("full", kFull)
      .label("full_att", kFullAtt)
      .label("husho_no", kHushoNo)
      .label("husho_ok", kHushoOk)
      .label("husho_att", kHushoAtt)
      .label("suketo", kSuketo)
      .label("danmatsuma", kDanmatsuma)
      .label("takara_skip", kTakaraSkip)
      .label("boss_att", kBossAtt)
      .label("panda_end", kPandaEnd)
      // Waiting points, fights' stops and the ends.
      .stops({1, 48, 109, 169, 241, 278, 335, 378, 431, 540, 609, 665, 1024, 1036, 1087, kFrames});

  // The road's pictures come first, so the hero and the places stand above them.
  t.child("KESTRUM_WOODS_PICTURE", "woods", 1, 95, Transform::at(40, 240))
      .child("KESTRUM_CASTLE_PICTURE", "shiro", 146, 191, Transform::at(440, 340))
      .child("KESTRUM_SEA_PICTURE", "umi", kTownIn, 372, Transform::at(230, 380))
      .child("KESTRUM_TRENCH_PICTURE", "mizo", kTownIn, 372, Transform::at(260, 360))
      .child("KESTRUM_BARGE_PICTURE", "hashike", kTownIn, 372, Transform::at(130, 445))
      .child("KESTRUM_RAFT_PICTURE", "ikada", kTownIn, 372, Transform::at(60, 445))
      .child("KESTRUM_NO_RAFT_PICTURE", "no_ikada", kTownIn, 372, Transform::at(60, 445))
      .child("KESTRUM_SWORD_PICTURE", "ken1", kTownIn, 265, Transform::at(225, 400))
      .child("KESTRUM_ARMOUR_PICTURE", "yoroi", kSkipTower, kFrames, Transform::at(270, 215))
      .child("KESTRUM_ROAD_VISIBILITY", "takara_danjon", kTougou, 540, Transform::at(440, 200))
      .child("KESTRUM_ORB_PICTURE", "orb", kTougou, 540, Transform::at(360, 210))
      .child("KESTRUM_PANDA_SIGN", "panda_sign", 544, kFrames, Transform::at(360, 140))
      .child("KESTRUM_SWORD_PICTURE", "ken2", 970, 1087, Transform::at(190, 270))
      .child("KESTRUM_PANDA_LOOP", "panda1", 544, kFrames, Transform::at(300, 180))
      .child("KESTRUM_PANDA_LOOP", "panda2", 544, kFrames, Transform::at(360, 180));

  // The places at the waiting points; each plays the hero on when it ends.
  t.child("KESTRUM_CHEST_KEY", "takara_key", 48, 48, Transform::at(80, 210))
      .child("KESTRUM_CHEST_ATTACK", "takara_ken", 169, 169, Transform::at(400, 340))
      .child("KESTRUM_SHOP", "shop", 241, 241, Transform::at(200, 410))
      .child("KESTRUM_BOMB_PICKUP", "bomb", 335, 335, Transform::at(440, 440))
      .child("KESTRUM_TOWER_INSIDE", "tower_in", 378, 378, Transform::at(240, 250))
      .child("KESTRUM_DUNGEON", "danjon", 540, 540, Transform::at(240, 250))
      .child("KESTRUM_BOMB_BLAST", "bakuha", 779, 873, Transform::at(300, 250));

  // The hero, its fight's hearts and the pieces of the fights.
  t.child("KESTRUM_HERO_PICTURE", "p", 1, kFrames);
  for (int i = 1; i <= 6; ++i) {
    const Point at = art::heroHeartSpot(i);
    t.child("KESTRUM_HEART", "h" + std::to_string(i), 1, kFrames, Transform::at(at.x, at.y));
  }
  for (int i = 1; i <= 12; ++i) {
    const Point at = art::enemyHeartSpot(i);
    t.child("KESTRUM_HEART", "e" + std::to_string(i), 1, kFrames, Transform::at(at.x, at.y));
  }
  t.child("KESTRUM_BATTLE", "sentou", 1, kFrames)
      .child("KESTRUM_BOSS_EXTRA_HEARTS", "sakujo", 971, 1087)
      .child("KESTRUM_HEART_BLINK", "heart_tenmetsu", 1, 698)
      .child("KESTRUM_KING_THUNDER", "ousama", kSuketo, 728, Transform::at(380, 180))
      .child("KESTRUM_HERO_BLINK", "tenmetsu", 700, 715);

  t.at(30, &KestrumHero::onLog)
      .code(45, [](Clip& c) { static_cast<KestrumHero&>(c).sound("inn"); })
      .at(96, &KestrumHero::onZako03)
      .at(108, &KestrumHero::fightOn)
      .at(137, &KestrumHero::onZako03Won)
      .at(143, &KestrumHero::coins)
      .at(146, &KestrumHero::onCastle)
      .code(167, [](Clip& c) { static_cast<KestrumHero&>(c).sound("inn"); })
      .code(170, [](Clip& c) { static_cast<KestrumHero&>(c).go("go_castle"); })
      .code(191, [](Clip& c) { static_cast<KestrumHero&>(c).go("town_in"); })
      .code(238, [](Clip& c) { static_cast<KestrumHero&>(c).sound("inn"); })
      .at(266, &KestrumHero::onZako02)
      .at(277, &KestrumHero::fightOn)
      .at(301, &KestrumHero::onZako02Won)
      .at(317, &KestrumHero::onZako02Coins)
      .code(325, [](Clip& c) { static_cast<KestrumHero&>(c).go("tower_in"); })
      .code(331, [](Clip& c) { static_cast<KestrumHero&>(c).sound("inn"); })
      .at(336, &KestrumHero::onBackToSea)
      .at(372, &KestrumHero::onLanded)
      .code(376, [](Clip& c) { static_cast<KestrumHero&>(c).sound("inn"); })
      .at(kSkipTower, &KestrumHero::onLevelCheck)
      .code(392, [](Clip& c) { static_cast<KestrumHero&>(c).go("tougou"); })
      .at(408, &KestrumHero::onZako02Behind)
      .at(414, &KestrumHero::onZako02BehindSetUp)
      .at(416, &KestrumHero::onZako02TurnsRound)
      .at(430, &KestrumHero::fightOn)
      .at(453, &KestrumHero::onZako02BehindWon)
      .at(470, &KestrumHero::onZako02BehindCoins)
      .code(537, [](Clip& c) { static_cast<KestrumHero&>(c).sound("inn"); })
      .at(544, &KestrumHero::onPandaArrives)
      .at(545, &KestrumHero::onPandaMusic)
      .at(588, &KestrumHero::onZako01)
      .at(592, &KestrumHero::onUnhurtZako01)
      .at(608, &KestrumHero::fightOn)
      .code(626, [](Clip& c) { static_cast<KestrumHero&>(c).go("husho_ok"); })
      .at(636, &KestrumHero::onWoundedZako01)
      .at(664, &KestrumHero::fightOn)
      .at(666, &KestrumHero::onPandaWon)
      .at(667, &KestrumHero::onToPandaEnd)
      .at(672, &KestrumHero::onKingCalled)
      .at(699, &KestrumHero::onMonsterDrivenOff)
      .code(700, [](Clip& c) { static_cast<KestrumHero&>(c).sound("die1"); })
      .at(716, &KestrumHero::onTopLevel)
      .at(728, &KestrumHero::onAfterRescue)
      .at(750, &KestrumHero::onBombCheck)
      .code(779, [](Clip& c) { static_cast<KestrumHero&>(c).sound("bakudan"); })
      .at(873, &KestrumHero::onSwordChest)
      .at(879, &KestrumHero::fullHearts)
      .at(970, &KestrumHero::onBossWar)
      .at(971, &KestrumHero::onBossWarSetUp)
      .at(982, &KestrumHero::onWithoutOrb)
      .at(1015, &KestrumHero::onOrbScene)
      .at(1025, &KestrumHero::onOrbTakesHearts)
      .at(1035, &KestrumHero::fightOn)
      .at(1037, &KestrumHero::onBossBeaten)
      .at(1051, &KestrumHero::onClear)
      .code(1089, [](Clip& c) { static_cast<KestrumHero&>(c).sound("die1"); })
      .code(1102, [](Clip& c) { static_cast<KestrumHero&>(c).music("panda"); })
      .at(1117, &KestrumHero::fullHearts)
      .at(kFrames, &KestrumHero::onPandaEnding);
  return t;
}
RegisterClip<KestrumHero> regHero("KESTRUM_HERO");

// The hero's picture: a small knight in blue with a sword.
class KestrumHeroPicture : public Clip {
 public:
  KestrumHeroPicture() {
    const Color armour = rgb(0x3b6fd8);
    setShapes({Shape::ellipse({-9, -6, 18, 22}, armour, art::kInk, 1.5),
               Shape::circle(0, -12, 7, rgb(0xf3d2b3), art::kInk, 1.5),
               Shape::polygon({{-8, -15}, {0, -23}, {8, -15}}, armour, art::kInk, 1),
               Shape::line({{11, 8}, {17, -14}}, art::kStone, 3),
               Shape::line({{8, 2}, {15, 4}}, art::kWood, 2)});
  }
};
RegisterClip<KestrumHeroPicture> regPicture("KESTRUM_HERO_PICTURE");

}  // namespace

}  // namespace yt::kestrum
