/*
 * Stores the text and display settings of an editable text control. Each setter updates its field
 * and then calls Changed so the display can follow, while the getters only read.
 */
#pragma once

#include <string>

#include "platform/color.h"
#include "platform/control.h"

namespace platform {

// A multi-line scrolling text field; read-only where the window says so.
class TextField : public Control {
 public:
  Kind kind() const override { return Kind::TextField; }
  const std::string& Text() const { return text_; }
  void Text(std::string value) { text_ = std::move(value); Changed(); }
  const std::string& TextFont() const { return font_; }
  void TextFont(std::string value) { font_ = std::move(value); Changed(); }
  // The size is an int stored as given, with no range check.
  int TextSize() const { return size_; }
  void TextSize(int value) { size_ = value; Changed(); }
  Color TextColor() const { return color_; }
  void TextColor(Color value) { color_ = value; Changed(); }
  bool ReadOnly() const { return readOnly_; }
  void ReadOnly(bool value) { readOnly_ = value; Changed(); }
  bool Multiline() const { return multiline_; }
  void Multiline(bool value) { multiline_ = value; Changed(); }
  bool ScrollbarVertical() const { return scrollV_; }
  void ScrollbarVertical(bool value) { scrollV_ = value; Changed(); }
  bool ScrollbarHorizontal() const { return scrollH_; }
  void ScrollbarHorizontal(bool value) { scrollH_ = value; Changed(); }

 private:
  std::string text_;
  std::string font_ = "System";
  int size_ = 12;
  Color color_;
  // A new field starts editable, on one line and without scroll bars, using the System font at
  // size 12.
  bool readOnly_ = false, multiline_ = false, scrollV_ = false, scrollH_ = false;
};

}  // namespace platform
