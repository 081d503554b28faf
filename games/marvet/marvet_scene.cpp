/*
 * Runs the digger's programme for MARVET as one long timeline, built once and shared through a
 * function-local static. A table of digs changes the earth blocks frame by frame, while frame
 * scripts read the flags kept in the game container. At a check frame a script lets the playhead
 * run on, jumps to another frame, starts one of the surface or digger clips, or steps back a frame
 * so that the same check is met again on a later turn. Such a step back usually lands on a stage
 * end, whose script ends the turn. After the last turn the scene chooses between two endings on
 * this same timeline, the ring and the plain finish.
 */
#include "games/marvet/marvet_scene.h"

#include <sstream>
#include <string>
#include <vector>

#include "frame/game_params.h"
#include "frame/live_game.h"
#include "frame/stop_registry.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_hobbit.h"
#include "games/marvet/marvet_params.h"
#include "games/marvet/marvet_pedestal.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

RegisterClip<MarvetScene> reg("MARVET_SCENE");

// The frames of the digger's programme that carry behaviour.
constexpr int kEntrance = 3;  // "on"
constexpr int kEntranceEnd = 9;
// Has to stay directly before kDecision (11): the idle branch steps back one frame from there, and
// the next play then meets the decision again.
constexpr int kJobCheck = 10;
constexpr int kDigStart = 12;
constexpr int kPondWater = 106;
constexpr int kPondDone = 158;
// Directly after kPondDone, because onChannelCheck relies on prevFrame() landing on 158.
constexpr int kChannelCheck = 159;
constexpr int kRiver = 252;
constexpr int kFieldGreen = 259;
constexpr int kMusicLvl2 = 260;
constexpr int kBridgeCheck = 470;
constexpr int kSurfaceChoice = 590;
constexpr int kDeepHole = 726;
constexpr int kStage5End = 733;
constexpr int kAfterLevel6 = 735;
constexpr int kDiggerLevel10 = 756;
constexpr int kWayForPipe5 = 819;
constexpr int kPedestalsReady = 834;
constexpr int kPedestalsEnd = 835;
// Directly after kPedestalsEnd: the step back from 836 lands on 835, a stage end, and that is what
// ends the turn while the waterfall is blocked.
constexpr int kWaterfallWait = 836;
constexpr int kWaterfallEnd = 837;
constexpr int kBoneCheck = 838;  // "lvl8"
constexpr int kBoneFalls = 864;
// The frame before this one, 868, is not a stage end, so onLastItemChoice has to call end() itself
// before it steps back.
constexpr int kLastItemChoice = 869;
constexpr int kBoneShaftEnd = 870;
constexpr int kLimbsCheck = 871;
constexpr int kLimbsDone = 885;
constexpr int kTeashiSkip = 886;
constexpr int kLastStep = 887;
constexpr int kLastEnd = 888;
constexpr int kPlaysOnInClear = 889;
constexpr int kCongratulation = 906;
constexpr int kDiggerMarkerInClear = 930;
constexpr int kClearSub = 965;
constexpr int kPlaysOnInClearSub = 987;
constexpr int kPipeMarkerInClearSub = 1000;

// Frames where a stage ends: stop and end the turn.
constexpr int kStageEnds[] = {kPondDone, 264,           434,           588,          kStage5End,
                              760,       kPedestalsEnd, kWaterfallEnd, kBoneShaftEnd};

