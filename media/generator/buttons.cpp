/*
 * Paints the game's buttons in a 60 x 60 square inset 2 from the origin: the Easy and Hard skill
 * choices and the round Begin button. Each function draws the button body first. It then
 * translates the painter by the press offset before drawing the label, so only the label shifts
 * when the button is chosen or pressed. That translation is still on the painter when the function
 * returns.
 */
#include "buttons.h"

#include <QPainter>
#include <QPainterPath>

#include "fonts.h"
#include "painting.h"
#include "palette.h"

namespace {

const QRectF kButton(2, 2, 60, 60);

// Pressed buttons shift their contents down and right, as a real button does.
QPointF PressOffset(bool pressed) { return pressed ? QPointF(1.5, 2) : QPointF(0, 0); }

}  // namespace

void PaintSkillChoice(QPainter& painter, Skill skill, bool chosen) {
  const bool easy = skill == Skill::kEasy;
  const QColor plain = palette::kWoodLight;
  const QColor lit = easy ? QColor(92, 168, 74) : QColor(206, 70, 48);
  // Only an unchosen button casts a shadow, so a chosen one sits flat as if pressed in, filled
  // with the level's colour.
  if (!chosen) DropShadow(painter, RoundedRectPath(kButton, 12), QPointF(1.5, 2), 80);
  BevelledPanel(painter, kButton, 12, chosen ? lit : plain, chosen);

  painter.translate(PressOffset(chosen));
  const QColor ink = chosen ? QColor(255, 250, 235) : palette::kInk;
  // For an unchosen button the outline is fully transparent and has width 0, so the word stays
  // plain. A chosen button's word gets a darker rim of its own colour.
  const QColor outline = chosen ? lit.darker(170) : QColor(0, 0, 0, 0);
  const QPainterPath word = TextInBox(easy ? "Easy" : "Hard", AndikaFont(19), QRectF(8, 30, 48, 22));
  FillWithOutline(painter, word, ink, outline, chosen ? 1.0 : 0);

  // One star for Easy, three for Hard: the level reads even before the word does.
  const int stars = easy ? 1 : 3;
  const QColor starColour = chosen ? palette::kGold : QColor(176, 126, 70);
  for (int i = 0; i < stars; ++i) {
    // Stars are centred on x 32. With three stars, (stars - 1) / 2.0 is 1, so they sit at 17, 32
    // and 47. A single star sits at 32.
    const QPointF at(32 + (i - (stars - 1) / 2.0) * 15, 19);
    FillWithOutline(painter, StarPath(at, 7.5, 3.3, 5), starColour,
                    chosen ? palette::kSaddle : QColor(140, 96, 52), 0.8);
  }
}

void PaintBeginButton(QPainter& painter, bool pressed) {
  const QColor green = pressed ? QColor(52, 120, 46) : QColor(86, 172, 66);
  // Only the unpressed disc casts a shadow. The rim gradient's light and dark ends swap when
  // pressed, so the light seems to come from the other side.
  if (!pressed) {
    QPainterPath disc;
    disc.addEllipse(kButton);
    DropShadow(painter, disc, QPointF(1.5, 2), 90);
  }
  painter.setPen(QPen(green.darker(200), 1.4));
  QLinearGradient rim(kButton.topLeft(), kButton.bottomRight());
  rim.setColorAt(0, pressed ? green.darker(150) : green.lighter(140));
  rim.setColorAt(1, pressed ? green.lighter(130) : green.darker(150));
  painter.setBrush(rim);
  painter.drawEllipse(kButton);
  QRadialGradient body(QPointF(28, 24), 40);
  body.setColorAt(0, green.lighter(pressed ? 105 : 125));
  body.setColorAt(1, green);
  painter.setPen(Qt::NoPen);
  painter.setBrush(body);
  // The body is inset 4 on each side, leaving a 4-pixel ring of the rim gradient showing around
  // it.
  painter.drawEllipse(kButton.adjusted(4, 4, -4, -4));

  painter.translate(PressOffset(pressed));
  // A right-pointing triangle whose tip at (48, 32) sits level with the middle of its upright back
  // edge.
  QPainterPath arrow;
  arrow.moveTo(25, 17);
  arrow.lineTo(48, 32);
  arrow.lineTo(25, 47);
  arrow.closeSubpath();
  FillWithOutline(painter, arrow, QColor(255, 250, 232), green.darker(190), 1.2);
}
