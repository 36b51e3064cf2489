#pragma once

#include <QMenuBar>
#include <QWidget>

#include "platform/window.h"

namespace platform::qt {

// The area below the menu bar where the controls sit: exactly the window's size, with the
// window's back colour and backdrop picture painted behind the controls.
class ContentWidget : public QWidget {
 public:
  ContentWidget(Window& window, QWidget* parent) : QWidget(parent), window_(&window) {}
  void Detach() { window_ = nullptr; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Window* window_;
};

// The top-level widget of a window: the menu bar over the content. A close request from
// the window manager closes the window through the platform when the window has a close
// box, and is refused otherwise; a close by the program itself (quitting) always closes.
// The window that becomes active on the desktop becomes the platform's front window.
class WindowWidget : public QWidget {
 public:
  explicit WindowWidget(Window& window);
  void Detach();
  ContentWidget* Content() const { return content_; }
  QMenuBar* MenuBar() const { return menuBar_; }

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  Window* window_;
  QMenuBar* menuBar_;
  ContentWidget* content_;
};

}  // namespace platform::qt