// The digging: at each frame the blocks named go to the state given.
struct Dig {
  int frame;
  // One or more names separated by spaces; their order matters, since the digger's picture goes to
  // the last one found.
  const char* blocks;
  const char* state = "non";
};
// clang-format off
const Dig kDigs[] = {
    // Stage 1, the pond.
    {20, "b1_1"}, {27, "b1_2"}, {31, "b1_3"}, {37, "b1_4"}, {42, "b1_5"}, {47, "b1_6"}, {52, "b1_7"},
    {58, "b1_8"}, {63, "b1_9"},
    // Stage 2, the channel.
    {177, "b1_10"}, {184, "b1_11"}, {189, "b1_12"}, {194, "b1_13 b1_18"}, {199, "b1_14 b1_19"},
    {204, "b1_15 b1_20"}, {209, "b1_16 b1_21"}, {214, "b1_17"}, {221, "b1_22"}, {227, "b1_23"},
    {234, "b1_24"}, {235, "b1_25"}, {249, "b1_26"},
    // Stage 3.
    {278, "b1_27"}, {285, "b1_28"}, {290, "b1_54"}, {291, "b1_30"}, {295, "b1_29 b1_53"}, {300, "b1_52"},
    {303, "b1_31 b1_55"}, {305, "b1_51"}, {308, "b1_32"}, {310, "b1_56 b1_50"}, {314, "b1_33"},
    {315, "b1_57"}, {316, "b1_49"}, {320, "b1_58"}, {321, "b1_34 b1_48"}, {325, "b1_59"},
    {326, "b1_35 b1_47"}, {331, "b1_36"}, {332, "b1_46"}, {337, "b2_26"}, {338, "b1_45"}, {343, "b1_44"},
    {344, "b2_2"}, {345, "b2_25"}, {348, "b2_27"}, {349, "b2_3"}, {350, "b1_43"}, {353, "b2_4"},
    {355, "b2_24 b1_42"}, {357, "b2_28"}, {358, "b2_5"}, {360, "b1_41"}, {361, "b2_6"}, {364, "b2_7 b2_23"},
    {366, "b2_29"}, {367, "b1_40"}, {373, "b2_22 b1_39"}, {375, "b2_30"}, {378, "b2_8 b1_37"},
    {382, "b2_21"}, {383, "b1_38"}, {386, "b2_9"}, {387, "b2_20"}, {391, "b2_14"}, {394, "b2_19"},
    {398, "b2_10"}, {399, "b2_18"}, {400, "b2_11"}, {402, "b2_15"}, {404, "b2_17"}, {406, "b2_12"},
    {408, "b1_178 b1_177 b1_206", "green"}, {411, "b2_31"}, {413, "b2_16"}, {415, "b2_13"}, {417, "b2_32"},
    {427, "b2_33"},
    // Stage 4.
    {451, "b3_26"}, {452, "b3_17"}, {454, "b3_10"}, {459, "b3_18 b3_20"}, {462, "b3_23 b3_25"},
    {463, "b3_15"}, {464, "b3_16", "black"}, {464, "b3_30"}, {467, "b3_5"}, {470, "b3_9"},
    {470, "b3_22", "black"}, {470, "b3_24"}, {473, "b3_29"}, {475, "b3_8"}, {477, "b3_14 b3_19"},
    {480, "b5_25"}, {482, "b3_4"}, {489, "b3_7 b3_21"}, {491, "b3_13"}, {492, "b3_28"},
    {495, "b5_21 b4_24 b4_25", "black"}, {496, "b3_3"}, {498, "b5_26", "black"}, {498, "b3_27"},
    {503, "b3_6"}, {505, "b3_12"}, {508, "b5_22"}, {510, "b3_2"}, {515, "b5_17"}, {519, "b3_1"},
    {521, "b5_27"}, {524, "b3_11"}, {526, "b5_18"}, {529, "b5_22"}, {534, "b5_10"}, {536, "b5_19"},
    {538, "b5_23"}, {540, "b5_15"}, {543, "b5_9"}, {545, "b5_20"}, {546, "b5_5"}, {547, "b5_24"},
    {553, "b5_8"}, {556, "b5_14"}, {558, "b5_12"}, {561, "b5_4"}, {565, "b5_11"}, {569, "b5_7"},
    {570, "b5_13"}, {575, "b5_3 b5_2"}, {577, "b5_6"}, {584, "b5_1"},
    // Stage 5.
    {599, "b4_6"}, {605, "b4_1"}, {608, "b4_7"}, {610, "b4_11"}, {615, "b416"}, {616, "b4_8"},
    {619, "b4_2"}, {622, "b4_12"}, {625, "b4_17"}, {626, "b4_9"}, {627, "b4_20"}, {630, "b4_3"},
    {633, "b4_18"}, {635, "b4_21"}, {637, "b4_10"}, {639, "b4_13"}, {640, "b4_4"}, {646, "b4_19"},
    {647, "b4_26"}, {648, "b4_22"}, {650, "b4_5"}, {652, "b4_14"}, {660, "b4_23 b6_5"}, {664, "b4_15"},
    {667, "b6_4"}, {673, "b6_6"}, {681, "b6_12"}, {685, "b6_16"}, {687, "b6_11"}, {689, "b6_9"},
    {693, "b6_15"}, {697, "b6_17"}, {700, "b6_10"}, {702, "b6_8"}, {706, "b6_14"}, {714, "b6_7"},
    {718, "b6_13"}, {726, "b6_2 b6_3"}, {732, "b6_1"},
    // Stage 7: the hard blocks give way.
    {759, "b4_24 b4_25 b5_21 b5_26 b3_16 b3_22"},
    // Stage 8, the pedestals.
    {806, "b8_1"}, {809, "b8_2"}, {813, "b9_1"}, {816, "b9_2"}, {819, "b9_3"},
    {834, "b8_3 b8_4 b8_5 b8_6 b8_7 b8_8 b9_4 b9_5 b9_6 b9_7 b9_8 b9_9"},
    // Stage 10, the bone shaft.
    {841, "b10_1"}, {842, "b10_2"}, {843, "b11_1"}, {844, "b11_2"}, {845, "b11_3"}, {846, "b11_4"},
    {847, "b11_5"}, {848, "b11_6"}, {849, "b12_1"}, {850, "b12_2"}, {851, "b12_3 b11_7"}, {852, "b12_4"},
    {853, "b12_5"}, {854, "b12_6"}, {855, "b12_7"}, {856, "b13_1"}, {857, "b13_2"}, {858, "b13_3"},
    {859, "b13_4"}, {860, "b13_5"}, {861, "b13_6"}, {862, "b13_7"}, {863, "b13_8"}, {864, "b13_9"},
    // Stage 11, the limbs.
    {875, "b12_11 b12_14"}, {877, "b12_12 b12_15"}, {879, "b12_13 b12_16"}, {881, "b13_11 b13_14"},
    {883, "b13_12 b13_15"}, {885, "b13_13 b13_16"},
};
// clang-format on

