// The how-to demonstration `HowTo` (TARQUEL_HOWTO) on the start screen: 189
// frames that loop. Three demonstration houses in a row and three pieces
// tell the rule in pictures: a piece alone is content; "b" set beside "c"
// angers both; "b" moved to the far house leaves everyone content; "a" set
// between them is a friend of both. Its faces and friendships are its own.
//
// TARQUEL_HOWTO_HOUSE: frame 1 empty (stops), "stay" empty, "fine", "anger";
// its face `ha` has frames "a", "b", "c".
// TARQUEL_HOWTO_PIECE: frame 1 stops and shows its own face (its instance
// name); "over" is lifted; "drag" wiggles, its frame 26 back to "drag";
// frame 21 returns to frame 1.
#include <cmath>
#include <string>

#include "games/tarquel/tarquel_art.h"
#include "games/tarquel/tarquel_letters.h"
#include "runtime/library.h"

namespace yt::tarquel {

namespace {

constexpr int kLength = 189;
constexpr double kScale = 0.7;
constexpr double kHouseY = 232, kHomeY = 326;
constexpr double kColumn[3] = {150, 240, 330};
constexpr double kTile = 80;

// Houses count from 1 and letters from 'a', so both come down to a column index of 0 to 2:
// housePoint(3) is (330, 232) and homeOf('c') is (330, 326), straight below it. Callers have to
// stay within 1 to 3 and 'a' to 'c'.
Point housePoint(int i) { return {kColumn[i - 1], kHouseY}; }
Point homeOf(char piece) { return {kColumn[piece - 'a'], kHomeY}; }

// The demonstration's own three faces.
std::vector<Shape> demoFace(int which) {
  const Color colours[3] = {rgb(0x5b9be6), rgb(0xf7923a), rgb(0x6cc04a)};
  const double k = kScale;
  // Has to come before `colours` is indexed with which - 1; any other number gives a face without
  // shapes.
  if (which < 1 || which > 3) return {};
  std::vector<Shape> s;
  Color c = colours[which - 1];
  if (which == 2) {
    s.push_back(Shape::roundRect({-30 * k, -30 * k, 60 * k, 60 * k}, 14 * k, c, art::kInk, 2));
  } else if (which == 3) {
    s.push_back(art::star(0, -34 * k, 10 * k, 5 * k, 5, art::kGold, art::kInk, 1.5));
    s.push_back(Shape::circle(0, 0, art::kHeadRadius * k, c, art::kInk, 2));
  } else {
    s.push_back(Shape::circle(0, 0, art::kHeadRadius * k, c, art::kInk, 2));
  }
  return s;
}

class TarquelHowtoFace : public Clip {
 public:
  TarquelHowtoFace() : Clip(timeline()) {
    setMouseEnabled(false);
    // A virtual call made while the base is being constructed does not reach this class, so the
    // first look is drawn here. The other clips below end their constructors the same way.
    frameChanged();
  }

 protected:
  // The frame number doubles as the face number, so the labels "a", "b", "c" pick faces 1, 2, 3.
  void frameChanged() override { setShapes(demoFace(currentFrame())); }

 private:
  static const Timeline& timeline() {
    static const Timeline t = Timeline().label("a", 1).label("b", 2).label("c", 3).stops({1, 2, 3});
    return t;
  }
};

class TarquelHowtoHouse : public Clip {
 public:
  TarquelHowtoHouse() : Clip(timeline()) {
    setMouseEnabled(false);
    // Added before frameChanged() runs, which looks `mood` up by name and fills it with the look
    // for the frame.
    auto mood = std::make_shared<Clip>();
    mood->setName("mood");
    addChild(mood);
    frameChanged();
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    const double h = kTile / 2;
    Color tile = f == 3 ? art::kTileFine : f == 4 ? art::kTileAnger : art::kTile;
    std::vector<Shape> s = {
        Shape::roundRect({-h, -h, kTile, kTile}, 12, tile, art::mix(tile, art::kInk, 0.4), 2)};
    // With h at 40 the mark sits at (34, -34), just inside a corner of the tile.
    if (f == 4) art::add(s, art::angerMark(h - 6, -h + 6, 18));
    setShapes(std::move(s));
    if (Clip* mood = child("mood")) {
      mood->setShapes(f == 3   ? art::contentLook(kScale)
                      : f == 4 ? art::angryLook(kScale)
                               : std::vector<Shape>{});
    }
  }

