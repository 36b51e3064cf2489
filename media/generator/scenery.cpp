/*
 * Paints reusable pieces of western scenery: sky, sun and moon, clouds, ridges and rolling ground,
 * plants, rocks, farm buildings and small props. Each function draws straight onto the given
 * painter, at positions in the caller's coordinates. Many set the pen and brush without saving
 * them, so callers must set their own before drawing again. The functions that scatter things take
 * a seed and build their own generator, so the same seed repeats the same layout.
 */
#include "scenery.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "painting.h"

namespace {

constexpr qreal kPi = std::numbers::pi;

// Angles go clockwise from the positive x axis because Qt's y axis points down, so 90 lands
// straight below the centre.
QPointF OnCircle(QPointF centre, qreal radius, qreal degrees) {
  const qreal a = degrees * kPi / 180;
  return centre + QPointF(radius * std::cos(a), radius * std::sin(a));
}

}  // namespace

void PaintSky(QPainter& painter, const QRectF& area, const QGradientStops& stops) {
  // The gradient runs from the top edge of the area to its bottom, so the first stop colours the
  // top.
  QLinearGradient sky(area.topLeft(), area.bottomLeft());
  sky.setStops(stops);
  painter.fillRect(area, sky);
}

void PaintSun(QPainter& painter, QPointF centre, qreal radius, const QColor& core, const QColor& glow) {
  // The halo reaches 2.6 times the core radius and fades to the glow colour at zero alpha, not to
  // transparent black, so its edge does not turn grey.
  QRadialGradient halo(centre, radius * 2.6);
  QColor clear = glow;
  clear.setAlpha(0);
  halo.setColorAt(0, glow);
  halo.setColorAt(1, clear);
  painter.setPen(Qt::NoPen);
  painter.setBrush(halo);
  painter.drawEllipse(centre, radius * 2.6, radius * 2.6);
  painter.setBrush(core);
  painter.drawEllipse(centre, radius, radius);
}

void PaintCloud(QPainter& painter, QPointF centre, qreal width, const QColor& colour) {
  QPainterPath cloud;
  cloud.setFillRule(Qt::WindingFill);  // overlapping puffs join instead of cutting holes
  // The height is 22% of the width: width 100 gives a 100 x 22 pill with two puffs, 40 x 35 and 48
  // x 44, rising above it.
  const qreal h = width * 0.22;
  cloud.addRoundedRect(QRectF(centre.x() - width / 2, centre.y() - h / 2, width, h), h / 2, h / 2);
  cloud.addEllipse(centre + QPointF(-width * 0.18, -h * 0.45), width * 0.2, h * 0.8);
  cloud.addEllipse(centre + QPointF(width * 0.1, -h * 0.6), width * 0.24, h * 1.0);
  painter.setPen(Qt::NoPen);
  QColor shade = colour.darker(108);
  painter.setBrush(shade);
  // simplified merges the overlapping puffs into one outline; the shade is that shape 3 units
  // lower, so only a thin band shows beneath the cloud.
  painter.drawPath(cloud.simplified().translated(0, 3));
  painter.setBrush(colour);
  painter.drawPath(cloud.simplified());
}

// Runs down to the bottom line at both ends so the ridge fills solid beneath its outline; the
// outline needs at least one point because its first and last points are read.
QPainterPath RidgePath(const std::vector<QPointF>& outline, qreal bottom) {
  QPainterPath ridge(QPointF(outline.front().x(), bottom));
  for (QPointF p : outline) ridge.lineTo(p);
  ridge.lineTo(outline.back().x(), bottom);
  ridge.closeSubpath();
  return ridge;
}

void PaintRidge(QPainter& painter, const std::vector<QPointF>& outline, qreal bottom, const QColor& top,
                const QColor& base) {
  const QPainterPath ridge = RidgePath(outline, bottom);
  // The gradient starts at the outline's highest point, its least y, so the top colour sits on the
  // tallest peak.
  qreal highest = bottom;
  for (QPointF p : outline) highest = std::min(highest, p.y());
  QLinearGradient fill(0, highest, 0, bottom);
  fill.setColorAt(0, top);
  fill.setColorAt(1, base);
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawPath(ridge);
}