std::vector<std::string> words(const char* text) {
  // Extraction skips any run of spaces, so "b1_13 b1_18" gives two names and a blank text gives an
  // empty list. The text must not be null.
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

// Sends the blocks of one dig to their state; the digger's picture `k1`
// stands at the last of them.
void dig(Clip& scene, const Dig& d) {
  if (!marvetGame(scene)) return;
  // Remembers the last block that exists, not simply the last one named. A name without a clip is
  // skipped, and if none is found k1 keeps its place.
  Clip* last = nullptr;
  for (const std::string& name : words(d.blocks)) {
    if (Clip* block = scene.child(name)) {
      block->gotoAndStop(d.state);
      last = block;
    }
  }
  // The offset counts from the block's own position: a last block at (100, 300) puts k1 at (106,
  // 314).
  if (Clip* k1 = scene.child("k1"); k1 && last) k1->setPosition(last->x() + 6, last->y() + 14);
}

// Plays the named blocks' state (water runs in).
void playBlocks(Clip& scene, const std::vector<std::string>& names, const char* state) {
  // Uses gotoAndPlay where dig() uses gotoAndStop, so the state runs on as an animation instead of
  // being held.
  for (const std::string& name : names) {
    if (Clip* block = scene.child(name)) block->gotoAndPlay(state);
  }
}

// Both ends are included: run("b1_", 1, 9) gives the nine names b1_1 to b1_9. A `from` above `to`
// gives an empty list.
std::vector<std::string> run(const char* prefix, int from, int to) {
  std::vector<std::string> out;
  for (int n = from; n <= to; ++n) out.push_back(prefix + std::to_string(n));
  return out;
}

// The scene item of panel n.
const char* itemClass(int n) {
  // Any number outside 1 to 9 falls to the fire item, so a caller has to keep n within 1 to 10
  // itself.
  switch (n) {
    case 1:
      return "MARVET_BONE_ITEM";
    case 2:
      return "MARVET_WATER_ITEM";
    case 3:
      return "MARVET_BALL_ITEM";
    case 4:
      return "MARVET_BOWL_ITEM";
    case 5:
      return "MARVET_SEED_ITEM";
    case 6:
      return "MARVET_VASE_ITEM";
    case 7:
      return "MARVET_PIPE_ITEM";
    case 8:
      return "MARVET_SPRING_ITEM";
    case 9:
      return "MARVET_HOBBIT_ITEM";
    default:
      return "MARVET_FIRE_ITEM";  // p10
  }
}

// The clip spans the whole timeline, so it is there at whatever frame the scripts jump to,
// including both endings.
void item(Timeline& t, const char* cls, const std::string& name, double x, double y) {
  t.child(cls, name, 1, MarvetScene::kClearSubEnd, Transform::at(x, y));
}

}  // namespace

MarvetScene::MarvetScene() : TurnScene(timeline()) {
  // The sky and the earth behind the blocks.
  setShapes({Shape::rect({0, 0, 480, art::kGroundY}, art::kSky),
             Shape::rect({0, art::kGroundY, 480, 480 - art::kGroundY}, art::kEarthDark)});
}

