/*
 * An application-wide event filter catches the first paint of any object and queues the callback
 * once, through a zero-delay timer owned by the watch. PrintStartUpFigures flushes stdout so that
 * a reading process sees the figures at once.
 */
#include "first_frame.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <cstdio>

#include "process_stats.h"

FirstFrameWatch::FirstFrameWatch(std::function<void()> onFrame) : onFrame_(std::move(onFrame)) {
  QApplication::instance()->installEventFilter(this);
}

FirstFrameWatch::~FirstFrameWatch() {
  if (auto* application = QApplication::instance()) application->removeEventFilter(this);
}

bool FirstFrameWatch::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Paint && !seen_) {
    seen_ = true;
    QTimer::singleShot(0, this, [this] { onFrame_(); });
  }
  return false;
}

void PrintStartUpFigures() {
  const double ms = MsSinceExec();
  std::printf("first_frame_ms=%.1f\npeak_kb=%ld\n", ms, PeakResidentKb());
  std::fflush(stdout);
}
