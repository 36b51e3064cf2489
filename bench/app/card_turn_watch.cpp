/*
 * Times one card click with an application-wide event filter: Start arms it for a widget, the
 * filter stamps the first mouse-up and counts that widget's paints after it, and Finish turns the
 * stamps into milliseconds and disarms it.
 */
#include "card_turn_watch.h"

#include <QApplication>
#include <QEvent>

#include "process_stats.h"

CardTurnWatch::CardTurnWatch() { QApplication::instance()->installEventFilter(this); }

CardTurnWatch::~CardTurnWatch() {
  if (auto* application = QApplication::instance()) application->removeEventFilter(this);
}

void CardTurnWatch::Start(QWidget* card) {
  card_ = card;
  releasedAt_ = -1;
  firstPaintAt_ = -1;
  paints_ = 0;
}

CardTurn CardTurnWatch::Finish() {
  const double now = WallSeconds();
  CardTurn turn{(now - releasedAt_) * 1000, paints_, (firstPaintAt_ - releasedAt_) * 1000};
  card_ = nullptr;
  return turn;
}

bool CardTurnWatch::eventFilter(QObject* watched, QEvent* event) {
  if (!card_) return false;
  // Only the first mouse-up after Start is stamped, whichever widget receives it.
  if (event->type() == QEvent::MouseButtonRelease && releasedAt_ < 0) releasedAt_ = WallSeconds();
  if (event->type() == QEvent::Paint && watched == card_ && releasedAt_ >= 0) {
    if (paints_++ == 0) firstPaintAt_ = WallSeconds();
  }
  return false;
}
