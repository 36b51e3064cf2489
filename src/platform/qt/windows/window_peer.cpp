#include "platform/qt/windows/window_peer.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

#include "platform/qt/windows/cursors.h"
#include "platform/qt/windows/wayland_activation.h"
#include "platform/qt/windows/window_placement.h"

namespace platform::qt {

QtWindowPeer::QtWindowPeer(Window& window, QtMenus& menus)
    : window_(window), menus_(menus), widget_(new WindowWidget(window)) {}

QtWindowPeer::~QtWindowPeer() {
  if (!widget_) return;
  widget_->Detach();
  widget_->hide();
  // A handler of one of its controls may be running now.
  widget_->deleteLater();
}

void QtWindowPeer::Sync() {
  if (!widget_) return;
  widget_->setWindowTitle(QString::fromStdString(window_.Title()));
  SyncFlags();
  SyncSize();
  SyncMenuBar();
  ApplyCursor(*widget_->Content(), window_.MouseCursor());
  widget_->Content()->update();
  if (!window_.Visible()) widget_->hide();
}

void QtWindowPeer::SyncFlags() {
  Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  if (window_.CloseButton()) flags |= Qt::WindowCloseButtonHint;
  if (window_.MinimizeButton()) flags |= Qt::WindowMinimizeButtonHint;
  if (window_.MaximizeButton() && window_.Resizeable()) flags |= Qt::WindowMaximizeButtonHint;
  // Compared with what was applied, not with what the widget reports: Qt adds hints of its
  // own, and setting flags unmaps the native window, which a busy window manager may not
  // map again.
  if (appliedFlags_ == flags) return;
  appliedFlags_ = flags;
  bool shown = widget_->isVisible();
  widget_->setWindowFlags(flags);
  if (shown) widget_->show();
}

void QtWindowPeer::SyncSize() {
  QWidget* content = widget_->Content();
  if (window_.Resizeable()) {
    widget_->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    content->setMinimumSize(window_.MinWidth(), window_.MinHeight());
    content->setMaximumSize(window_.MaxWidth(), window_.MaxHeight());
    content->resize(window_.Width(), window_.Height());
  } else {
    // Fixed again once the refused state is undone; fixed now, a compositor that has granted
    // the state would end the program at the next frame.
    if (!widget_->SizeReleased()) widget_->layout()->setSizeConstraint(QLayout::SetFixedSize);
    content->setFixedSize(window_.Width(), window_.Height());
  }
  content->updateGeometry();
}

void QtWindowPeer::SyncMenuBar() {
  const auto& model = window_.MenuBar();
  if (shownMenuBar_.lock() == model) return;
  shownMenuBar_ = model;
  widget_->MenuBar()->setVisible(model != nullptr);
  menus_.Install(*widget_->MenuBar(), model);
}

// On Wayland the compositor places every window and this move is ignored.
void QtWindowPeer::CentreOnPrimaryScreen() {
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  widget_->adjustSize();
  widget_->move(CentredWithinReach(screen->availableGeometry(), widget_->frameGeometry().size()));
}

void QtWindowPeer::Show() {
  if (!widget_) return;
  if (!placed_) {
    placed_ = true;
    if (window_.Placement() == Window::PlacementMainScreen) CentreOnPrimaryScreen();
  }
  // A minimised window stays minimised through show() and raise(), and X11 window managers
  // do not act on an activation request for a window that is not mapped.
  if (widget_->isMinimized()) widget_->setWindowState(widget_->windowState() & ~Qt::WindowMinimized);
  WaylandActivation* wayland = WaylandActivation::Instance();
  // On the screen already, perhaps behind another window; one shown a moment ago is not yet.
  bool onScreen = widget_->windowHandle() && widget_->windowHandle()->isExposed();
  // Without activation, a Wayland compositor brings a window to the front only as it maps it:
  // a window on the screen behind another is mapped anew.
  if (!wayland && OnWayland() && onScreen && !widget_->isActiveWindow()) widget_->hide();
  // Qt's own request on showing would come with a token the compositor may refuse.
  widget_->setAttribute(Qt::WA_ShowWithoutActivating, wayland != nullptr);
  widget_->show();
  if (wayland) {
    // A compositor activates a window as it maps it. Mutter 43, asked to activate a window it
    // has not mapped yet, loses the window's place in its stack ("stack_position >= 0" failed)
    // and moved the game window seconds after it first appeared.
    if (onScreen) wayland->Activate(*widget_->windowHandle());
    return;
  }
  widget_->raise();
  widget_->activateWindow();
}

void QtWindowPeer::Close() {
  if (widget_) widget_->hide();
}

void QtWindowPeer::Refresh() {
  if (widget_) pacer_.Present(*widget_->Content());
}

}  // namespace platform::qt
