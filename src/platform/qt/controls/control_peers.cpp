/*
 * Chooses and builds the peer for a control from its kind. Each widget is created as a child of
 * the window's content, and every widget peer shares the window's FramePacer. A canvas and a
 * static text are painted by their own widget, so both use PaintedPeer, which only asks for a
 * repaint when they change. A timer has no widget and no pacer.
 */
#include "platform/qt/controls/control_peers.h"

#include "platform/qt/controls/canvas_widget.h"
#include "platform/qt/controls/check_box_peer.h"
#include "platform/qt/controls/painted_peer.h"
#include "platform/qt/controls/static_text_widget.h"
#include "platform/qt/controls/text_field_peer.h"
#include "platform/qt/controls/timer_peer.h"

namespace platform::qt {

std::unique_ptr<ControlPeer> MakeControlPeer(Control& control, QtWindowPeer& window) {
  QWidget* content = window.Content();
  FramePacer& pacer = window.Pacer();
  switch (control.kind()) {
    case Control::Kind::Canvas:
      return std::make_unique<PaintedPeer>(control, new CanvasWidget(static_cast<Canvas&>(control), content),
                                           pacer);
    case Control::Kind::StaticText: {
      auto* widget = new StaticTextWidget(static_cast<StaticText&>(control), content);
      return std::make_unique<PaintedPeer>(control, widget, pacer);
    }
    case Control::Kind::CheckBox:
      return std::make_unique<CheckBoxPeer>(static_cast<CheckBox&>(control), content, pacer);
    case Control::Kind::TextField:
      return std::make_unique<TextFieldPeer>(static_cast<TextField&>(control), content, pacer);
    case Control::Kind::Timer:
      return std::make_unique<TimerPeer>(static_cast<Timer&>(control));
  }
  // Reached only by a kind that the switch does not list; the caller gets no peer.
  return nullptr;
}

}  // namespace platform::qt