const Timeline& MarvetScene::timeline() {
  // Every scene shares this one timeline, so the code attached to it must work on the clip it is
  // handed and hold no state of a single scene.
  static const Timeline t = [] {
    const int last = kClearSubEnd;
    Timeline tl;
    tl.frames(last);
    // The earth first, so everything else is drawn over it.
    for (const std::string& name : art::blockNames()) {
      // The blocks' names and boxes both come from the art code. A name in kDigs works only if
      // blockNames() lists it too, because dig() finds blocks by name.
      Rect box = art::blockBox(name);
      tl.child(art::holdsTuft(name) ? "MARVET_TUFTED_BLOCK" : "MARVET_EARTH_BLOCK", name, 1, last,
               Transform::at(box.x, box.y));
    }
    item(tl, "MARVET_WATER_SOURCE", "suigen", 0, 0);
    item(tl, "MARVET_RIVER_FLOW", "river", 0, 0);
    item(tl, "MARVET_WATERFALL_FLOW", "taki01", 0, 0);
    item(tl, "MARVET_GOLD_FLOW", "gold", 0, 0);
    item(tl, "MARVET_BIG_WATERFALL", "ootaki", 0, 0);
    item(tl, "MARVET_SPRING_PIPES", "paip4_5", 0, 0);
    // The bone lies in the ground the digger's shaft reaches.
    const Rect boneAt = art::blockBox("b11_4");
    // Half the width and height are added because the bone is placed at the middle of the block,
    // whereas blocks are placed by their corner.
    item(tl, "MARVET_BONE_HOLDER", "hone", boneAt.x + boneAt.w / 2, boneAt.y + boneAt.h / 2);
    // The plants of the seed's three rows along the surface; t4 and t7
    // carry the pipe, t8 the fruit, o1 the bridge, s6 the flower.
    const double tallAt[] = {30, 70, 110, 180, 215, 145, 250, 290, 330, 370, 410};
    // The positions do not rise with n: t6 stands at 145, between t3 at 110 and t4 at 180. Keep
    // the table in the order of the names, not from left to right.
    for (int n = 1; n <= 11; ++n) {
      const char* cls = n == 4 || n == 7 ? "MARVET_NECK_TREE"
                        : n == 8         ? "MARVET_BRANCH_TREE"
                                         : "MARVET_TREE";
      item(tl, cls, "t" + std::to_string(n), tallAt[n - 1], art::kGroundY);
    }
    item(tl, "MARVET_BALL_FALL", "ball_rakka", 250, art::kGroundY);
    item(tl, "MARVET_BALL_LANDING", "vorn", 0, 0);
    // Spaced 48 apart, from s1 at 50 to s9 at 50 + 8 * 48 = 434.
    for (int n = 1; n <= 9; ++n) {
      item(tl, n == 6 ? "MARVET_FLOWER_PLANT" : "MARVET_SMALL_PLANT", "s" + std::to_string(n),
           50 + (n - 1) * 48, art::kGroundY);
    }
    item(tl, "MARVET_BRIDGE_TREE", "o1", 300, art::kGroundY);
    item(tl, "MARVET_BUSH", "o2", 352, art::kGroundY);
    item(tl, "MARVET_BUSH", "o6", 440, art::kGroundY);
    // The items in a row near the bottom; p9, the digger's, has no picture.
    for (int n = 1; n <= 10; ++n) {
      // The slot p9 would have had, 26 + 8 * 47 = 402, stays empty, which leaves a gap between p8
      // at 355 and p10 at 449.
      const bool digger = n == 9;
      item(tl, itemClass(n), "p" + std::to_string(n), digger ? 0 : 26 + (n - 1) * 47,
           digger ? 0 : 440);
    }
    // The pedestals appear where the digger builds them.
    tl.child("MARVET_PEDESTAL", "daiza01", 806, last, Transform::at(150, 300));
    // Each pedestal enters on the frame of a dig: 806 with b8_1, 813 with b9_1 and 819 with b9_3.
    // Before its frame a lookup by name has nothing to find, so move the pedestal and the dig
    // together.
    tl.child("MARVET_PEDESTAL", "daiza02", 813, last, Transform::at(190, 318));
    tl.child("MARVET_PEDESTAL", "daiza03", 819, last, Transform::at(230, 336));
    // The names must match those surface() puts together, chijo00 to chijo03.
    for (int i = 0; i < 4; ++i)
      item(tl, "MARVET_SURFACE_EVENT", "chijo0" + std::to_string(i), 0, 0);
    item(tl, "MARVET_POT_INSTALL", "hobbit_shoki", 400, art::kGroundY);
    item(tl, "MARVET_LADDER", "hobbit_hashigo", 300, art::kGroundY);
    item(tl, "MARVET_HOBBIT", "h1", 440, art::kGroundY);
    item(tl, "MARVET_HOBBIT_ACTION", "h_catch", 440, art::kGroundY);
    item(tl, "MARVET_DIGGER_PICTURE", "k1", 440, art::kGroundY);
    tl.child(marvetParams().classes.sequencer, "junban", 1, last);
    // The scene's own level markers.
    tl.child("LEVELUP", "m2", kFieldGreen, kFieldGreen, Transform::at(240, art::kGroundY));
    // A marker lives for a single frame, so it counts only if the playhead really passes there.
    // The jump to "clear_sub" at 965 leaves out m9 at 930 and meets m7 at 1000 instead.
    tl.child("LEVELUP", "m10", kDiggerLevel10, kDiggerLevel10, Transform::at(200, 250));
    tl.child("LEVELUP", "m9", kDiggerMarkerInClear, kDiggerMarkerInClear, Transform::at(240, 200));
    tl.child("LEVELUP", "m7", kPipeMarkerInClearSub, kPipeMarkerInClearSub,
             Transform::at(240, 200));

    // The two endings lie one behind the other: "clear" runs from 889 to 964 and "clear_sub"
    // begins at 965. Without the stop at kClearEnd the first would run on into the second.
    tl.label("on", kEntrance)
        .label("lvl8", kBoneCheck)
        .label("teashi_skip", kTeashiSkip)
        .label("clear", kClear)
        .label("clear_sub", kClearSub)
        .stops({1, kEntranceEnd, kRiver, kClearEnd, kClearSubEnd});
    for (int f : kStageEnds) tl.stop(f);
    // Capturing d by reference is sound because kDigs has static storage and outlives the
    // timeline; a local table would leave the lambdas dangling. Frames such as 470, 726 and 834
    // get a dig here and a script below, so one frame must be able to carry both.
    for (const Dig& d : kDigs) tl.code(d.frame, [&d](Clip& c) { dig(c, d); });
    tl.at(1, &MarvetScene::onSceneFirstFrame)
        .at(2, &MarvetScene::onCalledEarly)
        .at(kEntranceEnd, &MarvetScene::onEntranceEnd)
        .at(kJobCheck, &MarvetScene::onJobCheck)
        .at(kDecision, &MarvetScene::onDecision)
        .at(kDigStart, &MarvetScene::onDigStart)
        .code(kPondWater,
              [](Clip& c) {
                // These are the nine blocks stage 1 digs out between frames 20 and 63, so the
                // water fills exactly the pond that was dug.
                if (marvetGame(c)) playBlocks(c, run("b1_", 1, 9), "water");
              })
        .at(kPondDone, &MarvetScene::onPondDone)
        .at(kChannelCheck, &MarvetScene::onChannelCheck)
        .at(kRiver, &MarvetScene::onRiver)
        .at(kFieldGreen, &MarvetScene::onFieldGreen)
        .at(kMusicLvl2, &MarvetScene::onMusicLvl2)
        .at(kBridgeCheck, &MarvetScene::onBridgeCheck)
        .at(kSurfaceChoice, &MarvetScene::onSurfaceChoice)
        .at(kDeepHole, &MarvetScene::onDeepHole)
        .at(kWaitLevel6, &MarvetScene::onLevel6Wait)
        .at(kWayForPipe5, &MarvetScene::onWayForPipe5)
        .at(kPedestalsReady, &MarvetScene::onPedestalsReady)
        .at(kWaterfallWait, &MarvetScene::onWaterfallWait)
        .at(kBoneCheck, &MarvetScene::onBoneCheck)
        .at(kBoneFalls, &MarvetScene::onBoneFalls)
        .at(kLastItemChoice, &MarvetScene::onLastItemChoice)
        .at(kLimbsCheck, &MarvetScene::onLimbsCheck)
        .at(kLimbsDone, &MarvetScene::onLimbsDone)
        .at(kLastStep, &MarvetScene::onLastStep)
        .at(kLastEnd, &MarvetScene::onLastEnd)
        .at(kPlaysOnInClear, &MarvetScene::onPlaysOnWhileShown)
        .at(kCongratulation, &MarvetScene::onCongratulation)
        .at(kClearEnd, &MarvetScene::onClearEnd)
        .at(kPlaysOnInClearSub, &MarvetScene::onPlaysOnWhileShown)
        .at(kClearSubEnd, &MarvetScene::onClearSubEnd);
    for (int f : kStageEnds) {
      // onPondDone calls end() itself; with onStageEnd on the same frame the turn would be ended
      // twice.
      if (f == kPondDone) continue;  // the pond's end also fills it
      tl.at(f, &MarvetScene::onStageEnd);
    }
    return tl;
  }();
  return t;
}

