/*
 * Paints the maker's badge and the maker's name as a title. The badge is drawn from the outside
 * in: a shadowed teal disc, a gold ring, a cream-to-parchment paper disc, twelve gold stars on the
 * band between ring and paper, and a gold-outlined teal letter with a star above it. The title
 * fits the name into a box in the title font, underlines it and sets a star at each end.
 */
#include "logos.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "fonts.h"
#include "painting.h"
#include "palette.h"

namespace {

const QString kMakerName = QStringLiteral("Tiberwick");

}  // namespace

void PaintMakerLogo(QPainter& painter) {
  const QPointF centre(65, 66);
  QPainterPath badge;
  badge.addEllipse(centre, 62, 62);
  DropShadow(painter, badge, QPointF(2, 2), 70);
  FillWithOutline(painter, badge, palette::kTeal, palette::kTeal.darker(180), 1.5);

  painter.setPen(QPen(palette::kGold, 3));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(centre, 55, 55);

  QRadialGradient paper(centre - QPointF(10, 14), 60);
  paper.setColorAt(0, palette::kCream);
  paper.setColorAt(1, palette::kParchment);
  painter.setPen(QPen(palette::kTeal.darker(140), 1.5));
  painter.setBrush(paper);
  painter.drawEllipse(centre, 44, 44);

  // Small stars around the ring, like the rivets of a brand.
  painter.setPen(Qt::NoPen);
  painter.setBrush(palette::kGold);
  for (int i = 0; i < 12; ++i) {
    // Each step is 30 degrees, so twelve stars go evenly round a circle of radius 50, between the
    // gold ring (55) and the paper (44).
    const qreal angle = i * 30 * std::numbers::pi / 180;
    painter.drawPath(StarPath(centre + QPointF(50 * std::cos(angle), 50 * std::sin(angle)), 3.4, 1.5, 5));
  }

  const QPainterPath letter = TextInBox("T", TitleFont(70), QRectF(35, 38, 60, 58));
  DropShadow(painter, letter, QPointF(2, 2), 80);
  FillWithOutline(painter, letter, palette::kTeal, palette::kGold, 1.2);
  FillWithOutline(painter, StarPath(QPointF(65, 31), 8, 3.6, 5), palette::kGold, palette::kSaddle, 0.8);
}

void PaintMakerTitle(QPainter& painter) {
  const QPainterPath name = TextInBox(kMakerName, TitleFont(48), QRectF(42, 3, 296, 44));
  DropShadow(painter, name, QPointF(2, 2), 90);
  FillWithOutline(painter, name, palette::kTeal, palette::kGold, 1.5);

  painter.setPen(QPen(palette::kGoldDeep, 2, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(60, 52), QPointF(320, 52));
  for (qreal x : {20.0, 360.0})
    FillWithOutline(painter, StarPath(QPointF(x, 27), 13, 5.5, 5), palette::kGold, palette::kSaddle, 1);
}
