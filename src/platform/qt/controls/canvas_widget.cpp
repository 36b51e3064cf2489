/*
 * Paints the canvas's backdrop stretched over the whole widget with smooth scaling, and keeps the
 * painted image in shown_. Showing the widget hands the backdrop to PreparePixels ahead of the
 * first paint, and hiding it drops the image.
 */
#include "platform/qt/controls/canvas_widget.h"

#include <QPainter>

#include "platform/qt/pictures/qt_picture.h"

namespace platform::qt {

void CanvasWidget::paintEvent(QPaintEvent*) {
  auto* canvas = static_cast<Canvas*>(Control());
  // A detached widget, or a backdrop that yields no image, paints nothing and also lets go of the
  // image it held before.
  shown_ = canvas ? ShownPixels(canvas->Backdrop(), *this) : nullptr;
  if (!shown_) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(rect(), *shown_);
}

void CanvasWidget::showEvent(QShowEvent*) {
  if (auto* canvas = static_cast<Canvas*>(Control())) PreparePixels(canvas->Backdrop(), *this);
}

// The image is fetched again by the next paint after the widget is shown.
void CanvasWidget::hideEvent(QHideEvent*) { shown_.reset(); }

}  // namespace platform::qt
