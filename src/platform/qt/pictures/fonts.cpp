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
  // Qt turns the font's ligatures off wherever a letter spacing is set, and 100 % spaces the
  // letters as the font does: fi and ff would otherwise be joined, the i losing its dot.
  font.setLetterSpacing(QFont::PercentageSpacing, 100);
  return font;
}

}  // namespace platform::qt
