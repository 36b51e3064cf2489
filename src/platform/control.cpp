/*
 * Delivers platform events to controls, each inside an event scope so that deferred work waits
 * until the handler returns.
 */
#include "platform/control.h"

#include "platform/check_box.h"
#include "platform/event_scope.h"
#include "platform/mouse_control.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace platform {

void Control::Refresh() {
  ++refreshCount_;
  if (peer_) peer_->Refresh();
}

void Control::AttachPeer(std::unique_ptr<ControlPeer> peer) {
  peer_ = std::move(peer);
  if (peer_) peer_->Sync();
}

void Control::Adopt(Window& owner, std::string name) {
  owner_ = &owner;
  name_ = std::move(name);
}

void MouseControl::DeliverMouseDown(int x, int y) {
  EventScope scope;
  // The mouse-up is delivered only when a mouse-down handler exists and returned true.
  mouseUpFollows_ = MouseDown && MouseDown(x, y);
}

void MouseControl::DeliverMouseUp(int x, int y) {
  EventScope scope;
  if (!mouseUpFollows_) return;
  mouseUpFollows_ = false;
  if (MouseUp) MouseUp(x, y);
}

void MouseControl::DeliverMouseEnter() {
  EventScope scope;
  if (MouseEnter) MouseEnter();
}

void MouseControl::DeliverMouseExit() {
  EventScope scope;
  if (MouseExit) MouseExit();
}

void CheckBox::DeliverUserToggle() {
  EventScope scope;
  Value(!value_);
  if (Action) Action();
}

void Timer::DeliverAction() {
  // A timer does nothing when its window is closed or its mode is off. A single-shot timer turns
  // itself off before its action runs, so the action may start it again.
  if (!Owner().IsOpen() || mode_ == ModeOff) return;
  EventScope scope;
  if (mode_ == ModeSingle) Mode(ModeOff);
  if (Action) Action();
}

}  // namespace platform
