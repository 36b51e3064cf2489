#include "letter_check.h"

#include <QImage>
#include <QPainter>
#include <cstdio>

#include "fonts.h"
#include "painting.h"
#include "palette.h"
#include "picture_catalogue.h"
#include "word_faces.h"

namespace {

// Every text that a title, a sign or a button shows through TextInBox.
const QString kTitleTexts[] = {
    "Quindle's", "Vader Azava Zezu", "Tiberwick", "T", "Play Again", "Easy", "Hard", "Time", "Tries",
    "Score"};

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

// The text drawn in ink on paper, as a picture with text draws it.
QImage FilledOnPaper(const QPainterPath& text, QSize size) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(palette::kCream);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(palette::kInk);
  painter.drawPath(text);
  return image;
}

int ReportHoles(const QString& what, int holes) {
  if (holes == 0) return 0;
  std::printf("%s: %d pixels inside the letters are not ink\n", qPrintable(what), holes);
  return 1;
}

}  // namespace

int CountWordPicturesWithHoles() {
  int faulty = 0;
  for (const PictureEntry& entry : PictureCatalogue()) {
    const int index = entry.number - kFirstWordPicture;
    if (index < 0 || index >= int(WordsInResourceOrder().size())) continue;
    const QString word = QString::fromUtf8(WordsInResourceOrder()[index]);
    const int holes = PixelsNotInk(Painted(entry), InsideOf(WordFaceText(word), entry.size));
    faulty += ReportHoles(QString("%1 (%2)").arg(entry.name).arg(entry.number), holes);
  }
  return faulty;
}

int CountTitleTextsWithHoles() {
  const QSize size(480, 100);
  const QRectF box(10, 10, 460, 80);
  int faulty = 0;
  for (const QString& text : kTitleTexts)
    for (const QFont& font : {AndikaFont(64), TitleFont(64)}) {
      const QPainterPath outline = TextInBox(text, font, box);
      const int holes = PixelsNotInk(FilledOnPaper(outline, size), InsideOf(outline, size));
      faulty += ReportHoles(QString("\"%1\" in %2").arg(text, font.family()), holes);
    }
  return faulty;
}
