#pragma once

#include <QWidget>

#include "platform/mouse_control.h"

namespace platform::qt {

// A widget that hands the mouse to its control: press, release (to this control wherever
// the button goes up, as Qt's implicit grab delivers it), enter and leave. A hidden or
// disabled control, or one whose window is closed, gets nothing.
class MouseWidget : public QWidget {
 public:
  MouseWidget(MouseControl& control, QWidget* parent);
  // The control is going: the widget no longer reaches it.
  void Detach() { control_ = nullptr; }

 protected:
  MouseControl* Control() const { return control_; }
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  bool TakesMouse() const;

  MouseControl* control_;
  bool pressed_ = false;
  bool entered_ = false;
};

}  // namespace platform::qt
