#pragma once

#include "platform/qt/controls/mouse_widget.h"
#include "platform/qt/controls/widget_peer.h"

namespace platform::qt {

// The peer of a control that its widget paints from the control's own properties
// (canvases, static texts): a change only asks for a repaint.
class PaintedPeer : public WidgetPeer {
 public:
  PaintedPeer(Control& control, MouseWidget* widget, FramePacer& pacer)
      : WidgetPeer(control, widget, pacer) {}
  ~PaintedPeer() override {
    if (auto* widget = static_cast<MouseWidget*>(Widget())) widget->Detach();
  }

 protected:
  void SyncContent() override { Widget()->update(); }
};

}  // namespace platform::qt
