#include "platform/qt/pictures/fonts.h"

namespace platform::qt {

QString FontFamily(const std::string& name) {
  if (name == "Geneva" || name == "System" || name.empty()) return QStringLiteral("DejaVu Sans");
  return QString::fromStdString(name);
}

QFont MakeFont(const std::string& name, int pixelSize, bool bold, bool italic, bool underline) {
  QFont font(FontFamily(name));
  font.setPixelSize(pixelSize > 0 ? pixelSize : 12);
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  return font;
}

}  // namespace platform::qt
