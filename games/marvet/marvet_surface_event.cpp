// MARVET_SURFACE_EVENT (`chijo00` … `chijo03`): what the digger does on
// the ground above, one long timeline shared by four instances at four
// depths. An event starts on the instance the caller names; where the
// digger passes in front of or behind other pictures it moves on to another
// instance at the very next frame (231, 289), the handing one going back to
// "non". Each event ends on a still frame, hands the scene its turn back, or
// plays the scene on.
#include <cmath>
#include <utility>
#include <vector>

#include "frame/stop_registry.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_pot_installation.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

// Handlers rely on neighbouring frames: 72 must follow 71 and 553 must follow 552, for example. A
// frame inserted in one place moves all the later numbers, those in kInstallation included.
constexpr int kNon = 2;
constexpr int kGo = 3;
constexpr int kBridgeCrossed = 22;
constexpr int kFlowerStop = 23;
constexpr int kFlowerGo = 24;
constexpr int kFlowerTaken = 49;
constexpr int kFlowerIn = 71;
constexpr int kSechi = 72;
// These frames lie inside the "sechi" stretch, 72 to 232, and the last, 230, comes right before
// the hand-over at 231.
constexpr InstallationFrames kInstallation{.hide = 73,
                                           .flowerOk = 103,
                                           .sechi = 133,
                                           .show = 134,
                                           .burstStop = 142,
                                           .digs = {171, 180, 182, 188},
                                           .dig62 = 199,
                                           .digRest = 210,
                                           .hole = 230};
constexpr int kInstallHandOver = 231;
constexpr int kInstallDone = 232;
constexpr int kLv4 = 233;
constexpr int kTorchWalk = 234;
constexpr int kTorchHandOver = 289;
constexpr int kTreeO6Gone = 301;
constexpr int kBranchGone = 337;
constexpr int kPotSteams = 355;
constexpr int kTorchLit = 384;
constexpr int kSceneOn = 439;
constexpr int kBeforeWaterfall = 440;
constexpr int kTaki0 = 441;
constexpr int kPedestalCheck = 462;
constexpr int kWaitBehind = 464;
constexpr int kTaki1 = 466;
constexpr int kTaki = 470;
constexpr int kWaterfallStarts = 485;
constexpr int kWaterfallDone = 489;
constexpr int kMaeStay = 490;
constexpr int kLastItem = 491;
constexpr int kFruitFalls = 547;
constexpr int kWaitForFruit = 552;
constexpr int kCatch = 553;
constexpr int kFruitInPot = 611;
constexpr int kSteamCheck = 643;
constexpr int kSunBallEarned = 668;
constexpr int kLast = 669;
constexpr int kGoldPoured = 726;
// onGoldPoured halts the clip at 726; once something moves it to this frame, the play() bound here
// carries it on into "cong" at 728.
constexpr int kAfterGold = 727;
constexpr int kCong = 728;
constexpr int kBowlDown1 = 745;
constexpr int kBowlUp1 = 771;
constexpr int kSunBallShown = 775;
constexpr int kBowlUp2 = 800;
constexpr int kCongEnd = 829;
constexpr int kLastSkip = 830;
// Also the timeline's length, as tl.frames takes it, so it must stay the highest frame number.
constexpr int kStay = 831;  // the bridge cannot be crossed yet

// The stretches of the timeline; the pictures placed on each are created
// anew when an instance enters it, so they test their flags again.
// clang-format off
constexpr std::pair<int, int> kStretches[] = {
    {kGo, kBridgeCrossed},    {kFlowerStop, kFlowerStop}, {kFlowerGo, kFlowerIn},
    {kSechi, kInstallDone},   {kLv4, kTorchHandOver},     {kTorchHandOver + 1, kBeforeWaterfall},
    {kTaki0, kWaitBehind},    {kWaitBehind + 1, kWaterfallDone}, {kMaeStay, kMaeStay},
    {kLastItem, kWaitForFruit}, {kCatch, kSunBallEarned}, {kLast, kAfterGold},
    {kCong, kCongEnd},        {kLastSkip, kLastSkip},     {kStay, kStay}};
// clang-format on

// Where the digger walks in each stretch (from x to x on the ground).
struct Walk {
  int first, last;
  double from, to;
};
// Walks must not overlap, as frameChanged takes the first that holds the frame. The one from kLv4
// runs through to 440, across the change of instance at 289, so the position carries on unbroken.
// Frames in no entry, such as 2, 23 and 831, draw no digger.
constexpr Walk kWalks[] = {{kGo, kBridgeCrossed, 440, 300},     {kFlowerGo, kFlowerIn, 300, 200},
                           {kSechi, kInstallDone, 200, 120},    {kLv4, kBeforeWaterfall, 420, 140},
                           {kTaki0, kWaterfallDone, 140, 60},   {kMaeStay, kMaeStay, 140, 140},
                           {kLastItem, kWaitForFruit, 60, 260}, {kCatch, kSunBallEarned, 260, 120},
                           {kLast, kAfterGold, 120, 40},        {kCong, kCongEnd, 200, 240},
                           {kLastSkip, kLastSkip, 240, 240}};

