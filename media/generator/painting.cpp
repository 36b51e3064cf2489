/*
 * Builds the vector shapes and drawing steps that the pictures share: stars, rounded rectangles,
 * text outlines, and routines that fill, outline, shadow and bevel shapes. TextOutline places
 * glyphs one by one from the raw font, and TextInBox fits that outline to a box. FillWithOutline,
 * DropShadow and BevelledPanel save and restore the painter, so their pen and brush changes do not
 * reach the caller's later drawing.
 */
#include "painting.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRawFont>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>

QPainterPath StarPath(QPointF centre, qreal outerRadius, qreal innerRadius, int points,
                      qreal rotationDegrees) {
  QPainterPath path;
  // Subtracting 90 degrees puts the first outer point straight up, because Qt's y axis points
  // down; with 5 points the 10 corners alternate outer and inner radius every 36 degrees.
  const qreal start = (rotationDegrees - 90.0) * std::numbers::pi / 180.0;
  for (int i = 0; i < points * 2; ++i) {
    const qreal radius = (i % 2 == 0) ? outerRadius : innerRadius;
    const qreal angle = start + i * std::numbers::pi / points;
    const QPointF corner = centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    if (i == 0)
      path.moveTo(corner);
    else
      path.lineTo(corner);
  }
  path.closeSubpath();
  return path;
}

QPainterPath RoundedRectPath(const QRectF& rect, qreal radius) {
  QPainterPath path;
  path.addRoundedRect(rect, radius, radius);
  return path;
}

QPainterPath TextOutline(const QString& text, const QFont& font) {
  // Each character's own glyph at its own advance: Qt's text layout would shape the text, and
  // shaping turns "fi" and "ff" into the font's ligatures.
  const QRawFont letters = QRawFont::fromFont(font);
  const QList<quint32> glyphs = letters.glyphIndexesForString(text);
  // The advances include kerning between neighbouring glyphs, so spacing stays close to normal
  // text even though no ligatures form.
  const QList<QPointF> advances = letters.advancesForGlyphIndexes(glyphs, QRawFont::KernedAdvances);
  QPainterPath path;
  QPointF pen(0, 0);
  for (qsizetype i = 0; i < glyphs.size(); ++i) {
    path.addPath(letters.pathForGlyph(glyphs[i]).translated(pen));
    pen += advances[i];
  }
  path.setFillRule(Qt::WindingFill);
  return path;
}

QPainterPath TextInBox(const QString& text, const QFont& font, const QRectF& box) {
  const QPainterPath path = TextOutline(text, font);
  const QRectF ink = path.boundingRect();
  // The scale is capped at 1, so text is only ever shrunk: ink 200 wide in a 100-wide box gives
  // 0.5, while ink 50 wide stays at 1.
  const qreal scale = std::min({1.0, box.width() / ink.width(), box.height() / ink.height()});
  QTransform fit;
  // A point is mapped by the last call first: the ink centre moves to the origin, is scaled, then
  // moves to the box centre.
  fit.translate(box.center().x(), box.center().y());
  fit.scale(scale, scale);
  fit.translate(-ink.center().x(), -ink.center().y());
  return fit.map(path);
}

void FillWithOutline(QPainter& painter, const QPainterPath& path, const QBrush& fill, const QColor& outline,
                     qreal outlineWidth) {
  painter.save();
  if (outlineWidth > 0) {
    // The pen is twice the outline width because the fill drawn next covers its inner half,
    // leaving outlineWidth showing outside the shape.
    painter.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawPath(path);
  painter.restore();
}

void DropShadow(QPainter& painter, const QPainterPath& path, QPointF offset, int alpha) {
  painter.save();
  painter.setPen(Qt::NoPen);
  // Three passes run from the widest pen (4.5) to the narrowest (1.5) and get darker each time:
  // with alpha 80 they use 20, 26 and 40, stacking into a soft edge.
  for (int spread = 3; spread >= 1; --spread) {
    painter.setBrush(QColor(0, 0, 0, alpha / (spread + 1)));
    painter.setPen(QPen(QColor(0, 0, 0, alpha / (spread + 1)), spread * 1.5));
    painter.drawPath(path.translated(offset));
  }
  painter.restore();
}

void BevelledPanel(QPainter& painter, const QRectF& rect, qreal radius, const QColor& face, bool sunken) {
  painter.save();
  const QColor light = face.lighter(135);
  const QColor dark = face.darker(160);
  QLinearGradient rim(rect.topLeft(), rect.bottomRight());
  rim.setColorAt(0, sunken ? dark : light);
  rim.setColorAt(1, sunken ? light : dark);
  painter.setPen(Qt::NoPen);
  painter.setBrush(rim);
  painter.drawRoundedRect(rect, radius, radius);

  // The rim is 6% of the height but at least 2: a 64-high button gets 3.84, a 20-high panel gets
  // 2.
  const qreal rimWidth = std::max(2.0, rect.height() * 0.06);
  const QRectF inner = rect.adjusted(rimWidth, rimWidth, -rimWidth, -rimWidth);
  QLinearGradient body(inner.topLeft(), inner.bottomLeft());
  body.setColorAt(0, sunken ? face.darker(112) : face.lighter(108));
  body.setColorAt(1, sunken ? face : face.darker(106));
  painter.setBrush(body);
  painter.drawRoundedRect(inner, std::max(0.0, radius - rimWidth), std::max(0.0, radius - rimWidth));

  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(face.darker(220), 1.2));
  painter.drawRoundedRect(rect.adjusted(0.6, 0.6, -0.6, -0.6), radius, radius);
  painter.restore();
}

QColor Mix(const QColor& a, const QColor& b, qreal amountOfB) {
  // The amount is clamped to 0..1, so 0 gives a and 1 gives b, and every channel, alpha included,
  // is interpolated linearly between them.
  const qreal t = std::clamp(amountOfB, 0.0, 1.0);
  return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                          a.blueF() + (b.blueF() - a.blueF()) * t,
                          a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}
