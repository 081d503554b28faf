// The pond `all.ike` (SOLBIN_POND) and its pieces: the digger digs the
// pond hole, then a river bed to the lake, or the pond alone when the path
// is already laid; water comes through the river bed and fills it, waiting
// for the animal area's trees while the pasture stands. The stairs
// (SOLBIN_POND_STAIRS) go down into a dry hole and raise the watchtower.
// Three state pictures show the river bed and the channel.
//
// The pond's states on its timeline:
//   1 "stay"            rest
//   2 "on_mae" … 51     the pond hole
//   52 "kawa_on" … 126  the river bed (102 turns to "kawa_non" with a path)
//   127 "kyoukai_non"   joining the lake (to 142)
//   143 "mizu_on" … 179 filling; 169 waits for the trees, "mizu_ike_on" 170
//   180 "kawa_non" … 207 the pond alone
//   208 "kyoukai_non_stay"  joined to the lake and dry, at rest
#include <string>

#include "games/solbin/solbin_landscape_art.h"
#include "games/solbin/solbin_landscape_calls.h"
#include "runtime/library.h"

namespace yt::solbin {

namespace {

constexpr int kPondFrames = 208;

class SolbinPond : public Clip {
 public:
  SolbinPond() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(kPondFrames)
          .label("stay", 1)
          .stop(1)
          .label("on_mae", 2)
          .label("kawa_on", 52)
          .label("kyoukai_non", 127)
          .label("mizu_on", 143)
          .label("mizu_ike_on", 170)
          .label("kawa_non", 180)
          .label("kyoukai_non_stay", 208)
          .stop(208);
      // Pieces that keep a state live over every frame of the pond.
      tl.child("SOLBIN_RIVER_PICTURE_UNDUG", "kawa_mae", 1, 117, Transform::at(78, -4))
          .child("SOLBIN_RIVER_PICTURE", "kawa", 118, 179, Transform::at(78, -4))
          .child("SOLBIN_CHANNEL_PICTURE", "suiro_e", 143, 179, Transform::at(-58, -30))
          .child("SOLBIN_POND_STAIRS", "kaidan", 1, kPondFrames, Transform::at(-10, 0))
          .child("SOLBIN_ISLET_ENTRANCE", "kozima_iriguchi", 1, kPondFrames, Transform::at(22, -4))
          .child("SOLBIN_GLASS_COVER", "glass_cover", 1, kPondFrames, Transform::at(0, 0))
          .child("SOLBIN_GLASS_RIM", "glass_atsumi", 1, kPondFrames, Transform::at(0, 0));
      // The digger's level: once for the hole, once for each later stage.
      tl.child("LEVELUP", "m4", 45, 45, Transform::at(0, -30))
          .child("LEVELUP", "m4", 117, 117, Transform::at(40, -30))
          .child("LEVELUP", "m4", 200, 200, Transform::at(0, -30));
      // The water's level, twice while it fills.
      tl.child("LEVELUP", "m3", 150, 150, Transform::at(0, -30))
          .child("LEVELUP", "m3", 160, 160, Transform::at(0, -30));

      pokoOn(tl, "poko", {9, 14, 18, 21, 24, 27, 29, 31, 33, 40, 42, 44});
      pokoOn(tl, "poko_s", {35, 36, 37, 38, 39});
      tl.at(51, &SolbinPond::onHoleDug);

      pokoOn(tl, "poko", {89, 92, 95, 98, 101});
      pokoOn(tl, "bokosu", {96});
      tl.at(102, &SolbinPond::onRiverBedChoice);
      pokoOn(tl, "bokosu", {104, 112});
      pokoOn(tl, "poko", {104, 107, 110, 114, 116});
      pokoOn(tl, "poko_s", {105, 108, 111});
      tl.at(118, &SolbinPond::onRiverBedDug).at(126, &SolbinPond::onDryRiverBed);

      tl.at(127, &SolbinPond::onJoining).at(142, &SolbinPond::onJoined);

      pokoOn(tl, "seisei", {161, 171});
      tl.at(169, &SolbinPond::onTreesFirst).at(179, &SolbinPond::onFull);

