// The arithmetic of KESTRUM's fights, shared by the battle engine
// KESTRUM_BATTLE and the hero's set-ups: what one strike takes, the defence
// and attack values of the fights, and the outcome of a whole exchange.
#pragma once

namespace yt::kestrum::battle {

constexpr int kFireCycle = 3;  // f_org: every third strike is a fire strike
constexpr int kBlinks = 8;     // k_org: blink passes after a hit or a strike
constexpr int kFireBlinks = 2 * kBlinks;

// One enemy strike: `f` counts down to the fire strike, which takes three
// times `def` and restarts the count. Hearts never go below 0.
struct Strike {
  double heroHearts;
  int f;
  bool fire;
};
Strike strike(double heroHearts, int f, bool fireCycle, double def);

// The values a fight is set up with are whole numbers, as the game flags
// they come from are.
// Hearts the lesser monster zako02 takes per strike: 3 - defence, at least 1.
long long zako02Defence(long long bougyo);
// Hearts zako01 takes per strike: 5 - defence; below 1 it is 1, except for
// the panda, whose defence makes it 0.
long long zako01Defence(long long bougyo, bool panda);
// The boss war's hit and strike, by the legendary sword, armour and the orb.
long long bossAttack(bool sword, bool orb);
long long bossDefence(bool armour, bool orb);

// A whole fight played as the engine plays it: the hero hits first.
struct Outcome {
  bool heroWins;
  double heroHearts;  // left at the end
  int strikes;        // enemy strikes borne
  int fireStrikes;
};
Outcome fight(double heroHearts, double enemyHearts, double att, double def, bool fireCycle);

}  // namespace yt::kestrum::battle
