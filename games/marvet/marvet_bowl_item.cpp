// MARVET_BOWL_ITEM (`p4`): the bowl. It opens a hole that blocks the way,
// waits there for the river, then turns into a lawn that frees the way and
// lets pipe 6 be laid, and counts a scene event. A fire that jumps into its
// hole burns in it and rises above its top level. In the clear ending's
// celebration it goes down and up at the surface event's word.
#include "frame/scene_item.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

// Frame numbers of the item's timeline, in playing order. frameChanged tests them as ranges and
// the timeline hangs its handlers on them, so a shifted section has to move as a whole.
constexpr int kStay = 2;
constexpr int kOn = 3;
constexpr int kEntryEnd = 23;
constexpr int kHoleOpens = 24;
constexpr int kHoleDone = 39;  // the way is blocked; run again while there is no river
// Must stay directly after kHoleDone: onRiverCheck steps back exactly one frame and relies on
// landing there.
constexpr int kRiverCheck = 40;
constexpr int kLawnReady = 46;
constexpr int kLawnGrows = 50;
constexpr int kLawnDone = 72;
constexpr int kCounted = 91;
constexpr int kPassRest = 92;
constexpr int kPass = 93;
constexpr int kDown = 94;
constexpr int kDownEnd = 102;
constexpr int kUp = 103;
// Both moves end here. The code on kDownEnd jumps over the up frames to reach it, because playing
// on from 102 would raise the bowl again at once; the up move simply plays into it.
constexpr int kMoved = 112;
constexpr int kRingHobbit = 129;
constexpr int kStretchEnd = 153;
constexpr int kStretchRest = 155;
constexpr int kFire = 157;
constexpr int kFireInHole = 160;
constexpr int kFireFour = 202;
constexpr int kWayFree = 203;
constexpr int kFireReady = 208;
constexpr int kFireBurns = 212;
constexpr int kFireFourAgain = 226;
constexpr int kFireRest = 241;
constexpr int kFireFive = 242;

class MarvetBowlItem : public frame::SceneItem {
 public:
  MarvetBowlItem() : SceneItem(timeline()) { art::passTaps(*this); }
  // Built on the first call and shared by every instance, so each handler works on the clip it is
  // called for, and state that belongs to one bowl has to be a member, as down_ is.
  static const Timeline& timeline() {
    // A frame that is a stop and also hands on ends one turn; the next play goes on from it. With
    // the river already running, the turns end on 23, 39, 72 and 91, and after that frame 93
    // passes. The fire path ends its turns on 202, 226 and 242.
    static const Timeline t = Timeline()
                                  .frames(kFireFive)
                                  .label("stay", kStay)
                                  .label("on", kOn)
                                  .label("down", kDown)
                                  .label("up", kUp)
                                  .label("fire", kFire)
                                  .stops({kStay, kEntryEnd, kHoleDone, kLawnDone, kCounted, kMoved,
                                          kStretchEnd, kStretchRest, kFireFour, kFireFourAgain})
                                  .child("MARVET_BOWL_PICTURE", "owan", 1, kFireFive)
                                  .child("MARVET_FLAME", "hi", kFireInHole, kFireFive,
                                         Transform::at(0, -8))
                                  .child("LEVELUP", "m4", 30, 30, Transform::at(0, -30))
                                  .child("LEVELUP", "m4", 60, 60, Transform::at(0, -30))
                                  .child("LEVELUP", "m4", 80, 80, Transform::at(0, -30))
                                  .child("LEVELUP", "m19", kFireInHole, kFireInHole,
                                         Transform::at(0, -30))
                                  .child("LEVELUP", "m10", kFireBurns, kFireBurns,
                                         Transform::at(0, -30))
                                  .at(1, &MarvetBowlItem::onItemStart)
                                  .at(kEntryEnd, &MarvetBowlItem::handOn)
                                  .code(kHoleOpens, [](Clip& c) { picture(c, "ana", true); })
                                  .at(kHoleDone, &MarvetBowlItem::onHoleDone)
                                  .at(kRiverCheck, &MarvetBowlItem::onRiverCheck)
                                  .code(kLawnReady, [](Clip& c) { picture(c, "lv2", false); })
                                  .code(kLawnGrows, [](Clip& c) { picture(c, "shibahu", true); })
                                  .at(kLawnDone, &MarvetBowlItem::onLawnDone)
                                  .at(kCounted, &MarvetBowlItem::onCounted)
                                  .at(kPass, &MarvetBowlItem::handOnAndRest)
                                  .code(kDownEnd, [](Clip& c) { c.gotoAndStop(kMoved); })
                                  .at(kMoved, &MarvetBowlItem::onMoved)
                                  .at(kRingHobbit, &MarvetBowlItem::onRingHobbit)
                                  .code(kFireInHole, [](Clip& c) { picture(c, "ana_stay", false); })
                                  .at(kFireFour, &MarvetBowlItem::onFireFour)
                                  .at(kWayFree, &MarvetBowlItem::onWayFree)
                                  .code(kFireReady, [](Clip& c) { picture(c, "lv2", false); })
                                  .code(kFireBurns, [](Clip& c) { picture(c, "fire", true); })
                                  .at(kFireFourAgain, &MarvetBowlItem::onFireFour)
                                  .at(kFireFive, &MarvetBowlItem::onFireFive);
    return t;
  }

