// KESTRUM's adventure locations and road pictures, each played alone: the
// game is shown and dealt, the members the clip reads are set, the clip is
// placed in the scene (the hero replaced by a probe that shows when it was
// played on) and played from its first frame; the trace and the members
// are checked.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/app_root.h"
#include "games/kestrum/kestrum_container.h"
#include "runtime/library.h"
#include "runtime/text_field.h"
#include "tests/support/app_fixture.h"

namespace yt {

namespace {

using kestrum::KestrumContainer;

// Stands in for the hero: waits on frame 1 until a location plays it on.
class ProbeHero : public Clip {
 public:
  ProbeHero() : Clip(timeline()) {}
  static const Timeline& timeline() {
    // Both frames stop, so one play() moves the probe exactly one frame and it then rests on 2 as
    // proof.
    static const Timeline t = Timeline().frames(2).stops({1, 2});
    return t;
  }
};

// Stands in for the voyage: waits on frame 1; the shop's passage moves it to
// frame 2 and sailing plays it to frame 3.
class ProbeVoyage : public Clip {
 public:
  ProbeVoyage() : Clip(timeline()) {}
  static const Timeline& timeline() {
    // All three frames stop. Frame 3 is therefore reached only by a move to 2 and a play after it,
    // and the frame number tells how far the shop got.
    static const Timeline t = Timeline().frames(3).stops({1, 2, 3});
    return t;
  }
};

// Stands in for the winged monster's adventure states.
class ProbeMonster : public Clip {
 public:
  ProbeMonster() : Clip(timeline()) {}
  static const Timeline& timeline() {
    // Frame 1 has no label, so a monster that nobody has sent anywhere cannot be mistaken for one
    // in the state "full".
    static const Timeline t = Timeline()
                                  .frames(4)
                                  .label("full", 2)
                                  .label("husho_ok", 3)
                                  .label("husho_no", 4)
                                  .stops({1, 2, 3, 4});
    return t;
  }
};

// A test sets members, calls place() to put one clip into the scene, ticks, and then reads seen(),
// the members and the probe hero. place() restarts the trace, so whatever is set up before it
// stays out of seen(). Tests with several cases must remove the clip themselves, and rewind the
// probe where they look at it.
class KestrumPlaces : public test::AppFixture {
 protected:
  KestrumPlaces() : AppFixture("yattsu_kestrum_places") {}
  void SetUp() override {
    AppFixture::SetUp();
    tap("vorn.btn_kestrum");
    ASSERT_NE(game(), nullptr);
    // Dealt: nothing plays until a panel is tapped.
    ASSERT_TRUE(tickUntil([&] { return labelOf("vorn.panel.p8") == "on_stay"; }));
    tick(5);
    Clip* scene = at("vorn.all");
    ASSERT_NE(scene, nullptr);
    // This hero is a local that hides the member of the same name. The real one has to go first,
    // so that a lookup of "player" finds the probe.
    if (Clip* hero = scene->child("player")) scene->removeChild(*hero);
    auto probe = std::make_shared<ProbeHero>();
    probe->setName("player");
    scene->addChild(probe);
    // A raw pointer, good only for as long as the scene holds the probe.
    hero = probe.get();
  }

  KestrumContainer* game() const {
    auto* root = app::AppRoot::get();
    return root ? dynamic_cast<KestrumContainer*>(root->vorn()) : nullptr;
  }
  void set(const std::string& key, const Value& v) { game()->set(key, v); }
  Value get(const std::string& key) const { return game()->get(key); }

  // A new clip of `cls` named `name` under the clip at `parentPath`; the
  // trace is watched from here on.
  Clip* place(const std::string& cls, const std::string& name,
              const std::string& parentPath = "vorn.all") {
    Clip* parent = at(parentPath);
    // EXPECT instead of ASSERT, since gtest's fatal checks can only be used in functions that
    // return void; the null return below does the stopping.
    EXPECT_NE(parent, nullptr) << parentPath;
    if (!parent) return nullptr;
    ClipPtr c = createClip(cls);
    c->setName(name);
    parent->addChild(c);
    // Set after addChild, so anything logged while the clip was being added is left out of seen().
    from = events.size();
    return c.get();
  }
  bool heroPlayedOn() const { return hero->currentFrame() == 2; }
  // Runs frames until the probe hero moves on; how many frames the clip
  // ran before it played the hero on (its frame number, where it ran
  // straight through).
  int ticksUntilHeroOn(int within = 600) {
    // The tick on which the hero moves is not counted: a hero played on during the 90th tick gives
    // 89. A probe already on frame 2 gives 0 at once, so it must stand on frame 1 before the call.
    for (int i = 1; i <= within; ++i) {
      tick();
      if (heroPlayedOn()) return i - 1;
    }
    // Never a valid count, so a comparison with an expected number fails.
    return -1;
  }
  // The sounds, texts, stores and music since the clip was placed.
  std::vector<std::string> seen() const {
    std::vector<std::string> out;
    for (size_t i = from; i < events.size(); ++i) {
      const std::string& e = events[i];
      // rfind with position 0 is a test for a prefix. Of the texts only those of the status bar
      // are kept, and all other kinds of event are dropped.
      if (e.rfind("se ", 0) == 0 || e.rfind("text vorn.yuusha_st", 0) == 0 ||
          e.rfind("store ", 0) == 0 || e.rfind("bgm ", 0) == 0)
        out.push_back(e);
    }
    return out;
  }
  std::string statusText(const std::string& field) const {
    auto* f = dynamic_cast<TextField*>(at("vorn.yuusha_st." + field));
    return f ? f->text() : "<none>";
  }
  // The tests look at item1 for the key, item2 for the bomb and item3 for the dungeon's treasure.
  // The item must exist, as the result of at() is not checked.
  bool itemShown(int n) const { return at("vorn.yuusha_st.item" + std::to_string(n))->visible(); }
  // Compares addresses, so another clip of the same name or class does not count.
  bool registered(const Clip* c) const {
    const auto& a = game()->mc_array;
    return std::any_of(a.begin(), a.end(), [&](const ClipPtr& p) { return p.get() == c; });
  }

