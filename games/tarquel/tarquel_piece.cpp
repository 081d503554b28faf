#include "games/tarquel/tarquel_piece.h"

#include <memory>

#include "games/tarquel/tarquel_art.h"
#include "games/tarquel/tarquel_container.h"
#include "games/tarquel/tarquel_house.h"
#include "games/tarquel/tarquel_idle.h"
#include "games/tarquel/tarquel_layout.h"
#include "runtime/click_listener.h"
#include "runtime/library.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"

namespace yt::tarquel {

namespace {

constexpr int kStay = 2;
constexpr int kTsumamu = 3;
constexpr int kNon = 4;
const char* const kPress = "drag_F";
const char* const kRelease = "drop_F";

RegisterClip<TarquelPiece> reg("TARQUEL_PIECE");

// The grab area: a disc round the piece's centre that is never drawn.
class TarquelGrabArea : public Clip {
 public:
  TarquelGrabArea() { setShapes({Shape::circle(0, 0, layout::kGrabRadius, 0)}); }
};

// `shikaku`: the depth marker above the pieces; it draws nothing.
class TarquelDepthMarker : public Clip {
 public:
  TarquelDepthMarker() { setMouseEnabled(false); }
};

RegisterClip<TarquelGrabArea> regGrab("TARQUEL_GRAB_AREA");
RegisterClip<TarquelDepthMarker> regMarker("TARQUEL_DEPTH_MARKER");

}  // namespace

const Timeline& TarquelPiece::timeline() {
  static const Timeline t = Timeline()
                                .label("stay", kStay)
                                .stop(kStay)
                                .label("tsumamu", kTsumamu)
                                .stop(kTsumamu)
                                .label("non", kNon)
                                .stop(kNon)
                                .child("TARQUEL_PIECE_BODY", "tarquel", 1, kNon)
                                .child("TARQUEL_RETURN_HOME", "modori", 1, kNon)
                                .child("TARQUEL_DROP_TRACKER", "tracker", kTsumamu, kTsumamu)
                                .child("TARQUEL_GRAB_AREA", "tsumamu_btn", 1, kNon)
                                .at(1, &TarquelPiece::onFirstFrame);
  return t;
}

TarquelPiece::TarquelPiece() : Clip(timeline()) {
  setMouseEnabled(false);  // only the grab area takes the pointer
  frameChanged();
}

void TarquelPiece::onFirstFrame() {
  X_org = x();
  Y_org = y();
  droptarg.clear();
  listenForPress(*this, "tsumamu_btn", &TarquelPiece::drag_F, kPress);
}

void TarquelPiece::takeLetter(const Occupant& letter) {
  static_cast<Occupant&>(*this) = letter;
  p_name = letter.k;
}

Clip* TarquelPiece::face() const { return find("tarquel.p"); }

void TarquelPiece::drag_F() {
  TarquelContainer* g = tarquelGame(*this);
  // One piece at a time: a press during a carry picks up nothing.
  if (!g || !g->playOpen() || !g->carried.empty()) return;
  // A pick-up during a flight home ends the flight where the piece is,
  // with the landing's depth exchange, so the carried piece goes on top and
  // is never snapped home afterwards.
  if (Clip* flight = modori(); flight && flight->currentFrame() != 1) {
    g->smf("nashi");
    flight->gotoAndStop("off");
    g->swapWithMarker(*this);
  }
  g->carried = name();
  // The carry ends at the pointer's release wherever it happens: over the
  // footer, off the grab area or off the stage.
  std::weak_ptr<Clip> self = weak_from_this();
  stage().addReleaseListener(*this, kRelease, [self] {
    if (auto p = std::static_pointer_cast<TarquelPiece>(self.lock())) p->drop_F();
  });
  g->sef("tsumamu");
  if (auto* toggler = dynamic_cast<TarquelFrameToggler*>(find("tarquel.ppp"))) toggler->k = 0;
  if (Clip* f = face()) f->gotoAndPlay("drag");
  stage().startDrag(*this, true);
  g->swapWithMarker(*this);
  if (!droptarg.empty() && droptarg[0] == 'h') {
    if (TarquelHouse* h = g->house(droptarg)) {
      h->gotoAndStop("stay");
      g->pick(*this, droptarg);
    }
  }
  gotoAndStop("tsumamu");
}

void TarquelPiece::drop_F() {
  stage().removeReleaseListener(*this, kRelease);
  TarquelContainer* g = tarquelGame(*this);
  // Only the carried piece takes a release, and only once.
  if (!g || g->carried != name()) return;
  g->carried.clear();
  stage().stopDrag();
  if (!g->playOpen()) return;
  g->sef("tsumamu_s");
  g->highlightsOff();
  if (Clip* f = face()) f->gotoAndPlay("stay");
  g->kaisu += 1;
  if (auto* counter = dynamic_cast<TextField*>(g->find("footer.kaisu_i")))
    counter->setText(std::to_string(g->kaisu));
  TarquelHouse* h = !droptarg.empty() && droptarg[0] == 'h' ? g->house(droptarg) : nullptr;
  if (h && h->k.empty()) {
    g->swapWithMarker(*this);
    g->sef("in");
    std::string target = droptarg;
    g->drop(*this, target);
    setPosition(h->x(), h->y());
    gotoAndStop("non");
  } else {
    g->smf("modoru");
    droptarg.clear();
    gotoAndStop("stay");
    if (Clip* flight = modori()) flight->gotoAndPlay("on");
  }
}

void TarquelPiece::abandonCarry() {
  stage().removeReleaseListener(*this, kRelease);
  if (stage().dragged() == this) stage().stopDrag();
}

void TarquelPiece::frameChanged() {
  const int f = currentFrame();
  if (Clip* body = child("tarquel")) {
    body->setVisible(f != kNon);
    body->setScale(f == kTsumamu ? 1.12 : 1);
  }
  if (f == kNon) {
    setShapes({});
  } else if (f == kTsumamu) {
    setShapes({Shape::ellipse({-30, 34, 60, 16}, art::withAlpha(art::kInk, 0.18))});
  } else {
    setShapes({Shape::ellipse({-26, 30, 52, 12}, art::withAlpha(art::kInk, 0.25))});
  }
}

}  // namespace yt::tarquel
