// Pipe piece 2 on tree t7 (`t7.paip02`) and the spins inside it. The piece
// holds the ball that rests in the pipe, the lid, piece 6, and, once it has
// closed into a ring around the digger, the ball's and the digger's spins
// of the ring ending.
#pragma once

#include "games/marvet/marvet_pipe_piece.h"
#include "runtime/clip.h"

namespace yt::marvet {

// MARVET_PIPE_RING: laid ("on"), kicking the ball down the trees ("kick"),
// the digger walking in ("hobbit_paip_in1", "hobbit_paip_in2"), closing
// about him ("toziru") and the ring ending ("kick_wakka").
class MarvetPipeRing : public MarvetPipePiece {
 public:
  MarvetPipeRing();
  static const Timeline& timeline();
  int shoki = 0;  // 1 from the ring's forming until the digger's first spin

  static constexpr int kDiggerIn = 97;
  static constexpr int kDiggerWaits = 117;  // "hobbit_paip_in_stay"
  static constexpr int kToziru = 118;
  static constexpr int kClosed = 154;

 protected:
  void frameChanged() override;

 private:
  void onFirstFrame();
  void onKick();
  void onDiggerIn();
  void onDiggerWaits();
  void onClosing();
  void onClosed();
  void onBallSpins();
  void onDiggerSpins();
  void onSpinAgain();
};

// MARVET_BALL_SPIN (`ball_guruguru`): the ball circles the ring three times,
// then comes to rest and tells the digger's spin to stop.
class MarvetBallSpin : public Clip {
 public:
  MarvetBallSpin();
  int k = 0;
  int k_max = 2;

 protected:
  void frameChanged() override;

 private:
  void onFirstFrame();
  void onRound();
  void onRests();
  bool spun_ = false;  // it has come to rest once: shown resting
};

// MARVET_HOBBIT_SPIN (`hobbit_guruguru`): the digger spins in the ring until
// the ball rests; his first spin after the last turn finishes the game.
class MarvetHobbitSpin : public Clip {
 public:
  MarvetHobbitSpin();
  int tomare = 0;  // 1: stop at the end of this spin

 protected:
  void frameChanged() override;

 private:
  void onFirstFrame();
  void onSpinEnd();
};

}  // namespace yt::marvet
