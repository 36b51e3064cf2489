#pragma once

#include "platform/control.h"

// Places a control as a window's design does, in one line.
inline void SetBounds(platform::Control& control, int left, int top, int width, int height) {
  control.Left(left);
  control.Top(top);
  control.Width(width);
  control.Height(height);
}
