// TARQUEL_CONTAINER: the drag puzzle's `vorn`. Holds the board's state
// (the play lock `clear_ok`, the drag count `kaisu`, the face numbers `aa`
// … `ll` of the nine letters), deals faces and letters, judges every house
// fine or angry, detects the clear and offers the sound and store
// operations the game's clips call.
//
// Its timeline, at the stage rate, which TARQUEL never changes:
//   1            now_bgm "OFF"
//   2            clear_ok 0, the store "iroiro" into S_tarquel; the footer
//                appears (it lives through every restart)
//   3            the houses and the panel appear (made anew at a restart)
//   7 "retry_go" where a restart comes back to
//   8            face deal
//   9            the play frame: kaisu 0, the letter deal, the pieces and
//                `shikaku` appear; the container stops here
//   11           steps back one frame (a guard against playing on)
//   12 "restart" … 14: frame 14 removes the pieces and `shikaku` and plays
//                on from "retry_go", so every game deals new faces too and a
//                cleared board cannot be rebuilt from memory
#pragma once

#include <optional>
#include <string>

#include "app/member_stores.h"
#include "app/screen.h"
#include "games/tarquel/tarquel_letters.h"

namespace yt::tarquel {

class TarquelHouse;
class TarquelPiece;

constexpr int kPlayFrame = 9;

class TarquelContainer : public app::Screen {
 public:
  TarquelContainer();

  unsigned clear_ok = 0;  // 1 while play is locked (start screen, cleared)
  Value re;               // 1 once the panel has shown its start screen
  unsigned kaisu = 0;     // drags of the current game
  unsigned fine_frame = 3;
  // The piece being carried ("p1" … "p9"), "" when none: one at a time.
  std::string carried;

  // The face number (1 to 9) dealt to a letter: the member named by the
  // letter written twice ("d": `dd`); 0 before the deal.
  int faceOf(const std::string& letter) const;

  // Whether a piece may be picked up or dropped now: play is open and the
  // container stands on its play frame (not on the way through a restart).
  bool playOpen() const;

  // Empties house `house` when its piece is taken out and judges the
  // occupied houses again.
  void pick(const Occupant& piece, const std::string& house);
  // Puts a piece into the empty house `house`, judges it and every occupied
  // house, then checks for the clear.
  void drop(const Occupant& piece, const std::string& house);
  // f1 … f9: house h<n> goes to "fine" when every occupied house next to it
  // holds one of its friends, else to "anger".
  void f(int n);
  void clear_check_f();

  // Effects on s_se, s_anger and s_modoru, while the root's effects are on.
  void sef(const std::string& label);
  void saf(const std::string& label);
  void smf(const std::string& label);
  void bgm(const std::string& label);
  void bgm_F(const std::string& label) override { bgm(label); }
  void save_F(const std::string& member, const std::string& key, const Value& value);
  // The store held under a member name ("S_tarquel"), or nullptr.
  Store* store(const std::string& member) const { return stores_.named(member); }

  // The stored fewest drags; a value that is not a whole number counts as
  // absent.
  std::optional<long long> storedBest() const;

  // Children by name; nullptr when gone.
  TarquelHouse* house(const std::string& name) const;
  TarquelHouse* house(int n) const { return house(houseName(n)); }
  TarquelPiece* piece(const std::string& name) const;
  TarquelPiece* piece(int n) const { return piece(pieceName(n)); }
  Clip* shikaku() const { return child("shikaku"); }

  // Exchanges the depths of the piece and the marker `shikaku`.
  void swapWithMarker(Clip& piece);
  // Every house highlight to "off".
  void highlightsOff();
  // Ends a carry without counting it (the retry): the piece stops following
  // the pointer and takes no release.
  void endCarry();

 private:
  static const Timeline& timeline();
  void onEntry();         // frame 1
  void onOpen();          // frame 2
  void onFaceDeal();      // frame 8
  void onPlayFrame();     // frame 9
  void onRemovePieces();  // frame 14
  Clip* soundStage(const char* name) const;

  app::MemberStores stores_;
};

// The TARQUEL game shown, when `self` belongs to it; else nullptr.
TarquelContainer* tarquelGame(const Clip& self);
// The same, but a clip of a game that is no longer shown stops where it is.
TarquelContainer* gameOrStop(Clip& self);

}  // namespace yt::tarquel
