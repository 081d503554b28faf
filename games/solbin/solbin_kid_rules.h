// Who comes to play in a finished SOLBIN landscape, as data: the 23 kid
// predicates, the 69 children that a kid clip carries and the 13 props,
// each with its condition, and one evaluator over the container's members.
//
// A condition is a plain conjunction written as the terms read, e.g.
// "kids_dokan_F & ike_ok & !glass_ok" or "doubutsu_lvl!=4": a bare name
// holds when the member (or predicate) is true, "!" negates it, "=N" and
// "!=N" compare a number.
#pragma once

#include <string>
#include <vector>

namespace yt {
class Clip;
}

namespace yt::solbin {

struct Term {
  enum class Op { IsTrue, IsFalse, Equals, NotEquals };
  std::string name;
  Op op = Op::IsTrue;
  double number = 0;
  int predicate = -1;  // index into kidPredicates() when the name is one
};

struct Condition {
  std::string text;
  std::vector<Term> terms;
};

struct KidPredicate {
  std::string name;  // "kids_tunnel_F"
  Condition when;
};

struct KidRule {
  int number;  // child n (key "k<n>") or prop row
  Condition when;
  int decisionFrame = 26;
  bool restsSecondHerd = false;  // prop 3: all.doubutsu2 to "stay" when it comes
};

const std::vector<KidPredicate>& kidPredicates();
const std::vector<KidRule>& kidChildren();  // ascending child number
const std::vector<KidRule>& kidProps();     // rows 1 to 13

// The rule of child n, or nullptr when no kid clip carries child n.
const KidRule* kidChild(int n);
const KidRule* kidProp(int row);

// Whether the condition holds on the container's members as they stand.
bool holds(const Condition& c, const Clip& vorn);
// A predicate by name ("kids_tunnel_F"); false for an unknown name.
bool kidPredicate(const std::string& name, const Clip& vorn);

// Parses a condition; throws std::invalid_argument on a malformed one or an
// unknown predicate name.
Condition parseCondition(const std::string& text);

}  // namespace yt::solbin