MarvetContainer* MarvetScene::game() const { return marvetGame(*this); }

// Goes by way of the container, so a clip at any depth can reach the scene. The result is null
// outside a MARVET game, and callers have to test it.
MarvetScene* marvetScene(const Clip& self) {
  MarvetContainer* g = marvetGame(self);
  return g ? g->scene() : nullptr;
}

Clip* MarvetScene::surface(int i) const { return child("chijo0" + std::to_string(i)); }

// Call this before sending a surface clip to its new state: it resets all four, including the one
// about to be played.
void MarvetScene::surfaceToNon() {
  for (int i = 0; i < 4; ++i) {
    if (Clip* s = surface(i)) s->gotoAndStop("non");
  }
}

// A step back from the wait leaves the playhead at 733, so this is true only while the scene is
// held on the wait frame itself, not after the turn was passed on.
bool MarvetScene::standsAtWaitFrame() const {
  MarvetContainer* g = game();
  return g && currentFrame() == g->lv6_frame;
}

// ---- turn methods -----------------------------------------------------------

void MarvetScene::onLastTurn(frame::GameContainer& game) {
  // Another kind of container, or an ending already under way, leaves everything as it is, so no
  // second ending can start over the first.
  auto* marvet = dynamic_cast<MarvetContainer*>(&game);
  if (!marvet || marvet->endingBegun()) return;
  MarvetContainer& g = *marvet;
  // All of these must hold at once, and they are tests for equality: a max_i of 9 fails just as 7
  // does. This ending is tried first and so wins over "clear_sub" when both would fit.
  const bool clear = g.max_i == 8 && g.tsubo_sechi == 1 && g.tsubo_ware == 0 &&
                     g.level(3) == Value(1) && g.level(7) == Value(6) && g.level(8) == Value(2) &&
                     g.level(1) == Value(5);
  if (clear) {
    g.beginEnding();
    g.cong_chu = 1;
    gotoAndPlay("clear");
    return;
  }
  if (g.paip == 6 && g.ball_ok == 1) {
    g.beginEnding();
    gotoAndPlay("clear_sub");
    return;
  }
  if (g.paip_wakka == 1) {
    // The ring's spin finishes the game when the digger's first spin ends.
    if (Clip* ring = find("t7.paip02")) {
      // Only a ring that is really there delays the finish. If the path finds no clip, control
      // drops through to finishGame() below.
      ring->gotoAndPlay("kick_wakka");
      return;
    }
  }
  g.finishGame();
}

