// The verdict on screen. After the roll-call's verdict sound a badge stands
// between the game footer's retry and fast-forward buttons: "BRAVO!" for
// "braboo", "BOO..." for "boo"; a verdict that plays nothing shows none.
// It is art only: made with its text already set (so nothing is traced),
// it takes no taps, and it leaves with the footer at the next game start.
#pragma once

#include <string>

namespace yt::frame {

class GameContainer;

// Puts the badge for the verdict sound `sound` into `vorn.footer` as its
// child `verdict`; nothing for any other sound.
void showVerdict(GameContainer& g, const std::string& sound);

}  // namespace yt::frame
