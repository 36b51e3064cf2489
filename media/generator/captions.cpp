/*
 * Paints the scoreboard's wooden caption signs and the end-of-game Play Again button. Both build
 * text as a path with TextInBox inside a fixed box and fill it with an outline. Each draws in
 * layers from the back: shadow, body, trim, then text, so each later step covers the one before
 * it.
 */
#include "captions.h"

#include <QLinearGradient>
#include <QPainter>

#include "fonts.h"
#include "painting.h"
#include "palette.h"
#include "wood.h"

void PaintCaption(QPainter& painter, const QString& word) {
  const QRectF sign(2, 4, 122, 56);
  // The word's hash goes in as the last argument, so different words get different values, while
  // the same word gives the same value on every run.
  PaintWoodenSign(painter, sign, 9, palette::kWoodLight, qHash(word));
  // The text box sits 22 pixels in from each side of the sign, and a little more at the bottom
  // than at the top.
  const QPainterPath text = TextInBox(word, AndikaFont(34), sign.adjusted(22, 6, -22, -8));
  FillWithOutline(painter, text, palette::kInk, QColor(255, 240, 210, 140), 1.2);
}

void PaintPlayAgain(QPainter& painter) {
  const QRectF button(4, 4, 409, 108);
  const QPainterPath shape = RoundedRectPath(button, 26);
  DropShadow(painter, shape, QPointF(3, 4), 110);

  QLinearGradient body(button.topLeft(), button.bottomLeft());
  body.setColorAt(0, QColor(236, 110, 60));
  body.setColorAt(0.55, palette::kTerracotta);
  body.setColorAt(1, palette::kRust);
  FillWithOutline(painter, shape, body, QColor(96, 36, 16), 2);

  painter.setPen(QPen(palette::kGold, 4));
  painter.setBrush(Qt::NoBrush);
  painter.drawRoundedRect(button.adjusted(9, 9, -9, -9), 18, 18);

  // A gloss across the top half, so it looks like something to press.
  QLinearGradient gloss(button.topLeft(), QPointF(button.left(), button.center().y()));
  gloss.setColorAt(0, QColor(255, 255, 255, 90));
  gloss.setColorAt(1, QColor(255, 255, 255, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(gloss);
  // The box loses half the button's height from its bottom, 54 pixels, so it spans y 16 to 58.
  // That is exactly where the gloss gradient reaches full transparency at the button's centre.
  painter.drawRoundedRect(button.adjusted(12, 12, -12, -button.height() / 2), 14, 14);

  // The stars sit near either end of the button, which spans x 4 to 413. The text box between
  // them, x 72 to 347, keeps clear of both.
  for (qreal x : {44.0, 375.0})
    FillWithOutline(painter, StarPath(QPointF(x, 58), 17, 7, 5), palette::kGold, palette::kSaddle, 1.2);

  const QPainterPath text = TextInBox("Play Again", AndikaFont(64), QRectF(72, 18, 275, 78));
  DropShadow(painter, text, QPointF(2, 3), 120);
  FillWithOutline(painter, text, palette::kCream, QColor(90, 30, 10), 2);
}
