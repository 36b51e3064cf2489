#pragma once

#include <QColor>
#include <QGradientStops>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <vector>

class QPainter;

// The pieces that the boards and the title picture are composed of.

void PaintSky(QPainter& painter, const QRectF& area, const QGradientStops& stops);
void PaintSun(QPainter& painter, QPointF centre, qreal radius, const QColor& core, const QColor& glow);
void PaintCloud(QPainter& painter, QPointF centre, qreal width, const QColor& colour);

// A skyline through the given points, filled down to the bottom of the picture: mesas, buttes
// and ranges.
void PaintRidge(QPainter& painter, const std::vector<QPointF>& outline, qreal bottom, const QColor& top,
                const QColor& base);
QPainterPath RidgePath(const std::vector<QPointF>& outline, qreal bottom);

// Rolling ground whose top edge waves around baseY.
void PaintRollingGround(QPainter& painter, qreal width, qreal baseY, qreal amplitude, qreal phase,
                        qreal bottom, const QColor& top, const QColor& base);

// Scattered pebbles and grass tufts, to give plain ground some life.
void Speckle(QPainter& painter, const QRectF& area, int count, const QColor& colour, unsigned seed);

void PaintSaguaro(QPainter& painter, QPointF base, qreal height, const QColor& colour);
void PaintPricklyPear(QPainter& painter, QPointF base, qreal size, const QColor& colour);
void PaintRock(QPainter& painter, QPointF base, qreal width, qreal height, const QColor& colour);
void PaintBush(QPainter& painter, QPointF base, qreal size, const QColor& colour);
void PaintFence(QPainter& painter, qreal y, qreal fromX, qreal toX, qreal postHeight, const QColor& wood);
void PaintBarn(QPainter& painter, const QRectF& body, const QColor& paint);
void PaintWindmill(QPainter& painter, QPointF base, qreal height, const QColor& colour);
void PaintTumbleweed(QPainter& painter, QPointF centre, qreal radius, const QColor& colour, unsigned seed);
void PaintNightStars(QPainter& painter, const QRectF& area, int count, unsigned seed);
void PaintMoon(QPainter& painter, QPointF centre, qreal radius);
void PaintCampfire(QPainter& painter, QPointF base, qreal size);
void PaintSignpost(QPainter& painter, QPointF base, qreal height, const QColor& wood);
void PaintWagonWheel(QPainter& painter, QPointF centre, qreal radius, const QColor& wood);