 private:
  static const Timeline& timeline() {
    // `ha` spans frames 3 and 4 as one child, so a house can turn from "fine" to "anger" and back
    // without its face being named again.
    static const Timeline t = Timeline()
                                  .stop(1)
                                  .label("stay", 2)
                                  .label("fine", 3)
                                  .label("anger", 4)
                                  .stops({2, 3, 4})
                                  .child("TARQUEL_HOWTO_FACE", "ha", 3, 4);
    return t;
  }
};

constexpr int kOver = 2;
constexpr int kBackToRest = 21;
constexpr int kDrag = 22;
constexpr int kDragEnd = 26;

class TarquelHowtoPiece : public Clip {
 public:
  TarquelHowtoPiece() : Clip(timeline()) {
    setMouseEnabled(false);
    // The eyes and smile hang inside `ha`, so they are lifted, scaled and turned together with the
    // face.
    if (Clip* face = child("ha")) {
      auto look = std::make_shared<Clip>();
      look->setName("me");
      std::vector<Shape> s = art::eyes(-4, false, kScale);
      s.push_back(art::smile(9, 16, kScale));
      look->setShapes(std::move(s));
      face->addChild(look);
    }
    frameChanged();
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    Clip* body = child("ha");
    if (!body) return;
    Transform pose;
    if (f >= kOver && f < kDrag) pose = Transform::at(0, -6).scaled(1.1);
    // Frames 22 to 26 turn the face by 0, 12, 0, -12 and 0; since the last equals the first, the
    // jump back to "drag" shows no jerk.
    if (f >= kDrag)
      pose = Transform::at(0, -6).scaled(1.1).turned(12 * std::sin((f - kDrag) * M_PI / 2));
    // The pose goes on `ha` and not on the piece itself: the shadow below stays level on the
    // ground, and the piece's own position is left to the demonstration, which sets it in its
    // frameChanged().
    body->setTransform(pose);
    setShapes(
        {Shape::ellipse({-18, 20, 36, 9}, art::withAlpha(art::kInk, f >= kOver ? 0.15 : 0.25))});
  }

 private:
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kDragEnd)
                                  .stop(1)
                                  .label("over", kOver)
                                  .stop(kOver)
                                  .label("drag", kDrag)
                                  .child("TARQUEL_HOWTO_FACE", "ha", 1, kDragEnd)
                                  .code(1,
                                        [](Clip& c) {
                                          // The instance name is used as a face label, so a piece
                                          // has to be named "a", "b" or "c".
                                          if (Clip* face = c.child("ha"))
                                            face->gotoAndStop(c.name());
                                        })
                                  .code(kBackToRest, [](Clip& c) { c.gotoAndStop(1); })
                                  .code(kDragEnd, [](Clip& c) { c.gotoAndPlay("drag"); });
    return t;
  }
};

// Directs the demonstration in two ways: frame code switches the states of houses and pieces,
// while frameChanged() works out from the frame number alone where the pieces are.
class TarquelHowto : public Clip {
 public:
  TarquelHowto() : Clip(timeline()) {
    setMouseEnabled(false);
    setMouseChildren(false);
    frameChanged();
  }

 protected:
  // The pieces' paths between their places and the houses.
  void frameChanged() override {
    const int f = currentFrame();
    auto place = [this](const char* name, Point p) {
      // Pieces are missing from parts of the timeline, "b" between 89 and 110 for example; then
      // there is nothing to move.
      if (Clip* c = child(name)) c->setPosition(p.x, p.y);
    };
    place("c", art::lerp(homeOf('c'), housePoint(3), art::progress(f, 46, 55)));
    // Two clips share the name "b" in turn. The one up to frame 88 travels from home to h2, the
    // one from 111 on starts at h2 and reaches h1 at frame 124, so each needs its own path.
    if (f < 111) {
      place("b", art::lerp(homeOf('b'), housePoint(2), art::progress(f, 78, 88)));
    } else {
      place("b", art::lerp(housePoint(2), housePoint(1), art::progress(f, 112, 124)));
    }
    place("a", art::lerp(homeOf('a'), housePoint(2), art::progress(f, 146, 159)));
  }

