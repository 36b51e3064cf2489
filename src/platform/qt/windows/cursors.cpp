/*
 * FingerPointer shows Qt's pointing hand and any other cursor the arrow; none unsets the widget's
 * cursor.
 */
#include "platform/qt/windows/cursors.h"

namespace platform::qt {

void ApplyCursor(QWidget& widget, std::optional<Cursor> cursor) {
  if (!cursor)
    widget.unsetCursor();
  else
    widget.setCursor(*cursor == Cursor::FingerPointer ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

}  // namespace platform::qt