  // The chain of clips at `path` under the scene, made of plain clips where
  // the scene has none, ending in `leaf`.
  Clip* standIn(const std::string& path, ClipPtr leaf) {
    Clip* c = at("vorn.all");
    std::string rest = path;
    while (true) {
      // Takes one name off the front of the path. For "p3.ship.ship" the loop steps through p3 and
      // the first ship, then puts the leaf in as the second. At the last name dot is npos and
      // substr returns the whole rest.
      const size_t dot = rest.find('.');
      const std::string name = rest.substr(0, dot);
      Clip* next = c->child(name);
      if (dot == std::string::npos) {
        // An old clip of that name is taken out first, so a call in each case of a loop gives a
        // fresh probe on its first frame.
        if (next) c->removeChild(*next);
        leaf->setName(name);
        c->addChild(leaf);
        return leaf.get();
      }
      if (!next) {
        // Missing links are made of empty clips, because the clips under test look their targets
        // up by the full path.
        auto made = std::make_shared<Clip>();
        made->setName(name);
        c->addChild(made);
        next = made.get();
      }
      c = next;
      rest = rest.substr(dot + 1);
    }
  }
  // Sets members; the status bar then shows the hero's values.
  void setAll(const std::vector<std::pair<const char*, Value>>& members) {
    for (const auto& [key, v] : members) set(key, v);
    // Setting a member does not by itself redraw the status bar. The refresh writes texts to the
    // trace, which is why setAll() belongs before place().
    for (const char* field : {"lvl", "kougeki", "bougyo", "coin"}) game()->st_set_F(field, 0);
  }

