#include "letter_check.h"

#include <QImage>
#include <QPainter>
#include <cstdio>

#include "palette.h"
#include "picture_catalogue.h"
#include "word_faces.h"

namespace {

// A letter's edge is antialiased: its pixels blend ink with paper. Looking only at pixels whose
// eight neighbours are inside the outline too leaves the edges out.
constexpr int kEdge = 1;

QImage Painted(const PictureEntry& entry) {
  QImage image(entry.size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  entry.paint(painter);
  return image.convertToFormat(QImage::Format_ARGB32);
}

// The pixels whose centres lie inside the outline, by the nonzero rule, whatever rule the
// outline itself carries.
QImage InsideOf(QPainterPath outline, QSize size) {
  outline.setFillRule(Qt::WindingFill);
  QImage mask(size, QImage::Format_Grayscale8);
  mask.fill(0);
  QPainter painter(&mask);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawPath(outline);
  return mask;
}

bool DeepInside(const QImage& mask, int x, int y) {
  for (int dy = -kEdge; dy <= kEdge; ++dy)
    for (int dx = -kEdge; dx <= kEdge; ++dx) {
      const int px = x + dx, py = y + dy;
      if (px < 0 || py < 0 || px >= mask.width() || py >= mask.height()) return false;
      if (qGray(mask.pixel(px, py)) < 128) return false;
    }
  return true;
}

// Nearer the dark ink than the light paper: a pixel at a sharp corner may be partly either.
bool IsInk(QRgb pixel) {
  const int paper = qGray(palette::kCream.rgb());
  return qAlpha(pixel) == 255 && qGray(pixel) < (qGray(palette::kInk.rgb()) + paper) / 2;
}

int PixelsNotInk(const QImage& picture, const QImage& inside) {
  int holes = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (DeepInside(inside, x, y) && !IsInk(picture.pixel(x, y))) ++holes;
  return holes;
}

}  // namespace

int CountWordPicturesWithHoles() {
  int faulty = 0;
  for (const PictureEntry& entry : PictureCatalogue()) {
    const int index = entry.number - kFirstWordPicture;
    if (index < 0 || index >= int(WordsInResourceOrder().size())) continue;
    const QString word = QString::fromUtf8(WordsInResourceOrder()[index]);
    const int holes = PixelsNotInk(Painted(entry), InsideOf(WordFaceText(word), entry.size));
    if (holes == 0) continue;
    std::printf("%s (%d): %d pixels inside the letters are not ink\n", qPrintable(entry.name), entry.number,
                holes);
    ++faulty;
  }
  return faulty;
}
