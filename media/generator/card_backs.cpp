/*
 * Paints the two card backs: a radial-glow rounded card, a slanted-stroke rope border, and a
 * centre emblem. PaintEasyBack and PaintHardBack only choose colours and call the private painters
 * in back-to-front order; later calls cover earlier ones. Every shape is placed in fixed 128 x 128
 * pixel coordinates.
 */
#include "card_backs.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "painting.h"
#include "palette.h"

namespace {

// The 1.5 inset with the 3-pixel border pen means the border's outer edge reaches exactly 0 and
// 128, so nothing is clipped in a 128-pixel image.
const QRectF kCard(1.5, 1.5, 125, 125);

void PaintBackGround(QPainter& painter, const QColor& centre, const QColor& edge, const QColor& border) {
  // The glow is centred slightly above the middle. Its radius of 90 reaches past the farthest card
  // corner, about 86 pixels from (64, 60), so the edge colour appears only near the corners.
  QRadialGradient glow(64, 60, 90);
  glow.setColorAt(0, centre);
  glow.setColorAt(1, edge);
  painter.setPen(QPen(border, 3));
  painter.setBrush(glow);
  painter.drawRoundedRect(kCard, 10, 10);
}

// A rope of short slanted strokes around the card, like a lasso laid along the edge.
void PaintRopeBorder(QPainter& painter, const QColor& rope) {
  // The pen is changed for the strokes, and restore hands the caller back its own pen and brush.
  painter.save();
  painter.setPen(QPen(rope, 2.2, Qt::SolidLine, Qt::RoundCap));
  const QRectF r = kCard.adjusted(8, 8, -8, -8);
  constexpr qreal kStep = 6;
  // The rope runs along a rectangle from 9.5 to 118.5. Strokes start 4 pixels in and stop 4 before
  // the end, which gives 17 strokes per side at a 6-pixel step. Each stroke is a 4 x 4 diagonal
  // centred on the edge line.
  for (qreal x = r.left() + 4; x <= r.right() - 4; x += kStep) {
    painter.drawLine(QPointF(x - 2, r.top() - 2), QPointF(x + 2, r.top() + 2));
    painter.drawLine(QPointF(x - 2, r.bottom() - 2), QPointF(x + 2, r.bottom() + 2));
  }
  for (qreal y = r.top() + 4; y <= r.bottom() - 4; y += kStep) {
    painter.drawLine(QPointF(r.left() - 2, y - 2), QPointF(r.left() + 2, y + 2));
    painter.drawLine(QPointF(r.right() - 2, y - 2), QPointF(r.right() + 2, y + 2));
  }
  painter.restore();
}

void PaintSheriffStar(QPainter& painter, QPointF centre, qreal radius) {
  // Six points, with the inner corners at 52% of the outer radius.
  const QPainterPath star = StarPath(centre, radius, radius * 0.52, 6);
  DropShadow(painter, star, QPointF(2, 3), 90);
  // The highlight centre is moved up and to the left, so the star looks lit from the top left.
  QRadialGradient shine(centre - QPointF(radius * 0.3, radius * 0.35), radius * 1.3);
  shine.setColorAt(0, QColor(255, 236, 150));
  shine.setColorAt(1, palette::kGoldDeep);
  FillWithOutline(painter, star, shine, palette::kSaddle, 1.4);

  // The round tips of a lawman's badge.
  painter.setPen(QPen(palette::kSaddle, 1.2));
  painter.setBrush(palette::kGold);
  for (int i = 0; i < 6; ++i) {
    // Screen y points down, so -90 degrees is straight up. The first ball therefore sits on the
    // top point, matching the star's points if StarPath starts there too.
    const qreal angle = (-90 + i * 60) * std::numbers::pi / 180;
    const QPointF tip = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    painter.drawEllipse(tip, radius * 0.13, radius * 0.13);
  }
  painter.setBrush(QColor(255, 226, 120));
  painter.drawEllipse(centre, radius * 0.3, radius * 0.3);
}

void PaintHorseshoe(QPainter& painter, QPointF centre, qreal radius) {
  // An arch open at the bottom: the shape a child knows as a horseshoe.
  QPainterPath shoe;
  // The shoe is an outer arch over the top, joined to a smaller inner arch. The legs run down 0.55
  // radius below the centre. With radius 32 the band is 11.52 pixels thick.
  const QRectF outer(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2);
  const qreal thickness = radius * 0.36;
  const QRectF inner = outer.adjusted(thickness, thickness, -thickness, -thickness);
  shoe.moveTo(outer.left(), centre.y() + radius * 0.55);
  shoe.lineTo(outer.left(), centre.y());
  // Starting at 180 degrees and sweeping -180 goes from the left side over the top to the right.
  // The inner arc later runs back from 0 to 180 over the top, closing the band.
  shoe.arcTo(outer, 180, -180);
  shoe.lineTo(outer.right(), centre.y() + radius * 0.55);
  shoe.lineTo(inner.right(), centre.y() + radius * 0.55);
  shoe.lineTo(inner.right(), centre.y());
  shoe.arcTo(inner, 0, 180);
  shoe.lineTo(inner.left(), centre.y() + radius * 0.55);
  shoe.closeSubpath();

  DropShadow(painter, shoe, QPointF(2, 3), 110);
  QLinearGradient metal(outer.topLeft(), outer.bottomRight());
  metal.setColorAt(0, QColor(245, 247, 250));
  metal.setColorAt(1, QColor(150, 160, 176));
  FillWithOutline(painter, shoe, metal, QColor(40, 50, 70), 1.3);

  // Nail holes along the shoe.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(60, 70, 90));
  // The holes sit on the band's centre line. For radius 32 that is 32 - 5.76 = 26.24 pixels from
  // the centre.
  const qreal middle = radius - thickness / 2;
  // With y pointing down, 270 degrees is straight up, so the five holes run over the top of the
  // arch from its left leg round to its right leg.
  for (int angle : {200, 235, 270, 305, 340}) {
    const qreal a = angle * std::numbers::pi / 180;
    painter.drawEllipse(centre + QPointF(middle * std::cos(a), middle * std::sin(a)), 2.2, 2.2);
  }
}

void PaintTinyStars(QPainter& painter, const QColor& colour) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  // Each star sits 24 pixels in from two edges, inside the rope border.
  for (QPointF at : {QPointF(24, 24), QPointF(104, 24), QPointF(24, 104), QPointF(104, 104)})
    painter.drawPath(StarPath(at, 6, 2.6, 5));
}

}  // namespace

void PaintEasyBack(QPainter& painter) {
  PaintBackGround(painter, QColor(222, 104, 62), palette::kRust, QColor(110, 40, 20));
  PaintRopeBorder(painter, QColor(246, 214, 150));
  PaintSheriffStar(painter, QPointF(64, 64), 36);
}

void PaintHardBack(QPainter& painter) {
  PaintBackGround(painter, QColor(44, 88, 140), palette::kNight, QColor(12, 18, 40));
  PaintRopeBorder(painter, QColor(150, 180, 220));
  // The corner stars are painted before the horseshoe, so the horseshoe and its shadow lie over
  // them.
  PaintTinyStars(painter, QColor(250, 220, 120));
  PaintHorseshoe(painter, QPointF(64, 60), 32);
}