 protected:
  // The bowl bobs down and up in the celebration.
  void frameChanged() override {
    const int f = currentFrame();
    double dy = 0;
    if (f >= kDown && f <= kDownEnd) dy = 10 * yt::art::progress(f, kDown, kDownEnd);
    if (f >= kUp && f < kMoved) dy = 10 * (1 - yt::art::progress(f, kUp, kMoved));
    // The frame number alone cannot tell which move ended here, so down_ decides: after frames 94
    // to 102 it is true and the bowl stays at 10, after 103 to 111 it is false and the bowl is
    // back at 0.
    if (f == kMoved) dy = down_ ? 10 : 0;
    if (f >= kDown && f <= kDownEnd) down_ = true;
    if (f >= kUp && f < kMoved) down_ = false;
    // The picture is placed from frame 1 but hidden until "on", so the resting item shows no bowl.
    if (Clip* p = child("owan")) {
      p->setY(dy);
      p->setVisible(f >= kOn);
    }
  }

 private:
  // Sends the picture to a label, or does nothing without a game or a picture. `plays` is true for
  // the labels that start an animation (ana, shibahu, fire) and false for the single-frame poses
  // (lv2, ana_stay).
  static void picture(Clip& bowl, const char* label, bool plays) {
    if (!marvetGame(bowl)) return;
    Clip* p = bowl.child("owan");
    if (!p) return;
    if (plays) {
      p->gotoAndPlay(label);
    } else {
      p->gotoAndStop(label);
    }
  }

  void onHoleDone() {
    MarvetContainer* g = marvetGame(*this);
    if (!g) return;
    // Set before the turn is handed on, so that whatever moves next already finds the way blocked.
    // Waiting turns come through here again and just set the same 1.
    g->tsuukoudome = 1;
    handOn();
  }

  // Without the river the hole waits: back onto the frame that blocks the
  // way and ends the turn.
  void onRiverCheck() {
    MarvetContainer* g = marvetGame(*this);
    // The flag is read only when the bowl's own turn plays it on from frame 39, so a river that
    // arrives in between takes effect at the bowl's next turn.
    if (g && g->taki == 0) prevFrame();
  }

  // Releases the block that onHoleDone set, but only once the lawn's frames have run through, not
  // when the lawn starts to grow on frame 50.
  void onLawnDone() {
    MarvetContainer* g = marvetGame(*this);
    if (!g) return;
    g->paip6_ok = 1;
    g->tsuukoudome = 0;
    handOn();
  }

  // Counts once: frame 91 is a stop, and the next turn leaves it for the passing frames.
  void onCounted() {
    MarvetContainer* g = marvetGame(*this);
    if (!g) return;
    g->max_i += 1;
    handOn();
  }

