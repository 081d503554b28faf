// A text field: a clip that shows text in a box, and the one way the layers
// build one.
#pragma once

#include <memory>
#include <string>

#include "runtime/clip.h"

namespace yt {

// A clip that shows text. Text fields never take the pointer.
class TextField : public Clip {
 public:
  enum class Align { Left, Center, Right };
  TextField() { setMouseEnabled(false); }
  bool isTextField() const override { return true; }
  const std::string& text() const { return text_; }
  void setText(const std::string& t);  // traced when it changes on stage
  double size() const { return size_; }
  void setSize(double s);
  Color color() const { return textColor_; }
  void setColor(Color c);
  bool bold() const { return bold_; }
  void setBold(bool b);
  Align align() const { return align_; }
  double width() const { return width_; }
  // The box the text is laid out in: x from 0 to width, aligned inside it.
  void setBox(double width, Align a);
  // Room enough for the text as drawn, in the field's own coordinates:
  // glyphs reach past the box a little, and wrapped text may run to more
  // lines than one.
  Rect roughBox() const;
  Rect ownDrawnBounds() const override { return shapesBounds().united(roughBox()); }

 private:
  std::string text_;
  double size_ = 16;
  Color textColor_ = rgb(0x202020);
  bool bold_ = false;
  Align align_ = Align::Left;
  double width_ = 100;
};

// How a built text field looks.
struct TextStyle {
  double size = 16;
  Color colour = rgb(0x202020);
  bool bold = false;
  TextField::Align align = TextField::Align::Left;
};

// A text field named `name`, its box `width` wide at (x, y), showing `text`.
// Built before it is on the stage, so the text does not show in the trace.
std::shared_ptr<TextField> makeTextField(const std::string& name, double x, double y, double width,
                                         const TextStyle& style, const std::string& text = "");
// The same, added as the topmost child of `parent`.
TextField& addTextField(Clip& parent, const std::string& name, double x, double y, double width,
                        const TextStyle& style, const std::string& text = "");

}  // namespace yt