void PaintRollingGround(QPainter& painter, qreal width, qreal baseY, qreal amplitude, qreal phase,
                        qreal bottom, const QColor& top, const QColor& base) {
  QPainterPath ground(QPointF(0, bottom));
  // Samples every 10 units from 0; after the last multiple of 10 that does not pass the width, the
  // path drops straight to the bottom at the width.
  for (qreal x = 0; x <= width; x += 10) {
    // Two sine waves of different length make uneven hills; their weights add up to 0.85, so y
    // stays within 0.85 amplitude of baseY.
    const qreal y =
        baseY + amplitude * (std::sin(x / 170 + phase) * 0.6 + std::sin(x / 67 + phase * 2) * 0.25);
    ground.lineTo(x, y);
  }
  ground.lineTo(width, bottom);
  ground.closeSubpath();
  // Starting at baseY minus amplitude puts the top colour just above the highest hill the waves
  // can reach.
  QLinearGradient fill(0, baseY - amplitude, 0, bottom);
  fill.setColorAt(0, top);
  fill.setColorAt(1, base);
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawPath(ground);
}

void Speckle(QPainter& painter, const QRectF& area, int count, const QColor& colour, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<qreal> x(area.left(), area.right());
  std::uniform_real_distribution<qreal> y(area.top(), area.bottom());
  std::uniform_real_distribution<qreal> size(0.8, 2.4);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  for (int i = 0; i < count; ++i) {
    const qreal s = size(random);
    // Each speck is a flat ellipse, 1.4 by 0.8 times a random size between 0.8 and 2.4.
    painter.drawEllipse(QPointF(x(random), y(random)), s * 1.4, s * 0.8);
  }
}

void PaintSaguaro(QPainter& painter, QPointF base, qreal height, const QColor& colour) {
  // The trunk is 17% of the height wide, and its rectangle reaches half a width below the base, so
  // its rounded end lies below the ground line.
  const qreal w = height * 0.17;
  const QColor outline = colour.darker(150);
  // Rounding a rectangle by half its width makes a capsule with fully round ends.
  auto limb = [&](const QRectF& r) {
    QPainterPath part;
    part.addRoundedRect(r, r.width() / 2, r.width() / 2);
    return part;
  };
  QPainterPath cactus = limb(QRectF(base.x() - w / 2, base.y() - height, w, height + w / 2));
  cactus.setFillRule(Qt::WindingFill);
  const qreal armW = w * 0.78;
  // Left arm: out at 55 % of the height, up to 80 %.
  const qreal leftY = base.y() - height * 0.45;
  // The arm's horizontal piece runs from 1.55 to 0.35 widths left of centre, reaching past the
  // trunk's edge at 0.5 so the two join.
  cactus.addPath(limb(QRectF(base.x() - w * 1.55, leftY - armW / 2, w * 1.2, armW)));
  // The upright rises from the arm's outer end to 78% of the height and reaches down to the
  // horizontal piece's lower edge.
  cactus.addPath(limb(QRectF(base.x() - w * 1.55, base.y() - height * 0.78, armW, height * 0.33 + armW / 2)));
  // Right arm: lower and shorter.
  const qreal rightY = base.y() - height * 0.32;
  cactus.addPath(limb(QRectF(base.x() + w * 0.35, rightY - armW / 2, w * 1.2, armW)));
  cactus.addPath(limb(QRectF(base.x() + w * 0.77, base.y() - height * 0.6, armW, height * 0.28 + armW / 2)));
  // Merging the five capsules into one outline lets the outline stroke run only round the outside,
  // not across the joins.
  cactus = cactus.simplified();

  QLinearGradient shade(base.x() - w * 1.6, 0, base.x() + w * 1.6, 0);
  shade.setColorAt(0, colour.lighter(118));
  shade.setColorAt(1, colour.darker(118));
  FillWithOutline(painter, cactus, shade, outline, 1.2);

  painter.save();
  // The clip keeps the two rib lines, at 20% of the width either side of centre, inside the
  // cactus.
  painter.setClipPath(cactus);
  QColor rib = colour.darker(135);
  rib.setAlpha(150);
  painter.setPen(QPen(rib, std::max(1.0, w * 0.06)));
  for (qreal dx : {-0.2, 0.2})
    painter.drawLine(QPointF(base.x() + dx * w, base.y() - height + w * 0.3),
                     QPointF(base.x() + dx * w, base.y()));
  painter.restore();
}

