/*
 * Paints a canvas's backdrop picture stretched over the whole widget, with smooth scaling.
 */
#include "platform/qt/canvas_widget.h"

#include <QPainter>

#include "platform/qt/qt_picture.h"

namespace platform::qt {

void CanvasWidget::paintEvent(QPaintEvent*) {
  auto* canvas = static_cast<Canvas*>(Control());
  auto* picture = canvas ? dynamic_cast<QtPicture*>(canvas->Backdrop().get()) : nullptr;
  // With no canvas, or a backdrop that is not a QtPicture, nothing is drawn here.
  if (!picture) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(rect(), picture->ForDisplay());
}

}  // namespace platform::qt