  Clip* hero = nullptr;
  size_t from = 0;
};

using Lines = std::vector<std::string>;

TEST_F(KestrumPlaces, CoinChestsPayFiveOrTenAndPlayTheHeroOn) {
  struct Case {
    const char* name;
    int coins;
  };
  for (const Case c : {Case{"takara5", 5}, Case{"takara10", 10}}) {
    SCOPED_TRACE(c.name);
    set("coin_i", 0);
    // The two cases use the same class, so it is the instance name that decides between 5 and 10
    // coins.
    Clip* chest = place("KESTRUM_CHEST_COINS", c.name);
    EXPECT_EQ(ticksUntilHeroOn(), 89);
    EXPECT_TRUE(registered(chest));
    EXPECT_EQ(get("coin_i"), Value(c.coins));
    EXPECT_EQ(seen(), (Lines{"se vorn.s_se takara_open",
                             "text vorn.yuusha_st.coin_txt " + std::to_string(c.coins)}));
    // Without the rewind the second chest would find the probe already on frame 2 and report 0
    // ticks.
    hero->gotoAndStop(1);
    at("vorn.all")->removeChild(*chest);
  }
}

TEST_F(KestrumPlaces, TheKeyChestGivesTheKeyOnlyWithTheOrb) {
  // Starting from 20 coins, the 30 in the trace shows that the chest pays 10 here as well as
  // giving the key.
  setAll({{"coin_i", 20}, {"orb_ok", true}});
  place("KESTRUM_CHEST_KEY", "kagi_takara");
  EXPECT_EQ(ticksUntilHeroOn(), 107);
  EXPECT_EQ(seen(), (Lines{"se vorn.s_se takara_open", "text vorn.yuusha_st.coin_txt 30",
                           "se vorn.s_se sp_get"}));
  EXPECT_TRUE(itemShown(1));
}

TEST_F(KestrumPlaces, WithoutTheOrbTheKeyChestPaysAndTurnsBack) {
  set("orb_ok", false);
  place("KESTRUM_CHEST_KEY", "kagi_takara");
  // The clip runs to frame 73, goes on from 108 and plays the hero on at 123: 73 + 15 = 88 ticks,
  // against 107 on the way with the key.
  EXPECT_EQ(ticksUntilHeroOn(), 73 + (123 - 108)) << "by the way back";
  EXPECT_EQ(seen(), (Lines{"se vorn.s_se takara_open", "text vorn.yuusha_st.coin_txt 10"}));
  EXPECT_FALSE(itemShown(1));
}

// The chest stands in the hero's timeline; after the shop's sword the
// attack is 3 and the sword picture shows its third frame.
TEST_F(KestrumPlaces, TheStrongerSwordChestPlaysItsParentOn) {
  set("kougeki_i", 2);
  // Placed inside the probe itself, since this chest plays its parent on and does not look for the
  // hero in the scene.
  place("KESTRUM_CHEST_ATTACK", "takara_ken", "vorn.all.player");
  EXPECT_EQ(ticksUntilHeroOn(), 129);
  EXPECT_EQ(seen(), (Lines{"se vorn.s_se takara_open", "text vorn.yuusha_st.coin_txt 10",
                           "se vorn.s_se takara_open", "text vorn.yuusha_st.kougeki_txt 3"}));
  EXPECT_EQ(get("kougeki_i"), Value(3));
  // This second place() also moves the start of the trace, so the chest's lines had to be checked
  // before it.
  Clip* sword = place("KESTRUM_SWORD_PICTURE", "ken");
  tick();
  EXPECT_EQ(sword->currentFrame(), 3);
}

TEST_F(KestrumPlaces, TheSwordChestWaitsThenShowsMaxWithoutChangingTheValues) {
  set("kougeki_i", 2);
  set("bougyo_i", 3);
  Clip* chest = place("KESTRUM_SWORD_CHEST", "takara");
  // Long enough to show that the chest rests on its first frame and does nothing until something
  // plays it.
  tick(60);
  EXPECT_FALSE(heroPlayedOn());
  EXPECT_TRUE(seen().empty());
  EXPECT_TRUE(registered(chest));
  chest->play();
  // The chest already stands on frame 1, so reaching frame 30 takes 29 more ticks.
  EXPECT_EQ(ticksUntilHeroOn(), 30 - 1) << "from frame 1 to 30";
  EXPECT_EQ(seen(), (Lines{"se vorn.s_se takara_open", "text vorn.yuusha_st.kougeki_txt MAX",
                           "text vorn.yuusha_st.bougyo_txt MAX"}));
  // MAX is only written to the status bar; the values behind it stay at 2 and 3.
  EXPECT_EQ(get("kougeki_i"), Value(2));
  EXPECT_EQ(get("bougyo_i"), Value(3));
}

TEST_F(KestrumPlaces, AVisitGreetsAndPlaysTheHeroOn) {
  place("KESTRUM_VISIT", "visit");
  EXPECT_EQ(ticksUntilHeroOn(), 51);
  EXPECT_EQ(seen(), (Lines{"se vorn.s_se inn"}));
}

TEST_F(KestrumPlaces, TheBombPickUpGivesTheBomb) {
  place("KESTRUM_BOMB_PICKUP", "bomb");
  EXPECT_EQ(ticksUntilHeroOn(), 69);
  EXPECT_EQ(seen(), (Lines{"se vorn.s_se sp_get"}));
  EXPECT_EQ(get("item_bomb"), Value(1));
  EXPECT_TRUE(itemShown(2));
}

TEST_F(KestrumPlaces, TheBombBlastOpensTheInnerRockAndPlaysTheHeroOn) {
  Clip* rock = at("vorn.all.p4.ooiwa.ooiwa");
  ASSERT_NE(rock, nullptr);
  // The rock is compared with its own earlier frame, so the test does not depend on where it
  // starts.
  const int before = rock->currentFrame();
  Clip* blast = place("KESTRUM_BOMB_BLAST", "bakuhatsu", "vorn.all.player");
  EXPECT_EQ(ticksUntilHeroOn(), 4);
  EXPECT_EQ(rock->currentFrame(), before + 1);
  tick(10);
  // By now 15 ticks have passed, well over 8, so the blast has come to rest on frame 8 and is not
  // just passing it.
  EXPECT_EQ(blast->currentFrame(), 8);
  EXPECT_EQ(seen(), (Lines{"se vorn.s_se bokan"}));
}

// --- pictures ------------------------------------------------------------

TEST_F(KestrumPlaces, RoadPicturesShowTheWorldTheyFind) {
  struct Case {
    const char* cls;
    const char* name;
    std::vector<std::pair<const char*, Value>> members;
    // A picture that has nothing to show stays on frame 1 and is hidden, so frame and visibility
    // are checked together.
    int frame;
    bool visible;
  };
  // A numeric level selects the frame of that number and "MAX" frame 5 for woods and castle. Level
  // 0 is a ruin with a frame of its own, 6 for the castle and 5 for the armour. Raft and no-raft
  // are opposites, so exactly one of them shows. KESTRUM_ROAD_VISIBILITY goes by its instance
  // name: "t" shows at m8 = 1, "takara_danjon" at m2 = "MAX". The last two of its rows set m8 to
  // what would give the opposite answer, which proves that m2 decides there.
  const Case cases[] = {
      {"KESTRUM_WOODS_PICTURE", "mori", {{"m1", 3}}, 3, true},
      {"KESTRUM_WOODS_PICTURE", "mori", {{"m1", "MAX"}}, 5, true},
      {"KESTRUM_CASTLE_PICTURE", "shiro", {{"m6", 2}}, 2, true},
      {"KESTRUM_CASTLE_PICTURE", "shiro", {{"m6", "MAX"}}, 5, true},
      {"KESTRUM_CASTLE_PICTURE", "shiro", {{"m6", 0}}, 6, true},  // burnt: the ruin
      {"KESTRUM_ARMOUR_PICTURE", "yoroi", {{"m8", 2}}, 2, true},
      {"KESTRUM_ARMOUR_PICTURE", "yoroi", {{"m8", 0}}, 5, true},  // fallen: the ruin
      {"KESTRUM_SWORD_PICTURE", "ken", {{"kougeki_i", 2}}, 2, true},
      {"KESTRUM_SWORD_PICTURE", "ken", {{"kougeki_i", Value()}}, 1, true},
      {"KESTRUM_SEA_PICTURE", "umi", {{"m7", "MAX"}}, 1, true},
      {"KESTRUM_SEA_PICTURE", "umi", {{"m7", 1}}, 1, false},
      {"KESTRUM_TRENCH_PICTURE", "mizo", {{"mizo", 2}}, 2, true},
      {"KESTRUM_TRENCH_PICTURE", "mizo", {{"mizo", 1}}, 1, true},
      {"KESTRUM_BARGE_PICTURE", "hashike", {{"hashike", 1}}, 1, true},
      {"KESTRUM_BARGE_PICTURE", "hashike", {{"hashike", 0}}, 1, false},
      {"KESTRUM_RAFT_PICTURE", "ikada", {{"ikada", 1}}, 1, true},
      {"KESTRUM_NO_RAFT_PICTURE", "ikada_nashi", {{"ikada", 1}}, 1, false},
      {"KESTRUM_RAFT_PICTURE", "ikada", {{"ikada", 0}}, 1, false},
      {"KESTRUM_NO_RAFT_PICTURE", "ikada_nashi", {{"ikada", 0}}, 1, true},
      {"KESTRUM_ROAD_VISIBILITY", "t", {{"m8", 1}}, 1, true},
      {"KESTRUM_ROAD_VISIBILITY", "t", {{"m8", 2}}, 1, false},
      {"KESTRUM_ROAD_VISIBILITY", "takara_danjon", {{"m2", "MAX"}, {"m8", 2}}, 1, true},
      {"KESTRUM_ROAD_VISIBILITY", "takara_danjon", {{"m2", 2}, {"m8", 1}}, 1, false},
      {"KESTRUM_ORB_PICTURE", "orb", {{"orb_ok", true}}, 1, true},
      {"KESTRUM_ORB_PICTURE", "orb", {{"orb_ok", false}}, 1, false},
      {"KESTRUM_LAST_TREASURE_HOLDER", "takara_hako", {{"orb_ok", true}}, 1, true},
      {"KESTRUM_LAST_TREASURE_HOLDER", "takara_hako", {{"orb_ok", false}}, 1, false},
      {"KESTRUM_PANDA_SIGN", "kanban", {{"panda_ok", true}}, 2, true},
      {"KESTRUM_PANDA_SIGN", "kanban", {{"panda_ok", false}}, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.cls) + " " + c.name + " " + c.members.front().first + "=" +
                 c.members.front().second.toText());
    // Set before the clip is placed, because the picture reads its members when it first runs.
    for (const auto& [key, v] : c.members) set(key, v);
    Clip* pic = place(c.cls, c.name);
    tick();
    EXPECT_EQ(pic->currentFrame(), c.frame);
    EXPECT_EQ(pic->visible(), c.visible);
    // Three more ticks show that the clip has stopped; the right frame after one tick alone could
    // be a clip running through.
    tick(3);
    EXPECT_EQ(pic->currentFrame(), c.frame) << "pictures rest";
    at("vorn.all")->removeChild(*pic);
  }
}

TEST_F(KestrumPlaces, OnlyTheTopArmourIsTheLegendaryOne) {
  // The flag is cleared in each round, so a true can only come from the picture just placed and
  // not from the round before.
  for (const Value& m8 : {Value(1), Value(3), Value("MAX")}) {
    SCOPED_TRACE(m8.toText());
    set("densetsu_yoroi", false);
    set("m8", m8);
    Clip* pic = place("KESTRUM_ARMOUR_PICTURE", "yoroi");
    tick();
    EXPECT_EQ(get("densetsu_yoroi"), Value(m8 == Value("MAX")));
    EXPECT_EQ(pic->currentLabel(), m8 == Value("MAX") ? "max" : "");
    at("vorn.all")->removeChild(*pic);
  }
}

TEST_F(KestrumPlaces, TheCastlePictureRegistersItself) {
  set("m6", 3);
  Clip* pic = place("KESTRUM_CASTLE_PICTURE", "shiro");
  tick();
  EXPECT_TRUE(registered(pic));
}

TEST_F(KestrumPlaces, PandaLoopsAskAgainAtEveryPass) {
  set("panda_ok", false);
  Clip* one = place("KESTRUM_PANDA_LOOP", "panda1");
  Clip* two = place("KESTRUM_PANDA_LOOP", "panda2");
  // On its 16th tick the first clip reaches its last waiting frame and is sent back to 1 within
  // the same tick. The second turns one tick later, so the two passes are 15 and 16 ticks long.
  tick(16);  // one: frames 1 … 16, back to 1
  EXPECT_EQ(one->currentFrame(), 1);
  EXPECT_EQ(two->currentFrame(), 16);
  tick();
  EXPECT_EQ(two->currentFrame(), 1);
  set("panda_ok", true);
  // The first clip stands on 2, so 14 ticks bring it to its turning point, where it now finds
  // panda_ok set and goes to 18. The second is at 15 and has not asked yet.
  tick(14);  // one asks again at its next pass
  EXPECT_EQ(one->currentLabel(), "panda_be");
  EXPECT_EQ(one->currentFrame(), 18);
  EXPECT_EQ(two->currentFrame(), 15);
  tick(2);
  EXPECT_EQ(two->currentFrame(), 18);
  tick(16);
  EXPECT_EQ(one->currentFrame(), 36);
  tick();
  EXPECT_EQ(one->currentFrame(), 18) << "the first loops at 37";
  EXPECT_EQ(two->currentFrame(), 35);
  tick();
  EXPECT_EQ(two->currentFrame(), 18) << "the second loops at 36";
  set("panda_ok", false);
  // The joined loops are 19 and 18 ticks long, so 40 ticks take the clip through at least two
  // whole passes with the flag off.
  tick(40);
  EXPECT_GE(one->currentFrame(), 18) << "once joined, the panda stays";
}

// --- the shop -------------------------------------------------------------

TEST_F(KestrumPlaces, TheShopSellsAtMostOneThingInItsOrder) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, Value>> members;
    Lines lines;
    // Sailing and playing the hero on exclude each other: a hero who takes the passage leaves by
    // the voyage and not by the road.
    bool sails;
    double coins, attack, defence, hearts;
  };
  // The first offer that applies is taken: the panda or the passage for 30 coins, then the sword
  // for 20, then a heart for 10. The panda is on sale at m8 = 0 with no bomb ready, and it goes
  // before the passage, as the row with 35 coins and a raft shows. The sword needs attack 1 and a
  // heart needs an empty slot. In the second row the attack is 2 and all 3 hearts are full, so 20
  // coins buy nothing.
  const Case cases[] = {
      {"the passage",
       {{"coin_i", 30}, {"ikada", 1}, {"kougeki_i", 1}, {"m8", 2}, {"heart", 2}},
       {"text vorn.yuusha_st.coin_txt 0", "se vorn.s_se pay", "se vorn.s_se inn"},
       true,
       0,
       1,
       1,
       2},
      {"the panda on sale blocks the passage, also with too few coins",
       {{"coin_i", 20}, {"ikada", 1}, {"kougeki_i", 2}, {"m8", 0}, {"bomb_ready_ok", 0}},
       {"se vorn.s_se inn"},
       false,
       20,
       2,
       1,
       3},
      {"the panda",
       {{"coin_i", 35},
        {"ikada", 1},
        {"kougeki_i", 2},
        {"m8", 0},
        {"bomb_ready_ok", 0},
        {"heart", 1}},
       {"se vorn.s_se pay", "text vorn.yuusha_st.coin_txt 5", "text vorn.yuusha_st.bougyo_txt 2",
        "store kestrum waki_p23 true", "se vorn.s_se inn"},
       false,
       5,
       2,
       2,
       1},
      {"no panda where the woods hold a bomb: a heart",
       {{"coin_i", 30}, {"kougeki_i", 2}, {"m8", 0}, {"bomb_ready_ok", 1}, {"heart", 2}},
       {"se vorn.s_se pay", "text vorn.yuusha_st.coin_txt 20", "se vorn.s_se inn"},
       false,
       20,
       2,
       1,
       3},
      {"the sword, with no raft for a passage",
       {{"coin_i", 30}, {"ikada", 0}, {"kougeki_i", 1}, {"m8", 2}},
       {"se vorn.s_se pay", "text vorn.yuusha_st.coin_txt 10", "text vorn.yuusha_st.kougeki_txt 2",
        "se vorn.s_se inn"},
       false,
       10,
       2,
       1,
       3},
      {"no second sword",
       {{"coin_i", 25}, {"kougeki_i", 2}, {"m8", 1}},
       {"se vorn.s_se inn"},
       false,
       25,
       2,
       1,
       3},
      {"a heart, never above the slots",
       {{"coin_i", 10}, {"kougeki_i", 1}, {"heart", 2}},
       {"se vorn.s_se pay", "text vorn.yuusha_st.coin_txt 0", "se vorn.s_se inn"},
       false,
       0,
       1,
       1,
       3},
      {"fewer than 10 coins",
       {{"coin_i", 5}, {"heart", 1}},
       {"se vorn.s_se inn"},
       false,
       5,
       1,
       1,
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Replaces the probe of the case before, so the voyage starts on frame 1 again.
    Clip* voyage = standIn("p3.ship.ship", std::make_shared<ProbeVoyage>());
    hero->gotoAndStop(1);
    // Defaults for all members the shop reads here, written first so that the case's own values
    // override them and nothing bought earlier carries over.
    setAll({{"coin_i", 0},
            {"kougeki_i", 1},
            {"bougyo_i", 1},
            {"heart_full", 3},
            {"heart", 3},
            {"ikada", 0},
            {"m8", 1},
            {"bomb_ready_ok", 0},
            {"panda_kao_ok", false}});
    setAll(c.members);
    Clip* shop = place("KESTRUM_SHOP", "mise");
    // A fixed run instead of a wait for the hero, who does not move at all in the case that sails.
    tick(400);
    EXPECT_TRUE(registered(shop));
    EXPECT_EQ(seen(), c.lines);
    EXPECT_EQ(voyage->currentFrame(), c.sails ? 3 : 1);
    EXPECT_EQ(heroPlayedOn(), !c.sails);
    EXPECT_EQ(shop->get("ship"), Value(c.sails ? 1 : 0));
    EXPECT_EQ(get("coin_i"), Value(c.coins));
    EXPECT_EQ(get("kougeki_i"), Value(c.attack));
    EXPECT_EQ(get("bougyo_i"), Value(c.defence));
    EXPECT_EQ(get("heart"), Value(c.hearts));
    at("vorn.all")->removeChild(*shop);
  }
}

