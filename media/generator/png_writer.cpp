/*
 * Encodes a QImage as a minimal PNG: the signature, then an IHDR, one IDAT and an IEND chunk. The
 * image is converted to 8-bit RGB or RGBA, each row gets the no-filter byte in front, and
 * qCompress deflates all the rows together. Each chunk is written as a big-endian length, its
 * type, its data and a CRC-32.
 */
#include "png_writer.h"

#include <QFile>
#include <QtEndian>
#include <array>
#include <cstdint>
#include <stdexcept>

namespace {

constexpr int kBestCompression = 9;
constexpr char kNoFilter = 0;
constexpr char kColourTypeRgb = 2;
constexpr char kColourTypeRgba = 6;

// The CRC-32 that PNG puts after each chunk (ISO 3309, as zlib's crc32).
uint32_t Crc32(const QByteArray& bytes) {
  // The 256-entry table is built once, on the first call, and reused for every chunk after that.
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> entries{};
    for (uint32_t n = 0; n < entries.size(); ++n) {
      uint32_t c = n;
      for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      entries[n] = c;
    }
    return entries;
  }();
  uint32_t crc = 0xffffffffu;
  for (char byte : bytes) crc = table[(crc ^ static_cast<uint8_t>(byte)) & 0xff] ^ (crc >> 8);
  return crc ^ 0xffffffffu;
}

void AppendBigEndian(QByteArray& out, uint32_t value) {
  char bytes[4];
  qToBigEndian(value, bytes);
  out.append(bytes, 4);
}

void AppendChunk(QByteArray& png, const char* type, const QByteArray& data) {
  AppendBigEndian(png, static_cast<uint32_t>(data.size()));
  // The CRC covers the four type bytes and the data but not the length, which is why the type is
  // joined to the data before hashing.
  const QByteArray typed = QByteArray(type, 4) + data;
  png += typed;
  AppendBigEndian(png, Crc32(typed));
}

QByteArray Header(const QImage& image, bool alpha) {
  QByteArray header;
  AppendBigEndian(header, static_cast<uint32_t>(image.width()));
  AppendBigEndian(header, static_cast<uint32_t>(image.height()));
  header.append(char(8));  // bits per sample
  header.append(alpha ? kColourTypeRgba : kColourTypeRgb);
  header.append(3, '\0');  // deflate, adaptive filtering method, no interlace
  return header;
}

// Each row's samples after the byte that names its filter.
QByteArray UnfilteredRows(const QImage& image, int rowBytes) {
  QByteArray rows;
  // Each row is one filter byte plus rowBytes samples: a 100-wide RGBA image takes 401 bytes a
  // row.
  rows.reserve((rowBytes + 1) * image.height());
  for (int y = 0; y < image.height(); ++y) {
    rows.append(kNoFilter);
    // Only rowBytes are copied from each scan line, so any padding Qt keeps at the end of a line
    // stays out of the stream.
    rows.append(reinterpret_cast<const char*>(image.constScanLine(y)), rowBytes);
  }
  return rows;
}

}  // namespace

QByteArray EncodePng(const QImage& source) {
  const bool alpha = source.hasAlphaChannel();
  const QImage image = source.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
  const QByteArray rows = UnfilteredRows(image, image.width() * (alpha ? 4 : 3));
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  AppendChunk(png, "IHDR", Header(image, alpha));
  // qCompress gives a zlib stream, as IDAT holds it, after four bytes of its own (the length).
  AppendChunk(png, "IDAT", qCompress(rows, kBestCompression).mid(4));
  AppendChunk(png, "IEND", QByteArray());
  return png;
}

void WritePng(const QImage& image, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(EncodePng(image)) < 0 || !file.flush())
    throw std::runtime_error("cannot write " + path.toStdString());
}
