// MARVET_PIPE_ITEM (`p7`): the pipe, laid one piece a turn over the trees
// t4 and t7 and down to the pair beside the springs, each piece waiting for
// the flags that let it come. With the digger walked into piece 2, its
// next step closes that piece into a ring around him instead. A step whose
// flags are not met passes and is tried again the next turn.
#include "frame/scene_item.h"
#include "games/marvet/marvet_art.h"
#include "games/marvet/marvet_container.h"
#include "games/marvet/marvet_scene.h"
#include "runtime/library.h"

namespace yt::marvet {

namespace {

constexpr int kStay = 2;
constexpr int kOn = 3;
constexpr int kEntry = 7;
constexpr int kSecond = 9;
constexpr int kThird = 11;
constexpr int kFourth = 12;
constexpr int kFifth = 14;
constexpr int kSixth = 16;
constexpr int kOwari = 17;
constexpr int kLater = 18;

class MarvetPipeItem : public frame::SceneItem {
 public:
  MarvetPipeItem() : SceneItem(timeline()) { art::passTaps(*this); }
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(kLater)
                                  .label("stay", kStay)
                                  .label("on", kOn)
                                  .label("owari", kOwari)
                                  .stop(kStay)
                                  .at(1, &MarvetPipeItem::onItemStart)
                                  .at(kEntry, &MarvetPipeItem::onEntry)
                                  .at(kSecond, &MarvetPipeItem::onSecond)
                                  .at(kThird, &MarvetPipeItem::onThird)
                                  .at(kFourth, &MarvetPipeItem::onFourth)
                                  .at(kFifth, &MarvetPipeItem::onFifth)
                                  .at(kSixth, &MarvetPipeItem::onSixth)
                                  .at(kLater, &MarvetPipeItem::handOnAndRest);
    return t;
  }

 protected:
  // The pipe's icon drops onto the tree while the entry runs.
  void frameChanged() override {
    const int f = currentFrame();
    if (f < kOn || f > kEntry) return setShapes({});
    const double y = -40 + 40 * yt::art::progress(f, kOn, kEntry);
    setShapes({Shape::roundRect({-10, y - 4, 20, 8}, 3, art::itemColour(7), art::kInk, 1)});
  }

 private:
  // Lays the piece at `path`, which ends the step; the item waits.
  void lay(const char* path) {
    stop();
    MarvetScene* s = marvetScene(*this);
    if (Clip* piece = s ? s->find(path) : nullptr) {
      piece->gotoAndPlay("on");
    } else {
      handOn();  // a piece the scene does not show: the turn still goes on
    }
  }
  // The digger waits in piece 2 and the ring has not formed: it closes.
  bool closesRing() {
    MarvetContainer* g = marvetGame(*this);
    if (!g || g->hobbit_paip_in != 1 || g->paip_wakka != 0) return false;
    MarvetScene* s = g->scene();
    if (Clip* ring = s ? s->find("t7.paip02") : nullptr) ring->gotoAndPlay("toziru");
    gotoAndStop("owari");
    return true;
  }

  void onEntry() {
    MarvetContainer* g = marvetGame(*this);
    if (!g) return stop();
    lay("t4.paip01");
    // Laid before the seed: the trees will not lift the pipe.
    if (g->tane == 0) g->mochiageru = 0;
  }
  void onSecond() {
    MarvetContainer* g = marvetGame(*this);
    if (!g) return stop();
    if (closesRing()) return;
    if (g->mochiageru == 1) return lay("t7.paip02");
    if (g->tane == 0) {
      lay("t7.paip02");
      g->mochiageru2 = 0;
      return;
    }
    handOnAndRest();
  }
  void onThird() {
    MarvetContainer* g = marvetGame(*this);
    if (!g) return stop();
    if (closesRing()) return;
    if (g->paip_hole == 1 && g->tane >= 4 && g->mochiageru2 == 1) return lay("t4.paip03");
    handOnAndRest();
  }
  void onFourth() {
    if (!marvetGame(*this)) return stop();
    lay("paip4_5.paip4");
  }
  void onFifth() {
    MarvetContainer* g = marvetGame(*this);
    if (!g) return stop();
    if (g->paip5_ok == 1) return lay("paip4_5.paip5");
    handOnAndRest();
  }
  void onSixth() {
    MarvetContainer* g = marvetGame(*this);
    if (!g) return stop();
    if (g->paip6_ok == 1) return lay("t7.paip02.p6");
    handOnAndRest();
  }
};

RegisterClip<MarvetPipeItem> reg("MARVET_PIPE_ITEM");

}  // namespace

}  // namespace yt::marvet