TEST_F(KestrumPlaces, TheShelfShowsWhatIsLeftAfterThePurchase) {
  setAll({{"coin_i", 35}, {"kougeki_i", 2}, {"m8", 0}, {"bomb_ready_ok", 0}});
  Clip* shop = place("KESTRUM_SHOP", "mise");
  // A few ticks only: the shelf is looked at before anything has been bought.
  tick(3);
  EXPECT_EQ(at("vorn.all.mise.key_panda")->currentLabel(), "panda");
  EXPECT_EQ(shop->get("panda_hatsubai"), Value(true));
  // "kaeru" is reached after the purchase. One more tick lets the shelf show the result.
  ASSERT_TRUE(tickUntil([&] { return shop->currentLabel() == "kaeru"; }, 400));
  tick();
  EXPECT_EQ(get("panda_kao_ok"), Value(true));
  EXPECT_FALSE(at("vorn.all.mise.kp.kagi")->visible()) << "the panda is gone from the shelf";
  EXPECT_TRUE(at("vorn.all.mise.s")->visible());
  EXPECT_TRUE(at("vorn.all.mise.h")->visible());
  at("vorn.all")->removeChild(*shop);

  // Attack 1 and 20 coins are just enough for the sword, and with m8 = 2 the shelf offers the key
  // in place of the panda.
  setAll({{"coin_i", 20}, {"kougeki_i", 1}, {"m8", 2}});
  shop = place("KESTRUM_SHOP", "mise");
  tick(3);
  EXPECT_EQ(at("vorn.all.mise.key_panda")->currentLabel(), "key");
  ASSERT_TRUE(tickUntil([&] { return shop->currentLabel() == "kaeru"; }, 400));
  tick();
  EXPECT_FALSE(at("vorn.all.mise.s")->visible()) << "the sword was bought";
  EXPECT_TRUE(at("vorn.all.mise.h")->visible());
  EXPECT_EQ(at("vorn.all.mise.kp")->currentFrame(), 1);
  EXPECT_TRUE(at("vorn.all.mise.kp.kagi")->visible());
}

