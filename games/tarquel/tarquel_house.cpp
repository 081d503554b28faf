/*
 * Draws one house and keeps its occupant. Its frame is its verdict: 1 is empty, 3 fine and 4
 * angry, and the container both sets it through f and reads it back in clear_check_f. The occupant
 * has to be in place through take before the frame changes, because the frame code picks the face
 * from k. The highlight child exists only on frames 1 and 2 and the face child only on 3 and 4, so
 * an occupied house does not light up.
 */
#include "games/tarquel/tarquel_house.h"

#include <memory>

#include "games/tarquel/tarquel_art.h"
#include "games/tarquel/tarquel_container.h"
#include "games/tarquel/tarquel_layout.h"
#include "runtime/library.h"

namespace yt::tarquel {

namespace {

// Has to equal the container's fine_frame, also 3, or clear_check_f would not count the fine
// houses.
constexpr int kFine = 3;
constexpr int kAnger = 4;
constexpr double kHalf = layout::kHouseSize / 2;

RegisterClip<TarquelHouse> reg("TARQUEL_HOUSE");

// TARQUEL_HOUSE_HIGHLIGHT (`over`): "off" (frame 1) is dark; "on" (frame 2)
// glows and sounds "over3" once each time it lights up.
class TarquelHouseHighlight : public Clip {
 public:
  // No first drawing is needed here: frame 1 is the dark state and has no shapes.
  TarquelHouseHighlight() : Clip(timeline()) { setMouseEnabled(false); }

 protected:
  void frameChanged() override {
    if (currentFrame() == 2) {
      setShapes({Shape::roundRect({-kHalf - 3, -kHalf - 3, layout::kHouseSize + 6,
                                   layout::kHouseSize + 6},
                                  18, art::withAlpha(art::kGlow, 0.35), art::kGlow, 6)});
    } else {
      setShapes({});
    }
  }

 private:
  static const Timeline& timeline() {
    static const Timeline t = Timeline().label("off", 1).stop(1).label("on", 2).stop(2).at(
        2, &TarquelHouseHighlight::onLit);
    return t;
  }
  void onLit() {
    if (TarquelContainer* g = tarquelGame(*this)) g->sef("over3");
  }
};

RegisterClip<TarquelHouseHighlight> regHighlight("TARQUEL_HOUSE_HIGHLIGHT");

}  // namespace

const Timeline& TarquelHouse::timeline() {
  static const Timeline t = Timeline()
                                .stop(1)
                                .label("stay", 2)
                                .stop(2)
                                .label("fine", kFine)
                                .stop(kFine)
                                .label("anger", kAnger)
                                .stop(kAnger)
                                .child("TARQUEL_HOUSE_HIGHLIGHT", "over", 1, 2)
                                .child("TARQUEL_FACE_DESIGN", "ha", kFine, kAnger)
                                .child("TARQUEL_ANGER_LOOP", "okori", kAnger, kAnger,
                                       Transform::at(34, -36))
                                .at(1, &TarquelHouse::onEmpty)
                                .at(kFine, &TarquelHouse::onOccupied)
                                .at(kAnger, &TarquelHouse::onOccupied);
  return t;
}

TarquelHouse::TarquelHouse() : Clip(timeline()) {
  // The occupant's expression, drawn over its face design: timeline children
  // are placed below the code-made ones, so it stays on top.
  auto mood = std::make_shared<Clip>();
  // frameChanged finds the layer by this name, so it is named and added before the call below.
  mood->setName("mood");
  mood->setMouseEnabled(false);
  addChild(mood);
  frameChanged();
}

void TarquelHouse::onEmpty() { k.clear(); }

void TarquelHouse::onOccupied() {
  TarquelContainer* g = tarquelGame(*this);
  if (!g) return;
  if (Clip* face = child("ha")) face->gotoAndStop(g->faceOf(k));
}

void TarquelHouse::empty() {
  // An empty k marks the house as free, both for the drop tracker and for neighbours being judged
  // in f.
  k.clear();
  n.clear();
  s.clear();
  e.clear();
  w.clear();
  gotoAndStop(1);
}

// Copies only the Occupant part and leaves the clip and its frame alone; drop calls f afterwards
// to show the verdict.
void TarquelHouse::take(const Occupant& piece) { static_cast<Occupant&>(*this) = piece; }

void TarquelHouse::lightOn() {
  if (Clip* light = over()) light->gotoAndStop("on");
}

// highlightsOff calls this for the occupied houses too, and those have no light on frames 3 and 4,
// hence the test.
void TarquelHouse::lightOff() {
  if (Clip* light = over()) light->gotoAndStop("off");
}

void TarquelHouse::frameChanged() {
  const int f = currentFrame();
  Color tile = f == kFine ? art::kTileFine : f == kAnger ? art::kTileAnger : art::kTile;
  // The darker slab lies 4 units lower than the tile of the same size, so a 4-unit rim shows
  // beneath it.
  std::vector<Shape> look = {
      Shape::roundRect({-kHalf, -kHalf + 4, layout::kHouseSize, layout::kHouseSize}, 16,
                       art::mix(tile, art::kInk, 0.3)),
      Shape::roundRect({-kHalf, -kHalf, layout::kHouseSize, layout::kHouseSize}, 16, tile,
                       art::mix(tile, art::kInk, 0.4), 2),
  };
  if (f < kFine) {
    // An empty house: a doormat that waits for somebody.
    look.push_back(Shape::ellipse({-26, 18, 52, 16}, art::mix(tile, art::kInk, 0.12)));
  }
  setShapes(std::move(look));
  if (Clip* mood = child("mood")) {
    mood->setShapes(f == kFine    ? art::contentLook()
                    : f == kAnger ? art::angryLook()
                                  : std::vector<Shape>{});
  }
}

}  // namespace yt::tarquel
