#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QString>

class QPainter;

// Shapes and text helpers shared by the pictures.

QPainterPath StarPath(QPointF centre, qreal outerRadius, qreal innerRadius, int points,
                      qreal rotationDegrees = 0);

// The outline of a text on the baseline at 0, 0, laid out letter by letter: no ligature joins two
// letters, so a beginning reader sees every letter as it is taught (an i keeps its dot). Where two strokes of
// a letter cross (the bar of a "t", the loop of an "e") the glyph's contours overlap; the nonzero rule keeps
// such places ink where the default odd-even rule would punch paper-coloured holes into the letter.
QPainterPath TextOutline(const QString& text, const QFont& font);

// The outline of a text, scaled down when needed so that it fits the box, centred in the box by
// its visible ink.
QPainterPath TextInBox(const QString& text, const QFont& font, const QRectF& box);

QPainterPath RoundedRectPath(const QRectF& rect, qreal radius);

// Draws a path filled and then outlined, the outline outside the fill so thin letters keep their
// weight.
void FillWithOutline(QPainter& painter, const QPainterPath& path, const QBrush& fill, const QColor& outline,
                     qreal outlineWidth);

// A soft shadow of a shape, offset down and right.
void DropShadow(QPainter& painter, const QPainterPath& path, QPointF offset, int alpha);

// A rounded, raised or sunken panel: the look of a wooden sign or a button.
void BevelledPanel(QPainter& painter, const QRectF& rect, qreal radius, const QColor& face, bool sunken);

QColor Mix(const QColor& a, const QColor& b, qreal amountOfB);