// A retry while the hero is in the shop: the old shop acts on nothing more.
TEST_F(KestrumPlaces, ARetryInTheShopLeavesNothingBehind) {
  setAll({{"coin_i", 30}, {"kougeki_i", 1}});
  Clip* shop = place("KESTRUM_SHOP", "mise");
  // The retry has to come before the purchase, as a "pay" already in the trace would fail the
  // check below.
  tick(20);
  // A weak pointer, so that the test does not itself keep the old shop alive.
  std::weak_ptr<Clip> old = shop->shared_from_this();
  tap("vorn.footer.retry");
  ASSERT_TRUE(tickUntil([&] { return labelOf("vorn.footer.retry") == "on"; }));
  // As long as a whole visit in the selling test, so a shop that still ran would have had time to
  // sell.
  tick(400);
  for (const std::string& line : seen()) EXPECT_NE(line, "se vorn.s_se pay");
  // These are the values of the new game, neither the 30 coins set above nor a bought sword.
  EXPECT_EQ(get("coin_i"), Value(0));
  EXPECT_EQ(get("kougeki_i"), Value(1));
  // The old shop may be freed or merely off the stage. lock() is reached only when it has not
  // expired, so it is not null there.
  EXPECT_TRUE(old.expired() || !old.lock()->onStage());
}

