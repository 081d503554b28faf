// HUMBRAY_TAMA_BODY (`tama.p`): `tama` of lane 4 walks among the moles and
// stands still at a tap. Its body drives the mole lane's speed: it
// accelerates by 1 a frame to full speed ("on"), brakes by 1.5 a frame
// dropping the fraction (7, 5, 3, 1, 0) to a stand ("off"), counts the
// frames it stands ("off_stay"), warns 15 frames before its limit
// ("tenmetsu") and, at the limit, costs a heart. After a tumble ("zute") it
// walks on by itself.
#include <cmath>

#include "games/humbray/humbray_alive_loop.h"
#include "games/humbray/humbray_art.h"
#include "games/humbray/humbray_character_wrapper.h"
#include "games/humbray/humbray_container.h"
#include "runtime/library.h"
#include "runtime/stage.h"

namespace yt::humbray {

namespace {

// The clip rests at the end of each stretch: on frame 5 while it speeds up, 13 at full speed, 17
// while it brakes and 25 while it stands. The frame steps below jump on from 5, 17 and 25 when
// their condition is met; no method of this class jumps to "off" or "zute", so those two must be
// sent from outside.
constexpr int kOn = 2, kOnStay = 6, kOff = 14, kOffStay = 18, kWarn = 26, kWarnEnd = 35, kZute = 36,
              kLast = 41;
const char* const kAccelerate = "kasoku";
const char* const kDecelerate = "gensoku";
const char* const kStand = "teishi";
const char* const kTumble = "zute";

// Entering a label runs an action that swaps the frame listeners; the listener then changes
// mogura_speed or k once a frame and jumps to the next label when it is done. Accelerating and
// braking end each other's listener, so the two never pull at the speed together.
class HumbrayTamaBody : public Clip {
 public:
  HumbrayTamaBody() : Clip(timeline()) {
    art::passTaps(*this);
    addChild(makeAliveLoop(6, 40, 14));
    frameChanged();
  }

  // Shared by the standing count and the tumble count, so onStand and onTumble each set it back to
  // 0 on entry.
  long long k = 0;
  // The miss falls on the step where k exceeds this: with 90, the 91st counted frame of standing.
  long long k_max = 90;
  // The tumble ends on the step where k exceeds this: with 5, the 6th counted frame.
  long long k_ok = 5;
  bool kasoku_F_act = false, gensoku_F_act = false, teishi_F_act = false;
  // Set once the warning has begun. Without it standFrame would jump to "tenmetsu" again on every
  // later frame and hold the blinking on its first frame.
  bool chouhuku = false;

  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kLast)
                                  .label("on", kOn)
                                  .label("on_stay", kOnStay)
                                  .label("off", kOff)
                                  .label("off_stay", kOffStay)
                                  .label("tenmetsu", kWarn)
                                  .label("zute", kZute)
                                  .stops({kOnStay - 1, kOff - 1, kOffStay - 1, kWarn - 1, kLast})
                                  .child("HUMBRAY_TAMA_WALK_LOOP", "p", kOn, kOff - 1)
                                  .child("HUMBRAY_TAMA_DUST", "kemuri", 1, kLast,
                                         Transform::at(-14, 0))
                                  .at(1, &HumbrayTamaBody::onFirstFrame)
                                  .at(kOn, &HumbrayTamaBody::onWalk)
                                  .at(kOnStay, &HumbrayTamaBody::onFullSpeed)
                                  .at(kOff, &HumbrayTamaBody::onBrake)
                                  .at(kOffStay, &HumbrayTamaBody::onStand)
                                  .at(kWarnEnd, &HumbrayTamaBody::onWarnLoop)
                                  .at(kZute, &HumbrayTamaBody::onTumble);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    // Blinks only in the warning loop: the even frames 26 to 34 take the heart colour, the odd
    // ones the lane's tint.
    const Color c = f >= kWarn && f < kZute && f % 2 == 0 ? art::kHeart : art::laneTint(4);
    setShapes({Shape::roundRect({-18, -56, 36, 50}, 15, c, art::kInk, 2),
               Shape::ellipse({-11, -30, 22, 16}, art::mix(c, art::kWhite, 0.6)),
               Shape::polygon({{-16, -50}, {-18, -64}, {-6, -55}}, c, art::kInk, 1.5),
               Shape::polygon({{16, -50}, {18, -64}, {6, -55}}, c, art::kInk, 1.5)});
    // Standing (no walk loop): the feet together under the body.
    if (f >= kOff) {
      addShape(Shape::ellipse({-12, -8, 12, 8}, rgb(0x5b3a8a), art::kInk, 1.2));
      addShape(Shape::ellipse({0, -8, 12, 8}, rgb(0x5b3a8a), art::kInk, 1.2));
    }
    // Starts from the plain pose on every frame, so leaving the tumble for "on" also sets the
    // figure upright again; at k01 = 1 it is turned by 25 and squashed to three quarters of its
    // height.
    Transform pose;
    if (f >= kZute) {
      const double k01 = yt::art::progress(f, kZute, kZute + 3);
      pose.rotation = 25 * k01;
      pose.scaleY = 1 - 0.25 * k01;
    }
    setTransform(pose);
  }