void PaintPricklyPear(QPainter& painter, QPointF base, qreal size, const QColor& colour) {
  const QColor outline = colour.darker(150);
  struct Pad {
    qreal dx, dy, rx, ry, tilt;
  };
  // Each pad holds an offset and radii as fractions of size, plus a tilt in degrees; the negative
  // dy values stack the pads upward: a base pad, two tilted outward and one on top.
  const Pad pads[] = {{0, -0.35, 0.28, 0.36, 0},
                      {-0.32, -0.75, 0.22, 0.3, -25},
                      {0.3, -0.8, 0.22, 0.3, 25},
                      {0.05, -1.1, 0.18, 0.24, 5}};
  for (const Pad& pad : pads) {
    painter.save();
    // Translating before rotating turns the ellipse drawn at 0,0 about its own centre; restore
    // undoes both before the next pad.
    painter.translate(base + QPointF(pad.dx * size, pad.dy * size));
    painter.rotate(pad.tilt);
    QPainterPath shape;
    shape.addEllipse(QPointF(0, 0), pad.rx * size, pad.ry * size);
    FillWithOutline(painter, shape, colour, outline, 1);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 240, 200, 160));
    // i % 2 and i / 2 pick the four corners, putting pale spots at 40% of rx and 45% of ry either
    // side of the pad centre.
    for (int i = 0; i < 4; ++i)
      painter.drawEllipse(QPointF((i % 2 - 0.5) * pad.rx * size * 0.8, (i / 2 - 0.5) * pad.ry * size * 0.9),
                          1, 1);
    painter.restore();
  }
  painter.setPen(QPen(QColor(120, 40, 60), 1));
  painter.setBrush(QColor(220, 70, 110));
  // The flower sits at -1.36, just above the top pad's edge: that pad's centre is at -1.1 and its
  // vertical radius is 0.24.
  painter.drawEllipse(base + QPointF(0.05 * size, -1.36 * size), size * 0.06, size * 0.05);
}

void PaintRock(QPainter& painter, QPointF base, qreal width, qreal height, const QColor& colour) {
  QPainterPath rock(QPointF(base.x() - width / 2, base.y()));
  rock.cubicTo(base.x() - width / 2, base.y() - height * 0.7, base.x() - width * 0.2, base.y() - height,
               base.x() + width * 0.05, base.y() - height);
  rock.cubicTo(base.x() + width * 0.4, base.y() - height, base.x() + width / 2, base.y() - height * 0.4,
               base.x() + width / 2, base.y());
  rock.closeSubpath();
  QLinearGradient shade(base.x() - width / 2, base.y() - height, base.x() + width / 2, base.y());
  shade.setColorAt(0, colour.lighter(115));
  shade.setColorAt(1, colour.darker(125));
  FillWithOutline(painter, rock, shade, colour.darker(160), 1);
}

