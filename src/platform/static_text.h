/*
 * Holds the text and appearance of a label that can also take mouse events. Each setter stores its
 * value and then calls Changed, so the display can follow.
 */
#pragma once

#include <string>

#include "platform/color.h"
#include "platform/mouse_control.h"

namespace platform {

class StaticText : public MouseControl {
 public:
  // TextAlign takes a plain int, so values other than these three are stored as given.
  enum Align { AlignLeft = 0, AlignCenter = 1, AlignRight = 2 };

  Kind kind() const override { return Kind::StaticText; }
  const std::string& Text() const { return text_; }
  void Text(std::string value) { text_ = std::move(value); Changed(); }
  Color TextColor() const { return color_; }
  void TextColor(Color value) { color_ = value; Changed(); }
  const std::string& TextFont() const { return font_; }
  void TextFont(std::string value) { font_ = std::move(value); Changed(); }
  int TextSize() const { return size_; }  // pixels
  void TextSize(int value) { size_ = value; Changed(); }
  bool Bold() const { return bold_; }
  void Bold(bool value) { bold_ = value; Changed(); }
  bool Italic() const { return italic_; }
  void Italic(bool value) { italic_ = value; Changed(); }
  bool Underline() const { return underline_; }
  void Underline(bool value) { underline_ = value; Changed(); }
  int TextAlign() const { return align_; }
  void TextAlign(int value) { align_ = value; Changed(); }
  bool Multiline() const { return multiline_; }
  void Multiline(bool value) { multiline_ = value; Changed(); }

 private:
  std::string text_;
  Color color_;
  // A new label has empty text, the System font at size 12, no styles, left alignment and a single
  // line.
  std::string font_ = "System";
  int size_ = 12;
  bool bold_ = false, italic_ = false, underline_ = false;
  int align_ = AlignLeft;
  bool multiline_ = false;
};

}  // namespace platform
