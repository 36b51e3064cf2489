/*
 * Paints a StaticText from its own properties each time Qt asks. The font and the alignment flags
 * are derived from the text at paint time, so a change needs only a repaint. A widget whose
 * control has gone paints nothing.
 */
#include "platform/qt/controls/static_text_widget.h"

#include <QPainter>

#include "platform/qt/pictures/fonts.h"

namespace platform::qt {

QFont StaticTextWidget::TextFont() const {
  StaticText* text = Text();
  // Detached: the widget's own font.
  if (!text) return font();
  return MakeFont(text->TextFont(), text->TextSize(), text->Bold(), text->Italic(), text->Underline());
}

int StaticTextWidget::AlignmentFlags() const {
  StaticText* text = Text();
  if (!text) return Qt::AlignLeft;
  // Any alignment other than centre or right is treated as left.
  int horizontal = text->TextAlign() == StaticText::AlignCenter  ? Qt::AlignHCenter
                   : text->TextAlign() == StaticText::AlignRight ? Qt::AlignRight
                                                                 : Qt::AlignLeft;
  int lines = text->Multiline() ? Qt::TextWordWrap : Qt::TextSingleLine;
  // Text is always top-aligned. A centred multi-line text gives AlignHCenter | AlignTop |
  // TextWordWrap.
  return horizontal | Qt::AlignTop | lines;
}

void StaticTextWidget::paintEvent(QPaintEvent*) {
  StaticText* text = Text();
  if (!text) return;
  QPainter painter(this);
  Color color = text->TextColor();
  // Only red, green and blue are used, so the pen is opaque.
  painter.setPen(QColor(color.red, color.green, color.blue));
  painter.setFont(TextFont());
  painter.drawText(rect(), AlignmentFlags(), QString::fromStdString(text->Text()));
}

}  // namespace platform::qt
