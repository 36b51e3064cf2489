/*
 * Mirrors the properties every control shares onto its widget, and leaves the rest to the
 * subclass's SyncContent. widget_ is a QPointer, so it reads null once Qt has deleted the widget.
 */
#include "platform/qt/controls/widget_peer.h"

#include "platform/qt/windows/cursors.h"

namespace platform::qt {

WidgetPeer::WidgetPeer(Control& control, QWidget* widget, FramePacer& pacer)
    : control_(control), widget_(widget), pacer_(pacer) {
  widget_->raise();
}

WidgetPeer::~WidgetPeer() {
  // The widget may already have gone with its parent.
  if (!widget_) return;
  widget_->hide();
  // The widget may be the one whose event handler is running now.
  widget_->deleteLater();
}

void WidgetPeer::Sync() {
  if (!widget_) return;
  widget_->setGeometry(control_.Left(), control_.Top(), control_.Width(), control_.Height());
  widget_->setEnabled(control_.Enabled());
  ApplyCursor(*widget_, control_.MouseCursor());
  // Content is written before setVisible, so a widget being shown appears already up to date.
  SyncContent();
  widget_->setVisible(control_.Visible());
}

void WidgetPeer::Refresh() {
  // Presenting goes through the window's pacer rather than straight to the widget.
  if (widget_) pacer_.Present(*widget_);
}

}  // namespace platform::qt
