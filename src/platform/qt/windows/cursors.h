#pragma once

#include <QWidget>
#include <optional>

#include "platform/cursor.h"

namespace platform::qt {

// Shows the cursor over the widget; no cursor of its own shows its parent's.
void ApplyCursor(QWidget& widget, std::optional<Cursor> cursor);

}  // namespace platform::qt
