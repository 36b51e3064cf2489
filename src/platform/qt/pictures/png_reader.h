#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace platform::qt {

// A PNG file read, or its size from its header, by Qt's own PNG reader. Saying the format spares
// the read asking every image plugin of Qt whether it knows the file, which loads them all (and
// the SVG and JPEG libraries behind them). A null image or an invalid size if it cannot be read.
QImage ReadPng(const QString& path);
QSize PngSize(const QString& path);

}  // namespace platform::qt
