// The headless player's script language: one command a line.
#pragma once

#include <optional>
#include <string>

namespace yt::player {

struct Command {
  enum class Kind {
    Tick,
    Tap,
    Press,
    Release,
    Down,
    Move,
    Up,
    UntilLabel,
    UntilText,
    UntilExists,
    UntilGone,
    Deactivate,
    Activate,
    Restart,
    Show,
    Snapshot
  };
  Kind kind = Kind::Tick;
  long long count = 1;  // tick N, until ... within N
  std::string path;     // clip path, or the snapshot file
  std::string arg;      // label name or text for until
  double x = 0, y = 0;  // down / move / up
};

struct ParsedLine {
  std::optional<Command> command;  // empty for a blank or comment line
  std::string error;               // set when the line is malformed
};

constexpr long long kDefaultWithin = 10000;

ParsedLine parseLine(const std::string& line);

}  // namespace yt::player
