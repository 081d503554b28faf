#include <algorithm>

#include "games/kestrum/kestrum_battle.h"

namespace yt::kestrum::battle {

Strike strike(double heroHearts, int f, bool fireCycle, double def) {
  Strike s{heroHearts, f, false};
  if (f > 1) {
    s.heroHearts -= def;
    if (fireCycle) s.f = f - 1;
  } else {
    s.heroHearts -= 3 * def;
    s.f = kFireCycle;
    s.fire = true;
  }
  s.heroHearts = std::max(0.0, s.heroHearts);
  return s;
}

long long zako02Defence(long long bougyo) { return std::max(1LL, 3 - bougyo); }

long long zako01Defence(long long bougyo, bool panda) {
  const long long def = 5 - bougyo;
  return def < 1 && !panda ? 1 : def;
}

long long bossAttack(bool sword, bool orb) { return (sword ? 1 : 0) + (orb ? 1 : 0); }

long long bossDefence(bool armour, bool orb) {
  if (orb) return armour ? 1 : 3;
  return armour ? 2 : 6;
}

Outcome fight(double heroHearts, double enemyHearts, double att, double def, bool fireCycle) {
  Outcome o{false, heroHearts, 0, 0};
  int f = kFireCycle;
  // A miss never lowers the enemy's hearts; the hero falls in the end.
  for (int guard = 0; guard < 1000; ++guard) {
    enemyHearts -= att;
    if (enemyHearts <= 0) {
      o.heroWins = true;
      return o;
    }
    // A strike ahead of the fire strike is normal; the fire strike comes when
    // the count has run down to 1.
    const Strike s = strike(o.heroHearts, f, fireCycle, def);
    f = s.f;
    o.heroHearts = s.heroHearts;
    ++o.strikes;
    if (s.fire) ++o.fireStrikes;
    if (o.heroHearts <= 0) return o;
  }
  return o;
}

}  // namespace yt::kestrum::battle
