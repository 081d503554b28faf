// The water floors of the cliff (SOLBIN_WATER_FLOOR): where the water item
// releases its water as the cliff lets it.
//
//   SOLBIN_WATER_FLOOR_0F  the lake `gake.mizu_umi` at the cliff's foot,
//                          while the cliff is undug
//   SOLBIN_WATER_FLOOR     floor 1F `gake.gake1`: into the cliff's hole,
//                          then on to the tunnel or the pond
//   SOLBIN_WATER_FLOOR_2F  floor 2F `gake.gake2`, on to 1F
//   SOLBIN_WATER_FLOOR_3F  floor 3F `gake.gake3`, on to 2F
// and the lake's pieces: its cover, rim and glint, and 1F's floor piece.
#include <string>

#include "games/solbin/solbin_landscape_art.h"
#include "games/solbin/solbin_landscape_calls.h"
#include "runtime/library.h"

namespace yt::solbin {

namespace {

Clip* sibling(const Clip& c, const char* name) {
  return solbinGame(c) && c.parent() ? c.parent()->child(name) : nullptr;
}

// Water on a shelf: the strip fills from `from` and stays.
class SolbinWaterFloor : public Clip {
 public:
  SolbinWaterFloor(const Timeline& t, int fillFrom, int fillTo, double width)
      : Clip(t), fillFrom_(fillFrom), fillTo_(fillTo), width_(width) {
    setMouseEnabled(false);
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f < fillFrom_) return setShapes({});
    const double k = look::progress(f, fillFrom_, fillTo_);
    setShapes({Shape::rect({-40, -6, width_ * k, 12}, look::withAlpha(look::kWater, 0.9))});
  }

 private:
  int fillFrom_, fillTo_;
  double width_;
};

// Floor 1F: frame 13 waters the cliff's hole; 31 chooses by the cliff's
// height; 51 passes the water on.
class WaterFloor1F : public SolbinWaterFloor {
 public:
  WaterFloor1F() : SolbinWaterFloor(timeline(), 2, 20, 84) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(51)
          .label("stay", 1)
          .stop(1)
          .label("mizu_on", 2)
          .label("mizu_ana_on", 14)
          .label("lvl1", 34)
          .label("lvl3", 38)
          .label("owari1", 45)
          .child("SOLBIN_FLOOR_PIECE", "yuka", 1, 51, Transform::at(30, 0))
          .child("LEVELUP", "m3", 28, 28, Transform::at(0, -20))
          .at(13, &WaterFloor1F::onIntoTheHole)
          .at(31, &WaterFloor1F::onByHeight)
          .at(37, &WaterFloor1F::onFirstFloorOnly)
          .at(45, &WaterFloor1F::onSettled)
          .at(51, &WaterFloor1F::onPassOn);
      pokoOn(tl, "seisei", {8});
      pokoOn(tl, "poko", {22, 26});
      return tl;
    }();
    return t;
  }

 private:
  void onIntoTheHole() {
    if (!solbinGame(*this)) return;
    if (Clip* hole = sibling(*this, "ana")) hole->gotoAndPlay("mizu_on");
    if (Clip* piece = child("yuka")) piece->play();
    gotoAndPlay("mizu_ana_on");
  }
  void onByHeight() {
    if (!solbinGame(*this)) return;
    gotoAndPlay(solbinGame(*this)->get("gake_lvl") == Value(3) ? "lvl3" : "lvl1");
  }
  // The cliff stays at its first floor: the digger digs no more.
  void onFirstFloorOnly() {
    if (!solbinGame(*this)) return;
    driverTo(*this, 4, "owari");
    gotoAndPlay("owari1");
  }
  void onSettled() {
    if (Clip* piece = solbinGame(*this) ? child("yuka") : nullptr) piece->play();
  }
  void onPassOn() {
    if (!solbinGame(*this)) return;
    stop();
    setFlag(*this, "mizu_keizoku", true);
    if (flag(*this, "kusa_tunnel")) {
      playScene(*this, "tunnel", "tunnel_on");
    } else {
      playScene(*this, "ike", "mizu_on");
    }
  }
};
RegisterClip<WaterFloor1F> reg1F("SOLBIN_WATER_FLOOR");

// Floors 3F and 2F: frame 13 waters the floor below and a lawn piece, and
// the floor runs on from its own label to its stop.
template <int Stop>
class UpperWaterFloor : public SolbinWaterFloor {
 public:
  UpperWaterFloor() : SolbinWaterFloor(timeline(), 2, Stop, 84) {}
  static constexpr bool kTop = Stop == 22;
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(Stop)
          .label("stay", 1)
          .stop(1)
          .label("mizu_on", 2)
          .label(kTop ? "mizu_2F_on" : "mizu_1F_on", 14)
          .stop(Stop)
          .code(13, [](Clip& c) {
            if (!solbinGame(c)) return;
            if (Clip* below = sibling(c, kTop ? "gake2" : "gake1")) below->gotoAndPlay("mizu_on");
            if (Clip* lawn = sibling(c, kTop ? "shiba2" : "shiba1")) lawn->gotoAndPlay("mizu_on");
            c.gotoAndPlay(kTop ? "mizu_2F_on" : "mizu_1F_on");
          });
      pokoOn(tl, "seisei", {8});
      return tl;
    }();
    return t;
  }
};
RegisterClip<UpperWaterFloor<22>> reg3F("SOLBIN_WATER_FLOOR_3F");
RegisterClip<UpperWaterFloor<21>> reg2F("SOLBIN_WATER_FLOOR_2F");

