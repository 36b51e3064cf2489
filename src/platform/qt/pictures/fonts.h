#pragma once

#include <QFont>
#include <QString>
#include <string>

namespace platform::qt {

// The family that shows a font name of the program: the classic system fonts become
// fonts that the install script provides; any other name is used as it is.
QString FontFamily(const std::string& name);

// A font of that name whose size is in pixels, as the program's text sizes are, that draws a
// text letter by letter: no ligature joins two letters.
QFont MakeFont(const std::string& name, int pixelSize, bool bold = false, bool italic = false,
               bool underline = false);

}  // namespace platform::qt
