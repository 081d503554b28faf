/*
 * Parses the expectations into wanted and forbidden lines and the trace into ticks and texts, then
 * walks the trace once for the wanted lines, each search starting just after the previous match.
 * Only when every wanted line has its place are the forbidden ones checked, because the stretch a
 * forbidden line covers is bounded by those matches. The first failure ends the check and becomes
 * the returned message, with an excerpt of the trace; an empty string means success.
 */
#include "tests/support/trace_expect.h"

#include <cstddef>
#include <optional>
#include <sstream>
#include <vector>

namespace yt::expect {

namespace {

// One trace line, `F KIND DETAILS`, split into its tick and the rest.
struct TraceLine {
  long long tick = -1;  // -1 when the line has no tick
  std::string text;
};

// A line that must appear.
struct Wanted {
  int source = 0;  // line in the expectations
  std::string pattern;
  enum class Timing { Any, At, After } timing = Timing::Any;
  // An absolute tick for At, a distance from the previous match's tick for After, not used for
  // Any.
  long long ticks = 0;
};

// A line that must not appear: anywhere, or between the wanted lines
// around it (`gap` is how many wanted lines come before it).
struct Forbidden {
  int source = 0;
  std::string pattern;
  bool anywhere = false;
  std::size_t gap = 0;
};

// A non-empty `error` means reading stopped at the first malformed line, so the two lists then
// hold only what came before it.
struct Expectations {
  std::vector<Wanted> wanted;
  std::vector<Forbidden> forbidden;
  std::string error;
};

std::vector<std::string> splitLines(const std::string& s) {
  std::vector<std::string> lines;
  std::istringstream in(s);
  for (std::string line; std::getline(in, line);) {
    // Strips the carriage return of CRLF text, which would otherwise stick to the last word and
    // stop it from matching.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Splits at every single space, so two spaces in a row give an empty word and an empty string
// gives one empty word. Word counts therefore depend on exact spacing.
std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> out;
  std::size_t start = 0;
  for (;;) {
    std::size_t sp = s.find(' ', start);
    // On the last word `sp` is npos and the length comes out huge; substr cuts it at the end of
    // the string.
    out.push_back(s.substr(start, sp - start));
    if (sp == std::string::npos) return out;
    start = sp + 1;
  }
}

// A pattern matches a line word for word; a `*` word stands for any one word.
bool matches(const std::string& pattern, const std::string& text) {
  if (pattern == text) return true;
  std::vector<std::string> p = words(pattern), t = words(text);
  // A `*` can't stretch over several words: "A * C" fits "A b C" but not "A b b C".
  if (p.size() != t.size()) return false;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i] != "*" && p[i] != t[i]) return false;
  }
  return true;
}

// Whether the first two words (the kind of line and the stage or clip it is
// about) agree.
bool sameSubject(const std::string& pattern, const std::string& text) {
  std::vector<std::string> p = words(pattern), t = words(text);
  if (p.size() < 2 || t.size() < 2) return false;
  return matches(p[0] + " " + p[1], t[0] + " " + t[1]);
}

std::vector<TraceLine> readTrace(const std::string& trace) {
  std::vector<TraceLine> out;
  for (const std::string& line : splitLines(trace)) {
    TraceLine t;
    std::size_t sp = line.find(' ');
    std::size_t digits = line.find_first_not_of("0123456789");
    // A tick is digits only, ended by the first space. The limit of 17 digits keeps stoll within
    // long long; anything else stays whole as text, with tick -1.
    if (sp != std::string::npos && sp > 0 && digits == sp && sp < 18) {
      t.tick = std::stoll(line.substr(0, sp));
      t.text = line.substr(sp + 1);
    } else {
      t.text = line;
    }
    out.push_back(t);
  }
  return out;
}

