/*
 * Builds a review sheet from the numbered pictures under the media folder's PICT directory.
 * LoadTiles reads them in number order and scales each one down for display. WriteContactSheet
 * then flows the tiles into rows 2200 pixels wide, sizes the sheet from the last row, paints each
 * picture over a checkerboard with its label beneath, and saves the result. A missing picture or a
 * failed save throws.
 */
#include "contact_sheet.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <stdexcept>

#include "fonts.h"
#include "picture_catalogue.h"

namespace {

constexpr int kSheetWidth = 2200;
constexpr int kGap = 16;
constexpr int kLabelHeight = 30;
constexpr int kLargest = 520;  // boards and the title picture are shown at about half size

struct Tile {
  QImage image;
  QString label;
  QSize shown;
};

// A checkerboard behind each picture shows which parts are transparent.
void PaintCheckerboard(QPainter& painter, const QRect& area) {
  painter.fillRect(area, QColor(200, 200, 200));
  // Rows are 8 pixels tall. Every other row starts 8 pixels further right, and light squares
  // repeat every 16, giving the alternating check.
  for (int y = area.top(); y < area.bottom(); y += 8)
    for (int x = area.left() + ((y - area.top()) / 8 % 2) * 8; x < area.right(); x += 16)
      painter.fillRect(QRect(x, y, 8, 8).intersected(area), QColor(240, 240, 240));
}

std::vector<Tile> LoadTiles(const QString& mediaDir) {
  auto catalogue = PictureCatalogue();
  // Sorting by number puts the sheet in catalogue-number order, whatever order PictureCatalogue
  // returns.
  std::sort(catalogue.begin(), catalogue.end(),
            [](const auto& a, const auto& b) { return a.number < b.number; });
  std::vector<Tile> tiles;
  for (const PictureEntry& entry : catalogue) {
    QImage image(QString("%1/PICT/%2.png").arg(mediaDir).arg(entry.number));
    if (image.isNull()) throw std::runtime_error("missing picture " + std::to_string(entry.number));
    // Only wide pictures are shrunk, never enlarged: a 1040-pixel image is shown at 0.5, while a
    // 128-pixel one keeps a scale of 1.
    const qreal scale = std::min(1.0, qreal(kLargest) / image.width());
    tiles.push_back(
        {image, QString("%1 %2").arg(entry.number).arg(entry.name), (QSizeF(image.size()) * scale).toSize()});
  }
  return tiles;
}

}  // namespace

void WriteContactSheet(const QString& mediaDir, const QString& sheetPath) {
  const std::vector<Tile> tiles = LoadTiles(mediaDir);

  // Flow the tiles into rows, left to right.
  std::vector<QPoint> places;
  int x = kGap, y = kGap, rowHeight = 0;
  for (const Tile& tile : tiles) {
    // Each slot is at least 128 pixels wide, so a narrow picture still leaves room for its label.
    const int width = std::max(tile.shown.width(), 128);
    // A tile that would cross the right margin, 2184, starts a new row. The row's advance includes
    // the label strip below the tallest tile.
    if (x + width > kSheetWidth - kGap) {
      x = kGap;
      y += rowHeight + kLabelHeight + kGap;
      rowHeight = 0;
    }
    places.push_back(QPoint(x, y));
    x += width + kGap;
    rowHeight = std::max(rowHeight, tile.shown.height());
  }
  // The sheet's height comes from the last row's position plus its tallest tile, label and margin.
  const int height = y + rowHeight + kLabelHeight + kGap;

  QImage sheet(kSheetWidth, height, QImage::Format_RGB32);
  sheet.fill(QColor(90, 90, 96));
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.setFont(AndikaFont(15, false));
  for (size_t i = 0; i < tiles.size(); ++i) {
    const QRect area(places[i], tiles[i].shown);
    PaintCheckerboard(painter, area);
    painter.drawImage(area, tiles[i].image);
    painter.setPen(Qt::white);
    // The label begins 4 pixels below the picture and is 24 pixels tall. That fits inside the
    // label strip reserved between rows.
    painter.drawText(
        QRect(area.left(), area.bottom() + 4, std::max(area.width(), 128) + kGap, kLabelHeight - 6),
        Qt::AlignLeft | Qt::AlignTop, tiles[i].label);
  }
  // The painter must stop before the image is saved, or painting may still hold the image.
  painter.end();
  if (!sheet.save(sheetPath)) throw std::runtime_error("cannot write the contact sheet");
}
