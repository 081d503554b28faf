// SOLBIN_KIDS_ALBUM `vorn.Album`: the collection on five pages of 30
// places, k1 to k150 ascending, with the count "N/150" and the badge
// COMPLETE. "stay" shows nothing; "p1" … "p5" are the pages. While open it
// covers the scene and the tray, so no panel takes a tap.
#pragma once

#include "runtime/clip.h"
#include "runtime/timeline.h"

namespace yt::solbin {

class SolbinKidsAlbum : public Clip {
 public:
  SolbinKidsAlbum();
  static const Timeline& timeline();
  static constexpr int kPlacesPerPage = 30;

  bool isOpen() const { return currentFrame() > 1; }
  // Hooks the album's three buttons and writes the count.
  void iberisu_all();
  void click_LLL();
  void click_RRR();
  void click_close();

 private:
  void onStay();
  void showPage(int page);
};

}  // namespace yt::solbin
