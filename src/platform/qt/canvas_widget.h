#pragma once

#include "platform/canvas.h"
#include "platform/qt/mouse_widget.h"

namespace platform::qt {

// Paints its canvas's backdrop scaled to the canvas's current size, so that a card
// narrowing step by step looks like a card turning; nothing when there is no backdrop.
class CanvasWidget : public MouseWidget {
 public:
  CanvasWidget(Canvas& canvas, QWidget* parent) : MouseWidget(canvas, parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform::qt
