/*
 * Gives the pipe pieces their common timeline, laying step and picture. The laying frame writes
 * the piece's number to the game and sets the flag that segment() checks, so segment() yields no
 * shapes until that frame has run with a scene present. The timeline built here doesn't call
 * onLaidDone; each piece adds that at its own end frame.
 */
#include "games/marvet/marvet_pipe_piece.h"

#include "frame/scene_item.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_scene.h"

namespace yt::marvet {

MarvetPipePiece::MarvetPipePiece(const Timeline& timeline, int number)
    : Clip(timeline), number_(number) {
  art::passTaps(*this);
}

Timeline MarvetPipePiece::pieceTimeline(int number, int frames, double markerX, double markerY) {
  Timeline t;
  t.frames(frames).label("on", kOn).stop(kRest);
  if (number >= 2) t.child("LEVELUP", "m7", kMarker, kMarker, Transform::at(markerX, markerY));
  t.at(kOn, &MarvetPipePiece::onLaid);
  return t;
}

void MarvetPipePiece::onLaid() {
  MarvetContainer* g = marvetGame(*this);
  MarvetScene* s = g ? g->scene() : nullptr;
  if (!s) return stop();
  g->paip = number_;
  laid_ = true;
  if (number_ == 2 || number_ == 3) {
    if (Clip* picture = s->find("t4.paip01.p")) picture->nextFrame();
  }
}

void MarvetPipePiece::onLaidDone() {
  stop();
  frame::handOn(*this);
}

std::vector<Shape> MarvetPipePiece::segment(Point a, Point b, int lastOnFrame) const {
  const int f = currentFrame();
  if (!laid_) return {};
  // Between a at x -38 and b at x 10, a k of 0.5 puts the end at x -14.
  const double k = f >= lastOnFrame ? 1 : yt::art::progress(f, kOn, lastOnFrame);
  const Point end{a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k};
  const Color steel = art::itemColour(7);
  return {Shape::line({a, end}, art::kInk, 9), Shape::line({a, end}, steel, 6.5),
          Shape::line({a, end}, art::withAlpha(art::kWhite, 0.35), 2)};
}

}  // namespace yt::marvet