// The lake: it fills, joins a dug river bed and passes the water on to the
// tunnel or the pond, or rests and the turn passes.
class WaterFloor0F : public SolbinWaterFloor {
 public:
  WaterFloor0F() : SolbinWaterFloor(timeline(), 2, 41, 120) {}
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(41)
          .label("stay", 1)
          .stop(1)
          .label("on", 2)
          .child("SOLBIN_LAKE_COVER", "cover", 1, 41, Transform::at(-40, 0))
          .child("SOLBIN_FISHING_POND", "tsuribori", 1, 41, Transform::at(30, 0))
          .child("SOLBIN_LAKE_LOG_PIECE", "maruta_soto", 1, 41, Transform::at(70, -12))
          .child("SOLBIN_LAKE_RIM", "fuchi", 2, 41, Transform::at(20, 8))
          .child("SOLBIN_WATER_GLINT", "kirari", 1, 41, Transform::at(10, -2))
          .child("LEVELUP", "m3", 36, 36, Transform::at(20, -24))
          .code(29,
                [](Clip& c) {
                  if (flag(c, "kawa_ana_ok")) stopScene(c, "ike", "kyoukai_non_stay");
                })
          .code(33, [](Clip& c) { effect(c, "nyoro_stop"); })
          .at(41, &WaterFloor0F::onFilled);
      pokoOn(tl, "seisei", {9});
      pokoOn(tl, "nyoro2", {21});
      return tl;
    }();
    return t;
  }

 private:
  void onFilled() {
    if (!solbinGame(*this)) return;
    stop();
    setFlag(*this, "mizu_umi_ok", true);
    if (Clip* glint = child("kirari")) glint->gotoAndPlay("on");
    const bool riverBed = flag(*this, "kawa_ana_ok");
    if (riverBed) driverTo(*this, 4, "owari");
    if (flag(*this, "kusa_tunnel")) {
      setFlag(*this, "mizu_keizoku", true);
      playScene(*this, "tunnel", "tunnel_on");
    } else if (riverBed) {
      setFlag(*this, "mizu_keizoku", true);
      playScene(*this, "ike", "mizu_on");
    } else {
      handOn(*this);
    }
  }
};
RegisterClip<WaterFloor0F> reg0F("SOLBIN_WATER_FLOOR_0F");

class SolbinLakePiece : public Clip {
 public:
  explicit SolbinLakePiece(const Timeline& t) : Clip(t) { setMouseEnabled(false); }
};

// The lake's bank: closed (frame 1), opened to the river bed ("non") or
// framing the fishing pond ("tsuribori").
struct LakeCover : SolbinLakePiece {
  LakeCover() : SolbinLakePiece(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline
        t = Timeline().frames(3).stop(1).label("non", 2).stop(2).label("tsuribori", 3).stop(3);
    return t;
  }

 protected:
  void frameChanged() override {
    const std::string& l = currentLabel();
    if (l == "non") return setShapes({});
    const Color c = l == "tsuribori" ? look::kWood : look::kEarth;
    setShapes({Shape::rect({-8, -12, 8, 24}, c, look::kInk, 1)});
  }
};
RegisterClip<LakeCover> regCover("SOLBIN_LAKE_COVER");

// Where a river bed joins the lake, the rim is not drawn.
struct LakeRim : SolbinLakePiece {
  LakeRim() : SolbinLakePiece(timeline()) {
    setShapes({Shape::line({{-60, 0}, {60, 0}}, look::kEarth, 3)});
  }
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(1).stop(1).code(1, [](Clip& c) {
      if (flag(c, "kawa_ana_ok")) c.setVisible(false);
    });
    return t;
  }
};
RegisterClip<LakeRim> regRim("SOLBIN_LAKE_RIM");

struct WaterGlint : SolbinLakePiece {
  WaterGlint() : SolbinLakePiece(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline
        t = Timeline().frames(16).label("stay", 1).stop(1).label("on", 2).stop(16).code(
            8, [](Clip& c) { poko(c, "seisei"); });
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f == 1 || f == 16) return setShapes({});
    setShapes({yt::art::star(0, 0, 7, 3, 4, look::kGlint, 0, 0)});
  }
};
RegisterClip<WaterGlint> regGlint("SOLBIN_WATER_GLINT");

// A piece of floor 1F: played, it stops on frame 16; played again, on 27.
struct FloorPiece : SolbinLakePiece {
  FloorPiece() : SolbinLakePiece(timeline()) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline().frames(27).label("stay", 1).stop(1).stops({16, 27});
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    if (f == 1) return setShapes({});
    setShapes({Shape::rect({-6, -3, 12, 6}, f >= 16 ? look::kGrass : look::kEarth)});
  }
};
RegisterClip<FloorPiece> regFloorPiece("SOLBIN_FLOOR_PIECE");

}  // namespace

}  // namespace yt::solbin
