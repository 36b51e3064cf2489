#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <functional>

namespace platform::qt {

// Refuses maximised and full-screen states on a window of fixed size: asked for by Qt's own
// title-bar button (Wayland), by the window manager or by the program, the window comes back to
// its normal state and its own size.
//
// A Wayland compositor that grants the maximised state demands that the window take the size it
// configures, and ends the program with a protocol error at the next frame that does not (a
// full-screen window may be smaller). A request cannot be taken back once made, so from a request
// to maximise until the compositor has answered, the window may take any size; it fills the area
// it is given, is asked back to its normal state, and is fixed again there. A window system other
// than a Wayland compositor that does not answer a request is given a few seconds before the
// window is fixed again; one that does not answer the way back is asked again.
class FixedSizeStates : public QObject {
 public:
  struct Size {
    std::function<bool()> fixed;    // whether the window has a fixed size now
    std::function<void()> release;  // lets the window take any size
    std::function<void()> restore;  // fixes it to its own size again
  };

  explicit FixedSizeStates(Size size);

  // Follows the native window of a widget; called whenever the widget is shown, since Qt may
  // make a new one.
  void Watch(QWindow* window);
  // Whether the window may take any size now.
  bool Released() const { return released_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static constexpr Qt::WindowStates kRefused = Qt::WindowMaximized | Qt::WindowFullScreen;

  void Requested(Qt::WindowStates states);
  void Granted(Qt::WindowStates states);
  void AskBackToNormal();
  void NoAnswer();
  bool MustTakeTheGivenSize(Qt::WindowStates states) const;
  void Release();
  void Restore();

  Size size_;
  QPointer<QWindow> window_;
  Qt::WindowStates granted_;  // as the window system last reported them
  bool released_ = false;
  QTimer answerWait_;  // for an answer to a request, or to the way back
};

}  // namespace platform::qt
