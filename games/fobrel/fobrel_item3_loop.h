// Item 3's inner loops (`p3.p` and `p3_kage.p`, FOBREL_ITEM3_LOOP): three
// loops on one timeline, level 1 (frames 1-69), level 3 ("lv3", 70-139) and
// level 4 ("lv4", 140-200). Item 3 and its shadow move both loops to the
// next loop at the same place of its cycle, so the two stay in phase.
#pragma once

namespace yt::fobrel {

constexpr int kLoopLv3 = 70;
constexpr int kLoopLv4 = 140;

// Where the level 3 loop continues a level 1 loop shown at frame f: f + 69.
int level3Frame(int f);
// Where the level 4 loop continues a level 3 loop shown at frame f: the 69
// frames of level 3 laid onto the 60 of level 4,
// lvl4Frame + ceil((f - lvl3Frame) x 60 / 69), in signed whole numbers.
int level4Frame(int f, int lvl3Frame, int lvl4Frame);

}  // namespace yt::fobrel
