#pragma once

#include <functional>
#include <string>

#include "platform/control.h"

namespace platform {

class CheckBox : public Control {
 public:
  Kind kind() const override { return Kind::CheckBox; }
  // Setting the value from code raises no action: only the user's change does.
  bool Value() const { return value_; }
  void Value(bool value) { value_ = value; Changed(); }
  const std::string& Caption() const { return caption_; }
  void Caption(std::string value) { caption_ = std::move(value); Changed(); }
  const std::string& TextFont() const { return font_; }
  void TextFont(std::string value) { font_ = std::move(value); Changed(); }
  int TextSize() const { return size_; }
  void TextSize(int value) { size_ = value; Changed(); }
  bool Bold() const { return bold_; }
  void Bold(bool value) { bold_ = value; Changed(); }

  std::function<void()> Action;

  // Called by the backends when the user clicks the box.
  void DeliverUserToggle();

 private:
  bool value_ = false;
  std::string caption_;
  std::string font_ = "System";
  int size_ = 12;
  bool bold_ = false;
};

}  // namespace platform