// Reads `N ` at the front of `rest` (after an '@' or '+').
std::optional<long long> leadingTicks(std::string& rest) {
  std::size_t sp = rest.find(' ');
  // Same 17-digit limit as in readTrace, so stoll can't overflow. On failure `rest` is left
  // untouched.
  if (sp == 0 || sp == std::string::npos || sp > 17) return std::nullopt;
  if (rest.find_first_not_of("0123456789") != sp) return std::nullopt;
  long long n = std::stoll(rest.substr(0, sp));
  rest = rest.substr(sp + 1);
  return n;
}

Expectations readExpectations(const std::string& text, const std::string& source) {
  Expectations e;
  int n = 0;
  for (const std::string& raw : splitLines(text)) {
    // Blank and comment lines count too, so the number in a message is the real line in the
    // expectations.
    ++n;
    // The blank test comes first, which makes raw[0] valid here and below. A '#' starts a comment
    // only in the first column.
    if (raw.find_first_not_of(" \t") == std::string::npos || raw[0] == '#') continue;
    auto fail = [&](const std::string& why) {
      e.error = source + ":" + std::to_string(n) + ": " + why + ": " + raw;
      return e;
    };
    if (raw.rfind("!! ", 0) == 0 || raw.rfind("! ", 0) == 0) {
      bool anywhere = raw[1] == '!';
      // The gap is the count of wanted lines read so far, which ties the forbidden line to its
      // position: written after two wanted lines it gets gap 2, between matches at[1] and at[2].
      Forbidden f{n, raw.substr(anywhere ? 3 : 2), anywhere, e.wanted.size()};
      if (f.pattern.empty()) return fail("a forbidden line without its text");
      e.forbidden.push_back(f);
      continue;
    }
    Wanted w{n, raw};
    if (raw[0] == '@' || raw[0] == '+') {
      std::string rest = raw.substr(1);
      std::optional<long long> ticks = leadingTicks(rest);
      if (!ticks)
        return fail(std::string("'") + raw[0] + "' must be followed by a tick count and a space");
      w.timing = raw[0] == '@' ? Wanted::Timing::At : Wanted::Timing::After;
      w.ticks = *ticks;
      w.pattern = rest;
    } else if (raw[0] == '!') {
      return fail("'!' and '!!' must be followed by a space");
    }
    if (w.pattern.empty()) return fail("a line without its text");
    e.wanted.push_back(w);
  }
  return e;
}

std::string describe(const std::vector<TraceLine>& trace, std::size_t i) {
  const TraceLine& t = trace[i];
  return "trace line " + std::to_string(i + 1) + " \"" +
         (t.tick < 0 ? "" : std::to_string(t.tick) + " ") + t.text + "\"";
}

// The trace lines [from, to), numbered, with `mark` flagged.
std::string excerpt(const std::vector<TraceLine>& trace, std::size_t from, std::size_t to,
                    std::size_t mark) {
  std::ostringstream s;
  if (from > 0) s << "     ...\n";
  for (std::size_t i = from; i < to && i < trace.size(); ++i) {
    s << (i == mark ? " >" : "  ") << (i + 1) << ": ";
    if (trace[i].tick >= 0) s << trace[i].tick << ' ';
    s << trace[i].text << '\n';
  }
  if (to < trace.size()) s << "     ...\n";
  if (trace.empty()) s << "  (the trace is empty)\n";
  return s.str();
}

std::string around(const std::vector<TraceLine>& trace, std::size_t centre, std::size_t mark) {
  // Shows up to four lines before the centre and seven after it: centre 10 gives indexes 6 to 17,
  // printed as 7 to 18. A centre past the end is fine, since excerpt stops at the trace's size.
  std::size_t from = centre > 4 ? centre - 4 : 0;
  return excerpt(trace, from, centre + 8, mark);
}

}  // namespace

