// The loose value type: what members and stored values hold where the games
// compare them the way a scripting language would (a level that is a number
// or "MAX", a flag stored as 1, 0, true or false, an absent key).
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace yt {

class Value {
 public:
  enum class Kind { Undefined, Null, Bool, Number, Text, List };
  using List = std::vector<Value>;

  Value() = default;  // undefined (absent)
  Value(std::nullptr_t) : v_(NullTag{}) {}
  Value(bool b) : v_(b) {}
  Value(int n) : v_(static_cast<double>(n)) {}
  Value(long n) : v_(static_cast<double>(n)) {}
  Value(long long n) : v_(static_cast<double>(n)) {}
  Value(unsigned n) : v_(static_cast<double>(n)) {}
  Value(unsigned long n) : v_(static_cast<double>(n)) {}
  Value(double d) : v_(d) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(char* s) : v_(std::string(s)) {}
  // A pointer would otherwise turn silently into true.
  template <class T>
  Value(T*) = delete;
  Value(std::string s) : v_(std::move(s)) {}
  Value(List l) : v_(std::move(l)) {}

  static Value null() { return Value(nullptr); }

  Kind kind() const { return static_cast<Kind>(v_.index()); }
  bool isUndefined() const { return kind() == Kind::Undefined; }
  bool isNull() const { return kind() == Kind::Null; }
  bool isAbsent() const { return isUndefined() || isNull(); }
  bool isBool() const { return kind() == Kind::Bool; }
  bool isNumber() const { return kind() == Kind::Number; }
  bool isText() const { return kind() == Kind::Text; }
  bool isList() const { return kind() == Kind::List; }

  // Truthiness: absent, false, 0, NaN and "" are false; everything else true.
  bool truthy() const;
  // Number conversion: true 1, false 0, null 0, numeric text parsed, anything else NaN.
  double toNumber() const;
  // Whole-number conversion that never wraps: NaN and absent give 0, out of
  // range values saturate.
  long long toInt() const;
  std::string toText() const;

  bool asBool() const { return std::get<bool>(v_); }
  double asNumber() const { return std::get<double>(v_); }
  const std::string& asText() const { return std::get<std::string>(v_); }
  const List& asList() const { return std::get<List>(v_); }
  List& asList() { return std::get<List>(v_); }

  // Strict identity of kind and content (used by stores and tests).
  bool same(const Value& o) const;

  // Loose equality: absent equals only absent and null; a Boolean compares as
  // 1 or 0; text and numbers compare as numbers, so "MAX" never equals a number.
  friend bool operator==(const Value& a, const Value& b);
  friend bool operator!=(const Value& a, const Value& b) { return !(a == b); }

 private:
  struct NullTag {
    bool operator==(const NullTag&) const { return true; }
  };
  std::variant<std::monostate, NullTag, bool, double, std::string, List> v_;
};

}  // namespace yt
