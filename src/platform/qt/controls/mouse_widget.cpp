/*
 * Turns Qt's left-button, enter and leave events into the control's mouse deliveries, each run
 * guarded. A down and an enter are delivered only while TakesMouse holds. pressed_ and entered_
 * then make sure that the matching up or exit follows, even if the control has since become unable
 * to take the mouse.
 */
#include "platform/qt/controls/mouse_widget.h"

#include <QMouseEvent>

#include "platform/qt/events/error_relay.h"
#include "platform/window.h"

namespace platform::qt {

MouseWidget::MouseWidget(MouseControl& control, QWidget* parent) : QWidget(parent), control_(&control) {}

bool MouseWidget::TakesMouse() const {
  return control_ && control_->Visible() && control_->Enabled() && control_->Owner().IsOpen();
}

void MouseWidget::mousePressEvent(QMouseEvent* event) {
  // pressed_ records that this widget delivered the down. The release is then paired with it
  // without asking TakesMouse again.
  if (event->button() != Qt::LeftButton || !TakesMouse()) return;
  pressed_ = true;
  // Widget-local coordinates, rounded to whole pixels: 10.6 becomes 11.
  QPoint at = event->position().toPoint();
  RunGuarded([this, at] {
    if (control_) control_->DeliverMouseDown(at.x(), at.y());
  });
}

void MouseWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !pressed_) return;
  pressed_ = false;
  QPoint at = event->position().toPoint();
  RunGuarded([this, at] {
    // Release and leave skip TakesMouse, so this is where a detached control is caught.
    if (control_) control_->DeliverMouseUp(at.x(), at.y());
  });
}

void MouseWidget::enterEvent(QEnterEvent*) {
  if (!TakesMouse()) return;
  entered_ = true;
  RunGuarded([this] {
    if (control_) control_->DeliverMouseEnter();
  });
}

void MouseWidget::leaveEvent(QEvent*) {
  // An exit is delivered only after a delivered enter.
  if (!entered_) return;
  entered_ = false;
  RunGuarded([this] {
    if (control_) control_->DeliverMouseExit();
  });
}

}  // namespace platform::qt
