/*
 * Answers the fixed questions of the board: who is whose friend, which houses touch, and what a
 * numbered house or piece is called. Both tables are built on first use and only read afterwards.
 */
#include "games/tarquel/tarquel_letters.h"

namespace yt::tarquel {

bool Occupant::isFriend(const std::string& letter) const {
  // Free friend fields are "", so without the first test an empty letter would pass as a friend of
  // "a".
  return !letter.empty() && (letter == n || letter == s || letter == e || letter == w);
}

Occupant occupantOf(const std::string& letter) {
  static const std::array<Occupant, 9> table = {{
      {"a", "", "d", "b", ""},
      {"b", "", "l", "c", "a"},
      {"c", "", "f", "", "b"},
      {"d", "a", "g", "l", ""},
      {"f", "c", "i", "", "l"},
      {"g", "d", "", "h", ""},
      {"h", "l", "", "i", "g"},
      {"i", "f", "", "", "h"},
      {"l", "b", "h", "f", "d"},
  }};
  for (const Occupant& o : table) {
    if (o.k == letter) return o;
  }
  // An unknown letter keeps its name and has no friends.
  return {letter, "", "", "", ""};
}

namespace {
// Appended rather than joined with +, which GCC 12 misreads as an overlapping copy.
std::string numbered(char prefix, int n) {
  std::string name(1, prefix);
  name += std::to_string(n);
  return name;
}
}  // namespace

std::string houseName(int n) { return numbered('h', n); }
std::string pieceName(int n) { return numbered('p', n); }

const std::vector<int>& neighboursOf(int house) {
  static const std::array<std::vector<int>, 10> table = {{
      {},
      {2, 4},
      {1, 3, 5},
      {2, 6},
      {1, 5, 7},
      {2, 4, 6, 8},
      {3, 5, 9},
      {4, 8},
      {5, 7, 9},
      {6, 8},
  }};
  // Numbers outside 1 to 9 fall back to entry 0, the empty list.
  return table[house >= 1 && house <= 9 ? house : 0];
}

}  // namespace yt::tarquel
