/*
 * Plays item 2's pair as one long timeline of sections. Item 2 starts a section by label or
 * resumes from a stop with play(); frame callbacks then pose the drill and item 6, write the game
 * flags and hand the turn on. Item 2 reads some of those flags in a later stage to choose the next
 * section. Separately, frameChanged works out position and drawing from the frame number alone, so
 * a jump to any label shows the right picture.
 */
#include "games/fobrel/fobrel_item2_pair.h"

#include <cmath>

#include "frame/scene_item.h"
#include "games/fobrel/fobrel_art.h"
#include "games/fobrel/fobrel_container.h"
#include "runtime/library.h"

namespace yt::fobrel {

namespace {

// First frames of the sections. They adjoin, so a section without a stop or jump runs into the
// next, as "attack" runs into "ashibumi2". The callbacks and stops in timeline() use plain frame
// numbers and must move together with these.
constexpr int kNon = 2;
constexpr int kShoki = 3;
constexpr int kLvl2 = 11;
constexpr int kWalk = 21;
constexpr int kKenka = 43;
constexpr int kAttack = 112;
constexpr int kAshibumi2 = 152;
constexpr int kSakeru = 168;
constexpr int kKaeru = 207;
constexpr int kFrames = 259;

// How far the pair walks towards item 6 (from item 2's place), and back.
constexpr Point kFightOffset{6, -100};

// What the pair itself draws, by section.
enum Look { kPlain, kSplit, kHearts };

// `p` is the drill. The three heads are missing here because they show and hide their own parts.
const char* const kCreatureParts[] = {"p1", "p2", "kage1", "kage2", "shadow", "p", "pokapoka"};

// The creatures and their shadows start hidden: item 2 shows them when it
// comes in (showCreatures).
Transform hiddenAt(double x, double y) { return Transform::at(x, y).faded(0); }

}  // namespace

const Timeline& FobrelItem2Pair::timeline() {
  static const Timeline t = [] {
    // Children placed with this short name start at alpha 0; those placed with Transform::at do
    // not.
    auto at = hiddenAt;
    Timeline t;
    t.frames(kFrames)
        .label("non", kNon)
        .stop(kNon)
        .label("shoki", kShoki)
        .stop(10)
        .label("lvl2", kLvl2)
        .label("walk", kWalk)
        .label("kenka", kKenka)
        .stop(111)
        .label("attack", kAttack)
        .label("ashibumi2", kAshibumi2)
        .label("sakeru", kSakeru)
        .stop(206)
        .label("kaeru", kKaeru)
        .stops({234, 259})
        .child("FOBREL_PAIR_SHADOW", "shadow", 1, kFrames, at(0, 2))
        .child("FOBREL_CREATURE_SHADOW", "kage1", 1, kFrames, at(-40, -2))
        .child("FOBREL_CREATURE_SHADOW", "kage2", 1, kFrames, at(40, -2))
        .child("FOBREL_PAIR_CREATURE1", "p1", 1, kFrames, at(-40, -26))
        .child("FOBREL_PAIR_CREATURE2", "p2", 1, kFrames, at(40, -26))
        .child("FOBREL_PAIR_DRILL", "p", 1, kFrames, at(0, -30))
        .child("FOBREL_POKAPOKA", "pokapoka", 1, kFrames, at(0, -40))
        .child("FOBREL_BABY_GROUP", "baby", 1, kFrames, Transform::at(0, 34))
        .child("FOBREL_PAIR_HEAD", "shikaku1", 1, kFrames, Transform::at(-44, -100))
        .child("FOBREL_WINGED_HEAD", "shikaku", 1, kFrames, Transform::at(0, -104))
        .child("FOBREL_WINGED_HEAD", "shikaku2", 1, kFrames, Transform::at(52, -116))
        .at(1, &FobrelItem2Pair::onFirstFrame)
        .code(20, [](Clip& c) { c.gotoAndPlay(1); })  // back to "non"
        .at(25, &FobrelItem2Pair::onDrill)
        .at(27, &FobrelItem2Pair::onDrillBit)
        .at(42, &FobrelItem2Pair::onWalkEnd)
        .at(43, &FobrelItem2Pair::onFightStart)
        .at(102, &FobrelItem2Pair::onEntangle)
        .at(111, &FobrelItem2Pair::onEntangled)
        .at(117, &FobrelItem2Pair::onAttack)
        .at(130, &FobrelItem2Pair::onBurstTest)
        .at(143, &FobrelItem2Pair::onBurstStop)
        .at(151, &FobrelItem2Pair::onAttackEnd)
        .at(167, &FobrelItem2Pair::onStompLoop)
        .at(170, &FobrelItem2Pair::onBabiesAllowed)
        .at(171, &FobrelItem2Pair::onDrillBit)
        .at(206, &FobrelItem2Pair::onHandOnAndStop)
        .at(207, &FobrelItem2Pair::onKaeruStart)
        .at(208, &FobrelItem2Pair::onDrill)
        .at(209, &FobrelItem2Pair::onDrillBit)
        .at(234, &FobrelItem2Pair::onHandOnAndStop)
        .at(235, &FobrelItem2Pair::onAfterKaeruStart)
        .at(236, &FobrelItem2Pair::onDrillBit)
        .at(259, &FobrelItem2Pair::onHandOnAndStop);
    return t;
  }();
  return t;
}

FobrelItem2Pair::FobrelItem2Pair() : Clip(timeline()) { setMouseEnabled(false); }

// Uses alpha, the counterpart of hiddenAt. Item 2's split and the heads hide some of the same
// parts through setVisible instead, so a change to one way of hiding has to consider the other.
void FobrelItem2Pair::showCreatures(bool shown) {
  for (const char* part : kCreatureParts) {
    if (Clip* c = child(part)) c->setAlpha(shown ? 1 : 0);
  }
}

// Frame 1 is reached again after each "lvl2", whose frame 20 jumps back here. The pair then rests
// at "non" until item 2 starts its next section.
void FobrelItem2Pair::onFirstFrame() {
  if (!registerOrStop(*this)) return;
  gotoAndStop("non");
}

void FobrelItem2Pair::onDrill() {
  if (!gameOrStop(*this)) return;
  if (Clip* p = child("p")) p->gotoAndStop("doril");
}

// Turns the bit inside the drill, one level below the clip that onDrill sets.
void FobrelItem2Pair::onDrillBit() {
  if (!gameOrStop(*this)) return;
  if (Clip* bit = find("p.p")) bit->gotoAndStop("doril");
}

// The end of the walk: item 6 that has only come in is attacked; one that
// has shown twice is fought.
void FobrelItem2Pair::onWalkEnd() {
  // Item 2 starts the walk only when enchu_lv is 1 or 2, so 1 leads to "attack" at frame 112 and 2
  // to "kenka" at frame 43.
  FobrelContainer* g = gameOrStop(*this);
  if (!g) return;
  gotoAndPlay(g->flag("enchu_lv") == 1 ? "attack" : "kenka");
}

void FobrelItem2Pair::onFightStart() {
  FobrelContainer* g = gameOrStop(*this);
  if (!g) return;
  if (Clip* six = g->sceneClip("p6")) six->gotoAndStop("kenka");
  onDrill();
}

void FobrelItem2Pair::onEntangle() {
  if (!gameOrStop(*this)) return;
  if (Clip* poka = child("pokapoka")) poka->gotoAndPlay("karamaru");
}

// The entanglement: both items lose their levels; births are allowed.
void FobrelItem2Pair::onEntangled() {
  FobrelContainer* g = gameOrStop(*this);
  if (!g) return;
  frame::handOn(*this);
  g->setFlag("baby_ok", 1);
  g->setLevel(2, 0);
  g->setLevel(6, 0);
  // Item 2's stage 5 reads this and then waits instead of starting "kaeru".
  g->setFlag("karamaru", 1);
}

void FobrelItem2Pair::onAttack() {
  FobrelContainer* g = gameOrStop(*this);
  if (!g) return;
  if (Clip* six = g->sceneClip("p6")) six->gotoAndStop("attack");
  onDrill();
  // Births stay off through the attack and the stomping; the start of "kaeru" or frame 170 of
  // "sakeru" allows them again.
  g->setFlag("baby_ok", 0);
}

// Babies born and not merged burst in the attack.
void FobrelItem2Pair::onBurstTest() {
  FobrelContainer* g = gameOrStop(*this);
  if (!g || g->flag("baby_born") != 1) return;
  if (Clip* baby = child("baby")) baby->gotoAndPlay("haretsu");
  // Like karamaru, this keeps item 2 from starting "kaeru" in its stage 5.
  g->setFlag("baby_bokan", 1);
}

// After a burst the turn goes on through the burst chain (the baby group,
// then `shikaku1`), not from here.
void FobrelItem2Pair::onBurstStop() {
  FobrelContainer* g = gameOrStop(*this);
  // Stopping at 143 keeps onAttackEnd at 151 from being reached; `shikaku1` hands on at the end of
  // its anger, and a second hand-on from here would pass the turn twice.
  if (g && g->flag("baby_born") == 1) stop();
}

void FobrelItem2Pair::onAttackEnd() {
  if (!gameOrStop(*this)) return;
  frame::handOn(*this);
  onDrill();
  // The pair keeps moving after the turn has passed: it runs on into "ashibumi2" at 152.
  play();
}

// Loops 152 to 167 until another clip sends the pair elsewhere, as item 2 does with "kaeru".
void FobrelItem2Pair::onStompLoop() { gotoAndPlay("ashibumi2"); }

void FobrelItem2Pair::onBabiesAllowed() {
  FobrelContainer* g = gameOrStop(*this);
  if (g) g->setFlag("baby_ok", 1);
}

// Ends the sections at 206, 234 and 259. Item 2 later calls play() from the first two, so the
// frame after each stop must remain the start of what follows: 207 begins "kaeru", 235 the part
// after it.
void FobrelItem2Pair::onHandOnAndStop() {
  if (!gameOrStop(*this)) return;
  frame::handOn(*this);
  stop();
}

void FobrelItem2Pair::onKaeruStart() {
  FobrelContainer* g = gameOrStop(*this);
  if (g) g->setFlag("baby_ok", 1);
}

void FobrelItem2Pair::onAfterKaeruStart() {
  FobrelContainer* g = gameOrStop(*this);
  if (!g) return;
  onDrill();
  g->setFlag("baby_ok", 1);
}

// The pair walks to item 6 for its fights and back; it stomps after the
// attack, splits in "sakeru" and shows hearts while it hatches.
void FobrelItem2Pair::frameChanged() {
  using art::lerp;
  using art::progress;
  const int f = currentFrame();
  // Sections that leave k at 0 put the pair back at home, since the position is set on every frame
  // change.
  double k = 0;  // 0 at home, 1 beside item 6
  double bob = 0;
  if (f >= kWalk && f < kKenka) {
    k = progress(f, kWalk, 42);
    bob = -std::abs(std::sin(f * 0.9)) * 6;
  } else if (f >= kKenka && f < kAttack) {
    k = 1;
    bob = std::sin(f * 1.7) * 4;
  } else if (f >= kAttack && f < kAshibumi2) {
    // Holds beside item 6 up to frame 139, then returns by 151. After a burst the pair stops at
    // 143, still on its way.
    k = f < 140 ? 1 : 1 - progress(f, 140, 151);
    bob = f < 130 ? -std::abs(std::sin(f * 1.3)) * 10 : 0;
  } else if (f >= kAshibumi2 && f < kSakeru) {
    // One hop takes 8 frames: 0 at frame 152, 5 up at 156, 0 again at 160.
    bob = -std::abs(std::sin((f - kAshibumi2) * M_PI / 8)) * 5;
  } else if (f >= kLvl2 && f < kWalk) {
    bob = -std::sin(progress(f, kLvl2, 19) * M_PI) * 14;  // "lvl2": a jump
  }
  setPosition(lerp(0, kFightOffset.x, k), lerp(0, kFightOffset.y, k) + bob);
  // During "shoki" the creatures grow from 0.3 to full size, reached at frame 9, just before the
  // stop at 10.
  if (f >= kShoki && f <= 10) {
    for (const char* c : {"p1", "p2"}) {
      if (Clip* cr = child(c)) cr->setScale(0.3 + 0.7 * progress(f, kShoki, 9));
    }
  }

  int look = kPlain;
  if (f >= kSakeru && f < kKaeru) look = kSplit;
  if (f >= kKaeru) look = kHearts;
  // Redrawn on each frame because distance and alpha change. The halves move from 30 to 120 off
  // centre by frame 200 and fade out from 190 to 206, so nothing is left when the section stops.
  if (look == kSplit) {
    // Two halves of the pair running apart.
    double d = 30 + 90 * progress(f, kSakeru, 200);
    double a = 1 - progress(f, 190, 206);
    setShapes({art::body(-d, -26, 18, 16, art::withAlpha(art::kTwinRed, a)),
               art::body(d, -26, 18, 16, art::withAlpha(art::kTwinBlue, a))});
    look_ = look;
    return;
  }
  if (look == kHearts) {
    double h = progress(f, kKaeru, kKaeru + 20);
    // The hearts climb for 26 frames and start over: at frame 232 rise is 25 and the first heart
    // is at y -95, at 233 it is back at -70.
    double rise = (f - kKaeru) % 26;
    setShapes({art::heart(-20, -70 - rise, 8 * h, art::kHeart),
               art::heart(22, -84 - rise * 0.7, 6 * h, art::kHeart)});
    look_ = look;
    return;
  }
  // Clears the drawing once when the pair returns to a plain section. The split and heart branches
  // record look_ before they return, or their shapes would stay on screen.
  if (look_ != look) {
    setShapes({});
    look_ = look;
  }
}

namespace {

// The pair's big shadow and the creatures' shadows (art).
class PairShadow : public Clip {
 public:
  // The drill sign uses this shadow too, at scale 0.15, where its width of 160 becomes 24; a
  // change of size here shows there as well.
  PairShadow() {
    setMouseEnabled(false);
    setShapes({Shape::ellipse({-80, -8, 160, 16}, art::kShadow)});
  }
};
class CreatureShadow : public Clip {
 public:
  CreatureShadow() {
    setMouseEnabled(false);
    setShapes({Shape::ellipse({-24, -5, 48, 10}, art::kShadow)});
  }
};

// `pokapoka`: the dust cloud of the fight; "karamaru" ties it into a knot.
class Pokapoka : public Clip {
 public:
  Pokapoka() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(20).stop(1).label("karamaru", 2).stop(20);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f == 1) {
      setShapes({});
      return;
    }
    // The cloud tightens up to frame 12 and holds until 20. Its six puffs sit 60 degrees apart and
    // turn by 2 radians, while the radius falls from 44 to 24 and the puff size from 16 to 12. The
    // 0.6 on the height flattens the ring.
    double k = art::progress(f, 2, 12);
    std::vector<Shape> s;
    for (int i = 0; i < 6; ++i) {
      double a = i * M_PI / 3 + k * 2;
      double r = 44 - 20 * k;
      s.push_back(Shape::circle(r * std::cos(a), -22 + r * 0.6 * std::sin(a), 16 - 4 * k,
                                art::kSmoke, art::kInk, 1.5));
    }
    s.push_back(art::star(0, -22, 12, 5, 5, art::kGold, k));
    setShapes(std::move(s));
  }
};

// Timelines place these clips by the strings given here, so a renamed class string must change in
// each timeline that uses it.
RegisterClip<PairShadow> regShadow("FOBREL_PAIR_SHADOW");
RegisterClip<CreatureShadow> regKage("FOBREL_CREATURE_SHADOW");
RegisterClip<Pokapoka> regPoka("FOBREL_POKAPOKA");
RegisterClip<FobrelItem2Pair> reg("FOBREL_ITEM2_PAIR");

}  // namespace

}  // namespace yt::fobrel
