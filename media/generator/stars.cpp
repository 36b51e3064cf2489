#include "stars.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

#include "painting.h"
#include "palette.h"

namespace {

constexpr QPointF kCentre{64, 66};
constexpr qreal kTurnPerFrame = 72.0 / kStarFrames;  // five points: a fifth of a turn repeats

// How bright sparkle i is in a frame: each peaks once per cycle, a third of a cycle apart.
qreal SparkleBrightness(int frame, int sparkle) {
  const qreal phase = 2 * std::numbers::pi * (frame / qreal(kStarFrames) + sparkle / 3.0);
  return std::max(0.0, std::sin(phase));
}

// White becomes transparent where the frame is shown, so every edge is drawn hard, without the
// pale blend into white that smoothing would leave as a halo.
void PaintSparkle(QPainter& painter, QPointF at, qreal size) {
  if (size < 2) return;
  FillWithOutline(painter, StarPath(at, size, size * 0.28, 4), QColor(255, 226, 96), palette::kGoldDeep, 1);
}

}  // namespace

void PaintStarFrame(QPainter& painter, int frame) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  const qreal pulse = 1.0 + 0.05 * std::sin(2 * std::numbers::pi * frame / kStarFrames);
  const qreal radius = 44 * pulse;
  const QPainterPath star = StarPath(kCentre, radius, radius * 0.46, 5, frame * kTurnPerFrame);

  painter.setPen(QPen(QColor(150, 76, 8), 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(star);

  // Inside the outline nothing touches white, so smoothing is safe there.
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setClipPath(star);
  QRadialGradient glow(kCentre - QPointF(12, 14), radius * 1.3);
  glow.setColorAt(0, QColor(255, 246, 170));
  glow.setColorAt(0.5, palette::kGold);
  glow.setColorAt(1, palette::kGoldDeep);
  painter.fillRect(QRectF(0, 0, 128, 128), glow);
  // Bevel: each point's left half a shade lighter, as if lit from the top left.
  painter.setPen(QPen(QColor(255, 250, 200, 160), 2));
  for (int i = 0; i < 5; ++i) {
    const qreal angle = (frame * kTurnPerFrame - 90 + i * 72) * std::numbers::pi / 180;
    painter.drawLine(kCentre, kCentre + QPointF(radius * std::cos(angle), radius * std::sin(angle)));
  }
  painter.setClipping(false);

  painter.setRenderHint(QPainter::Antialiasing, false);
  const QPointF sparkles[] = {{18, 20}, {110, 30}, {104, 112}};
  for (int i = 0; i < 3; ++i) PaintSparkle(painter, sparkles[i], 13 * SparkleBrightness(frame, i));
}