  // Reached after the down move and after the up move alike, so the surface clip is played on once
  // for each of them.
  void onMoved() {
    stop();
    MarvetScene* s = marvetScene(*this);
    if (Clip* cong = s ? s->surface(2) : nullptr) cong->play();
  }

  void onRingHobbit() {
    MarvetScene* s = marvetScene(*this);
    if (Clip* ring = s ? s->find("t7.paip02") : nullptr) ring->gotoAndPlay("hobbit");
  }

  // Serves frames 202 and 226. The level is written as a fixed 4 rather than raised, so the second
  // run leaves it where the first put it.
  void onFireFour() {
    MarvetContainer* g = marvetGame(*this);
    if (!g) return;
    g->setLevel(10, 4);
    handOn();
  }

  // A fire can take over while the hole still blocks the way. onLawnDone is then skipped, so the
  // fire path has to release the block itself; it leaves paip6_ok as it was.
  void onWayFree() {
    if (MarvetContainer* g = marvetGame(*this)) g->tsuukoudome = 0;
  }

  void onFireFive() {
    MarvetContainer* g = marvetGame(*this);
    if (!g) return;
    g->setLevel(10, 5);
    handOnAndRest();
  }

  // Which way the last move went; read on frame 112 only.
  bool down_ = false;
};

// The bowl's picture `owan`: the bowl, its hole, the lawn, the fire in it.
constexpr int kPicAna = 2;
constexpr int kPicAnaEnd = 12;
constexpr int kPicLv2 = 13;
constexpr int kPicShibahu = 14;
constexpr int kPicShibahuEnd = 30;
constexpr int kPicAnaStay = 31;
constexpr int kPicFire = 32;
constexpr int kPicFireEnd = 44;

constexpr Color kLawn = rgb(0x79c04a);

// Has its own frames, apart from the item's, and is driven by the labels that picture() sends.
// Every section ends on a stop, so the opening hole cannot run on into the lawn, nor the lawn into
// the fire.
class MarvetBowlPicture : public Clip {
 public:
  MarvetBowlPicture() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kPicFireEnd)
                                  .label("ana", kPicAna)
                                  .label("lv2", kPicLv2)
                                  .label("shibahu", kPicShibahu)
                                  .label("ana_stay", kPicAnaStay)
                                  .label("fire", kPicFire)
                                  .stops({1, kPicAnaEnd, kPicLv2, kPicShibahuEnd, kPicAnaStay,
                                          kPicFireEnd});
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    std::vector<Shape> s{Shape::ellipse({-18, -10, 36, 16}, art::itemColour(4), art::kInk, 1.2)};
    double hole = 0;
    if (f >= kPicAna && f <= kPicAnaEnd) hole = yt::art::progress(f, kPicAna, kPicAnaEnd);
    // These poses show the hole fully open. The shibahu frames leave `hole` at 0, so the lawn is
    // drawn in place of the hole and not over it.
    if (f == kPicLv2 || f >= kPicAnaStay) hole = 1;
    // Left edge and width scale together to keep the hole centred: at 0.5 it starts at -6 and is
    // 12 wide.
    if (hole > 0) s.push_back(Shape::ellipse({-12 * hole, -6, 24 * hole, 8}, art::kDug));
    if (f >= kPicShibahu && f <= kPicShibahuEnd) {
      const double k = yt::art::progress(f, kPicShibahu, kPicShibahuEnd);
      // The height is 2 at k = 0 and 12 at k = 1, so a strip of lawn shows from the first frame.
      s.push_back(Shape::ellipse({-16, -9, 32, 10 * k + 2}, kLawn, art::kInk, 1));
    }
    if (f >= kPicFire) {
      const double k = yt::art::progress(f, kPicFire, kPicFireEnd);
      s.push_back(Shape::ellipse({-12, -8, 24, 8}, art::withAlpha(art::kFire, 0.4 + 0.5 * k)));
    }
    setShapes(std::move(s));
  }
};

RegisterClip<MarvetBowlItem> reg("MARVET_BOWL_ITEM");
RegisterClip<MarvetBowlPicture> regPicture("MARVET_BOWL_PICTURE");

}  // namespace

}  // namespace yt::marvet
