/*
 * Makes a picture's device pixels on demand: the render function gives the base image at a
 * density, recorded drawings are painted over it, and a blank's white becomes transparent. Pixels
 * keeps only a weak reference to its result, so the image lives while some caller holds it and is
 * reused at the same density. Prepare runs the same making on an async thread for undrawn
 * pictures, and Pixels takes that shared future's result instead of making it again. DrawPicture
 * discards both, so the next Pixels call includes the new drawing.
 */
#include "platform/qt/pictures/qt_picture.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>

namespace platform::qt {

namespace {

// Only exact opaque white, every channel 0xFF, becomes fully transparent zero; near-white pixels
// are kept as they are.
QImage WhiteAsTransparent(const QImage& image) {
  QImage shown = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < shown.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
    for (int x = 0; x < shown.width(); ++x)
      if (line[x] == 0xFFFFFFFFu) line[x] = 0;
  }
  return shown;
}

// Design size times density, rounded: 20x10 at density 1.5 gives 30x15 device pixels.
QSize DevicePixels(QSize size, qreal density) { return (QSizeF(size) * density).toSize(); }

}  // namespace

QImage AtDensity(QImage image, QSize size, qreal density) {
  const QSize wanted = DevicePixels(size, density);
  // A 40x40 file for a 20x20 picture at density 1.5 is scaled smoothly to 30x30; a file already
  // the wanted size is left unscaled.
  if (!image.isNull() && image.size() != wanted)
    image = image.scaled(wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  image.setDevicePixelRatio(density);
  return image;
}

QtPicture::QtPicture(QSize size, Render render) : size_(size), render_(std::move(render)) {}

QtPicture::QtPicture(QImage image)
    : size_(image.size()),
      render_([image](qreal density) { return AtDensity(image, image.size(), density); }) {}

std::shared_ptr<QtPicture> QtPicture::Blank(int width, int height) {
  const QSize size(std::max(0, width), std::max(0, height));
  auto blank = std::make_shared<QtPicture>(size, [size](qreal density) {
    QImage image(DevicePixels(size, density), QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDevicePixelRatio(density);
    return image;
  });
  // Set after construction, so only pictures made through Blank turn their white transparent.
  blank->whiteIsTransparent_ = true;
  return blank;
}

void QtPicture::DrawPicture(const std::shared_ptr<Picture>& source, int x, int y) {
  auto* picture = dynamic_cast<QtPicture*>(source.get());
  if (!picture || size_.isEmpty()) return;
  // A copy, so that drawing into the source later does not change what was drawn from it.
  drawn_.push_back({std::make_shared<const QtPicture>(*picture), QPoint(x, y)});
  // Without this, a holder of the old pixels or a pending preparation would hand out the image
  // without the new drawing.
  made_.reset();
  preparing_ = {};
}

std::shared_ptr<const QImage> QtPicture::Pixels(qreal density) const {
  if (size_.isEmpty()) return nullptr;
  // Reuse needs both a live holder and the same density; a widget on a screen of another density
  // gets a new image.
  if (auto held = made_.lock(); held && madeDensity_ == density) return held;
  // get() blocks until the preparing thread is done; a preparation at another density is dropped
  // rather than used.
  const bool prepared = preparing_.valid() && preparingDensity_ == density;
  QImage image = prepared ? preparing_.get() : Make(density);
  preparing_ = {};
  // A failed make returns nullptr and caches nothing, so the next call tries again.
  if (image.isNull()) return nullptr;
  auto made = std::make_shared<const QImage>(std::move(image));
  made_ = made;
  madeDensity_ = density;
  return made;
}

void QtPicture::Prepare(qreal density) const {
  // Pictures with drawings are left to Pixels, since making them reads other pictures' caches; a
  // preparation already pending is not replaced.
  if (size_.isEmpty() || !drawn_.empty() || preparing_.valid()) return;
  if (auto held = made_.lock(); held && madeDensity_ == density) return;
  // The thread works on copies: the picture may go before the pixels are made.
  preparing_ =
      std::async(std::launch::async, &QtPicture::MakeUndrawn, render_, whiteIsTransparent_, density).share();
  preparingDensity_ = density;
}

QImage QtPicture::MakeUndrawn(const Render& render, bool whiteIsTransparent, qreal density) {
  QImage image = render(density);
  if (!image.isNull() && whiteIsTransparent) image = WhiteAsTransparent(image);
  return image;
}

QImage QtPicture::Make(qreal density) const {
  // With nothing drawn, this is the very path a preparation takes, so prepared and unprepared
  // pixels match.
  if (drawn_.empty()) return MakeUndrawn(render_, whiteIsTransparent_, density);
  QImage image = render_(density);
  if (image.isNull()) return image;
  QPainter painter(&image);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Sources are painted in drawing order at this same density, so later drawings cover earlier
  // ones; a source with no pixels is skipped.
  for (const Drawn& drawn : drawn_)
    if (auto pixels = drawn.source->Pixels(density)) painter.drawImage(drawn.at, *pixels);
  painter.end();
  // Transparency comes after painting, so white brought in by a source also turns transparent in a
  // blank.
  if (whiteIsTransparent_) image = WhiteAsTransparent(image);
  return image;
}

void PreparePixels(const std::shared_ptr<Picture>& picture, const QWidget& widget) {
  // Pictures of other backends are ignored; the density is the widget's current device-pixel
  // ratio.
  if (auto* shown = dynamic_cast<const QtPicture*>(picture.get())) shown->Prepare(widget.devicePixelRatioF());
}

std::shared_ptr<const QImage> ShownPixels(const std::shared_ptr<Picture>& picture, const QWidget& widget) {
  auto* shown = dynamic_cast<const QtPicture*>(picture.get());
  return shown ? shown->Pixels(widget.devicePixelRatioF()) : nullptr;
}

}  // namespace platform::qt
