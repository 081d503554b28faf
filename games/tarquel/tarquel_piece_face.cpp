// TARQUEL_PIECE_FACE (the body's `p`): frame 1 stops and shows the design
// dealt to the piece's letter in `ha`; "stay" settles (a small bounce) and
// its frame 23 returns to frame 1, so the design is set again; "drag"
// wiggles to frame 28 and loops for as long as the piece is carried. Its
// eyes blink by themselves; at rest its mouth may munch once in a while,
// carried it gapes.
#include <cmath>

#include "games/tarquel/tarquel_art.h"
#include "games/tarquel/tarquel_container.h"
#include "games/tarquel/tarquel_piece.h"
#include "runtime/library.h"

namespace yt::tarquel {

namespace {

constexpr int kStay = 2;
constexpr int kStayEnd = 23;
constexpr int kDrag = 24;
constexpr int kDragEnd = 28;

class TarquelPieceFace : public Clip {
 public:
  TarquelPieceFace() : Clip(timeline()) { setMouseEnabled(false); }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    Transform pose;
    if (f >= kStay && f < kStayEnd) {
      double t = art::progress(f, kStay, kStayEnd - 1);
      double bounce = std::sin(t * 3 * M_PI) * (1 - t) * 0.12;
      pose.scaleX = 1 + bounce;
      pose.scaleY = 1 - bounce;
    } else if (f >= kDrag) {
      pose.rotation = 12 * std::sin((f - kDrag) * M_PI / 2);
    }
    setTransform(pose);
    if (Clip* gape = child("kuchi2")) {
      gape->setShapes({f >= kDrag ? art::openMouth(10, 0.8) : art::smile(9, 16)});
    }
  }

 private:
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kDragEnd)
                                  .stop(1)
                                  .label("stay", kStay)
                                  .label("drag", kDrag)
                                  .child("TARQUEL_FACE_DESIGN", "ha", 1, kDragEnd)
                                  .child("TARQUEL_BLINK_RANDOMIZER", "me", 1, kDragEnd)
                                  .child("TARQUEL_PIECE_MOUTH", "kuchi", 1, 1)
                                  .child("TARQUEL_FACE_PART", "kuchi2", kStay, kDragEnd)
                                  .at(1, &TarquelPieceFace::onRest)
                                  .at(kStayEnd, &TarquelPieceFace::onSettled)
                                  .at(kDragEnd, &TarquelPieceFace::onWiggled);
    return t;
  }

  void onRest() {
    TarquelContainer* g = tarquelGame(*this);
    Clip* body = parent();
    auto* piece = dynamic_cast<TarquelPiece*>(body ? body->parent() : nullptr);
    if (!g || !piece) return;
    if (Clip* design = child("ha")) design->gotoAndStop(g->faceOf(piece->p_name));
  }
  void onSettled() {
    if (gameOrStop(*this)) gotoAndStop(1);
  }
  void onWiggled() {
    if (gameOrStop(*this)) gotoAndPlay("drag");
  }
};

// A part of a face whose look its face sets.
class TarquelFacePart : public Clip {
 public:
  TarquelFacePart() { setMouseEnabled(false); }
};

RegisterClip<TarquelPieceFace> reg("TARQUEL_PIECE_FACE");
RegisterClip<TarquelFacePart> regPart("TARQUEL_FACE_PART");

}  // namespace

}  // namespace yt::tarquel
