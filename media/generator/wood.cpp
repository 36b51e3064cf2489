/*
 * Paints a ranch sign into rect in layers: a drop shadow, a top-to-bottom fill from lighter to
 * darker wood, grain waves clipped to the board, a dark outline with a faint inner highlight, and
 * two nails at mid-height. The save and restore around it all hand the caller back its pen, brush
 * and clip as they were.
 */
#include "wood.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <random>

#include "painting.h"

void PaintWoodenSign(QPainter& painter, const QRectF& rect, qreal radius, const QColor& wood, unsigned seed) {
  painter.save();
  const QPainterPath board = RoundedRectPath(rect, radius);
  DropShadow(painter, board, QPointF(2, 2.5), 70);

  QLinearGradient tone(rect.topLeft(), rect.bottomLeft());
  tone.setColorAt(0, wood.lighter(112));
  tone.setColorAt(1, wood.darker(108));
  painter.setPen(Qt::NoPen);
  painter.setBrush(tone);
  painter.drawPath(board);

  // Grain: long gentle waves along the board, a little darker than the wood.
  painter.setClipPath(board);
  // Seeded, so the same seed always gives the same grain when the sign is painted again.
  std::mt19937 random(seed);
  std::uniform_real_distribution<qreal> wobble(-1.0, 1.0);
  painter.setBrush(Qt::NoBrush);
  QColor grainColour = wood.darker(135);
  grainColour.setAlpha(80);
  painter.setPen(QPen(grainColour, 1.0));
  // One grain line per 5 pixels of height: a 40-pixel board gets 8, each centred in its own
  // 5-pixel band and nudged up to 1.5 pixels either way.
  const int lines = int(rect.height() / 5);
  for (int i = 0; i < lines; ++i) {
    const qreal y = rect.top() + (i + 0.5) * rect.height() / lines + wobble(random) * 1.5;
    QPainterPath grain(QPointF(rect.left(), y));
    const qreal w = rect.width();
    grain.cubicTo(rect.left() + w * 0.3, y + wobble(random) * 3, rect.left() + w * 0.7,
                  y + wobble(random) * 3, rect.right(), y + wobble(random) * 2);
    painter.drawPath(grain);
  }
  painter.setClipping(false);

  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(wood.darker(200), 2));
  painter.drawPath(board);
  painter.setPen(QPen(QColor(255, 255, 255, 70), 1.5));
  painter.drawRoundedRect(rect.adjusted(3, 3, -3, -3), radius - 2, radius - 2);

  // Nails sit 12 pixels in from each end, or half the height in on a board under 24 pixels tall.
  const qreal nailInset = std::min(rect.height() / 2, 12.0);
  painter.setPen(Qt::NoPen);
  for (qreal x : {rect.left() + nailInset, rect.right() - nailInset}) {
    painter.setBrush(QColor(90, 70, 56));
    painter.drawEllipse(QPointF(x, rect.center().y()), 2.6, 2.6);
    painter.setBrush(QColor(200, 190, 180));
    painter.drawEllipse(QPointF(x - 0.7, rect.center().y() - 0.7), 1.0, 1.0);
  }
  painter.restore();
}
