#pragma once

#include <QImage>
#include <memory>

#include "platform/canvas.h"
#include "platform/qt/controls/mouse_widget.h"

namespace platform::qt {

// Paints its canvas's backdrop scaled to the canvas's current size, so that a card
// narrowing step by step looks like a card turning; nothing when there is no backdrop. It holds
// the pixels of what it shows while it shows them, and lets them go when it shows something else
// or is hidden.
class CanvasWidget : public MouseWidget {
 public:
  CanvasWidget(Canvas& canvas, QWidget* parent) : MouseWidget(canvas, parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  std::shared_ptr<const QImage> shown_;
};

}  // namespace platform::qt
