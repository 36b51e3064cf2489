#pragma once

#include <QIcon>

namespace platform::qt {

// The launcher's icon for the program's windows, at each size embedded in the program (drawn from
// the same SVG at build time, see data/CMakeLists.txt). Read as PNG, so that neither Qt's SVG icon
// engine nor any image plugin is loaded for it.
QIcon WindowIcon();

}  // namespace platform::qt