void MarvetScene::hima_F() {
  // Visits 1 to 5, 7 and 8 end the turn and step back to frame 10. Visit 6 sends h1 to "neru", and
  // visit 9 wakes him and starts the count again from 0. Neither of those two calls end() here, so
  // the clip that was started has to carry the turn on.
  ++hima_i;
  if (hima_i == 9) {
    stop();
    wakeDigger();
    hima_i = 0;
  } else if (hima_i == 6) {
    stop();
    neteru = 1;
    if (Clip* h1 = child("h1")) h1->gotoAndPlay("neru");
  } else {
    end();
    prevFrame();
  }
}

void MarvetScene::wakeDigger() {
  // The nemuke clip tells whether he is asleep: if it is there, it only gets a flag to act on; if
  // not, h1 is sent to "okiru" directly. neteru is left as it is here.
  Clip* h1 = child("h1");
  if (!h1) return;
  if (auto* nemuke = h1->childAs<MarvetSleepiness>("nemuke")) {
    nemuke->okiro = 1;
  } else {
    // Not in his sleeping frames: he gets up at once, so the turn still
    // passes through his waking decision.
    h1->gotoAndPlay("okiru");
  }
}

void MarvetScene::abortCatch() {
  // Only raises a flag for the catch clip to act on; the scene itself does not move.
  if (auto* action = childAs<MarvetHobbitAction>("h_catch")) action->chuushi = 1;
}

// ---- frame scripts ----------------------------------------------------------

void MarvetScene::onSceneFirstFrame() {
  // Every return to frame 1 clears the digger's own state as well, so a new round cannot inherit a
  // nap, a game of catch or a waiting job.
  frame::registerForStop(*this);
  kkk = 0;
  hima_i = neteru = catch_chu = yakuwari = 0;
  stop();
}

// Reached when an event plays the scene before the digger was called.
void MarvetScene::onCalledEarly() {
  stop();
  if (game()) end();
}

void MarvetScene::onEntranceEnd() {
  // The entrance does not end the turn itself; it passes control on through junbanNext().
  stop();
  junbanNext();
}

void MarvetScene::onJobCheck() {
  // yakuwari is set when onDecision finds work but the digger is asleep or playing catch. It is
  // cleared before play() so that the job is taken up once, and the next frame then weighs the
  // whole decision afresh.
  if (!game() || yakuwari != 1) return;
  yakuwari = 0;
  play();
}

void MarvetScene::onDecision() {
  MarvetContainer* g = game();
  if (!g) {
    stop();
    return;
  }
  // The pot job is due while the source is not running, the pot is not yet set up, and both pot
  // and fire are there.
  const bool potJob = g->suigen == 0 && g->tsubo_sechi == 0 && g->tsubo == 1 && g->fire == 1;
  if (potJob && neteru == 0 && catch_chu == 0) {
    stop();
    if (Clip* install = child("hobbit_shoki")) install->gotoAndPlay("sechi");
    // The installing clip has a digger of its own (hobbit_shoki.h1), so the scene's two pictures
    // are hidden to keep him from showing twice. onDigStart brings k1 back.
    for (const char* hidden : {"k1", "h1"}) {
      if (Clip* c = child(hidden)) c->setVisible(false);
    }
    hima_i = 0;
  } else if (potJob || g->suigen != 0) {
    // With work to do but no free digger, the scene halts and notes the job before it wakes him or
    // breaks off the catch, so the note is already there when frame 10 is next played. With suigen
    // at 1 and both flags at 0 nothing stops, and the playhead runs on into stage 1.
    if (neteru == 1) {
      stop();
      yakuwari = 1;
      wakeDigger();
    } else if (catch_chu == 1) {
      stop();
      yakuwari = 1;
      abortCatch();
    }
    // Otherwise the water runs and he is free: on into his digging.
  } else {
    // Neither pot nor water calls for him, so this turn counts as an idle one.
    hima_F();
  }
}

void MarvetScene::onDigStart() {
  MarvetContainer* g = game();
  if (!g) return;
  if (Clip* k1 = child("k1")) k1->setVisible(true);
  // From here k1 stands for the digger, so the one left in the installing clip is hidden once
  // paip_hole is set.
  if (g->paip_hole == 1) {
    if (Clip* homeDigger = find("hobbit_shoki.h1")) homeDigger->setVisible(false);
  }
}

void MarvetScene::onPondDone() {
  stop();
  MarvetContainer* g = game();
  if (!g) return;
  // Set before end(), so that whatever the end of the turn sets off already finds the pond filled.
  g->ike_ok = 1;
  end();
}

