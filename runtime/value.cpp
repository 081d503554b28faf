/*
 * Converts a dynamically typed value to a truth value, number, integer or text, and compares two
 * values. toNumber() is the hub: toInt() and mixed-kind equality both go through it. Text that
 * does not parse becomes NaN there, which toInt() turns into 0 and which equals nothing.
 */
#include "runtime/value.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace yt {

namespace {

bool parseNumber(const std::string& s, double& out) {
  size_t b = s.find_first_not_of(" \t\n\r");
  if (b == std::string::npos) {
    out = 0;  // blank text converts to 0
    return true;
  }
  size_t e = s.find_last_not_of(" \t\n\r");
  std::string t = s.substr(b, e - b + 1);
  char* end = nullptr;
  out = std::strtod(t.c_str(), &end);
  // The whole trimmed text must be consumed: " 12 " gives 12, but "12px" fails.
  return end && *end == '\0';
}

}  // namespace

bool Value::truthy() const {
  switch (kind()) {
    case Kind::Undefined:
    case Kind::Null:
      return false;
    case Kind::Bool:
      return asBool();
    case Kind::Number:
      return asNumber() != 0 && !std::isnan(asNumber());
    case Kind::Text:
      return !asText().empty();
    case Kind::List:
      return true;
  }
  return false;
}

double Value::toNumber() const {
  switch (kind()) {
    case Kind::Null:
      return 0;
    case Kind::Bool:
      return asBool() ? 1 : 0;
    case Kind::Number:
      return asNumber();
    case Kind::Text: {
      double d;
      return parseNumber(asText(), d) ? d : std::numeric_limits<double>::quiet_NaN();
    }
    default:
      return std::numeric_limits<double>::quiet_NaN();
  }
}

long long Value::toInt() const {
  double d = toNumber();
  if (std::isnan(d)) return 0;
  // Just under the long long limit of about 9.22e18, because casting a double beyond the range is
  // undefined. Infinities are clamped here too.
  constexpr double hi = 9.0e18;
  if (d >= hi) return static_cast<long long>(hi);
  if (d <= -hi) return static_cast<long long>(-hi);
  return static_cast<long long>(std::trunc(d));
}

std::string Value::toText() const {
  switch (kind()) {
    case Kind::Undefined:
      return "undefined";
    case Kind::Null:
      return "null";
    case Kind::Bool:
      return asBool() ? "true" : "false";
    case Kind::Number: {
      double d = asNumber();
      if (std::isnan(d)) return "NaN";
      // Whole numbers below 1e15 print without a point or exponent, so 3.0 gives "3"; the rest get
      // up to 15 significant digits.
      if (d == std::trunc(d) && std::fabs(d) < 1e15) {
        return std::to_string(static_cast<long long>(d));
      }
      std::ostringstream o;
      o.precision(15);
      o << d;
      return o.str();
    }
    case Kind::Text:
      return asText();
    case Kind::List: {
      std::string out;
      for (size_t i = 0; i < asList().size(); ++i) {
        // Nested lists flatten in the text: [1, [2, 3]] gives "1,2,3".
        if (i) out += ",";
        out += asList()[i].toText();
      }
      return out;
    }
  }
  return {};
}

bool Value::same(const Value& o) const { return v_ == o.v_; }

bool operator==(const Value& a, const Value& b) {
  using K = Value::Kind;
  // Settled before any conversion, so an absent value equals only another absent one and is not
  // compared as a number.
  if (a.isAbsent() || b.isAbsent()) return a.isAbsent() && b.isAbsent();
  if (a.kind() == b.kind()) {
    if (a.isNumber()) return a.asNumber() == b.asNumber();  // NaN != NaN
    return a.v_ == b.v_;
  }
  // Past this point true equals "1", and blank text equals both 0 and false.
  if (a.kind() == K::List || b.kind() == K::List) return false;
  // Mixed Boolean, number and text: compare as numbers.
  return a.toNumber() == b.toNumber();
}

}  // namespace yt
