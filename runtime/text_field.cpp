/*
 * Changes to a text field pass through setters that return early when the value is unchanged, and
 * otherwise call drawingWillChange() before storing it. The two builders use those same setters,
 * so a built field differs from a default one only by what they set. Text, size and width also
 * decide the extent that roughBox() reports.
 */
#include "runtime/text_field.h"

#include <algorithm>

#include "runtime/trace.h"

namespace yt {

void TextField::setText(const std::string& t) {
  if (t == text_) return;
  drawingWillChange();
  text_ = t;
  if (onStage() && trace::enabled()) trace::emit("text", path() + " " + t);
}

void TextField::setSize(double s) {
  if (s == size_) return;
  drawingWillChange();
  size_ = s;
}

void TextField::setColor(Color c) {
  if (c == textColor_) return;
  drawingWillChange();
  textColor_ = c;
}

void TextField::setBold(bool b) {
  if (b == bold_) return;
  drawingWillChange();
  bold_ = b;
}

void TextField::setBox(double width, Align a) {
  if (width == width_ && a == align_) return;
  drawingWillChange();
  width_ = width;
  align_ = a;
}

// Estimates height without measuring glyphs: two spare lines, one per newline, plus wrapping at
// 0.7 of the size per byte. Twenty bytes at size 16 and width 100 give 2 + 0 + 2.24 lines, so
// 101.76 high.
Rect TextField::roughBox() const {
  double chars = static_cast<double>(text_.size());
  double lines = 2 + static_cast<double>(std::count(text_.begin(), text_.end(), '\n')) +
                 chars * size_ * 0.7 / std::max(width_, 1.0);
  return {-size_, -size_, width_ + 2 * size_, size_ * 1.5 * lines};
}

std::shared_ptr<TextField> makeTextField(const std::string& name, double x, double y, double width,
                                         const TextStyle& style, const std::string& text) {
  auto field = std::make_shared<TextField>();
  field->setName(name);
  field->setPosition(x, y);
  field->setBox(width, style.align);
  field->setSize(style.size);
  field->setColor(style.colour);
  field->setBold(style.bold);
  field->setText(text);
  return field;
}

TextField& addTextField(Clip& parent, const std::string& name, double x, double y, double width,
                        const TextStyle& style, const std::string& text) {
  auto field = makeTextField(name, x, y, width, style, text);
  parent.addChild(field);
  return *field;
}

}  // namespace yt
