/*
 * Creates a character's body from the wrapper's own name and runs the blink after a miss from a
 * frame listener. The body is looked up first and made only when absent, so early callers and the
 * first frame get the same one. Setting miss to 1 starts the blink, and resetBlink ends it and
 * clears its counters.
 */
#include "games/humbray/humbray_character_wrapper.h"

#include "games/humbray/humbray_art.h"
#include "games/humbray/humbray_container.h"
#include "runtime/library.h"
#include "runtime/stage.h"

namespace yt::humbray {

namespace {

const char* const kBlink = "blink";

RegisterClip<HumbrayCharacterWrapper> reg("HUMBRAY_CHARACTER_WRAPPER");

const char* bodyClass(const std::string& character) {
  if (character == "wom") return "HUMBRAY_WOM_BODY";
  if (character == "mam") return "HUMBRAY_MAM_BODY";
  if (character == "coco") return "HUMBRAY_COCO_BODY";
  if (character == "tama") return "HUMBRAY_TAMA_BODY";
  return nullptr;
}

}  // namespace

HumbrayCharacterWrapper::HumbrayCharacterWrapper() : Clip(frameTable()) { art::passTaps(*this); }

const Timeline& HumbrayCharacterWrapper::frameTable() {
  static const Timeline t = Timeline().frames(2).label("stay", 2).stop(2).at(
      1, &HumbrayCharacterWrapper::onFirstFrame);
  return t;
}

Clip* HumbrayCharacterWrapper::body() {
  if (Clip* p = child("p")) return p;
  const char* cls = bodyClass(name());
  if (!cls) return nullptr;
  ClipPtr made = createClip(cls);
  made->setName("p");
  addChild(made);
  return made.get();
}

void HumbrayCharacterWrapper::onFirstFrame() {
  body();
  if (humbrayGame(*this)) stage().addFrameListener(*this, kBlink, [this] { blinkFrame(); });
  resetBlink();
  gotoAndStop("stay");
}

void HumbrayCharacterWrapper::resetBlink() {
  zute_i = 0;
  miss = 0;
  k = 0;
  kkk = 0;
  k_ok = 5;
  setAlpha(1);
}

void HumbrayCharacterWrapper::blinkFrame() {
  if (!humbrayGame(*this)) {
    stage().removeFrameListener(*this, kBlink);
    return;
  }
  if (miss != 1) return;
  // Only the first two frames of a blink may start the tumble, and both are counted even if the
  // body was already in it.
  if (zute_i < 2) {
    // A body already tumbling stays where it is in its tumble.
    Clip* p = body();
    if (p && p->currentLabel() != "zute") p->gotoAndPlay("zute");
    zute_i += 1;
  }
  setAlpha(kkk == 0 ? 0.3 : 0.6);
  kkk = 1 - kkk;
  k += 1;
  // Calls one to five show 0.3, 0.6, 0.3, 0.6, 0.3; the sixth makes k 6, and the reset in that
  // same call brings alpha back to 1.
  if (k > k_ok) resetBlink();
}

}  // namespace yt::humbray