 private:
  // The flag mirrors whether the listener under this key is registered, so both change together
  // here and in end().
  void listen(const char* key, bool& flag, void (HumbrayTamaBody::*step)()) {
    flag = true;
    stage().addFrameListener(*this, key, [this, step] { (this->*step)(); });
  }
  void end(const char* key, bool& flag) {
    flag = false;
    stage().removeFrameListener(*this, key);
  }
  void playDust() {
    if (Clip* dust = child("kemuri")) dust->gotoAndPlay(1);
  }

  void onFirstFrame() {
    k = 0;
    kasoku_F_act = gensoku_F_act = teishi_F_act = chouhuku = false;
    gotoAndPlay("on");
  }

  // While start_on is set nothing is registered: the clip plays on to frame 5 and waits there, and
  // speeding up needs a further entry to "on".
  void onWalk() {
    HumbrayContainer* g = humbrayGame(*this);
    if (!g || g->start_on) return;
    listen(kAccelerate, kasoku_F_act, &HumbrayTamaBody::accelerateFrame);
    end(kDecelerate, gensoku_F_act);
    end(kStand, teishi_F_act);
    playDust();
  }

  void onFullSpeed() { playDust(); }

  // Can come before full speed is reached; braking then starts from whatever speed the lane has,
  // and the accelerate listener must go or it would add 1 back each frame.
  void onBrake() {
    HumbrayContainer* g = humbrayGame(*this);
    if (!g) return;
    listen(kDecelerate, gensoku_F_act, &HumbrayTamaBody::decelerateFrame);
    end(kAccelerate, kasoku_F_act);
    end(kStand, teishi_F_act);
    g->sef("stop");
  }

  // Entered once from decelerateFrame when the speed reaches 0. The warning loop returns to
  // "tenmetsu", not here, so k keeps counting through it.
  void onStand() {
    if (!humbrayGame(*this)) return;
    listen(kStand, teishi_F_act, &HumbrayTamaBody::standFrame);
    k = 0;
    chouhuku = false;
  }

  // Repeats frames 26 to 35 until standFrame reaches the limit or something else moves the clip.
  void onWarnLoop() { gotoAndPlay("tenmetsu"); }

  // Drops both speed listeners, so mogura_speed stays as it is for the length of the tumble unless
  // other code sets it.
  void onTumble() {
    if (!humbrayGame(*this)) return;
    listen(kTumble, tumbling_, &HumbrayTamaBody::tumbleFrame);
    end(kAccelerate, kasoku_F_act);
    end(kDecelerate, gensoku_F_act);
    k = 0;
  }