// Without running water the channel waits: back onto the pond's end, which
// ends the turn again.
void MarvetScene::onChannelCheck() {
  MarvetContainer* g = game();
  if (g && g->suigen == 0) prevFrame();
}

void MarvetScene::onRiver() {
  if (!game()) return;
  if (Clip* river = child("river")) river->gotoAndPlay("on");
}

void MarvetScene::onFieldGreen() {
  MarvetContainer* g = game();
  if (!g) return;
  // Covers the whole b1_ range by number; missing blocks and blocks without a "green" child are
  // passed over.
  for (int n = 1; n <= 206; ++n) {
    Clip* block = child("b1_" + std::to_string(n));
    if (Clip* tuft = block ? block->child("green") : nullptr) tuft->gotoAndPlay("on");
  }
  // This also releases the seed: its onRiverCheck passes every turn until taki is 1.
  g->taki = 1;
}

void MarvetScene::onMusicLvl2() {
  if (MarvetContainer* g = game()) g->bgm_F("lvl2");
}

void MarvetScene::onStageEnd() {
  stop();
  if (game()) end();
}

void MarvetScene::onBridgeCheck() {
  MarvetContainer* g = game();
  Clip* bridge = surface(2);
  if (!g || !bridge) return;
  // The scene is not stopped here, so the stage 4 digs go on while the surface clip plays.
  if (g->hashi_ok != 0 && g->tsuukoudome == 0) {
    bridge->gotoAndPlay("go");
  } else {
    bridge->gotoAndStop("stay");
  }
}

void MarvetScene::onSurfaceChoice() {
  MarvetContainer* g = game();
  if (!g) return;
  // At most one event starts per visit, in the order bridge, flower, pot. While hashi is 0 the
  // other two are not even tried, also when the bridge itself cannot go.
  if (g->hashi == 0) {
    if (g->hashi_ok != 0 && g->tsuukoudome == 0) {
      if (Clip* s = surface(2)) s->gotoAndPlay("go");
    }
  } else if (g->tsubo_flower == 0 && g->vase == 1) {
    if (Clip* s = surface(3)) s->gotoAndPlay("flower_go");
  } else if (g->tsubo_sechi == 0 && g->tsubo == 1 && g->fire == 1) {
    surfaceToNon();
    if (Clip* s = surface(3)) s->gotoAndPlay("sechi");
  }
}

void MarvetScene::onDeepHole() {
  // One of the three conditions for the ladder in onLevel6Wait, which lies eight frames further on
  // at 734.
  if (MarvetContainer* g = game()) g->ana_ok = 1;
}

// Each turn that reaches the level-6 frame the digger waits here until the
// bridge is built and whole, the flower is in the vase, the pot stands
// whole over the fire and his ladder can be set.
void MarvetScene::onLevel6Wait() {
  stop();
  MarvetContainer* g = game();
  if (!g) return;
  g->lv6_frame = kWaitLevel6;
  auto ladder = [this] {
    if (Clip* l = child("hobbit_hashigo")) l->gotoAndPlay("on");
  };
  // ana_ok comes from frame 726, so the ladder cannot be due before the deep hole has been dug.
  const bool ladderDue = g->hashigo == 0 && g->hashigo_ok == 1 && g->ana_ok == 1;
  // The order of the cases is the rule: each one relies on those above having failed. A branch
  // that starts a clip leaves the scene stopped here for that clip to move on, while a prevFrame()
  // branch lands on 733, whose script ends the turn. The check is met again when the scene next
  // plays.
  if (g->hashi == 0 && g->hashi_ok != 0 && g->tsuukoudome == 0) {
    if (Clip* s = surface(2)) s->gotoAndPlay("go");
  } else if (g->hashi == 0) {
    prevFrame();
  } else if (g->tsubo_flower == 0 && g->vase == 1) {
    if (Clip* s = surface(3)) s->gotoAndPlay("flower_go");
  } else if (g->tsubo_sechi == 0 && g->tsubo == 1 && g->fire == 1) {
    if (Clip* s = surface(3)) s->gotoAndPlay("sechi");
  } else if (g->tsubo_sechi == 0 && ladderDue && g->hashi != 4) {
    // The ladder can be set before the pot is, but not while hashi is 4; the next case sends that
    // state back whatever the pot is like.
    ladder();
  } else if (g->tsubo_sechi == 0 || g->hashi == 4) {
    prevFrame();
  } else if (g->tsubo_ware == 1 && ladderDue) {
    // A pot with tsubo_ware at 1 still allows the ladder, but seiki stays unset and the walk "lv4"
    // does not start. For example hashi 1, tsubo_sechi 1 and tsubo_ware 1 with the ladder due ends
    // in this branch.
    ladder();
  } else if (g->tsubo_ware == 1) {
    prevFrame();
  } else if (ladderDue) {
    // The way on: the torch walk plays the scene from the frame after this
    // one, and stage 7 ends the turn.
    g->seiki = 1;
    ladder();
    surfaceToNon();
    if (Clip* s = surface(1)) s->gotoAndPlay("lv4");
  } else {
    prevFrame();
  }
}

