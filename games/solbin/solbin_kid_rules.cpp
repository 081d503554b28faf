/*
 * Holds the conditions under which children and props come, and evaluates them. Each condition
 * text is parsed once, when its table is first asked for, into terms that name either a member of
 * the container or a predicate by its index. Judging then walks the terms and reads the members at
 * that moment, so results follow the landscape without parsing again. Predicates are built first
 * and may not refer to one another, which keeps their table from needing itself while it is being
 * built.
 */
#include "games/solbin/solbin_kid_rules.h"

#include <stdexcept>

#include "runtime/clip.h"
#include "runtime/value.h"

namespace yt::solbin {

namespace {

// Strips spaces alone, not tabs or line ends. A string of nothing but spaces becomes empty, which
// parseTerm then rejects.
std::string trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(' ');
  size_t b = s.find_last_not_of(' ');
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// The shape of the name decides how a term is read: "kids_pool_F" has to be in the predicate
// table, while "kusa_tunnel" is taken as a member of the container. A member named in the
// predicate style could not be reached.
bool isPredicateName(const std::string& name) {
  return name.rfind("kids_", 0) == 0 && name.size() > 2 &&
         name.compare(name.size() - 2, 2, "_F") == 0;
}

// Turns one piece between ampersands into a term. "doubutsu_lvl!=4" becomes the name doubutsu_lvl
// with NotEquals and 4, "!glass_ok" becomes glass_ok with IsFalse, and a bare name keeps the
// default IsTrue.
Term parseTerm(const std::string& raw, bool predicatesReady) {
  std::string s = trimmed(raw);
  Term t;
  // "!=" has to be looked for before "=", which it contains. Otherwise "doubutsu_lvl!=4" would be
  // split into the name "doubutsu_lvl!" and an equality.
  if (size_t at = s.find("!="); at != std::string::npos) {
    t.op = Term::Op::NotEquals;
    t.name = trimmed(s.substr(0, at));
    // std::stod skips leading spaces and throws std::invalid_argument when no number follows the
    // operator.
    t.number = std::stod(s.substr(at + 2));
  } else if (size_t eq = s.find('='); eq != std::string::npos) {
    t.op = Term::Op::Equals;
    t.name = trimmed(s.substr(0, eq));
    t.number = std::stod(s.substr(eq + 1));
  } else if (!s.empty() && s[0] == '!') {
    t.op = Term::Op::IsFalse;
    t.name = trimmed(s.substr(1));
  } else {
    t.name = s;
  }
  if (t.name.empty()) throw std::invalid_argument("empty term in a kid condition");
  if (isPredicateName(t.name)) {
    // This test has to come before the call to kidPredicates(). While that table is being built,
    // calling it again would re-enter the initialisation of its own static, which is undefined
    // behaviour.
    if (!predicatesReady) throw std::invalid_argument("a kid predicate uses another: " + t.name);
    const auto& all = kidPredicates();
    for (size_t i = 0; i < all.size(); ++i) {
      if (all[i].name == t.name) t.predicate = static_cast<int>(i);
    }
    if (t.predicate < 0) throw std::invalid_argument("unknown kid predicate " + t.name);
  }
  return t;
}

Condition parse(const std::string& text, bool predicatesReady) {
  Condition c{text, {}};
  size_t from = 0;
  // The bound includes the end of the text so that a trailing "&" still yields an empty last
  // piece, which throws. For "tou_ok &" the second round starts at 8, the length of the text. An
  // empty text throws in the same way.
  while (from <= text.size()) {
    size_t amp = text.find('&', from);
    std::string part = text.substr(from, amp == std::string::npos ? std::string::npos : amp - from);
    c.terms.push_back(parseTerm(part, predicatesReady));
    if (amp == std::string::npos) break;
    from = amp + 1;
  }
  return c;
}

bool termHolds(const Term& t, const Clip& vorn) {
  // The recursion goes one level deep at most, because the terms of a predicate name members and
  // have no predicate index.
  if (t.predicate >= 0) {
    bool v = holds(kidPredicates()[static_cast<size_t>(t.predicate)].when, vorn);
    return t.op == Term::Op::IsFalse ? !v : v;
  }
  // Members are looked up by name on each call and nothing is cached, so the same condition can
  // change its answer as the container changes.
  const Value v = vorn.get(t.name);
  switch (t.op) {
    case Term::Op::IsTrue:
      return v.truthy();
    case Term::Op::IsFalse:
      return !v.truthy();
    case Term::Op::Equals:
      return v.toNumber() == t.number;
    case Term::Op::NotEquals:
      return v.toNumber() != t.number;
  }
  return false;
}

// A table row as written, with its condition still as text. The defaults let most rows give just a
// number and a condition; they match those of KidRule.
struct Row {
  int number;
  const char* when;
  int decisionFrame = 26;
  bool restsSecondHerd = false;
};

// A malformed condition or an unknown predicate throws here. The tables are first read while the
// clip classes are being registered during static initialisation, so a bad row ends the program at
// startup through std::terminate.
std::vector<KidRule> parseRows(const std::vector<Row>& rows) {
  std::vector<KidRule> out;
  for (const Row& r : rows)
    out.push_back({r.number, parse(r.when, true), r.decisionFrame, r.restsSecondHerd});
  return out;
}

}  // namespace

Condition parseCondition(const std::string& text) { return parse(text, true); }

// Built on first use, so static initialisers in other source files can call it whatever order they
// run in. Terms store indexes into this vector, which therefore has to stay unchanged once built.
const std::vector<KidPredicate>& kidPredicates() {
  static const std::vector<KidPredicate> all = [] {
    const std::pair<const char*, const char*> table[] = {
        {"kids_yagura_mae_F", "yagura_mae_ok"},
        {"kids_tunnel_F", "tunnel_ok"},
        {"kids_tontie1_F", "ike_ana_ok & !kawa_ana_ok & !glass_ok"},
        {"kids_tontie2_F", "ike_dake_ok & !glass_ok"},
        {"kids_dokan_F", "dokan_ok"},
        {"kids_doragobo_F", "yagura1_ok & m4=1 & !glass_ok"},
        {"kids_mushitori_F", "kusa_bokujou & !house_tree_ok"},
        {"kids_shokuzi_F", "!kusa_bokujou"},
        {"kids_tori_no_ki_F", "tori_tree_ok"},
        {"kids_kakekko_F", "!kusa_bokujou & !kawa_ana_ok & !yagura_mae_ok & doubutsu_inai"},
        {"kids_tsuribori_F", "tsuribori_ok"},
        {"kids_pool_F", "gake_lvl=0 & !tsuribori_ok"},
        {"kids_bokujou_F", "bokujou_ok"},
        {"kids_ufo_F", "!kusa_tunnel & !tou_ok & tsuribori_ok & !yagura1_ok"},
        {"kids_camp_F", "!kakine_ok & !suiro_mizo & !bokujou_ok"},
        {"kids_maze_3d_F", "maze_3d_ok"},
        {"kids_maze_2d_F", "maze_2d_ok"},
        {"kids_trampoline_F", "kakine_ok & !michi_oku_ok"},
        {"kids_scuba_F", "ike_ok & !glass_ok & tsuribori_ok"},
        {"kids_swan_F", "ike_ok & !glass_ok & !tsuribori_ok"},
        {"kids_sensui_F", "ike_ok & glass_ok & tsuribori_ok & !house_tree_ok"},
        {"kids_ono_F", "ike_ok & glass_ok & !tsuribori_ok & !house_tree_ok"},
        {"kids_segway_F", "michi_oku_ok & !tunnel_ok"},
    };
    std::vector<KidPredicate> out;
    for (const auto& [name, when] : table) out.push_back({name, parse(when, false)});
    return out;
  }();
  return all;
}

// The order of the rows is the order in which SolbinKidsLayer places the clips. Numbers have to be
// unique, since they form the class name, the clip name and the store key. Some rows exclude each
// other: with michi_oku_ok true, tunnel_ok false and doubutsu_lvl 3, kids_segway_F holds, so child
// 138 comes and 139 does not.
const std::vector<KidRule>& kidChildren() {
  static const std::vector<KidRule> all = parseRows({
      {3, "!yagura1_ok"},
      {4, "yagura1_ok & !dokan_ok"},
      {5, "yagura1_ok"},
      {6, "kids_dokan_F"},
      {7, "kids_dokan_F & ike_ok & !glass_ok"},
      {8, "kids_dokan_F & glass_ok"},
      {10, "kids_dokan_F & ike_ok & !glass_ok & house_tree_ok & !tree_house_ok"},
      {11, "tou_ok"},
      {13, "glass_ok"},
      {15, "kids_dokan_F & ike_ok & !glass_ok & !house_tree_ok"},
      {16, "kids_yagura_mae_F & doubutsu_lvl!=4 & !tori_tree_ok"},
      {17, "tree_house_ok"},
      {18, "kids_yagura_mae_F"},
      {19, "tokeisou_ok"},
      {20, "!tokeisou_ok"},
      {21, "kids_yagura_mae_F & doubutsu_lvl=4"},
      {27, "doubutsu_lvl=4 & !house_tree_ok"},
      {29, "doubutsu_lvl=4"},
      {31, "!kids_kakekko_F & kids_shokuzi_F & !doubutsu_inai"},
      {34, "kids_tori_no_ki_F & !doubutsu_tori"},
      {36, "!kids_kakekko_F & kids_shokuzi_F"},
      {37, "!kids_kakekko_F & kids_shokuzi_F & doubutsu_inai"},
      {40, "doubutsu_lvl=3 & !house_tree_ok"},
      {41, "kids_mushitori_F & doubutsu_inai"},
      {43, "kids_mushitori_F & doubutsu_lvl=1"},
      {44, "doubutsu_lvl=3 & !doubutsu_inai & !doubutsu_tori"},
      {46, "kids_mushitori_F & !eat_bokujou"},
      {47, "kids_tori_no_ki_F"},
      {55, "kids_kakekko_F"},
      {63, "kids_pool_F & !kusa_tunnel"},
      {64, "kids_pool_F"},
      {67, "!kids_kakekko_F & gake_lvl=0 & !yagura_mae_ok & !house_tree_ok"},
      {69, "kids_tsuribori_F & !kusa_tunnel & !tou_ok & !kids_ufo_F"},
      {71, "kids_tsuribori_F"},
      {74, "tsuribori_ok & !yagura_mae_ok & ike_ok"},
      {75, "kids_sensui_F"},
      {77, "kids_swan_F"},
      {78, "kids_swan_F & !house_tree_ok"},
      {79, "kids_scuba_F & !house_tree_ok"},
      {80, "kids_scuba_F"},
      {81, "kids_ono_F & !kusa_bokujou"},
      {83, "kids_ono_F"},
      {84, "!kusa_bokujou & !kids_ono_F"},
      {86, "kusa_bokujou & !house_tree_ok & !kids_ono_F"},
      {88, "kids_tunnel_F & !tou_ok"},
      {99, "kids_ufo_F"},
      {100, "!yagura1_ok & kakine_ok"},
      {103, "!kids_dokan_F & !kids_doragobo_F & house_tree_ok"},
      {105, "!kids_doragobo_F & !dokan_ok & !house_tree_ok"},
      {106, "kids_doragobo_F"},
      {111, "!kusa_tunnel & gake_lvl=1"},
      {113, "gake_lvl=1"},
      {116, "!kusa_tunnel & !tou_ok"},
      {120, "gake_lvl=3"},
      {124, "kids_maze_3d_F"},
      {125, "kids_trampoline_F & !tokeisou_ok"},
      {126, "kids_camp_F & !kids_ufo_F & !tokeisou_ok"},
      {127, "kids_camp_F"},
      {128, "kids_trampoline_F"},
      {133, "kids_bokujou_F & !yagura1_ok"},
      {134, "kids_bokujou_F"},
      {135, "kids_bokujou_F & gake_lvl=1"},
      {137, "!tou_ok & !tunnel_ok & michi_oku_ok"},
      {138, "kids_segway_F & doubutsu_lvl!=4"},
      {139, "!kids_segway_F & doubutsu_lvl!=4"},
      {140, "!glass_ok & ike_ok"},
      {143, "kids_maze_2d_F"},
      {145, "kids_tontie2_F"},
      {150, "kids_tontie1_F"},
  });
  return all;
}

// Row 4 repeats three of the terms of kids_ufo_F and then excludes that predicate, so in effect it
// also requires yagura1_ok. Rows 10 and 11 cannot both hold, because one needs kids_kakekko_F and
// the other its opposite.
const std::vector<KidRule>& kidProps() {
  static const std::vector<KidRule> all = parseRows({
      {1, "kids_camp_F"},
      {2, "kids_camp_F"},
      {3, "kids_tsuribori_F", 26, true},
      {4, "kids_tsuribori_F & !kusa_tunnel & !tou_ok & !kids_ufo_F"},
      {5, "kids_doragobo_F"},
      {6, "kids_tontie1_F", 22},
      {7, "kids_tontie2_F", 22},
      {8, "kids_tontie2_F", 22},
      {9, "doubutsu_lvl=4"},
      {10, "kids_kakekko_F"},
      {11, "!kids_kakekko_F & kids_shokuzi_F"},
      {12, "kids_mushitori_F & kawa_ana_ok"},
      {13, "kids_ufo_F"},
  });
  return all;
}

// The pointer leads into the static table and stays valid for the rest of the run; the caller must
// not delete it.
const KidRule* kidChild(int n) {
  for (const KidRule& r : kidChildren()) {
    if (r.number == n) return &r;
  }
  return nullptr;
}

const KidRule* kidProp(int row) {
  for (const KidRule& r : kidProps()) {
    if (r.number == row) return &r;
  }
  return nullptr;
}

// Stops at the first term that fails. A condition without terms holds, though parsing cannot
// produce one, as an empty text throws.
bool holds(const Condition& c, const Clip& vorn) {
  for (const Term& t : c.terms) {
    if (!termHolds(t, vorn)) return false;
  }
  return true;
}

bool kidPredicate(const std::string& name, const Clip& vorn) {
  for (const KidPredicate& p : kidPredicates()) {
    if (p.name == name) return holds(p.when, vorn);
  }
  return false;
}

}  // namespace yt::solbin
