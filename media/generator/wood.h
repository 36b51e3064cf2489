#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// A rounded board of light wood with grain, nails at its ends: the signs of a ranch.
void PaintWoodenSign(QPainter& painter, const QRectF& rect, qreal radius, const QColor& wood, unsigned seed);
