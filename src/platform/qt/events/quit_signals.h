#pragma once

#include <memory>

class QSocketNotifier;

namespace platform::qt {

// While one lives, SIGTERM, SIGINT and SIGHUP (kill, Ctrl+C in a terminal, a logout) and the
// desktop session's end quit the program as File > Quit does: every window closes through its
// close event, so what a window saves on closing is saved. A signal that finds the quit still
// unfinished a second later, or comes a second time, ends the program by its default action.
class QuitOnSignals {
 public:
  QuitOnSignals();
  ~QuitOnSignals();
  QuitOnSignals(const QuitOnSignals&) = delete;
  QuitOnSignals& operator=(const QuitOnSignals&) = delete;

 private:
  void Arrived();

  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace platform::qt