      pokoOn(tl, "bokosu", {190, 198});
      pokoOn(tl, "poko", {190, 193, 196, 199});
      pokoOn(tl, "poko_s", {191, 194, 197});
      tl.at(207, &SolbinPond::onPondAlone);
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    const double hole = f == 1 ? 0 : look::progress(f, 2, 51);
    const bool riverStretch = (f >= 89 && f <= 179) || f == 208;
    const double river = riverStretch ? look::progress(f, 89, 118) : 0;
    const double wide = f >= 180 && f <= 207 ? look::progress(f, 190, 207) : 0;
    const double water = f >= 143 && f <= 179 ? look::progress(f, 143, 179) : 0;
    const double cx = 0, cy = 0;
    std::vector<Shape> s;
    if (hole > 0) {
      const double w = 30 + 40 * hole + 14 * wide, h = 14 + 16 * hole + 6 * wide;
      s.push_back(Shape::ellipse({cx - w, cy - h, 2 * w, 2 * h}, look::kHole, look::kEarth, 3));
      if (water > 0) {
        const double k = 0.35 + 0.65 * water;
        s.push_back(Shape::ellipse({cx - w * k, cy - h * k, 2 * w * k, 2 * h * k}, look::kWater));
      }
    }
    if (river > 0) {
      const double len = 110 * river;
      s.push_back(Shape::rect({cx + 60, cy - 7, len, 14}, look::kHole, look::kEarth, 2));
      if (water > 0 || f == 208) {
        s.push_back(Shape::rect({cx + 60, cy - 4, len, 8},
                                look::withAlpha(look::kWater, water > 0 ? 1 : 0.3)));
      }
    }
    setShapes(s);
  }

 private:
  void onHoleDug() {
    if (!solbinGame(*this)) return;
    setFlag(*this, "ike_ana_ok", true);
    handOn(*this);
    stop();
  }
  // The path already laid: the digger widens the pond on its own.
  void onRiverBedChoice() {
    if (flag(*this, "ppp1")) gotoAndPlay("kawa_non");
  }
  void onRiverBedDug() {
    if (!solbinGame(*this)) return;
    setFlag(*this, "kawa_ana_ok", true);
    if (flag(*this, "ppp3")) {
      driverTo(*this, 4, "owari");
      gotoAndPlay("kyoukai_non");
    }
  }
  void onDryRiverBed() {
    if (!solbinGame(*this)) return;
    handOn(*this);
    stop();
  }
  void onJoining() { stopScene(*this, "gake.mizu_umi.cover", "non"); }
  void onJoined() {
    if (!solbinGame(*this)) return;
    setFlag(*this, "mizu_keizoku", true);
    gotoAndPlay("mizu_on");
  }
  // With the pasture spread, the trees sprout first; the tree house's left
  // tree resumes the filling at "mizu_ike_on".
  void onTreesFirst() {
    if (!flag(*this, "kusa_bokujou")) return;
    stop();
    playScene(*this, "doubutsu", "tree_on");
  }
  void onFull() {
    if (!solbinGame(*this)) return;
    stop();
    setFlag(*this, "ike_ok", true);
    if (flag(*this, "kusa_bokujou")) {
      playScene(*this, "doubutsu", "tree4_on");
    } else if (flag(*this, "suiro_mizo")) {
      playScene(*this, "maze.suiro", "mizu_on");
    } else {
      setFlag(*this, "mizu_keizoku", false);
      handOn(*this);
    }
  }
  void onPondAlone() {
    if (!solbinGame(*this)) return;
    stop();
    setFlag(*this, "ike_dake_ok", true);
    driverTo(*this, 4, "owari");
    handOn(*this);
  }
};
RegisterClip<SolbinPond> regPond("SOLBIN_POND");

// The stairs go down into the dry hole; at their end the watchtower rises.
class SolbinPondStairs : public Clip {
 public:
  SolbinPondStairs() : Clip(timeline()) { setMouseEnabled(false); }
  static const Timeline& timeline() {
    static const Timeline t = [] {
      Timeline tl;
      tl.frames(24).label("stay", 1).stop(1).label("on", 2);
      pokoOn(tl, "poko", {7, 10, 13, 16, 20});
      tl.code(20, [](Clip& c) {
          if (Clip* entrance = solbinGame(c) && c.parent() ? c.parent()->child("kozima_iriguchi")
                                                           : nullptr)
            entrance->gotoAndStop("on");
        }).code(24, [](Clip& c) {
        c.stop();
        playScene(c, "tou", "ana_on");
      });
      return tl;
    }();
    return t;
  }

