/*
 * Loads the text fonts from fixed font-file paths and hands out QFont objects sized in pixels. A
 * font family is registered only on the first call that needs it. If a file does not load, that
 * call throws instead of returning a fallback font.
 */
#include "fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <stdexcept>

namespace {

// The fonts come from Debian packages; a missing one must stop the build rather than fall back to
// whatever the system picks.
QString LoadFamily(const char* path) {
  const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(path));
  if (id < 0) throw std::runtime_error(std::string("cannot load font ") + path);
  // Uses the first family name registered from the file.
  return QFontDatabase::applicationFontFamilies(id).front();
}

QFont PixelFont(const QString& family, qreal pixelSize, int weight) {
  QFont font(family);
  // setPixelSize takes whole pixels, so a size such as 15.4 becomes 15.
  font.setPixelSize(qRound(pixelSize));
  font.setWeight(QFont::Weight(weight));
  // Turning hinting off keeps glyph outlines from being snapped to the pixel grid.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

}  // namespace

QFont AndikaFont(qreal pixelSize, bool bold) {
  // Function-local statics load each file once. If loading throws, the static stays uninitialised
  // and the next call tries again.
  static const QString regular = LoadFamily("/usr/share/fonts/truetype/andika/Andika-Regular.ttf");
  static const QString heavy = LoadFamily("/usr/share/fonts/truetype/andika/Andika-Bold.ttf");
  return PixelFont(bold ? heavy : regular, pixelSize, bold ? QFont::Bold : QFont::Normal);
}

QFont TitleFont(qreal pixelSize) {
  static const QString family = LoadFamily("/usr/share/fonts/truetype/dejavu/DejaVuSerifCondensed-Bold.ttf");
  QFont font = PixelFont(family, pixelSize, QFont::Bold);
  // The condensed stretch asks Qt for the narrow form of the serif family loaded above.
  font.setStretch(QFont::Condensed);
  return font;
}
