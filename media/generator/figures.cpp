/*
 * Draws the cowboy and cowgirl from a few shared parts: outlined limbs, blobs, a face, a hat and
 * mirrored boots. Every part uses kOutline as its edge. Each figure is painted strictly back to
 * front, so legs, arms and braids come before the body, and the face before the hat. Reordering
 * the calls changes what covers what. Sizes come from fixed coordinates, and the scale s shrinks
 * the face and hat for the smaller cowgirl.
 */
#include "figures.h"

#include <QPainter>
#include <QPainterPath>

#include "painting.h"
#include "palette.h"

namespace {

const QColor kOutline{58, 34, 20};

// The outline stroke is 3 pixels wider and drawn first. The coloured stroke on top then leaves a
// 1.5-pixel dark edge on each side, with round ends at both joints.
void Limb(QPainter& painter, QPointF from, QPointF to, qreal thickness, const QColor& colour) {
  painter.setPen(QPen(kOutline, thickness + 3, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(from, to);
  painter.setPen(QPen(colour, thickness, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(from, to);
}

void Blob(QPainter& painter, const QPainterPath& shape, const QBrush& fill, qreal outline = 1.4) {
  FillWithOutline(painter, shape, fill, kOutline, outline);
}

void Ellipse(QPainter& painter, QPointF centre, qreal rx, qreal ry, const QColor& fill) {
  QPainterPath shape;
  shape.addEllipse(centre, rx, ry);
  Blob(painter, shape, fill);
}

// A face scaled by s around its centre: eyes, rosy cheeks and a smile.
void Face(QPainter& painter, QPointF centre, qreal s) {
  Ellipse(painter, centre, 22 * s, 22 * s, palette::kSkin);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(240, 140, 120, 120));
  painter.drawEllipse(centre + QPointF(-12 * s, 6 * s), 4.5 * s, 3 * s);
  painter.drawEllipse(centre + QPointF(12 * s, 6 * s), 4.5 * s, 3 * s);
  painter.setBrush(kOutline);
  painter.drawEllipse(centre + QPointF(-8 * s, -2 * s), 2.8 * s, 3.2 * s);
  painter.drawEllipse(centre + QPointF(8 * s, -2 * s), 2.8 * s, 3.2 * s);
  painter.setPen(QPen(kOutline, 2.2 * s, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  // Qt arc angles are in sixteenths of a degree. Starting 20 degrees below the right side and
  // sweeping 140 degrees clockwise through the bottom draws a smile.
  painter.drawArc(QRectF(centre.x() - 9 * s, centre.y() - 2 * s, 18 * s, 14 * s), -20 * 16, -140 * 16);
}

// A cowboy hat centred on x, its brim at brimY, scaled by s.
void Hat(QPainter& painter, qreal x, qreal brimY, qreal s, const QColor& felt, const QColor& band) {
  QPainterPath crown;
  crown.moveTo(x - 24 * s, brimY);
  // The crown's top dips between two peaks, at 34 below the brim at the sides and 28 at the
  // centre, giving the crease of a cowboy hat.
  crown.cubicTo(x - 26 * s, brimY - 20 * s, x - 22 * s, brimY - 36 * s, x - 10 * s, brimY - 34 * s);
  crown.quadTo(x, brimY - 28 * s, x + 10 * s, brimY - 34 * s);
  crown.cubicTo(x + 22 * s, brimY - 36 * s, x + 26 * s, brimY - 20 * s, x + 24 * s, brimY);
  crown.closeSubpath();
  Blob(painter, crown, felt);
  QPainterPath stripe;
  stripe.addRect(QRectF(x - 24.5 * s, brimY - 9 * s, 49 * s, 7 * s));
  // The band is clipped to the crown, so its ends follow the crown's curved sides instead of
  // sticking out.
  Blob(painter, stripe.intersected(crown), band, 0.8);

  // The brim is drawn last, so it covers the crown's flat bottom. Its tips curl up 8 units above
  // the brim line.
  QPainterPath brim;
  brim.moveTo(x - 46 * s, brimY - 8 * s);
  brim.quadTo(x - 40 * s, brimY + 6 * s, x, brimY + 5 * s);
  brim.quadTo(x + 40 * s, brimY + 6 * s, x + 46 * s, brimY - 8 * s);
  brim.quadTo(x + 30 * s, brimY - 2 * s, x, brimY - 3 * s);
  brim.quadTo(x - 30 * s, brimY - 2 * s, x - 46 * s, brimY - 8 * s);
  Blob(painter, brim, felt.darker(110));
}

void Boot(QPainter& painter, QPointF heel, qreal s, bool toesLeft, const QColor& leather) {
  // d mirrors every x offset. With toesLeft, the toe reaches 24 units to the left of the heel
  // point and the back of the boot 8 units to the right.
  const qreal d = toesLeft ? -1 : 1;
  QPainterPath boot;
  boot.moveTo(heel + QPointF(-7 * s * d, -18 * s));
  boot.lineTo(heel + QPointF(7 * s * d, -18 * s));
  boot.lineTo(heel + QPointF(8 * s * d, -6 * s));
  boot.quadTo(heel + QPointF(22 * s * d, -5 * s), heel + QPointF(24 * s * d, 0));
  boot.lineTo(heel + QPointF(-8 * s * d, 0));
  boot.closeSubpath();
  Blob(painter, boot, leather);
}

}  // namespace

void PaintCowboy(QPainter& painter) {
  // Legs and boots first, so the shirt and belt overlap them.
  Limb(painter, QPointF(55, 146), QPointF(51, 176), 17, palette::kDenim);
  Limb(painter, QPointF(75, 146), QPointF(79, 176), 17, palette::kDenim);
  Boot(painter, QPointF(50, 192), 1, true, palette::kSaddle);
  Boot(painter, QPointF(80, 192), 1, false, palette::kSaddle);

  // The arm at rest and the waving arm.
  Limb(painter, QPointF(44, 100), QPointF(30, 136), 12, QColor(236, 176, 60));
  Ellipse(painter, QPointF(29, 139), 6.5, 6.5, palette::kSkin);
  Limb(painter, QPointF(86, 100), QPointF(110, 72), 12, QColor(236, 176, 60));
  Ellipse(painter, QPointF(112, 66), 7.5, 8.5, palette::kSkin);

  QPainterPath shirt;
  shirt.addRoundedRect(QRectF(40, 90, 50, 56), 12, 12);
  Blob(painter, shirt, QColor(236, 176, 60));
  for (qreal x : {40.0, 72.0}) {
    QPainterPath vest;
    vest.addRoundedRect(QRectF(x, 92, 18, 48), 6, 6);
    // Each vest panel is clipped to the shirt, so its outer corners follow the shirt's rounded
    // ones.
    Blob(painter, vest.intersected(shirt), palette::kLeather, 1.0);
  }
  // The badge sits on the left vest panel, which spans x 40 to 58.
  FillWithOutline(painter, StarPath(QPointF(49, 110), 6, 2.7, 5), palette::kGold, kOutline, 0.8);

  QPainterPath belt;
  belt.addRect(QRectF(40, 136, 50, 9));
  Blob(painter, belt, palette::kSaddle, 1.0);
  QPainterPath buckle;
  // The buckle spans x 59 to 71, centred on the shirt's middle at x 65.
  buckle.addRoundedRect(QRectF(59, 135, 12, 11), 2, 2);
  Blob(painter, buckle, palette::kGold, 1.0);

  QPainterPath bandana;
  bandana.moveTo(46, 88);
  bandana.lineTo(84, 88);
  bandana.lineTo(65, 108);
  bandana.closeSubpath();
  Blob(painter, bandana, palette::kBandana);

  // The ears go on before the face, so the head covers their inner halves.
  Ellipse(painter, QPointF(43, 70), 5, 6, palette::kSkin);
  Ellipse(painter, QPointF(87, 70), 5, 6, palette::kSkin);
  Face(painter, QPointF(65, 68), 1.0);
  // The hat comes last and its brim sits at y 52, so it hides the top of the 22-pixel head centred
  // at y 68.
  Hat(painter, 65, 52, 1.15, palette::kLeather, palette::kSaddle.darker(130));
}

void PaintCowgirl(QPainter& painter) {
  // At 0.62 the cowgirl's head radius is 22 x 0.62, about 13.6 pixels.
  const qreal s = 0.62;
  // Braids hang behind her shoulders.
  const QColor hair(214, 150, 60);
  // The braids are painted first, so the blouse and head drawn later hide their tops.
  Limb(painter, QPointF(28, 44), QPointF(25, 70), 7, hair);
  Limb(painter, QPointF(56, 44), QPointF(59, 70), 7, hair);
  for (qreal x : {25.0, 59.0}) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette::kBandana);
    painter.drawEllipse(QPointF(x, 72), 4, 3);
  }

  Limb(painter, QPointF(36, 100), QPointF(35, 112), 7, palette::kSkin);
  Limb(painter, QPointF(48, 100), QPointF(49, 112), 7, palette::kSkin);
  Boot(painter, QPointF(34, 124), 0.6, true, QColor(176, 60, 50));
  Boot(painter, QPointF(50, 124), 0.6, false, QColor(176, 60, 50));

  Limb(painter, QPointF(30, 66), QPointF(20, 90), 7, QColor(90, 170, 170));
  Ellipse(painter, QPointF(19, 92), 4, 4, palette::kSkin);
  Limb(painter, QPointF(55, 66), QPointF(70, 46), 7, QColor(90, 170, 170));
  Ellipse(painter, QPointF(71, 42), 4.5, 5, palette::kSkin);

  QPainterPath skirt;
  skirt.moveTo(30, 82);
  skirt.lineTo(54, 82);
  skirt.lineTo(64, 104);
  skirt.lineTo(20, 104);
  skirt.closeSubpath();
  Blob(painter, skirt, palette::kDenim);
  painter.setPen(QPen(palette::kWoodLight, 1.6));
  // Fringe strokes every 4 pixels from x 22 to 62, eleven in all, hang 4 pixels below the skirt's
  // hem.
  for (qreal x = 22; x <= 62; x += 4) painter.drawLine(QPointF(x, 104), QPointF(x, 108));

  QPainterPath blouse;
  blouse.addRoundedRect(QRectF(28, 58, 28, 28), 8, 8);
  Blob(painter, blouse, QColor(90, 170, 170));
  QPainterPath scarf;
  scarf.moveTo(33, 57);
  scarf.lineTo(51, 57);
  scarf.lineTo(42, 68);
  scarf.closeSubpath();
  Blob(painter, scarf, palette::kGold, 1.0);

  // Face, fringe and hat go in that order, so the fringe covers the forehead and the hat brim
  // covers the fringe's top edge.
  Face(painter, QPointF(42, 42), s);
  // A fringe under the hat brim.
  QPainterPath fringe;
  fringe.addEllipse(QPointF(42, 31), 13, 5);
  Blob(painter, fringe, hair, 1.0);
  Hat(painter, 42, 30, s, QColor(226, 108, 96), QColor(150, 50, 40));
}
