// SOLBIN_KIDS_BUTTON `vorn.footer.kids`: opens and closes the album.
// "on" and "tenmetsu" (blinking: somebody new) open it with `kids_btn`;
// "oshikomi" (pressed in while the album is open) closes it with
// `kids_off_btn`; "off" takes no tap (a turn is running).
#include "runtime/click_listener.h"
#include "frame/layout.h"
#include "games/solbin/solbin_container.h"
#include "games/solbin/solbin_kids_album.h"
#include "runtime/library.h"
#include "runtime/shape.h"

namespace yt::solbin {

namespace {

namespace layout = frame::layout;

constexpr double kW = 110, kH = 44;
constexpr int kOn = 2;
constexpr int kTenmetsu = 3;
// The blink runs from frame 3 to frame 10, eight frames in all, and its last frame jumps back to
// "tenmetsu".
constexpr int kTenmetsuEnd = 10;
constexpr int kOshikomi = 11;
constexpr int kOff = 12;

class SolbinKidsFace : public Clip {
 public:
  explicit SolbinKidsFace(const char* caption) {
    setShapes(layout::buttonShapes(kW, kH, rgb(0x56ae38)));
    auto t = layout::makeText("label", 0, 12, kW, 17, layout::kPaper, true);
    t->setText(caption);
    addChild(t);
  }
};
struct SolbinKidsOpenFace : SolbinKidsFace {
  SolbinKidsOpenFace() : SolbinKidsFace("KIDS") {}
};
struct SolbinKidsCloseFace : SolbinKidsFace {
  SolbinKidsCloseFace() : SolbinKidsFace("CLOSE") {}
};
RegisterClip<SolbinKidsOpenFace> regOpen("SOLBIN_KIDS_BTN");
RegisterClip<SolbinKidsCloseFace> regClose("SOLBIN_KIDS_OFF_BTN");

class SolbinKidsButton : public Clip {
 public:
  SolbinKidsButton() : Clip(timeline()) {}
  static const Timeline& timeline() {
    // Each face exists just on the frames where its tap has a meaning: kids_btn on frames 2 to 10,
    // kids_off_btn on 11. Frames 1 and 12 carry neither, so frameChanged() draws the button there
    // itself.
    static const Timeline t = Timeline()
                                  .frames(kOff)
                                  .at(1, &SolbinKidsButton::onFirstFrame)
                                  .label("on", kOn)
                                  .stop(kOn)
                                  .at(kOn, &SolbinKidsButton::onListen)
                                  .label("tenmetsu", kTenmetsu)
                                  .at(kTenmetsu, &SolbinKidsButton::onListen)
                                  .code(kTenmetsuEnd, [](Clip& c) { c.gotoAndPlay("tenmetsu"); })
                                  .label("oshikomi", kOshikomi)
                                  .stop(kOshikomi)
                                  .at(kOshikomi, &SolbinKidsButton::onPressedIn)
                                  .label("off", kOff)
                                  .stop(kOff)
                                  .at(kOff, &SolbinKidsButton::onOff)
                                  .child("SOLBIN_KIDS_BTN", "kids_btn", kOn, kTenmetsuEnd)
                                  .child("SOLBIN_KIDS_OFF_BTN", "kids_off_btn", kOshikomi,
                                         kOshikomi);
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    // The blink changes every four frames: on 3 to 6 the quotient is 0 and the face is lit, on 7
    // to 10 it is 1 and the face has its normal green.
    const bool lit = f >= kTenmetsu && f <= kTenmetsuEnd && ((f - kTenmetsu) / 4) % 2 == 0;
    if (f == kOff || f == 1) {
      setShapes(layout::buttonShapes(kW, kH, layout::kDimmed));
      return;
    }
    // Clears the dimmed shape drawn on frames 1 and 12, which would otherwise stay behind the
    // face.
    setShapes({});
    if (Clip* open = child("kids_btn"))
      open->setShapes(layout::buttonShapes(kW, kH, lit ? rgb(0xe0662f) : rgb(0x56ae38)));
    if (Clip* close = child("kids_off_btn"))
      close->setShapes(layout::buttonShapes(kW, kH, rgb(0x3f7a2a), true));
  }

 private:
  // A game start finds the button as the last game left it: a blinking one
  // keeps blinking; any other state (a retry in the middle of a turn left
  // it "off") is "on".
  void onFirstFrame() {
    SolbinContainer* g = solbinGame(*this);
    gotoAndStop(g && g->kidsBlinkingAtStart() ? "tenmetsu" : "on");
    // gotoAndStop() leaves the clip halted, so the blink has to be set running again.
    if (currentLabel() == "tenmetsu") play();
  }
  // Runs on entering "on" and again at each pass of the blink loop, so hooking the button has to
  // bear repetition.
  void onListen() {
    stopListening(*this, "kids_off_btn");
    listenForClick(*this, "kids_btn", &SolbinKidsButton::click_open);
  }
  void onPressedIn() {
    stopListening(*this, "kids_btn");
    listenForClick(*this, "kids_off_btn", &SolbinKidsButton::click_close);
  }
  // A turn is running here, so both listeners are dropped; going back to "on" or "tenmetsu" hooks
  // kids_btn again.
  void onOff() {
    stopListening(*this, "kids_btn");
    stopListening(*this, "kids_off_btn");
  }

  void skipOff(SolbinContainer& g) {
    if (Clip* skip = g.footer() ? g.footer()->child("f_skip") : nullptr) skip->gotoAndStop("off");
    g.skip_off_F();
  }

  // Swaps the scene for the album. The skip and retry buttons in the footer are sent to "off"
  // first, and the album opens on the page last shown.
  void click_open() {
    SolbinContainer* g = solbinGame(*this);
    if (!g) return;
    g->se_F("f_push");
    skipOff(*g);
    if (Clip* retry = g->footer() ? g->footer()->child("retry") : nullptr)
      retry->gotoAndPlay("off");
    stopListening(*this, "kids_btn");
    if (Clip* scene = g->child("all")) scene->setVisible(false);
    auto* album = dynamic_cast<SolbinKidsAlbum*>(g->album());
    if (album) album->gotoAndStop("p" + std::to_string(g->now_page));
    // Entering "oshikomi" runs onPressedIn(), which hooks the closing face.
    gotoAndStop("oshikomi");
    // Comes after the album has gone to its page above, since the buttons hooked here are not
    // placed on the "stay" frame.
    if (album) album->iberisu_all();
  }

  // Closes the album from the footer. The scene is not shown here directly: sending the album to
  // "stay" runs its onStay(), which does that and hides the count.
  void click_close() {
    SolbinContainer* g = solbinGame(*this);
    if (!g) return;
    g->se_F("f_push");
    if (Clip* skip = g->footer() ? g->footer()->child("f_skip") : nullptr) skip->gotoAndStop("off");
    if (Clip* album = g->album()) album->gotoAndStop("stay");
    g->retryAfterAlbum();
    g->skip_off_F();
    stopListening(*this, "kids_off_btn");
    // The button returns to "on" even if it was blinking when the album was opened, so a look at
    // the album ends the blinking.
    gotoAndStop("on");
  }
};

RegisterClip<SolbinKidsButton> reg("SOLBIN_KIDS_BUTTON");

}  // namespace

}  // namespace yt::solbin
