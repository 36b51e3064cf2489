#include "platform/qt/controls/framed_text_edit.h"

#include <QEvent>
#include <QPainter>

namespace platform::qt {

namespace {

// The pixel left outside the line, and the line.
constexpr int kFrameWidth = 2;

}  // namespace

FramedTextEdit::FramedTextEdit(QWidget* parent) : QTextEdit(parent) {
  // A plain panel only to keep the viewport and scroll bar inside the frame's width; the frame
  // itself is painted below.
  setFrameStyle(QFrame::Panel | QFrame::Plain);
  setLineWidth(kFrameWidth);
}

bool FramedTextEdit::event(QEvent* event) {
  // What the scroll area paints on itself is its frame; the text is painted by its viewport.
  if (event->type() != QEvent::Paint) return QTextEdit::event(event);
  PaintFrame();
  return true;
}

void FramedTextEdit::PaintFrame() {
  QPainter painter(this);
  const QRect line = rect().adjusted(1, 1, -1, -1);
  const QColor colour = palette().color(QPalette::Mid);
  painter.fillRect(QRect(line.left(), line.top(), line.width(), 1), colour);
  painter.fillRect(QRect(line.left(), line.bottom(), line.width(), 1), colour);
  painter.fillRect(QRect(line.left(), line.top(), 1, line.height()), colour);
  painter.fillRect(QRect(line.right(), line.top(), 1, line.height()), colour);
}

}  // namespace platform::qt