// The instances run the same handlers, so what they must agree on lives in the container's flags,
// and the hand-overs compare this with the scene's surface(n) to learn which instance is running.
class MarvetSurfaceEvent : public Clip {
 public:
  MarvetSurfaceEvent() : Clip(timeline()) { art::passTaps(*this); }

  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(kStay)
          .label("non", kNon)
          .label("go", kGo)
          .label("flower_stop", kFlowerStop)
          .label("flower_go", kFlowerGo)
          .label("sechi", kSechi)
          .label("lv4", kLv4)
          .label("taki0", kTaki0)
          .label("taki1", kTaki1)
          .label("taki", kTaki)
          .label("mae_stay", kMaeStay)
          .label("last_item", kLastItem)
          .label("catch", kCatch)
          .label("last", kLast)
          .label("cong", kCong)
          .label("last_skip", kLastSkip)
          .label("stay", kStay)
          .stops({kStay, kNon, kFlowerStop, kInstallDone, kWaterfallDone, kMaeStay, kWaitForFruit,
                  kCongEnd, kLastSkip});
      // The stretches cover frames 3 to 831 without gap or overlap, so a name such as "h2" is
      // placed once at a time.
      for (auto [first, last] : kStretches) {
        tl.child("MARVET_SURFACE_BACK", "chijou_ushiro", first, last)
            .child("MARVET_SURFACE_PART", "chijou_mae", first, last)
            .child("MARVET_SURFACE_PART", "h2", first, last, Transform::at(90, art::kGroundY));
      }
      // The bearer's range, 233 to 489, must equal the torch range in frameChanged; otherwise the
      // digger would be drawn beside him, or neither would show.
      tl.child("MARVET_BIGFIRE_PICTURE", "fff", kSechi, kInstallDone,
               Transform::at(90, art::kGroundY))
          .child("MARVET_TORCH_BEARER", "hhh", kLv4, kWaterfallDone)
          .child("MARVET_SUN_BALL", "sun_ball", kCong, kCongEnd, Transform::at(240, 40));
      addInstallation(tl, kInstallation, kLastSkip, Transform::at(90, art::kGroundY));
      // Frames such as 22, 71, 464 and 726 are not in the stops list: their handlers stop the clip
      // themselves.
      tl.at(1, &MarvetSurfaceEvent::onFirstFrame)
          .at(kBridgeCrossed, &MarvetSurfaceEvent::onBridgeCrossed)
          .at(kFlowerStop, &MarvetSurfaceEvent::onHandTurnBack)
          .at(kFlowerTaken, &MarvetSurfaceEvent::onFlowerTaken)
          .at(kFlowerIn, &MarvetSurfaceEvent::onFlowerIn)
          .at(kInstallHandOver, &MarvetSurfaceEvent::onInstallHandOver)
          .at(kInstallDone, &MarvetSurfaceEvent::onHandTurnBack)
          .at(kTorchWalk, &MarvetSurfaceEvent::onTorchWalk)
          .at(kTorchHandOver, &MarvetSurfaceEvent::onTorchHandOver)
          .at(kTreeO6Gone, &MarvetSurfaceEvent::onTreeO6Gone)
          .at(kBranchGone, &MarvetSurfaceEvent::onBranchGone)
          .at(kPotSteams, &MarvetSurfaceEvent::onPotSteams)
          .at(kTorchLit, &MarvetSurfaceEvent::onTorchLit)
          .at(kSceneOn, &MarvetSurfaceEvent::onSceneOn)
          .at(kBeforeWaterfall, &MarvetSurfaceEvent::onBeforeWaterfall)
          .at(kPedestalCheck, &MarvetSurfaceEvent::onPedestalCheck)
          .at(kWaitBehind, &MarvetSurfaceEvent::onWaitBehind)
          .at(kWaterfallStarts, &MarvetSurfaceEvent::onWaterfallStarts)
          .at(kFruitFalls, &MarvetSurfaceEvent::onFruitFalls)
          .at(kFruitInPot, &MarvetSurfaceEvent::onFruitInPot)
          .at(kSteamCheck, &MarvetSurfaceEvent::onSteamCheck)
          .at(kSunBallEarned, &MarvetSurfaceEvent::onSunBallEarned)
          .at(kGoldPoured, &MarvetSurfaceEvent::onGoldPoured)
          .code(kAfterGold, [](Clip& c) { c.play(); })
          .at(kBowlDown1, &MarvetSurfaceEvent::onBowlDown)
          .at(kBowlUp1, &MarvetSurfaceEvent::onBowlUp)
          .at(kSunBallShown, &MarvetSurfaceEvent::onSunBallShown)
          .at(kBowlUp2, &MarvetSurfaceEvent::onBowlUp);
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    for (const Walk& w : kWalks) {
      if (f < w.first || f > w.last) continue;
      double x = yt::art::lerp(w.from, w.to, yt::art::progress(f, w.first, w.last));
      bool torch = f >= kLv4 && f <= kWaterfallDone;
      // The torch bearer walks in the torch stretches; elsewhere the
      // digger himself.
      if (Clip* bearer = child("hhh")) bearer->setPosition(x, art::kGroundY);
      // The empty list clears the digger drawn on an earlier frame while the bearer walks in his
      // place.
      setShapes(torch ? std::vector<Shape>{} : art::digger(x, art::kGroundY, 0));
      return;
    }
    setShapes({});
  }

 private:
  MarvetContainer* game() const { return marvetGame(*this); }
  MarvetScene* scene() const { return marvetScene(*this); }
  // Paths here start at the scene, like "p6.vase"; handlers that call find directly look inside
  // this instance, as for "tsubo.tsubo.yuge".
  Clip* sceneChild(const char* path) const {
    MarvetScene* s = scene();
    return s ? s->find(path) : nullptr;
  }

  void onFirstFrame() {
    frame::registerForStop(*this);
    // Frame 2 lies before the first stretch and outside the walks, so a resting instance shows
    // neither surface pictures nor digger.
    gotoAndStop("non");
  }

  // An event that ends at the level-6 wait hands the digger's turn back:
  // the frame before the waiting frame ends it.
  void onHandTurnBack() {
    MarvetScene* s = scene();
    // Without the test, an event ending while the scene stood elsewhere would set the scene back a
    // frame.
    if (s && s->standsAtWaitFrame()) s->prevFrame();
  }

  // Waits at 22 for the bridge. A hashi_ok of 2 sends o1 to "hashi_2"; a value outside 1 to 3
  // sends nothing. When a StandIn plays such a label out, handBack starts the flower event on
  // surface(3).
  void onBridgeCrossed() {
    stop();
    MarvetContainer* g = game();
    Clip* bridge = sceneChild("o1");
    if (!g || !bridge) return;
    if (g->hashi_ok == 1) bridge->gotoAndPlay("hashi");
    if (g->hashi_ok == 2) bridge->gotoAndPlay("hashi_2");
    if (g->hashi_ok == 3) bridge->gotoAndPlay("hashi_3");
  }

  void onFlowerTaken() {
    if (Clip* plant = game() ? sceneChild("s6") : nullptr) plant->gotoAndStop("non");
  }

  void onFlowerIn() {
    // Stops first, since the next frame, 72, begins the installation.
    stop();
    MarvetContainer* g = game();
    if (!g) return;
    g->tsubo_flower = 1;
    if (Clip* vase = sceneChild("p6.vase")) vase->gotoAndPlay("flower_in");
    onHandTurnBack();
  }

  // Brings just one instance to rest on 232, where onHandTurnBack is bound. If surface(1) runs
  // this, it jumps there itself; another instance sends surface(1) there and goes back to "non".
  void onInstallHandOver() {
    MarvetScene* s = scene();
    if (!s) return;
    Clip* front = s->surface(1);
    if (front == this) {
      gotoAndStop(kInstallDone);
      return;
    }
    if (front) front->gotoAndStop(kInstallDone);
    gotoAndStop("non");
  }

  void onTorchWalk() {
    MarvetContainer* g = game();
    MarvetScene* s = scene();
    if (!g || !s) return;
    // hashi is 4 once handBack has dealt with "fire_out"; the walk then halts at 234, but
    // hobbit_shoki is still sent to "stay".
    if (g->hashi == 4) stop();
    if (Clip* home = s->child("hobbit_shoki")) home->gotoAndStop("stay");
  }

  void onTorchHandOver() {
    MarvetScene* s = scene();
    if (!s) return;
    Clip* next = s->surface(0);
    if (next == this) return;
    // The next instance enters at 290, the first frame of a new stretch, so the walk goes on
    // without repeating 289. When surface(0) is the one running, the return above lets it play on.
    if (next) next->gotoAndPlay(kTorchHandOver + 1);
    gotoAndStop("non");
  }

  void onTreeO6Gone() {
    if (Clip* tree = game() ? sceneChild("o6") : nullptr) tree->gotoAndStop("non");
  }

  void onBranchGone() {
    if (Clip* branch = game() ? sceneChild("t8.eda") : nullptr) branch->gotoAndStop("non");
  }

  void onPotSteams() {
    MarvetContainer* g = game();
    if (!g) return;
    if (Clip* steam = find("tsubo.tsubo.yuge")) steam->gotoAndPlay("on");
    // One of the two flags onSteamCheck asks for; onFlowerIn sets the other. It is set even when
    // no steam clip is found.
    g->tsubo_tsuta = 1;
  }

  void onTorchLit() {
    MarvetContainer* g = game();
    if (!g) return;
    g->taimatsu_on = 1;
    if (Clip* tip = find("hhh.taimatsu.saki")) tip->nextFrame();
  }

  // On from the frame after the level-6 wait; a walk the scene did not
  // start from there (lv6_frame still at its start value) moves nothing.
  void onSceneOn() {
    MarvetContainer* g = game();
    MarvetScene* s = scene();
    if (g && s && g->lv6_frame != MarvetContainer::kNoWaitFrame) s->gotoAndPlay(g->lv6_frame + 1);
  }

  void onBeforeWaterfall() {
    MarvetContainer* g = game();
    if (!g) {
      stop();
      return;
    }
    if (Clip* tree = sceneChild("o2")) tree->nextFrame();
    // With tsuukoudome at 0 the clip goes straight on to 441; otherwise it holds at 440 until
    // something moves it on.
    if (g->tsuukoudome == 0) {
      gotoAndPlay("taki0");
    } else {
      stop();  // the digger waits in front of the blocked way
    }
  }

  void onPedestalCheck() {
    MarvetContainer* g = game();
    // With dodai at 1 the jump from 462 to 466 leaps over the wait at 464; otherwise the clip runs
    // on to 464 and stops there.
    if (g && g->dodai == 1) gotoAndPlay("taki1");
  }

  void onWaitBehind() {
    stop();
    if (MarvetContainer* g = game()) g->taki_go = "ushiro";
  }

  void onWaterfallStarts() {
    if (!game()) return;
    if (Clip* block = sceneChild("b1_64")) block->gotoAndStop("non");
    if (Clip* flow = sceneChild("taki01")) flow->gotoAndPlay("go01");
  }

  void onFruitFalls() {
    // The event itself plays on to its stop at 552. handBack turns a finished "rakka" into "catch"
    // on surface(0), which goes on from 553.
    if (Clip* tree = game() ? sceneChild("t8") : nullptr) tree->gotoAndPlay("rakka");
  }

  void onFruitInPot() {
    if (!game()) return;
    if (Clip* pot = find("tsubo.tsubo")) pot->set("junban_ari", 0);
    if (Clip* steam = find("tsubo.tsubo.yuge")) steam->gotoAndPlay("on");
  }

  void onSteamCheck() {
    MarvetContainer* g = game();
    MarvetScene* s = scene();
    if (!g || !s) return;
    // If either flag is not 1, say tsubo_flower 1 and tsubo_tsuta 0, the clip stops at 643 and the
    // scene plays on with no sun ball earned here.
    if (g->tsubo_flower == 1 && g->tsubo_tsuta == 1) return;  // on to the sun ball
    stop();
    s->play();
  }

  void onSunBallEarned() {
    // Stops before the null checks, since 669 opens the "last" event and must not be run into.
    stop();
    MarvetContainer* g = game();
    MarvetScene* s = scene();
    if (!g || !s) return;
    g->sun_ball_ok = true;
    s->play();
  }

  void onGoldPoured() {
    MarvetContainer* g = game();
    if (!g) {
      stop();
      return;
    }
    g->max_i += 1;
    stop();
    if (Clip* source = sceneChild("suigen")) source->gotoAndPlay("gold");
    // A tounyu of 1 keeps the sun ball hidden in onSunBallShown, even when it was earned.
    g->tounyu = 1;
  }

  // The bowl plays this clip on when its move is done.
  void onBowlDown() {
    // The bowl moves four times: down at 745, up at 771, down at 775, up at 800. The clip halts at
    // each, so without p4 it stays there.
    stop();
    if (Clip* bowl = game() ? sceneChild("p4") : nullptr) bowl->gotoAndPlay("down");
  }
  void onBowlUp() {
    stop();
    if (Clip* bowl = game() ? sceneChild("p4") : nullptr) bowl->gotoAndPlay("up");
  }

  void onSunBallShown() {
    MarvetContainer* g = game();
    if (!g) {
      stop();
      return;
    }
    // Set before onBowlDown halts the clip, so the ball is already shown or hidden when the bowl
    // is sent down.
    if (Clip* ball = child("sun_ball")) ball->setVisible(g->tounyu == 0 && g->sun_ball_ok);
    onBowlDown();
  }
};

RegisterClip<MarvetSurfaceEvent> reg("MARVET_SURFACE_EVENT");

}  // namespace

}  // namespace yt::marvet
