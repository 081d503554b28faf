// TARQUEL_HOUSE (`h1` … `h9`): a place on the board. Frame 1 is empty (it
// clears `k` and stops), "stay" shows the empty look too, "fine" (frame 3,
// the container's `fine_frame`) the occupant content and "anger" (frame 4)
// the occupant angry with the anger loop. On entering "fine" or "anger" the
// face `ha` shows the design dealt to the occupant's letter. The drop
// highlight `over` is there only while the house shows its empty look.
// `k`, `n`, `s`, `e`, `w`: the occupant's letter and friends, "" while empty.
#pragma once

#include "games/tarquel/tarquel_letters.h"
#include "runtime/clip.h"

namespace yt::tarquel {

class TarquelHouse : public Clip, public Occupant {
 public:
  TarquelHouse();

  // The piece leaves: letter and friends cleared, back to frame 1.
  void empty();
  // A piece moves in: its letter and friends are copied.
  void take(const Occupant& piece);
  // The drop highlight; nothing while the house has none.
  Clip* over() const { return child("over"); }
  void lightOn();
  void lightOff();

 protected:
  void frameChanged() override;

 private:
  static const Timeline& timeline();
  void onEmpty();     // frame 1
  void onOccupied();  // "fine", "anger"
};

}  // namespace yt::tarquel
