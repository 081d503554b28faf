/*
 * Holds the fixed table of games and looks entries up by root label. The root's timeline, the
 * placeholders and the bunting all walk this one table.
 */
#include "app/games.h"

#include <stdexcept>

namespace yt::app {

const std::array<GameEntry, 8>& games() {
  // Order matters: the root numbers its frames from it, so fobrel stands on frame 10 and humbray
  // on 17. Being static, its entries can be pointed to for the whole run.
  static const std::array<GameEntry, 8> table = {{
      {"fobrel", "FOBREL", "FOBREL_CONTAINER", rgb(0xE5574A), Emblem::Circle},
      {"wintam", "WINTAM", "WINTAM_CONTAINER", rgb(0x23A596), Emblem::Cross},
      {"lispet", "LISPET", "LISPET_CONTAINER", rgb(0x3A86D8), Emblem::Star},
      {"marvet", "MARVET", "MARVET_CONTAINER", rgb(0xC2742A), Emblem::Diamond},
      {"kestrum", "KESTRUM", "KESTRUM_CONTAINER", rgb(0x8756CC), Emblem::Triangle},
      {"solbin", "SOLBIN", "SOLBIN_CONTAINER", rgb(0x56AE38), Emblem::Hexagon},
      {"tarquel", "TARQUEL", "TARQUEL_CONTAINER", rgb(0xD89E12), Emblem::Square},
      {"humbray", "HUMBRAY", "HUMBRAY_CONTAINER", rgb(0xD24C8C), Emblem::Ring},
  }};
  return table;
}

const GameEntry* gameByLabel(const std::string& label) {
  for (const GameEntry& g : games()) {
    // Compares text, not pointers, because the left side is a std::string.
    if (label == g.label) return &g;
  }
  return nullptr;
}

const GameEntry& gameEntry(const std::string& label) {
  const GameEntry* g = gameByLabel(label);
  if (!g) throw std::invalid_argument("no game in the pack has the label \"" + label + "\"");
  return *g;
}

}  // namespace yt::app
