// What the grass maze, the paths, the channel, the tunnel, the tower and the
// tree house add to the landscape's calls (solbin_landscape_calls.h): a
// base for their clips, a stop for loops of a game that was left, a number
// member of the game, and the common "stay" of a piece.
#pragma once

#include "games/solbin/solbin_landscape_calls.h"

namespace yt::solbin::area {

// A clip of the landscape: its art takes no pointer input.
class SolbinArea : public Clip {
 public:
  explicit SolbinArea(const Timeline& t) : Clip(t) {
    setMouseEnabled(false);
    setMouseChildren(false);
  }
};

inline SolbinContainer* game(const Clip& c) { return solbinGame(c); }

// The game, or nullptr after stopping `c`: a loop of a game that was left
// stops instead of moving on.
inline SolbinContainer* gameOrStop(Clip& c) {
  SolbinContainer* g = solbinGame(c);
  if (!g) c.stop();
  return g;
}

inline double number(const Clip& c, const char* name) {
  SolbinContainer* g = solbinGame(c);
  return g ? g->get(name).toNumber() : 0;
}

// Frame 1 goes to "stay" and stops there (a piece of a game that was left
// just stops).
inline Timeline& restsAtStay(Timeline& t, int stayFrame = 2) {
  t.code(1,
         [](Clip& c) {
           if (game(c)) {
             c.gotoAndStop("stay");
           } else {
             c.stop();
           }
         })
      .label("stay", stayFrame)
      .stop(stayFrame);
  return t;
}

}  // namespace yt::solbin::area
