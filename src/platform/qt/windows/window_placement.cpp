/*
 * Centres a frame on an area; a half-difference below zero clamps to zero, pinning the frame to
 * that edge.
 */
#include "platform/qt/windows/window_placement.h"

#include <algorithm>

namespace platform::qt {

QPoint CentredWithinReach(const QRect& area, QSize frame) {
  int left = area.x() + std::max(0, (area.width() - frame.width()) / 2);
  int top = area.y() + std::max(0, (area.height() - frame.height()) / 2);
  return {left, top};
}

}  // namespace platform::qt