std::string checkTrace(const std::string& traceText, const std::string& expectationText,
                       const std::string& source) {
  Expectations e = readExpectations(expectationText, source);
  if (!e.error.empty()) return e.error;
  std::vector<TraceLine> trace = readTrace(traceText);
  // One past the last index serves as "not found", and as a mark that flags no line.
  const std::size_t none = trace.size();

  // Each wanted line matches the first fitting trace line after the
  // previous match.
  std::vector<std::size_t> at;
  std::size_t pos = 0;
  // With no match yet, After counts from tick 0, so a leading `+5` means tick 5.
  long long prevTick = 0;
  for (const Wanted& w : e.wanted) {
    long long tick = w.timing == Wanted::Timing::At ? w.ticks : prevTick + w.ticks;
    auto fits = [&](const TraceLine& t) {
      return w.timing == Wanted::Timing::Any || t.tick == tick;
    };
    std::size_t found = none, textOnly = none;
    for (std::size_t i = pos; i < trace.size() && found == none; ++i) {
      if (!matches(w.pattern, trace[i].text)) continue;
      // A fitting text at the wrong tick doesn't stop the search; the first such line is kept for
      // the message. A match is never revisited: with "1 A", "5 A", "7 B", wanting A and then `+2
      // B` fails, as A settles on tick 1 and B is sought at tick 3.
      if (fits(trace[i])) found = i;
      else if (textOnly == none) textOnly = i;
    }
    if (found != none) {
      at.push_back(found);
      pos = found + 1;
      prevTick = trace[found].tick;
      continue;
    }
    std::ostringstream m;
    m << source << ":" << w.source << ": expected line not found: " << w.pattern;
    if (w.timing == Wanted::Timing::At) m << "  (at tick " << tick << ")";
    if (w.timing == Wanted::Timing::After)
      m << "  (" << w.ticks << " ticks after the previous match, at tick " << tick << ")";
    m << "\n";
    if (at.empty()) {
      m << "looked for from the start of the trace\n";
    } else {
      m << "looked for after " << describe(trace, at.back()) << ", matched by " << source << ":"
        << e.wanted[at.size() - 1].source << "\n";
    }
    // From here on only the message is built, offering the closest hint available: right text at
    // another tick, then the text before the search start, then a line with the same first two
    // words.
    std::size_t earlier = none;
    for (std::size_t i = 0; i < pos && earlier == none; ++i) {
      if (matches(w.pattern, trace[i].text)) earlier = i;
    }
    std::size_t alike = none;  // the same kind of line about the same clip
    for (std::size_t i = pos; i < trace.size() && alike == none; ++i) {
      if (sameSubject(w.pattern, trace[i].text)) alike = i;
    }
    if (textOnly != none)
      m << "the text is at " << describe(trace, textOnly) << ", at another tick\n";
    else if (earlier != none)
      m << "the text appears only before that, at " << describe(trace, earlier) << "\n";
    else if (alike != none) m << "the nearest line like it is " << describe(trace, alike) << "\n";
    m << "the trace there:\n" << around(trace, pos, at.empty() ? none : at.back());
    return m.str();
  }

  for (const Forbidden& f : e.forbidden) {
    std::size_t from = 0, to = trace.size();
    // All wanted lines matched, so `at` has one entry for each and gap indexes it directly. Both
    // matched lines are left out: gap 1 with matches at 2 and 6 checks indexes 3 to 5.
    if (!f.anywhere) {
      if (f.gap > 0) from = at[f.gap - 1] + 1;
      if (f.gap < at.size()) to = at[f.gap];
    }
    for (std::size_t i = from; i < to; ++i) {
      if (!matches(f.pattern, trace[i].text)) continue;
      std::ostringstream m;
      m << source << ":" << f.source << ": line that must not appear: " << f.pattern << "\n";
      if (f.anywhere) {
        m << "it must appear nowhere in the trace";
      } else {
        m << "it must not appear ";
        if (f.gap > 0)
          m << "after " << source << ":" << e.wanted[f.gap - 1].source << " ("
            << describe(trace, from - 1) << ")";
        else m << "from the start of the trace";
        if (f.gap < at.size())
          m << " until " << source << ":" << e.wanted[f.gap].source << " (" << describe(trace, to)
            << ")";
        else m << " to the end of the trace";
      }
      m << "\nbut it is at " << describe(trace, i) << ":\n" << around(trace, i, i);
      return m.str();
    }
  }
  return "";
}

}  // namespace yt::expect
