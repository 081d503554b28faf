// MARVET_BRANCH_TREE (`t8`): the tall tree whose fruit falls ("rakka") to
// the digger below it, who catches it: a scene event, and the fire burns
// higher. Its branch `eda` goes when the torch walk passes ("non").
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_plant.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

// The fall lies behind the growth stages: it starts on 55, reaches the digger on 64 and is counted
// on 67. A later play runs on to the rest on 74 and so does not count the fruit twice.
constexpr int kRakka = 55;
constexpr int kReachesDigger = 64;
constexpr int kCaught = 67;
constexpr int kLaterRest = 74;

class MarvetBranchTree : public Clip {
 public:
  MarvetBranchTree() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    // addStages changes a Timeline in place and cannot stand in the call chain, so a lambda builds
    // the timeline and the static can still be const.
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(kLaterRest).label("rakka", kRakka).stop(kLaterRest);
      addStages(tl, tallTreeStages());
      // One placement covers the growth and the fall, so a branch already sent to "non" stays gone
      // when the tree jumps to "rakka".
      tl.child("MARVET_BRANCH", "eda", 1, kLaterRest, Transform::at(10, -44))
          .child("MARVET_FRUIT", "mi", tallTreeStages().ends[4], kRakka - 1, Transform::at(22, -40))
          .child("MARVET_FALLING_FRUIT", "rakka_mi", kRakka, kCaught, Transform::at(22, -40))
          .child("LEVELUP", "m10", kCaught, kCaught, Transform::at(20, -60))
          .at(kReachesDigger, &MarvetBranchTree::onReachesDigger)
          .at(kCaught, &MarvetBranchTree::onCaught);
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    // From the fall on, the frame no longer says anything about growth, so the tree is drawn full
    // grown.
    setShapes(tallTree(f >= kRakka ? 1 : growth(tallTreeStages(), f)));
    // The fall moves y from -40, where the hanging fruit was, by 44 to 4. The clip exists on
    // frames 55 to 67 only, hence the test.
    if (Clip* fruit = child("rakka_mi"))
      fruit->setY(-40 + 44 * yt::art::progress(f, kRakka, kReachesDigger));
    if (Clip* branch = child("eda")) branch->setVisible(f >= tallTreeStages().ends[3]);
  }

 private:
  // Starts the catch three frames before onCaught counts it; the tree plays on without waiting for
  // the catcher.
  void onReachesDigger() {
    MarvetScene* s = marvetScene(*this);
    if (Clip* catcher = s ? s->surface(0) : nullptr) catcher->gotoAndPlay("catch");
  }

  void onCaught() {
    stop();
    if (MarvetContainer* g = marvetGame(*this)) g->max_i += 1;
  }
};

// The branch: on the tree until the digger's torch walk takes it.
constexpr int kBranchNon = 2;

// Both frames are stops, so the branch goes only when another clip sends it to "non", where it
// draws nothing.
class MarvetBranch : public Clip {
 public:
  MarvetBranch() : Clip(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline
        t = Timeline().frames(kBranchNon).label("non", kBranchNon).stops({1, kBranchNon});
    return t;
  }

 protected:
  void frameChanged() override {
    if (currentFrame() == kBranchNon) return setShapes({});
    setShapes({Shape::line({{-10, 4}, {14, -2}}, rgb(0x7a5230), 3)});
  }
};

// A single frame whose shape is set once; the tree moves it.
class MarvetFallingFruit : public Clip {
 public:
  MarvetFallingFruit() : Clip(timeline()) {
    art::passTaps(*this);
    setShapes({Shape::circle(0, 0, 4, rgb(0xe0603a), art::kInk, 1)});
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().stop(1);
    return t;
  }
};

RegisterClip<MarvetBranchTree> reg("MARVET_BRANCH_TREE");
RegisterClip<MarvetBranch> regBranch("MARVET_BRANCH");
RegisterClip<MarvetFallingFruit> regFalling("MARVET_FALLING_FRUIT");

}  // namespace

}  // namespace yt::marvet