void PaintBush(QPainter& painter, QPointF base, qreal size, const QColor& colour) {
  // A low dome of leafy clumps: darker below, catching the light on top.
  struct Clump {
    qreal dx, dy, r;
  };
  // Offsets and radii are fractions of size; the highest clump reaches about 0.6 above the base,
  // which is where the gradient starts.
  constexpr Clump clumps[] = {{-0.36, -0.16, 0.18}, {-0.18, -0.3, 0.22}, {0.04, -0.38, 0.24},
                              {0.24, -0.28, 0.2},   {0.38, -0.14, 0.16}, {0.0, -0.14, 0.24}};
  QPainterPath bush;
  bush.setFillRule(Qt::WindingFill);
  for (const Clump& c : clumps)
    bush.addEllipse(base + QPointF(c.dx * size, c.dy * size), c.r * size, c.r * size * 0.9);
  // Merging the six ellipses lets the outline go only round the whole bush.
  bush = bush.simplified();
  QLinearGradient shade(0, base.y() - size * 0.6, 0, base.y());
  shade.setColorAt(0, colour.lighter(118));
  shade.setColorAt(1, colour.darker(125));
  FillWithOutline(painter, bush, shade, colour.darker(160), 1);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour.lighter(135));
  // Each highlight sits up and to the left of its clump's centre, as a flat ellipse 35% by 20% of
  // the clump's radius.
  for (const Clump& c : clumps)
    painter.drawEllipse(base + QPointF((c.dx - 0.05) * size, (c.dy - c.r * 0.45) * size), c.r * size * 0.35,
                        c.r * size * 0.2);
}

void PaintFence(QPainter& painter, qreal y, qreal fromX, qreal toX, qreal postHeight, const QColor& wood) {
  const QColor outline = wood.darker(170);
  painter.setPen(QPen(outline, 1));
  painter.setBrush(wood.lighter(105));
  // A level is a fraction measured down from the post tops, so 0.3 puts a rail 70% up the post and
  // 0.68 puts one 32% up.
  const qreal railH = postHeight * 0.14;
  for (qreal level : {0.3, 0.68})
    painter.drawRect(QRectF(fromX, y - postHeight * (1 - level) - railH / 2, toX - fromX, railH));
  painter.setBrush(wood);
  const qreal postW = postHeight * 0.16;
  // Posts stand 1.4 post heights apart starting at fromX and are drawn after the rails so they
  // cover them; a post lands on toX only when the span is a whole number of steps.
  for (qreal x = fromX; x <= toX; x += postHeight * 1.4)
    painter.drawRect(QRectF(x - postW / 2, y - postHeight, postW, postHeight));
}

void PaintBarn(QPainter& painter, const QRectF& body, const QColor& paint) {
  const QColor outline = paint.darker(170);
  QPainterPath roof;
  // The roof overhangs the walls by 8% of their width on each side and rises 45% of their height,
  // its ridge spanning the middle 60%.
  roof.moveTo(body.left() - body.width() * 0.08, body.top());
  roof.lineTo(body.left() + body.width() * 0.2, body.top() - body.height() * 0.45);
  roof.lineTo(body.right() - body.width() * 0.2, body.top() - body.height() * 0.45);
  roof.lineTo(body.right() + body.width() * 0.08, body.top());
  roof.closeSubpath();
  QPainterPath walls;
  walls.addRect(body);
  FillWithOutline(painter, walls, paint, outline, 1);
  FillWithOutline(painter, roof, QColor(96, 70, 60), outline, 1);
  // The white-trimmed doors with their cross beams.
  const QRectF door(body.center().x() - body.width() * 0.18, body.bottom() - body.height() * 0.6,
                    body.width() * 0.36, body.height() * 0.6);
  painter.setPen(QPen(QColor(250, 240, 225), std::max(1.5, body.width() * 0.025)));
  painter.setBrush(paint.darker(115));
  painter.drawRect(door);
  painter.drawLine(door.topLeft(), door.bottomRight());
  painter.drawLine(door.topRight(), door.bottomLeft());
  painter.setBrush(QColor(250, 236, 180));
  // The loft window stands above the top of the walls, inside the roof.
  const QRectF loft(body.center().x() - body.width() * 0.08, body.top() - body.height() * 0.22,
                    body.width() * 0.16, body.height() * 0.18);
  painter.drawRect(loft);
}

