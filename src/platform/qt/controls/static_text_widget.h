#pragma once

#include "platform/qt/controls/mouse_widget.h"
#include "platform/static_text.h"

namespace platform::qt {

// Paints its static text with the text's font, size, style, colour and alignment; a
// multi-line text wraps at word boundaries, any other stays on one line.
class StaticTextWidget : public MouseWidget {
 public:
  StaticTextWidget(StaticText& text, QWidget* parent) : MouseWidget(text, parent) {}
  QFont TextFont() const;
  int AlignmentFlags() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  StaticText* Text() const { return static_cast<StaticText*>(Control()); }
};

}  // namespace platform::qt
