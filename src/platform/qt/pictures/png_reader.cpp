/*
 * Both readers fix the format to PNG and turn off format detection first, so only Qt's PNG handler
 * ever opens the file.
 */
#include "platform/qt/pictures/png_reader.h"

#include <QImageReader>

namespace platform::qt {

namespace {

void ReadAsPng(QImageReader& reader) {
  reader.setFormat("png");
  reader.setAutoDetectImageFormat(false);
}

}  // namespace

QImage ReadPng(const QString& path) {
  QImageReader reader(path);
  ReadAsPng(reader);
  return reader.read();
}

QSize PngSize(const QString& path) {
  QImageReader reader(path);
  ReadAsPng(reader);
  return reader.size();
}

}  // namespace platform::qt