void PaintWindmill(QPainter& painter, QPointF base, qreal height, const QColor& colour) {
  const QPointF hub = base - QPointF(0, height);
  painter.setPen(QPen(colour, std::max(1.5, height * 0.02)));
  // The legs run from 12% of the height either side of the base to the hub; the braces at 30% and
  // 60% up narrow along with the legs.
  for (qreal dx : {-0.12, 0.12}) painter.drawLine(base + QPointF(dx * height, 0), hub);
  for (qreal t : {0.3, 0.6})
    painter.drawLine(base + QPointF(-0.12 * height * (1 - t), -height * t),
                     base + QPointF(0.12 * height * (1 - t), -height * t));
  painter.setPen(QPen(colour, 1.2));
  painter.setBrush(colour.lighter(130));
  // Twelve blades, one every 30 degrees, each widening from 6 degrees either side at 5% of the
  // height to 9 degrees at 26%.
  for (int i = 0; i < 12; ++i) {
    QPainterPath blade;
    blade.moveTo(OnCircle(hub, height * 0.05, i * 30 - 6));
    blade.lineTo(OnCircle(hub, height * 0.26, i * 30 - 9));
    blade.lineTo(OnCircle(hub, height * 0.26, i * 30 + 9));
    blade.lineTo(OnCircle(hub, height * 0.05, i * 30 + 6));
    blade.closeSubpath();
    painter.drawPath(blade);
  }
  QPainterPath tail;
  tail.moveTo(hub);
  tail.lineTo(hub + QPointF(height * 0.32, -height * 0.04));
  tail.lineTo(hub + QPointF(height * 0.32, height * 0.08));
  tail.closeSubpath();
  painter.drawPath(tail);
  painter.setBrush(colour);
  painter.drawEllipse(hub, height * 0.04, height * 0.04);
}

void PaintTumbleweed(QPainter& painter, QPointF centre, qreal radius, const QColor& colour, unsigned seed) {
  // A ball of dry twigs: short arcs of every size, criss-crossing inside the ball.
  std::mt19937 random(seed);
  std::uniform_real_distribution<qreal> unit(-1.0, 1.0);
  std::uniform_real_distribution<qreal> angle(0, 360);
  std::uniform_real_distribution<qreal> size(0.25, 0.7);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(colour, std::max(1.0, radius * 0.05), Qt::SolidLine, Qt::RoundCap));
  // Forty arcs of 110 degrees each, from random starting angles; the centre offset shrinks as the
  // arc's radius grows, so the larger arcs sit nearer the middle.
  for (int i = 0; i < 40; ++i) {
    const qreal r = radius * size(random);
    const QPointF at = centre + QPointF(unit(random), unit(random)) * (radius - r) * 0.8;
    painter.drawArc(QRectF(at.x() - r, at.y() - r, r * 2, r * 2), int(angle(random) * 16), 110 * 16);
  }
}

void PaintNightStars(QPainter& painter, const QRectF& area, int count, unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<qreal> x(area.left(), area.right());
  std::uniform_real_distribution<qreal> y(area.top(), area.bottom());
  std::uniform_real_distribution<qreal> size(0.6, 1.8);
  // A blue channel of 200 to 255 tints each star between warm and white.
  std::uniform_int_distribution<int> warmth(200, 255);
  painter.setPen(Qt::NoPen);
  for (int i = 0; i < count; ++i) {
    const QPointF at(x(random), y(random));
    const qreal s = size(random);
    painter.setBrush(QColor(255, 250, warmth(random)));
    // Every 17th star, starting with the first, becomes a four-pointed sparkle 3.5 times its size;
    // the rest are dots.
    if (i % 17 == 0)
      painter.drawPath(StarPath(at, s * 3.5, s * 1.0, 4));
    else
      painter.drawEllipse(at, s, s);
  }
}

void PaintMoon(QPainter& painter, QPointF centre, qreal radius) {
  // Reuses the sun with a faint bluish halo, then three darker disks mark the craters.
  PaintSun(painter, centre, radius, QColor(252, 246, 220), QColor(200, 210, 255, 70));
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(220, 214, 190));
  painter.drawEllipse(centre + QPointF(-radius * 0.3, -radius * 0.2), radius * 0.18, radius * 0.18);
  painter.drawEllipse(centre + QPointF(radius * 0.25, radius * 0.3), radius * 0.13, radius * 0.13);
  painter.drawEllipse(centre + QPointF(radius * 0.35, -radius * 0.35), radius * 0.08, radius * 0.08);
}

