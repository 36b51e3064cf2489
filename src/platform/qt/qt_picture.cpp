/*
 * Keeps a picture as one QImage that drawing paints into directly. A blank picture shows its white
 * as transparent through a cached converted copy, rebuilt only after a drawing marks it stale.
 */
#include "platform/qt/qt_picture.h"

#include <QPainter>
#include <algorithm>

namespace platform::qt {

namespace {

QImage WhiteAsTransparent(const QImage& image) {
  QImage shown = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < shown.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
    for (int x = 0; x < shown.width(); ++x)
      if (line[x] == 0xFFFFFFFFu) line[x] = 0;
  }
  return shown;
}

}  // namespace

QtPicture::QtPicture(QImage image, bool whiteIsTransparent)
    : image_(std::move(image)), whiteIsTransparent_(whiteIsTransparent) {}

std::shared_ptr<QtPicture> QtPicture::Blank(int width, int height) {
  QImage image(std::max(0, width), std::max(0, height), QImage::Format_RGB32);
  image.fill(Qt::white);
  return std::make_shared<QtPicture>(std::move(image), true);
}

void QtPicture::DrawPicture(const std::shared_ptr<Picture>& source, int x, int y) {
  auto* picture = dynamic_cast<QtPicture*>(source.get());
  if (!picture || image_.isNull()) return;
  QPainter painter(&image_);
  // Paints the source as it shows, so a blank source's white arrives transparent and leaves what
  // lies beneath.
  painter.drawImage(x, y, picture->ForDisplay());
  displayStale_ = true;
}

const QImage& QtPicture::ForDisplay() const {
  // A picture not made blank shows its image itself, with no converted copy.
  if (!whiteIsTransparent_) return image_;
  if (displayStale_) {
    display_ = WhiteAsTransparent(image_);
    displayStale_ = false;
  }
  return display_;
}

}  // namespace platform::qt
