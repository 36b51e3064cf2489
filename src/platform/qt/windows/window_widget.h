#pragma once

#include <QImage>
#include <QMenuBar>
#include <QWidget>
#include <memory>

#include "platform/qt/windows/fixed_size_states.h"
#include "platform/window.h"

namespace platform::qt {

// The area below the menu bar where the controls sit: exactly the window's size, with the
// window's back colour and backdrop picture painted behind the controls. The backdrop's pixels
// are held while they are shown.
class ContentWidget : public QWidget {
 public:
  ContentWidget(Window& window, QWidget* parent) : QWidget(parent), window_(&window) {}
  void Detach() {
    window_ = nullptr;
    backdrop_.reset();
  }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  Window* window_;
  std::shared_ptr<const QImage> backdrop_;
};

// The top-level widget of a window: the menu bar over the content. A close request from outside
// the program (window manager, compositor, Qt's own title bar) closes the window through the
// platform when the window has a close box, and is refused otherwise; the program's own close
// (the window's Close, quitting) always closes.
// The window that becomes active on the desktop becomes the platform's front window. A window
// of fixed size refuses to be maximised or made full screen.
class WindowWidget : public QWidget {
 public:
  explicit WindowWidget(Window& window);
  void Detach();
  ContentWidget* Content() const { return content_; }
  QMenuBar* MenuBar() const { return menuBar_; }
  // While a refused state is being undone, the window takes whatever size it is given.
  bool SizeReleased() const { return states_.Released(); }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void ReleaseSize();
  void RestoreSize();

  Window* window_;
  QMenuBar* menuBar_;
  ContentWidget* content_;
  FixedSizeStates states_;
};

}  // namespace platform::qt
