/*
 * Drives a Timer with a parentless QTimer owned by the peer. Sync restarts the QTimer only when
 * the timer's Starts count has changed. Each timeout delivers the timer's action, run guarded.
 */
#include "platform/qt/controls/timer_peer.h"

#include <algorithm>

#include "platform/qt/events/error_relay.h"

namespace platform::qt {

TimerPeer::TimerPeer(Timer& timer) : timer_(timer), qtimer_(new QTimer) {
  // Asks Qt for millisecond accuracy rather than its default coarser timing.
  qtimer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(qtimer_, &QTimer::timeout, [&timer] { RunGuarded([&timer] { timer.DeliverAction(); }); });
}

TimerPeer::~TimerPeer() {
  if (!qtimer_) return;
  qtimer_->stop();
  qtimer_->disconnect();
  // The peer may go from inside the timer's own action (its window closing).
  qtimer_->deleteLater();
}

void TimerPeer::Sync() {
  // starts_ begins at -1, so the first Sync applies the timer's settings. After that, a Sync with
  // no new setting leaves the running count alone.
  if (!qtimer_ || timer_.Starts() == starts_) return;
  starts_ = timer_.Starts();
  qtimer_->stop();
  if (timer_.Mode() == Timer::ModeOff) return;
  qtimer_->setSingleShot(timer_.Mode() == Timer::ModeSingle);
  // A period of 0 or less runs as 1 ms.
  qtimer_->start(std::max(1, timer_.Period()));
}

}  // namespace platform::qt
