#include "platform/qt/pictures/embedded_picture.h"

#include <QImage>

#include "platform/qt/pictures/png_reader.h"
#include "platform/qt/pictures/qt_picture.h"

namespace platform::qt {

namespace {

QString DesignSizePath(int number) { return QStringLiteral(":/PICT/%1.png").arg(number); }

// Every embedded picture is a PNG, read from its file each time a window comes to show it: from the file
// at twice the size on a denser screen (scaled down smoothly for densities between), from the
// design-size file otherwise.
QImage ReadEmbeddedPicture(int number, QSize size, qreal density) {
  const QString path = density > 1 ? QStringLiteral(":/PICT/%1@2x.png").arg(number) : DesignSizePath(number);
  QImage image = ReadPng(path);
  if (image.isNull()) return image;
  if (image.hasAlphaChannel()) image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  return AtDensity(std::move(image), size, density);
}

}  // namespace

std::shared_ptr<Picture> EmbeddedPicture(int number) {
  // The file's header gives the size; its pixels wait until a window shows the picture.
  const QSize size = PngSize(DesignSizePath(number));
  if (!size.isValid()) return nullptr;
  return std::make_shared<QtPicture>(
      size, [number, size](qreal density) { return ReadEmbeddedPicture(number, size, density); });
}

}  // namespace platform::qt