 protected:
  void frameChanged() override {
    const int f = currentFrame();
    const int steps = f < 7 ? 0 : std::min(4, 1 + (f - 7) / 3);
    std::vector<Shape> s;
    for (int i = 0; i < steps; ++i)
      s.push_back(Shape::rect({-18.0 + 8 * i, -10.0 + 5 * i, 10, 5}, look::kWood, look::kInk, 1));
    setShapes(s);
  }
};
RegisterClip<SolbinPondStairs> regStairs("SOLBIN_POND_STAIRS");

// A picture that shows one frame for "on" and nothing before it.
class SolbinPondPiece : public Clip {
 public:
  explicit SolbinPondPiece(const Timeline& t) : Clip(t) { setMouseEnabled(false); }
};

const Timeline& shownAtOn() {
  static const Timeline t = Timeline().frames(2).stop(1).label("on", 2).stop(2);
  return t;
}

class SolbinIsletEntrance : public SolbinPondPiece {
 public:
  SolbinIsletEntrance() : SolbinPondPiece(shownAtOn()) {}

 protected:
  void frameChanged() override {
    if (currentFrame() == 1) return setShapes({});
    setShapes({Shape::ellipse({-12, -6, 24, 12}, look::kGrass, look::kLeaf, 1.5),
               Shape::roundRect({-4, -14, 8, 10}, 3, look::kWood, look::kInk, 1)});
  }
};
RegisterClip<SolbinIsletEntrance> regEntrance("SOLBIN_ISLET_ENTRANCE");

// The rim under the watchtower's glass cover.
class SolbinGlassRim : public SolbinPondPiece {
 public:
  SolbinGlassRim() : SolbinPondPiece(shownAtOn()) {}

 protected:
  void frameChanged() override {
    if (currentFrame() == 1) return setShapes({});
    setShapes({Shape::ellipse({-76, -34, 152, 68}, 0, look::withAlpha(look::kGlint, 0.9), 4)});
  }
};
RegisterClip<SolbinGlassRim> regRim("SOLBIN_GLASS_RIM");

// State pictures: each decides once, on its first frame.
//   SOLBIN_RIVER_PICTURE        the dug river bed; "non" while none is dug
//   SOLBIN_RIVER_PICTURE_UNDUG  the ground before it; "non" once it is dug
//   SOLBIN_CHANNEL_PICTURE      "suiro" (water), "mizo" (ditch), else frame 1
class SolbinStatePicture : public Clip {
 public:
  SolbinStatePicture(const Timeline& t, Color colour) : Clip(t), colour_(colour) {
    setMouseEnabled(false);
  }

 protected:
  void frameChanged() override {
    const std::string& label = currentLabel();
    if (label == "non" || (label.empty() && colour_ == 0)) return setShapes({});
    const Color c = label == "mizo" ? look::kHole : label == "suiro" ? look::kWater : colour_;
    setShapes({Shape::rect({-20, -4, 40, 8}, c, look::kInk, 1)});
  }

 private:
  Color colour_;
};

const Timeline& riverTimeline(bool showsWhenDug) {
  static const Timeline dug = Timeline().frames(2).stop(1).label("non", 2).stop(2).code(
      1, [](Clip& c) {
        if (solbinGame(c) && !flag(c, "kawa_ana_ok")) c.gotoAndStop("non");
      });
  static const Timeline undug = Timeline().frames(2).stop(1).label("non", 2).stop(2).code(
      1, [](Clip& c) {
        if (flag(c, "kawa_ana_ok")) c.gotoAndStop("non");
      });
  return showsWhenDug ? dug : undug;
}

struct RiverPicture : SolbinStatePicture {
  RiverPicture() : SolbinStatePicture(riverTimeline(true), look::kHole) {}
};
struct RiverPictureUndug : SolbinStatePicture {
  RiverPictureUndug() : SolbinStatePicture(riverTimeline(false), look::kGrass) {}
};

struct ChannelPicture : SolbinStatePicture {
  ChannelPicture() : SolbinStatePicture(timeline(), 0) {}
  static const Timeline& timeline() {
    static const Timeline t = Timeline()
                                  .frames(3)
                                  .stop(1)
                                  .label("mizo", 2)
                                  .stop(2)
                                  .label("suiro", 3)
                                  .stop(3)
                                  .code(1, [](Clip& c) {
                                    if (flag(c, "suiro_ok")) {
                                      c.gotoAndStop("suiro");
                                    } else if (flag(c, "suiro_mizo")) {
                                      c.gotoAndStop("mizo");
                                    }
                                  });
    return t;
  }
};

RegisterClip<RiverPicture> regRiver("SOLBIN_RIVER_PICTURE");
RegisterClip<RiverPictureUndug> regRiverUndug("SOLBIN_RIVER_PICTURE_UNDUG");
RegisterClip<ChannelPicture> regChannel("SOLBIN_CHANNEL_PICTURE");

}  // namespace

}  // namespace yt::solbin
