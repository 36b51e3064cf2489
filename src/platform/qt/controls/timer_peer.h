#pragma once

#include <QPointer>
#include <QTimer>

#include "platform/timer.h"

namespace platform::qt {

// A QTimer on the event loop. Every setting of the timer's mode or period starts the
// count anew, as the timer promises.
class TimerPeer : public ControlPeer {
 public:
  explicit TimerPeer(Timer& timer);
  ~TimerPeer() override;
  void Sync() override;
  void Refresh() override {}

 private:
  Timer& timer_;
  QPointer<QTimer> qtimer_;
  int starts_ = -1;
};

}  // namespace platform::qt
