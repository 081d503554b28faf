// Stand-ins for the scene's items and clips that the game does not have yet
// (the seed item, the trees). Each takes its step and hands the turn, or the
// event that waits on it, on at once, so every turn ends and a game runs
// through its ten turns.
#pragma once

namespace yt::marvet {

// A scene item p<n>: its entry and every replay hand the turn on.
inline constexpr const char* kStandInItemClass = "MARVET_STAND_IN_ITEM";
// A flow, tree or pipe the scene's clips send labels to.
inline constexpr const char* kStandInClass = "MARVET_STAND_IN";
// The trees t4 and t7 that carry the pipe pieces, the neck and the bare
// top; "ball_start" sends the kicked ball on to pipe 4.
inline constexpr const char* kStandInNeckTreeClass = "MARVET_STAND_IN_NECK_TREE";

}  // namespace yt::marvet