  // The steps below stand still while the game is over, like every count
  // of the field, so the lane's speed stays 0 from the game over on.
  void accelerateFrame() {
    HumbrayContainer* g = humbrayGame(*this);
    if (!g) return end(kAccelerate, kasoku_F_act);
    if (g->gameover_on) return;
    if (g->mogura_speed < g->mogura_speed_org) g->mogura_speed += 1;
    // Tested after the step, so the frame that reaches full speed also leaves for "on_stay": from
    // 6 with a full speed of 7, one call does both. A lane already at full speed passes through
    // without gaining any.
    if (g->mogura_speed >= g->mogura_speed_org) {
      end(kAccelerate, kasoku_F_act);
      gotoAndPlay("on_stay");
    }
  }

  void decelerateFrame() {
    HumbrayContainer* g = humbrayGame(*this);
    if (!g) return end(kDecelerate, gensoku_F_act);
    if (g->gameover_on) return;
    // Braking drops the fraction towards 0: 7, 5, 3, 1, 0.
    if (g->mogura_speed > 0)
      g->mogura_speed = std::max(0LL, static_cast<long long>(std::trunc(g->mogura_speed - 1.5)));
    // Also true when the lane was already at 0 on entry, so a stop from a stand does not wait on
    // frame 17.
    if (g->mogura_speed <= 0) {
      end(kDecelerate, gensoku_F_act);
      gotoAndPlay("off_stay");
    }
  }

  void standFrame() {
    HumbrayContainer* g = humbrayGame(*this);
    if (!g) return end(kStand, teishi_F_act);
    if (g->gameover_on) return;
    k += 1;
    // The warning leads the limit by fps_i frames: with k_max 90 and fps_i 15 it starts at k = 76.
    if (k > k_max - g->fps_i && !chouhuku) {
      chouhuku = true;
      gotoAndPlay("tenmetsu");
    }
    // The listener ends before the miss is reported, so one stand costs one miss. With no heart
    // left nothing is reported and the count just runs on.
    if (k > k_max && g->heart > 0) {
      if (auto* w = dynamic_cast<HumbrayCharacterWrapper*>(parent())) w->miss = 1;
      end(kStand, teishi_F_act);
      g->miss("4");
    }
  }

  void tumbleFrame() {
    HumbrayContainer* g = humbrayGame(*this);
    if (!g) return end(kTumble, tumbling_);
    if (g->gameover_on) return;
    k += 1;
    // tama_state must read "go" again before the walk restarts, since the walk loop steps on from
    // frame 24 only in that state.
    if (k > k_ok && g->heart > 0) {
      g->tama_state = "go";
      end(kTumble, tumbling_);
      gotoAndPlay("on");
    }
  }

  bool tumbling_ = false;
};

// HUMBRAY_TAMA_DUST (`tama.p.kemuri`): a puff behind `tama` as it sets off;
// "non" hides it.
class HumbrayTamaDust : public Clip {
 public:
  HumbrayTamaDust() : Clip(timeline()) {
    art::passTaps(*this);
    setVisible(false);
  }
  // One puff is frames 1 to 8, after which it rests hidden on 9. The body keeps this clip as a
  // child on all its frames and replays it with gotoAndPlay(1).
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(9).label("non", 9).stop(9);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    setVisible(f < 9);
    // As k01 grows both circles drift left, swell and fade; at 1 the larger has moved 6, grown
    // from radius 5 to 11 and become fully transparent.
    const double k01 = yt::art::progress(f, 1, 8);
    setShapes(
        {Shape::circle(-6 * k01, -6, 5 + 6 * k01, art::withAlpha(rgb(0xd8c8b0), 0.8 * (1 - k01))),
         Shape::circle(-14 * k01, -3, 3 + 4 * k01,
                       art::withAlpha(rgb(0xd8c8b0), 0.6 * (1 - k01)))});
  }
};

RegisterClip<HumbrayTamaBody> regBody("HUMBRAY_TAMA_BODY");
RegisterClip<HumbrayTamaDust> regDust("HUMBRAY_TAMA_DUST");

}  // namespace

}  // namespace yt::humbray
