// The headless player: runs a script against the app and prints the trace.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

namespace yt::player {

struct Hooks {
  std::function<void()> start;  // builds the app and sets the stage's root
  std::function<void()> quit;   // ends the app as a user would (stores closed)
  // Draws the current frame into a PNG file; false with a reason on failure.
  std::function<bool(const std::string& file, std::string& why)> snapshot;
  // Called after every tick (the window draws and keeps the frame pace).
  std::function<void()> afterTick;
};

class Player {
 public:
  Player(Hooks hooks, std::ostream& out, std::ostream& err);
  ~Player();
  // Runs the whole script; 0 when every command was carried out, 2 otherwise.
  int run(std::istream& script);
  uint64_t ticks() const { return ticks_; }

 private:
  void tick();
  void line(const std::string& kind, const std::string& details);
  Hooks hooks_;
  std::ostream& out_;
  std::ostream& err_;
  uint64_t ticks_ = 0;
};

}  // namespace yt::player