 private:
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(kLength);
      for (int i = 1; i <= 3; ++i) {
        Point p = housePoint(i);
        tl.child("TARQUEL_HOWTO_HOUSE", houseName(i), 1, kLength, Transform::at(p.x, p.y));
      }
      // A piece set into a house leaves the picture; the house shows it.
      tl.child("TARQUEL_HOWTO_PIECE", "c", 1, 55)
          .child("TARQUEL_HOWTO_PIECE", "b", 1, 88)
          .child("TARQUEL_HOWTO_PIECE", "b", 111, 124)
          .child("TARQUEL_HOWTO_PIECE", "a", 1, 159);
      auto house = [](Clip& c, const char* name, const char* state, const char* face = nullptr) {
        Clip* h = c.child(name);
        if (!h) return;
        // The state comes first because `ha` exists in "fine" and "anger" alone; looked up from an
        // empty house it would not be found. Without a `face` the one on show is kept.
        h->gotoAndStop(state);
        if (Clip* ha = face ? h->child("ha") : nullptr) ha->gotoAndStop(face);
      };
      auto piece = [](Clip& c, const char* name, const char* state, bool play) {
        Clip* p = c.child(name);
        if (!p) return;
        // "drag" has to run to wiggle, while "over" is held on its single frame.
        if (play) {
          p->gotoAndPlay(state);
        } else {
          p->gotoAndStop(state);
        }
      };
      // The callbacks capture by value because they outlive this function, where `house` and
      // `piece` are locals.
      tl.code(41, [=](Clip& c) { piece(c, "c", "over", false); })
          .code(46, [=](Clip& c) { piece(c, "c", "drag", true); })
          .code(56, [=](Clip& c) { house(c, "h3", "fine", "c"); })
          .code(71, [=](Clip& c) { piece(c, "b", "over", false); })
          .code(78, [=](Clip& c) { piece(c, "b", "drag", true); })
          .code(89,
                [=](Clip& c) {
                  // h2 was empty and has to be told its face; h3 still shows the "c" given to it
                  // at frame 56.
                  house(c, "h2", "anger", "b");
                  house(c, "h3", "anger");
                })
          .code(111,
                [=](Clip& c) {
                  // The second "b" clip appears on this same frame, so h2 is emptied as the piece
                  // comes out of it. h3 has lost its neighbour and is content again.
                  house(c, "h3", "fine");
                  house(c, "h2", "stay");
                })
          .code(112, [=](Clip& c) { piece(c, "b", "drag", true); })
          .code(125, [=](Clip& c) { house(c, "h1", "fine", "b"); })
          .code(134, [=](Clip& c) { piece(c, "a", "over", false); })
          .code(146, [=](Clip& c) { piece(c, "a", "drag", true); })
          .code(160, [=](Clip& c) { house(c, "h2", "fine", "a"); })
          .code(kLength, [=](Clip& c) {
            // The houses stay on the stage for the whole loop and would keep their occupants into
            // the next round. The pieces need no reset, as their spans bring them back at frame 1.
            for (const char* h : {"h1", "h2", "h3"}) house(c, h, "stay");
            c.gotoAndPlay(1);
          });
      return tl;
    }();
    return t;
  }
};

// The names have to match the strings that the timelines above hand to child().
RegisterClip<TarquelHowtoFace> regFace("TARQUEL_HOWTO_FACE");
RegisterClip<TarquelHowtoHouse> regHouse("TARQUEL_HOWTO_HOUSE");
RegisterClip<TarquelHowtoPiece> regPiece("TARQUEL_HOWTO_PIECE");
RegisterClip<TarquelHowto> regHowto("TARQUEL_HOWTO");

}  // namespace

}  // namespace yt::tarquel