void PaintCampfire(QPainter& painter, QPointF base, qreal size) {
  // The glow is centred 0.3 size above the base, among the flames, and is wider than it is tall.
  QRadialGradient glow(base - QPointF(0, size * 0.3), size * 3);
  glow.setColorAt(0, QColor(255, 170, 60, 130));
  glow.setColorAt(1, QColor(255, 120, 30, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(glow);
  painter.drawEllipse(base - QPointF(0, size * 0.3), size * 3, size * 2.2);

  painter.setPen(QPen(QColor(70, 40, 24), size * 0.14, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(base + QPointF(-size * 0.6, size * 0.05), base + QPointF(size * 0.6, -size * 0.15));
  painter.drawLine(base + QPointF(-size * 0.6, -size * 0.15), base + QPointF(size * 0.6, size * 0.05));

  auto flame = [&](qreal scale, const QColor& colour) {
    QPainterPath f(base + QPointF(-size * 0.4 * scale, 0));
    f.cubicTo(base + QPointF(-size * 0.5 * scale, -size * 0.6 * scale),
              base + QPointF(-size * 0.05, -size * 0.7 * scale), base + QPointF(0, -size * 1.3 * scale));
    f.cubicTo(base + QPointF(size * 0.1, -size * 0.7 * scale),
              base + QPointF(size * 0.5 * scale, -size * 0.6 * scale), base + QPointF(size * 0.4 * scale, 0));
    f.closeSubpath();
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawPath(f);
  };
  // Each flame is smaller and paler than the one before, so the larger one must be drawn first for
  // the pale core to show.
  flame(1.0, QColor(236, 90, 30));
  flame(0.7, QColor(250, 170, 40));
  flame(0.4, QColor(255, 236, 140));
}

void PaintSignpost(QPainter& painter, QPointF base, qreal height, const QColor& wood) {
  const QColor outline = wood.darker(170);
  painter.setPen(QPen(outline, 1));
  painter.setBrush(wood);
  painter.drawRect(QRectF(base.x() - height * 0.04, base.y() - height, height * 0.08, height));
  // The top board, at 90% of the height, points right; the second, 28% lower, points left, because
  // dir flips its x offsets.
  for (int i = 0; i < 2; ++i) {
    const qreal y = base.y() - height * (0.9 - i * 0.28);
    const qreal dir = i == 0 ? 1 : -1;
    QPainterPath board;
    board.moveTo(base.x() - dir * height * 0.12, y);
    board.lineTo(base.x() + dir * height * 0.36, y);
    board.lineTo(base.x() + dir * height * 0.44, y + height * 0.08);
    board.lineTo(base.x() + dir * height * 0.36, y + height * 0.16);
    board.lineTo(base.x() - dir * height * 0.12, y + height * 0.16);
    board.closeSubpath();
    painter.drawPath(board);
  }
}

void PaintWagonWheel(QPainter& painter, QPointF centre, qreal radius, const QColor& wood) {
  const QColor outline = wood.darker(170);
  painter.setBrush(Qt::NoBrush);
  // The rim is stroked twice, wide and dark and then narrower in wood, which leaves a dark edge on
  // both sides.
  painter.setPen(QPen(outline, radius * 0.2));
  painter.drawEllipse(centre, radius, radius);
  painter.setPen(QPen(wood, radius * 0.13));
  painter.drawEllipse(centre, radius, radius);
  painter.setPen(QPen(wood, radius * 0.07, Qt::SolidLine, Qt::RoundCap));
  // Twelve spokes, one every 30 degrees, run from the centre to the rim; the hub drawn next covers
  // the point where they meet.
  for (int i = 0; i < 12; ++i) painter.drawLine(centre, OnCircle(centre, radius, i * 30));
  painter.setPen(QPen(outline, 1));
  painter.setBrush(wood.darker(120));
  painter.drawEllipse(centre, radius * 0.16, radius * 0.16);
}