void MarvetScene::onWayForPipe5() {
  if (MarvetContainer* g = game()) g->paip5_ok = 1;
}

void MarvetScene::onPedestalsReady() {
  stop();
  MarvetContainer* g = game();
  if (!g) return;
  g->dodai = 1;
  surfaceToNon();
  Clip* front = surface(1);
  // With taki_go at "mae", tsuukoudome decides: at 0 "taki0" plays, otherwise the clip holds at
  // "mae_stay" and the scene goes to 835, where the turn ends. Any other taki_go plays "taki". In
  // the playing cases the scene stays stopped on 834 until something plays it on.
  if (g->taki_go == "mae" && g->tsuukoudome == 0) {
    if (front) front->gotoAndPlay("taki0");
  } else if (g->taki_go == "mae") {
    if (front) front->gotoAndStop("mae_stay");
    if (auto* first = childAs<MarvetPedestal>("daiza01")) first->takusu = 1;
    // The first pedestal has long passed its frame 5, so nothing would play
    // the scene on: it moves on to its ending frame itself.
    gotoAndStop(kPedestalsEnd);
  } else if (front) {
    front->gotoAndPlay("taki");
  }
}

void MarvetScene::onWaterfallWait() {
  MarvetContainer* g = game();
  if (!g) {
    stop();
    return;
  }
  Clip* front = surface(1);
  // Jumps straight to 838 and so leaves out the stage end at 837; the bone check follows in the
  // same run.
  if (g->dandan_taki == 1) {
    gotoAndPlay("lvl8");
  } else if (g->tsuukoudome == 0) {
    if (front) front->gotoAndPlay("taki0");
    stop();
  } else {
    // Blocked: the step back to 835 ends the turn, and this choice is made again the next time the
    // scene plays.
    if (front) front->gotoAndStop("mae_stay");
    prevFrame();
  }
}

void MarvetScene::onBoneCheck() {
  MarvetContainer* g = game();
  // While hone is 0 the step back lands on 837, which ends the turn, so the shaft is not begun
  // until the flag is set.
  if (g && g->hone == 0) prevFrame();
}

void MarvetScene::onBoneFalls() {
  if (!game()) return;
  if (Clip* bone = child("hone")) bone->gotoAndPlay("down");
}

void MarvetScene::onLastItemChoice() {
  MarvetContainer* g = game();
  if (!g) {
    stop();
    return;
  }
  // With tsubo_ware at 1 the last item is left out: the scene goes directly to the stage end at
  // 870, whose script ends the turn.
  if (g->tsubo_ware == 1) {
    gotoAndStop(kBoneShaftEnd);
  } else if (g->tsuukoudome == 0) {
    surfaceToNon();
    if (Clip* s = surface(0)) s->gotoAndPlay("last_item");
    stop();
  } else {
    end();
    prevFrame();
  }
}

void MarvetScene::onLimbsCheck() {
  MarvetContainer* g = game();
  // "teashi_skip" is frame 886, past all the limb digs and past 885, so teashi_ok stays unset on
  // this path.
  if (g && g->hone == 0) gotoAndPlay("teashi_skip");
}

void MarvetScene::onLimbsDone() {
  if (MarvetContainer* g = game()) g->teashi_ok = 1;
}

void MarvetScene::onLastStep() {
  MarvetContainer* g = game();
  if (!g) {
    stop();
    return;
  }
  // Counted on both paths below, before the flower and ivy are looked at. onLastTurn asks for a
  // max_i of exactly 8, so an extra pass through this frame would spoil the "clear" ending.
  g->max_i += 1;
  if (g->tsubo_flower == 1 && g->tsubo_tsuta == 1) {
    surfaceToNon();
    if (Clip* s = surface(0)) s->gotoAndPlay("last");
    stop();
  } else {
    // No event would play the scene on from here: the turn ends at once.
    gotoAndStop(kLastEnd);
  }
}

// The stop comes first, so that the ending end() may choose plays.
void MarvetScene::onLastEnd() {
  stop();
  if (game()) end();
}

void MarvetScene::onPlaysOnWhileShown() {
  // Shared by frames 889 and 987: inside a game the ending plays on, and without one it halts
  // here.
  if (!game()) stop();
}

void MarvetScene::onCongratulation() {
  if (!game()) return;
  surfaceToNon();
  if (Clip* s = surface(2)) s->gotoAndPlay("cong");
}

void MarvetScene::onClearEnd() { stop(); }

void MarvetScene::onClearSubEnd() {
  stop();
  if (!game()) return;
  // All four are cleared first, so that "last_skip" is the only surface state left standing on the
  // final frame.
  surfaceToNon();
  if (Clip* s = surface(2)) s->gotoAndStop("last_skip");
}

}  // namespace yt::marvet
