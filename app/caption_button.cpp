/*
 * Turns a ButtonLook into a clip: a look is registered under a class name, and each clip the
 * library makes of that class dresses itself from it.
 */
#include "app/caption_button.h"

#include <memory>
#include <utility>

#include "app/look.h"
#include "runtime/library.h"
#include "runtime/text_field.h"

namespace yt::app {

ButtonLook captionLook(std::string caption, Color face, double width, double height,
                       double captionSize, double radius, Color textColour) {
  ButtonLook look;
  look.width = width;
  look.height = height;
  look.face = face;
  look.textColour = textColour;
  look.caption = std::move(caption);
  look.captionSize = captionSize;
  look.radius = radius;
  return look;
}

void CaptionButton::dress(const ButtonLook& look) {
  const double w = look.width, h = look.height, r = look.radius;
  const double lift = 4;  // the face stands this far above its shadow
  std::vector<Shape> shapes = {
      Shape::roundRect({0, lift, w, h}, r, shade(look.face, 0.62)),
      Shape::roundRect({0, 0, w, h}, r, look.face, tint(look.face, 0.45), 2),
      Shape::roundRect({6, 4, w - 12, h * 0.38}, r * 0.7, 0x30FFFFFF),
  };
  // Art follows the gloss in the list to lie over the face; the caption is a text field added
  // afterwards.
  shapes.insert(shapes.end(), look.art.begin(), look.art.end());
  setShapes(std::move(shapes));
  double textHeight = look.captionSize * 1.35;
  // Centring uses the estimated line height: size 18 gives 24.3, so on a 40 px button the caption
  // starts at y = 7.85.
  double y = look.captionY >= 0 ? look.captionY : (h - textHeight) / 2;
  addTextField(*this, "caption", 0, y, w,
               {look.captionSize, look.textColour, true, TextField::Align::Center}, look.caption);
}

RegisterButtonLook::RegisterButtonLook(const char* cls, ButtonLook look, SourcePlace where) {
  // The lambda owns a copy of the look, since the factory runs long after this constructor
  // returns.
  registerClip(
      cls, [look] { return std::make_shared<CaptionButton>(look); }, where);
}

}  // namespace yt::app
