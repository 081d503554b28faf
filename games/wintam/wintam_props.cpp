// The still props of the items' stages: pictures that other clips hide and
// show (the blanket and pillow on the bed, the remedies on the table, the
// ingredients, the ice pack, the doctor and the syringe).
#include <functional>
#include <memory>

#include "games/wintam/wintam_art.h"
#include "runtime/library.h"

namespace yt::wintam {

namespace {

using namespace art;

// Pairs a clip name with the function that draws it. A prop has no timeline or behaviour of its
// own, so a row in the table below is enough to add one; RegisterProps turns the rows into clips.
struct Prop {
  const char* cls;
  // A function and not a finished list, so the shapes and their colours are worked out when a clip
  // is made, not while the table is being set up.
  std::function<std::vector<Shape>()> draw;
};

const Prop kProps[] = {
    {"WINTAM_PROP_BLANKET",
     [] {
       return std::vector<Shape>{Shape::roundRect({-30, -12, 60, 14}, 4, kBlanket, kInk, 1.2),
                                 Shape::roundRect({-30, -20, 60, 10}, 4, mix(kBlanket, kWhite, 0.2),
                                                  kInk, 1.2)};
     }},
    {"WINTAM_PROP_PILLOW",
     [] {
       // Centred on the origin, as are the ice pack and the capsule, while the cup, the bag and
       // the bottles stand with their base at y 0; placing a prop has to allow for this.
       return std::vector<Shape>{Shape::roundRect({-20, -10, 40, 20}, 9, kPillow, kInk, 1.2)};
     }},
    {"WINTAM_PROP_HERB_BAG",
     [] {
       return std::vector<Shape>{Shape::roundRect({-12, -22, 24, 22}, 5, rgb(0xd8c08a), kInk, 1.2),
                                 Shape::ellipse({-8, -30, 8, 12}, rgb(0x4caf50)),
                                 Shape::ellipse({0, -32, 8, 12}, rgb(0x6cc070))};
     }},
    {"WINTAM_PROP_CUP",
     [] {
       return std::vector<Shape>{Shape::roundRect({-9, -20, 18, 20}, 3, rgb(0xe8f4ff), kInk, 1.2),
                                 Shape::rect({-7, -14, 14, 4}, withAlpha(kIce, 0.7))};
     }},
    {"WINTAM_PROP_POWDER",
     [] {
       return std::vector<Shape>{Shape::polygon({{-12, 0}, {12, 0}, {0, -12}}, kWhite, kInk, 1.2)};
     }},
    {"WINTAM_PROP_PAPER",
     [] {
       return std::vector<Shape>{Shape::rect({-12, -3, 24, 3}, rgb(0xfff6dc), kInk, 1)};
     }},
    {"WINTAM_PROP_CAPSULE",
     [] {
       // The red half covers the left 12 of the white body's 24 units, so it has to come after it.
       return std::vector<Shape>{Shape::roundRect({-12, -5, 24, 10}, 5, kWhite, kInk, 1.2),
                                 Shape::roundRect({-12, -5, 12, 10}, 5, rgb(0xe84a4a))};
     }},
    {"WINTAM_PROP_BOTTLES",
     [] {
       // The heights differ, but each top is the negative of its height (-26, -20, -30), so all
       // three stand on y 0.
       return std::vector<Shape>{Shape::roundRect({-24, -26, 14, 26}, 3, rgb(0x8d5bb8), kInk, 1),
                                 Shape::roundRect({-6, -20, 12, 20}, 3, rgb(0x2fa58c), kInk, 1),
                                 Shape::roundRect({10, -30, 14, 30}, 3, rgb(0xd9822b), kInk, 1)};
     }},
    {"WINTAM_PROP_INGREDIENTS",
     [] {
       return std::vector<Shape>{Shape::roundRect({-28, -18, 56, 18}, 8, rgb(0xc9a46a), kInk, 1.2),
                                 Shape::polygon({{-20, -18}, {-4, -18}, {-12, -34}}, rgb(0xf08a24)),
                                 Shape::circle(8, -22, 8, rgb(0xd8b36a), kInk, 1),
                                 Shape::circle(-2, -24, 6, rgb(0x7bbf4a))};
     }},
    {"WINTAM_PROP_ICE_PACK",
     [] {
       return std::vector<Shape>{Shape::roundRect({-18, -8, 36, 16}, 6, kIce, kInk, 1.2),
                                 Shape::rect({-12, -4, 24, 3}, withAlpha(kWhite, 0.8))};
     }},
    {"WINTAM_PROP_DOCTOR",
     [] {
       // Has the same size and colours as the doctor whom PatientInBed draws at the bed; change
       // both together or the doctor seems to become someone else.
       std::vector<Shape> s = person(0, 0, 116, kWhite, kSkin);
       s.push_back(Shape::rect({-8, -94, 16, 5}, rgb(0xe84a4a)));
       s.push_back(Shape::line({{-10, -66}, {-4, -46}, {8, -48}}, kInk, 2));
       return s;
     }},
    {"WINTAM_PROP_DOCTOR_BAG",
     [] {
       return std::vector<Shape>{Shape::roundRect({-16, -18, 32, 18}, 4, rgb(0x3a2a22), kInk, 1.2),
                                 Shape::rect({-3, -14, 6, 10}, rgb(0xe84a4a)),
                                 Shape::rect({-7, -11, 14, 4}, rgb(0xe84a4a))};
     }},
    {"WINTAM_PROP_SYRINGE",
     [] {
       // The barrel spans x -14 to 8; the needle goes on to the left as far as -26 and the plunger
       // to the right as far as 16.
       return std::vector<Shape>{Shape::rect({-14, -4, 22, 8}, withAlpha(kIce, 0.8), kInk, 1),
                                 Shape::line({{-14, 0}, {-26, 0}}, kInk, 1.5),
                                 Shape::rect({8, -2, 8, 4}, kInk)};
     }},
};

struct RegisterProps {
  RegisterProps() {
    for (const Prop& p : kProps) {
      // The factory keeps its own copy of the drawing function, so it does not depend on the loop
      // variable.
      auto draw = p.draw;
      registerClip(p.cls, [draw] {
        // A call makes a new clip, so hiding one placed prop leaves another of the same name
        // visible.
        auto c = std::make_shared<Clip>();
        c->setShapes(draw());
        c->setMouseEnabled(false);
        return c;
      });
    }
  }
};

// Has to stay below kProps: objects in one source file are set up in the order of their
// definition, and this constructor reads the table.
RegisterProps reg;

}  // namespace

}  // namespace yt::wintam