// --- the tower's inside ------------------------------------------------------

TEST_F(KestrumPlaces, TheTowerLeadsToTheChestOnItsTopFloor) {
  struct Case {
    Value m8;
    Lines lines;
    double coins, defence;
    int floors;
    // Stands last with a default so that just the row that needs another defence has to name it.
    double defenceBefore = 1;
  };
  // Defence 2 (the panda bought): the armour of a lower tower takes it down.
  const Case cases[] = {
      {1,
       {"se vorn.s_se takara_open", "text vorn.yuusha_st.coin_txt 10",
        "text vorn.yuusha_st.bougyo_txt 1"},
       10,
       1,
       1,
       2},
      {2,
       {"se vorn.s_se inn", "se vorn.s_se takara_open", "text vorn.yuusha_st.bougyo_txt 2"},
       0,
       2,
       2},
      {3,
       {"se vorn.s_se inn", "se vorn.s_se inn", "se vorn.s_se takara_open",
        "text vorn.yuusha_st.bougyo_txt 3"},
       0,
       3,
       3},
      {"MAX",
       {"se vorn.s_se inn", "se vorn.s_se inn", "se vorn.s_se inn", "se vorn.s_se takara_open",
        "text vorn.yuusha_st.bougyo_txt 4"},
       0,
       4,
       4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("m8 " + c.m8.toText());
    hero->gotoAndStop(1);
    // Hidden again in each round, so that the check at the end proves this visit gave the key.
    at("vorn.yuusha_st.item1")->setVisible(false);
    setAll({{"m8", c.m8}, {"coin_i", 0}, {"bougyo_i", c.defenceBefore}});
    Clip* tower = place("KESTRUM_TOWER_INSIDE", "tou");
    tick(2);
    // A tower of one floor shows t and hides the stairs; a higher one does the reverse.
    EXPECT_EQ(at("vorn.all.tou.kaidan")->visible(), c.floors > 1);
    EXPECT_EQ(at("vorn.all.tou.t")->visible(), c.floors == 1);
    int stairs = 0, background = 0;
    const int took = [&] {
      for (int i = 1; i <= 2000; ++i) {
        // Read before each tick, so both variables keep the last picture from before the hero is
        // played on. The stairs are tested for null because they may be gone on some frames.
        if (Clip* s = at("vorn.all.tou.kaidan")) stairs = s->currentFrame();
        background = at("vorn.all.tou.haikei")->currentFrame();
        tick();
        if (heroPlayedOn()) return i;
      }
      return -1;
    }();
    EXPECT_GT(took, 0);
    EXPECT_TRUE(registered(tower));
    EXPECT_EQ(seen(), c.lines);
    EXPECT_EQ(tower->get("fff"), Value(c.floors));
    EXPECT_EQ(background, c.floors);
    if (c.floors > 1) {
      // The stairs do not show the floor number: they end on frame 3 with three floors and on
      // frame 2 with two or four.
      EXPECT_EQ(stairs, c.floors == 3 ? 3 : 2);
    }
    EXPECT_EQ(get("coin_i"), Value(c.coins));
    EXPECT_EQ(get("bougyo_i"), Value(c.defence));
    EXPECT_TRUE(itemShown(1)) << "every visit ends with the key";
    at("vorn.all")->removeChild(*tower);
  }
}

// --- the last dungeon --------------------------------------------------------

TEST_F(KestrumPlaces, TheDungeonsGatesSpringDoorAndTreasure) {
  struct Case {
    const char* what;
    std::vector<std::pair<const char*, Value>> members;
    Lines lines;
    int end;  // 216 past the door, 242 turned back
    double hearts, defence;
    bool treasure, panda;
  };
  // The start of the trace in each case without the panda. with() copies it before adding lines,
  // so the constant itself stays as it is.
  const Lines kEntrance = {"text vorn.yuusha_st.coin_txt 10", "se vorn.s_se takara_open"};
  auto with = [&](Lines more) {
    Lines l = kEntrance;
    l.insert(l.end(), more.begin(), more.end());
    return l;
  };
  // With the panda this takes the place of the entrance lines, so there are no 10 coins. The
  // status bar says 999 while the defence itself becomes 5.
  const Lines kPanda = {"text vorn.yuusha_st.bougyo_txt 999", "se vorn.s_se takara_open",
                        "store kestrum waki_p40 true"};
  auto panda = [&](Lines more) {
    Lines l = kPanda;
    l.insert(l.end(), more.begin(), more.end());
    return l;
  };
  // The way is decided in steps. At m2 = 1 the hero is turned back at once, even with block and
  // orb. Deeper in, tosenbo = 1 leads past the spring, which takes him from 2 hearts to 5. The orb
  // then opens the door to the treasure and ends at 216; without it he turns back and ends at 242.
  // The panda joins only when it was bought and m2 is "MAX", whichever way the hero leaves.
  const Case cases[] = {
      {"a small dungeon turns the hero back",
       {{"m2", 1}, {"tosenbo", 1}, {"orb_ok", true}},
       with({"se vorn.s_se inn"}),
       242,
       2,
       1,
       false,
       false},
      {"no block, no orb: back before the spring",
       {{"m2", 2}, {"tosenbo", 0}, {"orb_ok", false}},
       with({"se vorn.s_se inn"}),
       242,
       2,
       1,
       false,
       false},
      {"no block with the orb: past the spring to the treasure",
       {{"m2", 2}, {"tosenbo", 0}, {"orb_ok", true}},
       with({"se vorn.s_se key_open", "se vorn.s_se sp_get", "se vorn.s_se inn"}),
       216,
       2,
       1,
       true,
       false},
      {"the block without the orb: healed, then back at the door",
       {{"m2", "MAX"}, {"tosenbo", 1}, {"orb_ok", false}},
       with({"se vorn.s_se mahou", "se vorn.s_se seisei", "se vorn.s_se inn"}),
       242,
       5,
       1,
       false,
       false},
      {"the block and the orb: healed, the door, the treasure",
       {{"m2", 2}, {"tosenbo", 1}, {"orb_ok", true}},
       with({"se vorn.s_se mahou", "se vorn.s_se seisei", "se vorn.s_se key_open",
             "se vorn.s_se sp_get", "se vorn.s_se inn"}),
       216,
       5,
       1,
       true,
       false},
      {"the panda bought but the dungeon below the top: no panda",
       {{"m2", 2}, {"tosenbo", 0}, {"orb_ok", false}, {"panda_kao_ok", true}},
       with({"se vorn.s_se inn"}),
       242,
       2,
       1,
       false,
       false},
      {"the panda's armour, turned back: the music stops",
       {{"m2", "MAX"}, {"tosenbo", 1}, {"orb_ok", false}, {"panda_kao_ok", true}},
       panda({"se vorn.s_se mahou", "se vorn.s_se seisei", "se vorn.s_se inn", "bgm OFF"}),
       242,
       5,
       5,
       false,
       true},
      {"the panda's armour and the treasure",
       {{"m2", "MAX"}, {"tosenbo", 0}, {"orb_ok", true}, {"panda_kao_ok", true}},
       panda({"se vorn.s_se key_open", "se vorn.s_se sp_get", "se vorn.s_se inn"}),
       216,
       2,
       5,
       true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hero->gotoAndStop(1);
    at("vorn.yuusha_st.item3")->setVisible(false);
    // A fresh monster each time, so the label checked at the end was set by this dungeon.
    standIn("zako.zako01", std::make_shared<ProbeMonster>());
    setAll({{"coin_i", 0},
            {"bougyo_i", 1},
            {"heart_full", 3},
            {"heart", 2},
            {"panda_kao_ok", false},
            {"panda_ok", false},
            {"zako01_husho", 0}});
    setAll(c.members);
    Clip* dungeon = place("KESTRUM_DUNGEON", "danjon");
    EXPECT_GT(ticksUntilHeroOn(400), 0);
    // Read on the tick that played the hero on, so the frame tells which of the two exits was
    // taken.
    EXPECT_EQ(dungeon->currentFrame(), c.end);
    EXPECT_TRUE(registered(dungeon));
    EXPECT_EQ(seen(), c.lines);
    EXPECT_EQ(get("heart"), Value(c.hearts));
    EXPECT_EQ(get("bougyo_i"), Value(c.defence));
    EXPECT_EQ(itemShown(3), c.treasure);
    EXPECT_EQ(get("panda_ok"), Value(c.panda));
    // With zako01_husho at 0 the monster is unhurt in all of these cases.
    EXPECT_EQ(labelOf("vorn.all.zako.zako01"), "full");
    at("vorn.all")->removeChild(*dungeon);
  }
}

TEST_F(KestrumPlaces, TheDungeonShowsTheWingedMonsterAsTheHeroWillMeetIt) {
  struct Case {
    double husho;
    bool allMax;
    const char* state;
  };
  // An unhurt monster is "full" even with all levels at the top. A wounded one depends on the
  // levels: all eight at "MAX" give "husho_ok", and a single lower one gives "husho_no".
  for (const Case c :
       {Case{0, true, "full"}, Case{1, true, "husho_ok"}, Case{1, false, "husho_no"}}) {
    SCOPED_TRACE(c.state);
    standIn("zako.zako01", std::make_shared<ProbeMonster>());
    for (int n = 1; n <= 8; ++n) set("m" + std::to_string(n), "MAX");
    // One level below the top is enough; m3 stands for any of them here.
    if (!c.allMax) set("m3", 7);
    setAll({{"zako01_husho", c.husho}, {"tosenbo", 0}, {"orb_ok", false}});
    Clip* dungeon = place("KESTRUM_DUNGEON", "danjon");
    // A fixed number of ticks, because the probe hero is not rewound between these cases and would
    // count as played on from the second one.
    tick(240);
    EXPECT_EQ(labelOf("vorn.all.zako.zako01"), c.state);
    at("vorn.all")->removeChild(*dungeon);
  }
}

TEST_F(KestrumPlaces, TheDungeonWallFollowsTheLevelAndTheOrb) {
  struct Case {
    Value m2;
    bool orb;
    const char* label;
  };
  // Only level 2 is tried with and without the orb, and it has a label for each. Levels 1 and
  // "MAX" have a single label here.
  for (const Case& c : {Case{1, false, "kabe1"}, Case{2, true, "kabe2_orb_ari"},
                        Case{2, false, "kabe2_orb_nashi"}, Case{"MAX", true, "kabeMAX"}}) {
    SCOPED_TRACE(c.label);
    setAll({{"m2", c.m2}, {"orb_ok", c.orb}});
    Clip* wall = place("KESTRUM_DUNGEON_WALL", "kabe");
    tick();
    EXPECT_EQ(wall->currentLabel(), c.label);
    at("vorn.all")->removeChild(*wall);
  }
}

}  // namespace

}  // namespace yt
