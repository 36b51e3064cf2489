#pragma once

#include <functional>

#include "platform/control.h"

namespace platform {

// A control that takes the mouse: canvases and static texts.
class MouseControl : public Control {
 public:
  // The result says whether the mouse-up of this press follows; it is delivered to this
  // control wherever the button is released.
  std::function<bool(int x, int y)> MouseDown;
  std::function<void(int x, int y)> MouseUp;
  std::function<void()> MouseEnter;
  std::function<void()> MouseExit;

  // Called by the backends when the user acts on the control.
  void DeliverMouseDown(int x, int y);
  void DeliverMouseUp(int x, int y);
  void DeliverMouseEnter();
  void DeliverMouseExit();

 private:
  bool mouseUpFollows_ = false;
};

}  // namespace platform
