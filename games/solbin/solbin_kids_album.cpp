/*
 * Shows the collection as a paged album. The timeline has a "stay" frame and one frame per page,
 * and each page frame carries its own places, while the sheet, the buttons and the badge span all
 * the pages. Opening means going to a page first and calling iberisu_all() after, because the
 * buttons do not exist on "stay". Turning a page stores it in the container's now_page, from which
 * the album is opened next time. Closing returns to "stay", which makes the scene visible again.
 */
#include "games/solbin/solbin_kids_album.h"

#include <memory>
#include <string>

#include "runtime/click_listener.h"
#include "frame/layout.h"
#include "games/solbin/solbin_container.h"
#include "games/solbin/solbin_kid_clip.h"
#include "games/solbin/solbin_kid_rules.h"
#include "runtime/library.h"
#include "runtime/shape.h"
#include "runtime/text_field.h"

namespace yt::solbin {

namespace {

namespace layout = frame::layout;

constexpr int kFirstPage = 2;  // "p1"; "p5" stands on frame 6
// Follows max_page, so the timeline's length and the spans of the sheet, buttons and badge grow
// with the number of pages.
constexpr int kLastPage = kFirstPage + SolbinContainer::max_page - 1;

// The sheet under the pages: it takes every tap on the scene and the tray.
class SolbinAlbumSheet : public Clip {
 public:
  SolbinAlbumSheet() {
    setShapes({Shape::rect({0, 0, 480, layout::kFooterY}, rgb(0xf4ecd8), rgb(0x8a7a5a), 2)});
    auto title = layout::makeText("t_title", 0, 14, 480, 22, layout::kInk, true);
    title->setText("KIDS");
    addChild(title);
  }
};

// The place of a child that no kid clip carries: its number on a blank.
class SolbinAlbumPlace : public Clip {
 public:
  SolbinAlbumPlace() {
    setMouseEnabled(false);
    setShapes({Shape::roundRect({-26, -30, 52, 60}, 6, rgb(0xe2dccb), rgb(0xb8ae96), 1)});
  }
};

class SolbinAlbumButton : public Clip {
 public:
  explicit SolbinAlbumButton(const char* caption, double w) {
    setShapes(layout::buttonShapes(w, 40, layout::kButton));
    auto t = layout::makeText("label", 0, 10, w, 17, layout::kPaper, true);
    t->setText(caption);
    addChild(t);
  }
};
// The three buttons are separate types so that each can be registered, and placed by a timeline,
// under a class name of its own.
struct SolbinAlbumPrev : SolbinAlbumButton {
  SolbinAlbumPrev() : SolbinAlbumButton("<", 60) {}
};
struct SolbinAlbumNext : SolbinAlbumButton {
  SolbinAlbumNext() : SolbinAlbumButton(">", 60) {}
};
struct SolbinAlbumClose : SolbinAlbumButton {
  SolbinAlbumClose() : SolbinAlbumButton("CLOSE", 120) {}
};

// COMPLETE: the badge for the whole collection, decided once when it
// comes into being.
class SolbinCompleteBadge : public Clip {
 public:
  SolbinCompleteBadge() : Clip(timeline()) {
    setMouseEnabled(false);
    setMouseChildren(false);
    setShapes({Shape::roundRect({0, 0, 150, 34}, 17, rgb(0xf2c230), rgb(0xa87a10), 2)});
    auto t = layout::makeText("label", 0, 8, 150, 16, layout::kInk, true);
    t->setText("COMPLETE");
    addChild(t);
  }
  static const Timeline& timeline() {
    // The count compared here is the one the medal raises when it records a new child. Without a
    // container the badge stays hidden.
    static const Timeline t = Timeline().stop(1).code(1, [](Clip& c) {
      SolbinContainer* g = solbinGame(c);
      c.setVisible(g && g->local_kids_i >= SolbinContainer::kids_i_max);
    });
    return t;
  }
};

RegisterClip<SolbinAlbumSheet> regSheet("SOLBIN_ALBUM_SHEET");
RegisterClip<SolbinAlbumPlace> regPlace("SOLBIN_ALBUM_PLACE");
RegisterClip<SolbinAlbumPrev> regPrev("SOLBIN_ALBUM_PREV");
RegisterClip<SolbinAlbumNext> regNext("SOLBIN_ALBUM_NEXT");
RegisterClip<SolbinAlbumClose> regClose("SOLBIN_ALBUM_CLOSE");
RegisterClip<SolbinCompleteBadge> regComplete("COMPLETE");
RegisterClip<SolbinKidsAlbum> regAlbum("SOLBIN_KIDS_ALBUM");

}  // namespace

// The count is added by hand and not by the timeline, so going to "stay" does not remove it. It
// starts hidden, iberisu_all() shows it and onStay() hides it again.
SolbinKidsAlbum::SolbinKidsAlbum() : Clip(timeline()) {
  auto count = layout::makeText("t_kids_i", 330, 16, 140, 18, layout::kInk, true);
  addChild(count);
  count->setVisible(false);
}

const Timeline& SolbinKidsAlbum::timeline() {
  static const Timeline t = [] {
    Timeline tl;
    tl.frames(kLastPage).label("stay", 1).stop(1).at(1, &SolbinKidsAlbum::onStay);
    for (int p = 1; p <= SolbinContainer::max_page; ++p) {
      tl.label("p" + std::to_string(p), kFirstPage + p - 1).stop(kFirstPage + p - 1);
    }
    tl.child("SOLBIN_ALBUM_SHEET", "sheet", kFirstPage, kLastPage);
    for (int n = 1; n <= SolbinContainer::kids_i_max; ++n) {
      // Child 38, for example, has index 37: page 37 / 30 + 1 = 2 and slot 37 % 30 = 7. That is
      // frame 3, second column of the second row, at x = 132, y = 180.
      const int page = (n - 1) / kPlacesPerPage + 1;
      const int slot = (n - 1) % kPlacesPerPage;
      // Numbers without a rule get a blank, so the later places keep their position. A kid clip
      // placed here is the same class as in the scene, and its name "k<n>" is the key it looks up
      // in the store.
      const std::string cls = kidChild(n) ? kidClipClass(n) : "SOLBIN_ALBUM_PLACE";
      const int frame = kFirstPage + page - 1;
      tl.child(cls, "k" + std::to_string(n), frame, frame,
               Transform::at(60 + (slot % 6) * 72, 90 + (slot / 6) * 90));
    }
    // On the 480 wide sheet the outer buttons, 60 wide, end 20 from either edge, and the 120 wide
    // CLOSE runs from 180 to 300, in the middle.
    tl.child("SOLBIN_ALBUM_PREV", "btn_LLL", kFirstPage, kLastPage, Transform::at(20, 560))
        .child("SOLBIN_ALBUM_NEXT", "btn_RRR", kFirstPage, kLastPage, Transform::at(400, 560))
        .child("SOLBIN_ALBUM_CLOSE", "btn_close", kFirstPage, kLastPage, Transform::at(180, 560))
        .child("COMPLETE", "complete", kFirstPage, kLastPage, Transform::at(20, 12));
    return tl;
  }();
  return t;
}

// Runs whenever frame 1 is entered, so both ways of closing the album bring the scene back through
// here. It undoes the hiding done when the footer button opens the album.
void SolbinKidsAlbum::onStay() {
  if (Clip* count = child("t_kids_i")) count->setVisible(false);
  SolbinContainer* g = solbinGame(*this);
  if (!g) return;
  if (Clip* scene = g->child("all")) scene->setVisible(true);
}

// Call this after the album has gone to a page. Turning pages needs no second call, since the
// buttons span all the page frames.
void SolbinKidsAlbum::iberisu_all() {
  listenForClick(*this, "btn_LLL", &SolbinKidsAlbum::click_LLL);
  listenForClick(*this, "btn_RRR", &SolbinKidsAlbum::click_RRR);
  listenForClick(*this, "btn_close", &SolbinKidsAlbum::click_close);
  SolbinContainer* g = solbinGame(*this);
  auto* count = dynamic_cast<TextField*>(child("t_kids_i"));
  if (!g || !count) return;
  count->setText(std::to_string(g->local_kids_i) + "/" +
                 std::to_string(SolbinContainer::kids_i_max));
  count->setVisible(true);
}

// page has to lie between 1 and max_page, because the label "p<page>" is built from it and no
// other page labels exist.
void SolbinKidsAlbum::showPage(int page) {
  SolbinContainer* g = solbinGame(*this);
  if (!g) return;
  g->se_F("f_push");
  g->now_page = page;
  gotoAndStop("p" + std::to_string(page));
}

// Paging wraps around: back from page 1 leads to the last page, and click_RRR() leads from the
// last page to page 1.
void SolbinKidsAlbum::click_LLL() {
  SolbinContainer* g = solbinGame(*this);
  if (g) showPage(g->now_page <= 1 ? SolbinContainer::max_page : g->now_page - 1);
}

void SolbinKidsAlbum::click_RRR() {
  SolbinContainer* g = solbinGame(*this);
  if (g) showPage(g->now_page >= SolbinContainer::max_page ? 1 : g->now_page + 1);
}

// The album's own way to close; the footer button has another. Either way the footer button ends
// at "on", the album at "stay", and retryAfterAlbum() is called after that.
void SolbinKidsAlbum::click_close() {
  SolbinContainer* g = solbinGame(*this);
  if (!g) return;
  g->se_F("f_push");
  // The listeners go while the page still stands, because the buttons they belong to are not on
  // the "stay" frame.
  stopListening(*this, "btn_LLL");
  stopListening(*this, "btn_RRR");
  stopListening(*this, "btn_close");
  if (Clip* kids = g->footer() ? g->footer()->child("kids") : nullptr) kids->gotoAndStop("on");
  gotoAndStop("stay");
  g->retryAfterAlbum();
}

}  // namespace yt::solbin
