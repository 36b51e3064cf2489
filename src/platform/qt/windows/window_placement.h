#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace platform::qt {

// Where a window of this frame size goes on a screen's available area: centred where it fits;
// where it does not, against the area's top or left edge, so that its title bar and menus can
// still be reached and only its far side is cut off.
QPoint CentredWithinReach(const QRect& area, QSize frame);

}  // namespace platform::qt
