#pragma once

#include <QObject>
#include <functional>

// Calls back once the first window of the program has painted its first frame. Widgets
// paint and then the window's backing store is flushed to the screen in one pass, so the
// callback runs on the next pass of the event loop, after that flush.
class FirstFrameWatch : public QObject {
 public:
  explicit FirstFrameWatch(std::function<void()> onFrame);
  ~FirstFrameWatch() override;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> onFrame_;
  bool seen_ = false;
};

// Prints the start-up figures as key=value lines: milliseconds from exec to the first
// frame and the peak resident memory so far.
void PrintStartUpFigures();
