/*
 * Paints the title picture back to front: the sunset landscape first, then two translucent panels,
 * then the title text, with each layer covering the earlier ones.
 */
#include "splash.h"

#include <QLinearGradient>
#include <QPainter>

#include "fonts.h"
#include "painting.h"
#include "palette.h"
#include "scenery.h"

namespace {

// Each panel reaches about 12 pixels past what it frames: 499..697 by 12..184 around the skill
// choices at 511..685 by 23..173.
const QRectF kSkillPanel(499, 12, 198, 172);
const QRectF kBeginPanel(899, 12, 90, 112);

void PaintLandscape(QPainter& p) {
  PaintSky(p, QRectF(0, 0, 1000, 270),
           {{0, QColor(255, 236, 196)}, {0.6, QColor(250, 196, 132)}, {1, QColor(236, 140, 96)}});
  PaintSun(p, QPointF(800, 205), 46, QColor(255, 220, 120), QColor(255, 200, 110, 150));
  // Painted after the sun, the ridge hides the sun's lower part: the sun spans y 159..251, while
  // near x 800 the ridge top lies about y 218.
  PaintRidge(p,
             {{0, 215},
              {60, 212},
              {80, 186},
              {190, 182},
              {210, 214},
              {560, 218},
              {580, 200},
              {660, 196},
              {680, 216},
              {1000, 220}},
             270, QColor(170, 84, 70), QColor(150, 70, 60));
  PaintRollingGround(p, 1000, 236, 5, 1.0, 270, QColor(196, 120, 70), QColor(160, 90, 56));
  const QColor silhouette(90, 44, 40);
  PaintSaguaro(p, QPointF(742, 262), 150, silhouette);
  PaintSaguaro(p, QPointF(860, 258), 90, silhouette);
  PaintPricklyPear(p, QPointF(960, 266), 34, silhouette);
  PaintTumbleweed(p, QPointF(470, 250), 14, QColor(110, 60, 40), 5);
}

void PaintPanel(QPainter& p, const QRectF& rect) {
  QColor paper = palette::kParchment;
  // Alpha 235 of 255 lets the landscape show faintly through the panel.
  paper.setAlpha(235);
  p.setPen(QPen(palette::kSaddle, 2));
  p.setBrush(paper);
  p.drawRoundedRect(rect, 12, 12);
  p.setPen(QPen(QColor(214, 170, 110), 1));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(rect.adjusted(4, 4, -4, -4), 9, 9);
}

void PaintTitle(QPainter& p) {
  QLinearGradient gold(0, 20, 0, 180);
  gold.setColorAt(0, QColor(255, 226, 110));
  gold.setColorAt(1, QColor(236, 140, 30));
  const QColor outline(80, 34, 14);

  const QPainterPath owner = TextInBox("Quindle's", AndikaFont(48), QRectF(30, 14, 300, 56));
  DropShadow(p, owner, QPointF(3, 3), 110);
  FillWithOutline(p, owner, palette::kCream, outline, 2.5);

  const QPainterPath name = TextInBox("Vader Azava Zezu", TitleFont(72), QRectF(24, 78, 456, 84));
  DropShadow(p, name, QPointF(3, 4), 130);
  FillWithOutline(p, name, gold, outline, 3);

  // A rope under the name, tied off with a star at each end.
  p.setPen(QPen(palette::kSaddle, 3, Qt::DashDotLine, Qt::RoundCap));
  p.drawLine(QPointF(44, 178), QPointF(456, 178));
  // The stars sit 10 pixels past each end of the rope: at 34 and 466, against rope ends at 44 and
  // 456.
  for (qreal x : {34.0, 466.0})
    FillWithOutline(p, StarPath(QPointF(x, 178), 11, 4.6, 5), palette::kGold, outline, 1.2);
}

}  // namespace

void PaintSplash(QPainter& painter) {
  PaintLandscape(painter);
  PaintPanel(painter, kSkillPanel);
  PaintPanel(painter, kBeginPanel);
  PaintTitle(painter);
}
