/*
 * Reads a script line by line and carries out each command on the stage before reading the next.
 * The player installs itself as the trace sink, so events emitted while the stage runs and the
 * output of show share one format, stamped with the tick count. Clips are looked up by path when a
 * command needs them, from the stage's current root. The first malformed line or failed command
 * ends the run, with the effects of earlier commands left in place.
 */
#include "runtime/player/player.h"

#include <istream>
#include <ostream>

#include "runtime/player/script.h"
#include "runtime/stage.h"
#include "runtime/text_field.h"
#include "runtime/trace.h"

namespace yt::player {

namespace {

Clip* at(const std::string& path) {
  Clip* root = stage().root();
  return root ? root->find(path) : nullptr;
}

// Gives the stage point where a tap, press or release on the clip goes. Empty bounds have no
// middle, so the clip's own origin is used.
Point centreOf(const Clip& c) {
  Rect b = c.bounds();
  if (b.empty()) return c.localToStage({0, 0});
  return {b.x + b.w / 2, b.y + b.h / 2};
}

// Looks the clip up afresh at each check, as a tick may create or remove it. A missing clip is no
// error here: it fails the label and text conditions and meets the gone one.
bool holds(const Command& c) {
  Clip* clip = at(c.path);
  switch (c.kind) {
    case Command::Kind::UntilLabel:
      return clip && clip->currentLabel() == c.arg;
    case Command::Kind::UntilText:
      return clip && clip->isTextField() && static_cast<TextField*>(clip)->text() == c.arg;
    case Command::Kind::UntilExists:
      return clip != nullptr;
    case Command::Kind::UntilGone:
      return clip == nullptr;
    default:
      return true;
  }
}

}  // namespace

Player::Player(Hooks hooks, std::ostream& out, std::ostream& err)
    : hooks_(std::move(hooks)), out_(out), err_(err) {
  // The sink holds a bare this, so the destructor has to remove it before the player goes away.
  trace::setSink(
      [this](const std::string& kind, const std::string& details) { line(kind, details); });
}

Player::~Player() { trace::setSink({}); }

void Player::line(const std::string& kind, const std::string& details) {
  out_ << ticks_ << ' ' << kind;
  if (!details.empty()) out_ << ' ' << details;
  out_ << '\n';
}

void Player::tick() {
  // Counted before the stage runs, so what the first tick emits is stamped 1, and 0 marks what
  // came before any tick.
  ++ticks_;
  stage().tick();
  if (hooks_.afterTick) hooks_.afterTick();
}

int Player::run(std::istream& script) {
  if (hooks_.start) hooks_.start();
  int lineNo = 0;
  // Flushes the trace first, so it comes ahead of the message when both streams go to one place.
  // The returned 2 is run's own result.
  auto error = [&](const std::string& why) {
    out_.flush();
    err_ << "error: line " << lineNo << ": " << why << '\n';
    return 2;
  };
  for (std::string text; std::getline(script, text);) {
    ++lineNo;
    ParsedLine parsed = parseLine(text);
    if (!parsed.error.empty()) return error(parsed.error);
    if (!parsed.command) continue;
    const Command& c = *parsed.command;
    switch (c.kind) {
      case Command::Kind::Tick:
        for (long long i = 0; i < c.count; ++i) tick();
        break;
      case Command::Kind::Tap:
      case Command::Kind::Press:
      case Command::Kind::Release: {
        Clip* clip = at(c.path);
        if (!clip) return error("no clip at '" + c.path + "'");
        Point p = centreOf(*clip);
        // A tap does both steps at a point worked out once, so the release goes to the same place
        // even if the press moves or removes the clip.
        if (c.kind != Command::Kind::Release) stage().pointerDown(p);
        if (c.kind != Command::Kind::Press) stage().pointerUp(p);
        break;
      }
      case Command::Kind::Down:
        stage().pointerDown({c.x, c.y});
        break;
      case Command::Kind::Move:
        stage().pointerMove({c.x, c.y});
        break;
      case Command::Kind::Up:
        stage().pointerUp({c.x, c.y});
        break;
      case Command::Kind::UntilLabel:
      case Command::Kind::UntilText:
      case Command::Kind::UntilExists:
      case Command::Kind::UntilGone: {
        long long n = 0;
        while (!holds(c)) {
          // The condition is tested before the first tick and again after the last one allowed: a
          // count of 2 gives up to three checks and two ticks, and a condition that already holds
          // costs no tick.
          if (n++ >= c.count) {
            // Drops the indentation for the message. The line parsed as a command, so a non-blank
            // character is there to find.
            std::string t = text.substr(text.find_first_not_of(" \t"));
            return error("'" + t + "' ran out after " + std::to_string(c.count) + " frames");
          }
          tick();
        }
        break;
      }
      case Command::Kind::Deactivate:
        stage().deactivate();
        break;
      case Command::Kind::Activate:
        stage().activate();
        break;
      case Command::Kind::Restart:
        // The tick count is not reset, so stamps keep rising across a restart.
        if (hooks_.quit) hooks_.quit();
        if (hooks_.start) hooks_.start();
        break;
      case Command::Kind::Show: {
        Clip* clip = at(c.path);
        if (!clip) return error("no clip at '" + c.path + "'");
        // A dash stands in for an empty label, so the text of a text field stays the fifth word
        // on.
        std::string d = c.path + " " + clip->className() + " " +
                        std::to_string(clip->currentFrame()) + " " +
                        (clip->currentLabel().empty() ? "-" : clip->currentLabel());
        if (clip->isTextField()) d += " " + static_cast<TextField*>(clip)->text();
        line("show", d);
        break;
      }
      case Command::Kind::Snapshot: {
        std::string why = "snapshots are not available";
        // The hook can overwrite the reason; the preset one serves when no hook is installed.
        if (!hooks_.snapshot || !hooks_.snapshot(c.path, why)) return error(why);
        break;
      }
    }
  }
  out_.flush();
  return 0;
}

}  // namespace yt::player
