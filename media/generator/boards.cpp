/*
 * Paints the seven board backgrounds onto a 1000 x 700 canvas, one function per board, using the
 * shared scenery painters and palette colours. Each scene paints from back to front, sky first and
 * the nearest objects last, because every later fill covers what is already there. PaintBoard
 * picks the scene from the board number and throws out_of_range for any number outside 0 to 6.
 * Canyon builds its layered cliffs and river itself with the local Polygon and PaintStrata
 * helpers.
 */
#include "boards.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <initializer_list>
#include <stdexcept>
#include <vector>

#include "palette.h"
#include "scenery.h"

namespace {

// Every coordinate in the scenes below lies in this 1000 x 700 space, and kWhole is the full
// canvas that each sky fills.
constexpr qreal kWidth = 1000;
constexpr qreal kHeight = 700;
const QRectF kWhole(0, 0, kWidth, kHeight);

void DesertAtNoon(QPainter& p) {
  PaintSky(p, kWhole, {{0, QColor(186, 224, 244)}, {0.55, QColor(232, 244, 248)}});
  PaintSun(p, QPointF(870, 96), 42, QColor(255, 244, 190), QColor(255, 236, 150, 150));
  PaintCloud(p, QPointF(560, 90), 170, QColor(255, 255, 255));
  PaintCloud(p, QPointF(250, 190), 120, QColor(252, 252, 255));
  PaintRidge(p,
             {{0, 340},
              {60, 336},
              {90, 300},
              {230, 296},
              {260, 336},
              {470, 340},
              {500, 310},
              {560, 306},
              {590, 338},
              {760, 334},
              {800, 286},
              {930, 282},
              {960, 330},
              {1000, 334}},
             400, QColor(214, 160, 150), QColor(228, 190, 170));
  // The two ground layers are painted far first, then near, so the second covers the first
  // wherever they overlap.
  PaintRollingGround(p, kWidth, 392, 14, 0.3, kHeight, palette::kSand, palette::kDune);
  PaintRollingGround(p, kWidth, 540, 24, 2.1, kHeight, palette::kDune, QColor(206, 156, 98));
  Speckle(p, QRectF(0, 420, kWidth, 280), 260, QColor(170, 120, 70, 150), 11);
  // The small back cactus is drawn before the two large front ones, so they lie over it wherever
  // they meet.
  PaintSaguaro(p, QPointF(620, 440), 80, palette::kCactus);
  PaintSaguaro(p, QPointF(92, 650), 250, palette::kCactus);
  PaintSaguaro(p, QPointF(925, 610), 200, palette::kCactus);
  PaintPricklyPear(p, QPointF(320, 672), 70, palette::kCactus);
  PaintRock(p, QPointF(760, 676), 110, 50, QColor(176, 120, 86));
  PaintRock(p, QPointF(430, 470), 50, 22, QColor(190, 140, 100));
  PaintTumbleweed(p, QPointF(540, 620), 30, QColor(150, 110, 60), 3);
}

void RedMesas(QPainter& p) {
  PaintSky(p, kWhole, {{0, QColor(252, 232, 204)}, {0.5, QColor(255, 244, 222)}});
  PaintCloud(p, QPointF(620, 80), 150, QColor(255, 250, 244));
  PaintRidge(p, {{300, 300}, {420, 290}, {470, 262}, {600, 258}, {640, 296}, {700, 300}}, 460,
             QColor(236, 170, 130), QColor(226, 150, 110));
  // The outline is kept in a variable because it is used twice: once to paint the mesas and once
  // as the clip for their rock bands.
  const std::vector<QPointF> mesas = {{0, 250},   {40, 214},  {330, 208}, {372, 280}, {420, 330},
                                      {520, 330}, {540, 250}, {556, 232}, {640, 232}, {656, 262},
                                      {690, 300}, {720, 196}, {980, 190}, {1000, 220}};
  PaintRidge(p, mesas, 460, QColor(214, 98, 56), QColor(170, 70, 40));
  // The bands of rock that give a mesa its layers.
  p.save();
  // Clipping to the same outline and base keeps the bands on the mesa faces only. The save and
  // restore around this drop the clip and pen before the ground is painted.
  p.setClipPath(RidgePath(mesas, 460));
  p.setPen(QPen(QColor(140, 52, 30, 90), 5));
  // Each band drops 4 pixels from left to right, so the layers look tilted instead of ruled.
  for (qreal y : {262.0, 300.0, 344.0, 392.0}) p.drawLine(QPointF(0, y), QPointF(kWidth, y + 4));
  p.restore();
  PaintRollingGround(p, kWidth, 440, 12, 1.2, kHeight, palette::kSand, QColor(222, 170, 110));
  Speckle(p, QRectF(0, 450, kWidth, 250), 300, QColor(160, 100, 60, 140), 21);
  PaintSaguaro(p, QPointF(870, 520), 110, palette::kCactus);
  for (QPointF at : {QPointF(160, 560), QPointF(470, 640), QPointF(700, 600), QPointF(600, 500)})
    PaintBush(p, at, 60, palette::kSage);
  PaintRock(p, QPointF(300, 680), 140, 60, QColor(190, 100, 64));
  PaintRock(p, QPointF(930, 676), 100, 46, QColor(180, 96, 60));
  PaintPricklyPear(p, QPointF(60, 690), 60, palette::kCactus);
}

void Ranch(QPainter& p) {
  PaintSky(p, kWhole, {{0, QColor(190, 226, 246)}, {0.5, QColor(236, 246, 250)}});
  PaintCloud(p, QPointF(340, 140), 160, QColor(255, 255, 255));
  PaintCloud(p, QPointF(760, 80), 200, QColor(255, 255, 255));
  PaintRollingGround(p, kWidth, 330, 22, 0.8, kHeight, QColor(176, 190, 120), QColor(160, 176, 96));
  // The barn and windmill are painted before the nearer golden ground, so that layer goes over
  // them wherever the two overlap.
  PaintBarn(p, QRectF(640, 300, 170, 100), QColor(190, 56, 40));
  PaintWindmill(p, QPointF(190, 420), 190, QColor(110, 90, 76));
  PaintRollingGround(p, kWidth, 420, 16, 2.6, kHeight, palette::kGrassGold, QColor(176, 160, 80));
  Speckle(p, QRectF(0, 440, kWidth, 260), 280, QColor(120, 130, 60, 150), 31);
  PaintFence(p, 640, 0, kWidth, 70, palette::kWoodDark);
  PaintBush(p, QPointF(470, 560), 50, palette::kGrassGreen);
  PaintBush(p, QPointF(900, 520), 44, palette::kGrassGreen);
}

void Sunset(QPainter& p) {
  PaintSky(p, kWhole,
           {{0, QColor(255, 240, 206)},
            {0.3, QColor(252, 208, 140)},
            {0.55, QColor(244, 150, 96)},
            {0.66, QColor(226, 110, 90)}});
  // The sun comes before the ridge and ground, so they cover whatever part of its disc reaches
  // down into them, as a sun sinking behind hills.
  PaintSun(p, QPointF(520, 430), 96, QColor(255, 214, 110), QColor(255, 190, 90, 160));
  PaintCloud(p, QPointF(780, 200), 180, QColor(255, 214, 180));
  PaintCloud(p, QPointF(240, 260), 140, QColor(255, 200, 170));
  PaintRidge(p,
             {{0, 420},
              {120, 416},
              {150, 360},
              {330, 354},
              {360, 418},
              {640, 424},
              {670, 372},
              {760, 368},
              {790, 420},
              {1000, 426}},
             kHeight, QColor(132, 66, 90), QColor(108, 50, 70));
  PaintRollingGround(p, kWidth, 500, 14, 0.9, kHeight, QColor(116, 58, 52), QColor(80, 36, 36));
  // Every foreground shape shares this one dark colour so it reads as a silhouette against the
  // bright sky. The rock uses a version 30% lighter so it still separates from the cacti.
  const QColor silhouette(60, 28, 32);
  PaintSaguaro(p, QPointF(110, 640), 230, silhouette);
  PaintSaguaro(p, QPointF(880, 660), 260, silhouette);
  PaintPricklyPear(p, QPointF(420, 680), 60, silhouette);
  PaintRock(p, QPointF(680, 690), 120, 50, silhouette.lighter(130));
}

// Expects at least one corner. The path starts at the first corner, the loop adds that corner
// again as a zero-length segment before the rest, and closeSubpath joins the last corner back to
// the first.
QPainterPath Polygon(std::initializer_list<QPointF> corners) {
  QPainterPath path(*corners.begin());
  for (QPointF corner : corners) path.lineTo(corner);
  path.closeSubpath();
  return path;
}

// A cliff cut through layers of rock: slightly tilted bands of the given colours.
void PaintStrata(QPainter& p, const QPainterPath& cliff, std::initializer_list<QColor> layers, qreal tilt) {
  p.save();
  p.setClipPath(cliff);
  p.setPen(Qt::NoPen);
  const std::vector<QColor> colours(layers);
  const QRectF bounds = cliff.boundingRect();
  int band = 0;
  // Bands start 40 above the cliff's bounds so that a tilted band still reaches the top corner.
  // Each band steps 34 but is 36 tall, so neighbours overlap by 2 and leave no seam. The colours
  // cycle: with four colours, band 5 takes colours[5 % 4], which is colours[1].
  for (qreal y = bounds.top() - 40; y < bounds.bottom(); y += 34, ++band) {
    p.setBrush(colours[size_t(band) % colours.size()]);
    p.drawPath(Polygon({{bounds.left(), y},
                        {bounds.right(), y + tilt},
                        {bounds.right(), y + tilt + 36},
                        {bounds.left(), y + 36}}));
  }
  p.restore();
}

void Canyon(QPainter& p) {
  PaintSky(p, kWhole, {{0, QColor(196, 228, 246)}, {0.4, QColor(236, 246, 250)}});
  PaintCloud(p, QPointF(560, 110), 160, QColor(255, 255, 255));
  PaintSun(p, QPointF(880, 70), 32, QColor(255, 246, 200), QColor(255, 240, 170, 120));
  // The far rim, the canyon floor, then the near walls falling in steps to the river.
  PaintRidge(p, {{0, 306}, {300, 298}, {520, 304}, {760, 294}, {1000, 300}}, kHeight, QColor(230, 176, 130),
             QColor(214, 150, 100));
  // Everything below y 330, just under the far rim, becomes the canyon floor before the walls and
  // river cover parts of it.
  p.fillRect(QRectF(0, 330, kWidth, kHeight - 330), QColor(206, 150, 104));
  const QPainterPath left = Polygon(
      {{0, 226}, {170, 232}, {196, 300}, {250, 312}, {282, 420}, {330, 440}, {372, kHeight}, {0, kHeight}});
  const QPainterPath right = Polygon({{1000, 218},
                                      {830, 226},
                                      {802, 296},
                                      {756, 306},
                                      {722, 410},
                                      {672, 430},
                                      {628, kHeight},
                                      {1000, kHeight}});
  // The two walls list the same four colours in opposite order with opposite tilts, so their bands
  // mirror each other across the canyon.
  PaintStrata(p, left,
              {QColor(222, 118, 70), QColor(240, 186, 130), QColor(200, 96, 60), QColor(232, 150, 96)}, 8);
  PaintStrata(p, right,
              {QColor(232, 150, 96), QColor(200, 96, 60), QColor(240, 186, 130), QColor(222, 118, 70)}, -8);
  // The outlines go on after the strata so that the cliff edges lie on top of the bands.
  p.setPen(QPen(QColor(120, 50, 30, 120), 3));
  p.setBrush(Qt::NoBrush);
  p.drawPath(left);
  p.drawPath(right);

  // The river narrows into the distance.
  QPainterPath river(QPointF(404, kHeight));
  river.cubicTo(420, 610, 540, 560, 508, 470);
  river.cubicTo(486, 410, 500, 360, 498, 332);
  river.lineTo(504, 332);
  river.cubicTo(512, 370, 514, 420, 540, 470);
  river.cubicTo(590, 560, 556, 620, 600, kHeight);
  river.closeSubpath();
  // The gradient runs vertically over the river's height, pale at the far end and deeper blue
  // nearest the viewer.
  QLinearGradient water(0, 332, 0, kHeight);
  water.setColorAt(0, QColor(140, 196, 226));
  water.setColorAt(1, QColor(70, 150, 200));
  p.setPen(Qt::NoPen);
  p.setBrush(water);
  p.drawPath(river);
  PaintBush(p, QPointF(396, 600), 40, palette::kSage);
  PaintBush(p, QPointF(612, 560), 34, palette::kSage);
  PaintRock(p, QPointF(620, 690), 60, 26, QColor(170, 100, 70));
}

void NightCamp(QPainter& p) {
  PaintSky(p, kWhole, {{0, QColor(12, 18, 44)}, {0.5, QColor(30, 40, 86)}, {0.62, QColor(60, 60, 110)}});
  // No stars behind the white scoreboard numbers at the top left, where they would look like specks.
  PaintNightStars(p, QRectF(440, 0, kWidth - 440, 400), 190, 51);
  // Together the two fields fill the sky down to y 400 except for the 440 x 130 corner at the top
  // left.
  PaintNightStars(p, QRectF(0, 130, 440, 270), 90, 52);
  PaintMoon(p, QPointF(840, 110), 46);
  PaintRidge(p,
             {{0, 420},
              {80, 414},
              {110, 360},
              {300, 352},
              {330, 416},
              {560, 420},
              {590, 380},
              {700, 374},
              {730, 418},
              {1000, 424}},
             kHeight, QColor(40, 34, 60), QColor(30, 26, 46));
  PaintRollingGround(p, kWidth, 480, 12, 1.7, kHeight, QColor(52, 40, 50), QColor(30, 24, 30));
  PaintCampfire(p, QPointF(500, 640), 36);
  const QColor silhouette(18, 16, 26);
  PaintSaguaro(p, QPointF(120, 650), 240, silhouette);
  PaintSaguaro(p, QPointF(860, 640), 210, silhouette);
  PaintRock(p, QPointF(660, 690), 110, 40, QColor(40, 32, 40));
}

void PrairieTrail(QPainter& p) {
  PaintSky(p, kWhole, {{0, QColor(200, 230, 246)}, {0.5, QColor(240, 248, 250)}});
  PaintCloud(p, QPointF(420, 100), 180, QColor(255, 255, 255));
  PaintCloud(p, QPointF(820, 170), 130, QColor(255, 255, 255));
  PaintRidge(p, {{0, 330}, {150, 300}, {300, 320}, {480, 286}, {650, 318}, {820, 292}, {1000, 320}}, kHeight,
             QColor(150, 170, 180), QColor(160, 180, 170));
  PaintRollingGround(p, kWidth, 380, 10, 0.4, kHeight, QColor(226, 210, 140), QColor(206, 180, 100));
  // A winding trail, wide at our feet and a thread where it meets the hills.
  QPolygonF leftEdge, rightEdge;
  // t runs from 0 on the horizon line at y 380 to 1 at the bottom edge, in 4-pixel steps that end
  // exactly at 700. For example, at t = 0.5 the half-width is 3 + 170 × 0.5^1.7, about 55, and the
  // centre is 536 - 110 × sin(1.65) × 0.5, about 481.
  for (qreal y = 380; y <= kHeight; y += 4) {
    const qreal t = (y - 380) / (kHeight - 380);
    const qreal centre = 536 - 110 * std::sin(t * 3.3) * t;
    const qreal halfWidth = 3 + 170 * std::pow(t, 1.7);
    leftEdge << QPointF(centre - halfWidth, y);
    // Right-edge points are prepended, so leftEdge + rightEdge runs down one side and back up the
    // other as a single outline that never crosses itself.
    rightEdge.prepend(QPointF(centre + halfWidth, y));
  }
  QPainterPath trail;
  trail.addPolygon(leftEdge + rightEdge);
  trail.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(198, 150, 100));
  p.drawPath(trail);
  Speckle(p, QRectF(0, 400, kWidth, 300), 260, QColor(150, 130, 70, 140), 71);
  PaintSignpost(p, QPointF(300, 560), 130, palette::kWoodDark);
  PaintRock(p, QPointF(860, 640), 120, 54, QColor(170, 150, 130));
  PaintWagonWheel(p, QPointF(830, 590), 48, palette::kWoodDark);
  PaintTumbleweed(p, QPointF(150, 650), 34, QColor(150, 110, 60), 7);
  PaintTumbleweed(p, QPointF(640, 470), 18, QColor(150, 110, 60), 8);
}

}  // namespace

void PaintBoard(QPainter& painter, int boardNumber) {
  // The cases follow the game's board numbers, so reordering them changes which scene each board
  // shows.
  switch (boardNumber) {
    case 0:
      return DesertAtNoon(painter);
    case 1:
      return RedMesas(painter);
    case 2:
      return Ranch(painter);
    case 3:
      return Sunset(painter);
    case 4:
      return Canyon(painter);
    case 5:
      return NightCamp(painter);
    case 6:
      return PrairieTrail(painter);
  }
  throw std::out_of_range("no such board");
}
