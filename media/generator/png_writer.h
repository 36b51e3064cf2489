#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// A picture as an 8-bit PNG (RGB when the image has no alpha channel, RGBA otherwise), every row
// unfiltered and the whole deflated at zlib's best compression. The game's pictures are mostly
// flat colour, for which this is both smaller than the filters that libpng picks by itself (Qt's
// PNG writer) and about twice as fast to read: undoing a Paeth filter costs more than inflating.
QByteArray EncodePng(const QImage& image);

// Writes EncodePng's bytes to the file; throws std::runtime_error if it cannot.
void WritePng(const QImage& image, const QString& path);
