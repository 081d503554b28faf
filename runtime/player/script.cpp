/*
 * Turns one script line into a command or an error message, without carrying anything out or
 * keeping state between lines. The line is split into words, the first word picks the branch, and
 * the branch checks the number of words before it reads them. Where spaces matter, in a snapshot's
 * file name or an awaited text, the value is cut from the line itself, since splitting would lose
 * the spacing.
 */
#include "runtime/player/script.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace yt::player {

namespace {

std::vector<std::string> words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Takes digits only, so a sign or a point is refused. Twelve digits at most always fit a long
// long, so stoll cannot throw for overflow. On failure the output is left as it was.
bool wholeNumber(const std::string& s, long long& out) {
  if (s.empty() || s.size() > 12) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  out = std::stoll(s);
  return true;
}

// strtod sets errno when a value is out of range but does not clear it, hence the reset. The end
// check refuses trailing characters, as in 12px, and isfinite refuses the inf and nan that strtod
// accepts. The output may be written even on failure.
bool realNumber(const std::string& s, double& out) {
  if (s.empty() || s.size() > 32) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtod(s.c_str(), &end);
  return end && *end == '\0' && errno == 0 && std::isfinite(out);
}

// The rest of the line after `n` words, with its inner spacing kept.
std::string restAfterWords(const std::string& line, size_t n) {
  // Each round skips white space and then one word. With n 3, "until a text  Hi" leaves " Hi": the
  // first space separates, the second belongs to the text.
  size_t i = 0;
  for (size_t k = 0; k < n; ++k) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
  }
  if (i < line.size()) ++i;  // the one separating space
  std::string rest = line.substr(std::min(i, line.size()));
  while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r'))
    rest.pop_back();
  return rest;
}

ParsedLine fail(std::string why) { return {std::nullopt, std::move(why)}; }

}  // namespace

ParsedLine parseLine(const std::string& raw) {
  std::string line = raw;
  // Reading up to the newline leaves the carriage return of a CRLF line ending in place.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  size_t first = line.find_first_not_of(" \t");
  // The # starts a comment only as the first non-blank character. Later it is an ordinary word, so
  // "tap a # b" fails for having too many words.
  if (first == std::string::npos || line[first] == '#') return {};
  line = line.substr(first);
  auto w = words(line);
  if (w.empty()) return {};  // other white space only
  const std::string& verb = w[0];
  Command c;
  auto needArgs = [&](size_t n) { return w.size() == n + 1; };

  if (verb == "tick") {
    if (!needArgs(1)) return fail("tick takes one number");
    // wholeNumber accepts 0, so the lower bound is checked apart.
    if (!wholeNumber(w[1], c.count) || c.count < 1) return fail("bad number '" + w[1] + "'");
    c.kind = Command::Kind::Tick;
    return {c, ""};
  }
  if (verb == "tap" || verb == "press" || verb == "release" || verb == "show") {
    if (!needArgs(1)) return fail(verb + " takes one path");
    c.kind = verb == "tap"     ? Command::Kind::Tap
             : verb == "press" ? Command::Kind::Press
             : verb == "show"  ? Command::Kind::Show
                               : Command::Kind::Release;
    c.path = w[1];
    return {c, ""};
  }
  if (verb == "snapshot") {
    if (w.size() < 2) return fail("snapshot takes a file");
    c.kind = Command::Kind::Snapshot;
    // The name runs to the end of the line, so it may hold spaces.
    c.path = restAfterWords(line, 1);
    return {c, ""};
  }
  if (verb == "down" || verb == "move" || verb == "up") {
    if (!needArgs(2)) return fail(verb + " takes two numbers");
    if (!realNumber(w[1], c.x)) return fail("bad number '" + w[1] + "'");
    if (!realNumber(w[2], c.y)) return fail("bad number '" + w[2] + "'");
    c.kind = verb == "down"   ? Command::Kind::Down
             : verb == "move" ? Command::Kind::Move
                              : Command::Kind::Up;
    return {c, ""};
  }
  if (verb == "deactivate" || verb == "activate" || verb == "restart") {
    if (!needArgs(0)) return fail(verb + " takes no arguments");
    c.kind = verb == "deactivate" ? Command::Kind::Deactivate
             : verb == "activate" ? Command::Kind::Activate
                                  : Command::Kind::Restart;
    return {c, ""};
  }
  if (verb == "until") {
    if (w.size() < 3) return fail("until takes a path and a condition");
    c.path = w[1];
    // Set before the condition is read, so it stands unless a "within" replaces it; a Command's
    // own default of 1 would end the wait after one frame.
    c.count = kDefaultWithin;
    const std::string& cond = w[2];
    size_t used = 3;
    if (cond == "label") {
      if (w.size() < 4) return fail("until label takes a name");
      c.kind = Command::Kind::UntilLabel;
      // A label is a single word here; more words after it must form a "within N".
      c.arg = w[3];
      used = 4;
    } else if (cond == "text") {
      c.kind = Command::Kind::UntilText;
      std::string rest = restAfterWords(line, 3);
      // A trailing "within N" bounds the wait; the rest is the text.
      auto rw = words(rest);
      long long n = 0;
      // Only a whole number after "within" makes it a bound: "Done within 5" waits up to 5 frames
      // for "Done", while "Come within reach" is all text. A bad number is therefore no error
      // here, unlike after the other conditions.
      if (rw.size() >= 2 && rw[rw.size() - 2] == "within" && wholeNumber(rw.back(), n)) {
        // The number holds digits only, so the last "within" in the text is the one just before
        // it.
        size_t cut = rest.rfind("within");
        rest = rest.substr(0, cut);
        while (!rest.empty() && rest.back() == ' ') rest.pop_back();
        c.count = n;
      }
      c.arg = rest;
      return {c, ""};
    } else if (cond == "exists") {
      c.kind = Command::Kind::UntilExists;
    } else if (cond == "gone") {
      c.kind = Command::Kind::UntilGone;
    } else {
      return fail("unknown until condition '" + cond + "'");
    }
    // The words taken so far are 3, or 4 with a label name. Either the line ends here or exactly
    // two more follow: "until a label x within 50" has six words, with the number at index 5.
    if (w.size() == used) return {c, ""};
    if (w.size() == used + 2 && w[used] == "within") {
      // Zero is accepted: the condition is then checked once, with no tick.
      if (!wholeNumber(w[used + 1], c.count)) return fail("bad number '" + w[used + 1] + "'");
      return {c, ""};
    }
    return fail("unexpected words after until condition");
  }
  return fail("unknown command '" + verb + "'");
}

}  // namespace yt::player
