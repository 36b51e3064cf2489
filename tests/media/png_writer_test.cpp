#include "generator/png_writer.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

namespace {

QImage ReadAsTheGameDoes(const QByteArray& png) {
  QBuffer buffer;
  buffer.setData(png);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, "png");
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}

// A picture with every channel varying, and alpha too where it has some: opaque, clear and half
// transparent pixels, colours that differ from their neighbours in every direction.
QImage Pattern(int width, int height, QImage::Format format) {
  QImage image(width, height, format);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.setPixelColor(
          x, y, QColor((x * 37) % 256, (y * 91) % 256, (x * y * 13 + 7) % 256, (x + 3 * y) * 29 % 256));
  return image;
}

struct Shape {
  const char* what;
  int width, height;
  QImage::Format format;
};

// Read back by Qt's PNG reader, as the game reads its pictures, a written picture is the same
// pixel for pixel: a wrong chunk checksum, header or row length makes the read fail or differ.
TEST(PngWriterTest, WrittenPicturesReadBackPixelForPixel) {
  const Shape shapes[] = {
      {"opaque, as the boards are", 31, 17, QImage::Format_RGB32},
      {"with alpha, as the figures are", 29, 23, QImage::Format_ARGB32},
      {"one pixel", 1, 1, QImage::Format_ARGB32},
      {"one row", 300, 1, QImage::Format_RGB32},
      {"one column", 1, 300, QImage::Format_ARGB32},
  };
  for (const Shape& shape : shapes) {
    const QImage original = Pattern(shape.width, shape.height, shape.format);
    const QImage read = ReadAsTheGameDoes(EncodePng(original));
    ASSERT_FALSE(read.isNull()) << shape.what;
    EXPECT_EQ(read.hasAlphaChannel(), original.hasAlphaChannel()) << shape.what;
    EXPECT_EQ(read.convertToFormat(QImage::Format_ARGB32), original.convertToFormat(QImage::Format_ARGB32))
        << shape.what;
  }
}

// What makes the pictures quick to read: no row is filtered, so reading them only inflates.
TEST(PngWriterTest, NoRowIsFiltered) {
  const QImage original = Pattern(40, 30, QImage::Format_ARGB32);
  const QByteArray png = EncodePng(original);
  const int idat = png.indexOf("IDAT");
  ASSERT_GT(idat, 4);
  const quint32 length = qFromBigEndian<quint32>(png.constData() + idat - 4);
  // qUncompress takes a zlib stream after the length it will inflate to.
  QByteArray stream(4, '\0');
  const quint32 rowBytes = 40 * 4;
  qToBigEndian<quint32>((rowBytes + 1) * 30, stream.data());
  stream += png.mid(idat + 4, length);
  const QByteArray rows = qUncompress(stream);
  ASSERT_EQ(rows.size(), static_cast<qsizetype>((rowBytes + 1) * 30));
  for (int y = 0; y < 30; ++y) EXPECT_EQ(rows[y * (rowBytes + 1)], 0) << "row " << y;
}

}  // namespace
