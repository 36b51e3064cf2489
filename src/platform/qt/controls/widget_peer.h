#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/control.h"
#include "platform/qt/windows/frame_pacer.h"

namespace platform::qt {

// The peer of a control shown by a widget on its window's content: it mirrors the
// properties every control has, and the subclass mirrors the rest.
class WidgetPeer : public ControlPeer {
 public:
  // The widget is a child of the window's content; it is raised above the controls made
  // before it.
  WidgetPeer(Control& control, QWidget* widget, FramePacer& pacer);
  ~WidgetPeer() override;

  void Sync() override;
  void Refresh() override;
  QWidget* Widget() const { return widget_; }

 protected:
  virtual void SyncContent() {}

 private:
  Control& control_;
  QPointer<QWidget> widget_;
  FramePacer& pacer_;
};

}  // namespace platform::qt
