/*
 * Paints the blank card face: a cream paper gradient with a terracotta border, then a thin gold
 * frame inset 6 pixels.
 */
#include "card_face.h"

#include <QLinearGradient>
#include <QPainter>

#include "palette.h"

void PaintBlankCardFace(QPainter& painter) {
  const QRectF card(1, 1, 126, 126);
  QLinearGradient paper(card.topLeft(), card.bottomLeft());
  paper.setColorAt(0, palette::kCream);
  paper.setColorAt(1, QColor(250, 238, 212));
  painter.setPen(QPen(palette::kTerracotta, 3));
  painter.setBrush(paper);
  // Shrinking the card by half a pixel puts the 3-pixel border's outer edge at 0 and 128, exactly
  // filling the image.
  painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);

  painter.setPen(QPen(QColor(232, 192, 120), 1.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(card.adjusted(6, 6, -6, -6), 6, 6);
}
