/*
 * Paints the listen card: a blank face, a filled loudspeaker, then three open arcs fanning out to
 * the right from its mouth.
 */
#include "listen.h"

#include <QPainter>
#include <QPainterPath>

#include "card_face.h"
#include "painting.h"
#include "palette.h"

void PaintListenFace(QPainter& painter) {
  PaintBlankCardFace(painter);

  QPainterPath speaker;
  speaker.moveTo(24, 52);
  speaker.lineTo(40, 52);
  speaker.lineTo(62, 32);
  speaker.lineTo(62, 96);
  speaker.lineTo(40, 76);
  speaker.lineTo(24, 76);
  speaker.closeSubpath();
  FillWithOutline(painter, speaker, palette::kLeather, palette::kInk, 1.8);

  painter.setBrush(Qt::NoBrush);
  const QPointF centre(60, 64);
  int wave = 0;
  for (qreal radius : {16.0, 28.0, 40.0}) {
    painter.setPen(
        QPen(wave == 1 ? palette::kTerracotta : palette::kGoldDeep, 6, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, so a start of -40 degrees and a sweep of 80
    // gives an arc centred on the rightward axis.
    painter.drawArc(QRectF(centre.x() - radius, centre.y() - radius, radius * 2, radius * 2), -40 * 16,
                    80 * 16);
    ++wave;
  }
}
