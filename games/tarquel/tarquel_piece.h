// TARQUEL_PIECE (`p1` … `p9`): a piece that the player carries into a house.
// Frame 1 takes its home spot (`X_org`, `Y_org`) and hooks the press on its
// grab area `tsumamu_btn`; "stay" (frame 2) is at home or flying home,
// "tsumamu" carried (with the tracker), "non" in a house: its picture is
// hidden, the house shows it, its grab area stays over the house.
// Children: `tsumamu_btn`, the body `tarquel`, the return clip `modori` and,
// while carried, the tracker `tracker`.
#pragma once

#include <string>

#include "games/tarquel/tarquel_letters.h"
#include "runtime/clip.h"

namespace yt::tarquel {

class TarquelPiece : public Clip, public Occupant {
 public:
  TarquelPiece();

  std::string p_name;  // its letter again; the face reads it
  double X_org = 0, Y_org = 0;
  // The house it sits in after a drop; while carried, the house the tracker
  // found; "" at home or when no house is found.
  std::string droptarg;

  // The letter deal: letter and friends.
  void takeLetter(const Occupant& letter);
  // The press on the grab area: the pick-up.
  void drag_F();
  // The pointer's release anywhere while this piece is carried.
  void drop_F();
  // The retry ends a carry: the piece stops following the pointer and
  // takes no release; nothing is counted.
  void abandonCarry();

  Clip* modori() const { return child("modori"); }

 protected:
  void frameChanged() override;

 private:
  static const Timeline& timeline();
  void onFirstFrame();
  Clip* face() const;
};

}  // namespace yt::tarquel
