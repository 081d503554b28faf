// The nine letters of TARQUEL and who is friends with whom. The target grid
//   a b c
//   d l f
//   g h i
// makes the letters above, below, right and left of a letter its friends
// `n`, `s`, `e`, `w`; friendship is mutual and its direction never counts.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace yt::tarquel {

// In the order of every deal.
inline const std::array<std::string, 9> kLetters = {"a", "b", "c", "d", "f", "g", "h", "i", "l"};

// A letter with its four friends; a friend field that holds no friend is "".
struct Occupant {
  std::string k, n, s, e, w;
  // Whether `letter` is one of the four friends, on whichever side.
  bool isFriend(const std::string& letter) const;
};

// The letter with its friends from the target grid.
Occupant occupantOf(const std::string& letter);

// "h<n>" and "p<n>": the instance names of house n and piece n.
std::string houseName(int n);
std::string pieceName(int n);

// The houses next to house n (1 to 9) on the board, in number order.
const std::vector<int>& neighboursOf(int house);

}  // namespace yt::tarquel
