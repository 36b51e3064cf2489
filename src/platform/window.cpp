/*
 * Manages windows through one process-wide registry. It owns each implicit instance, maps each
 * class to its current instance, and keeps the open windows in front-to-back order. Build runs the
 * creation hooks and the open event, then shows the peer. Close raises the close event, detaches
 * timer peers, removes the window from the registry and defers its destruction to idle work.
 */
#include "platform/window.h"

#include <algorithm>
#include <map>

#include "platform/backend.h"
#include "platform/event_scope.h"
#include "platform/timer.h"

namespace platform {

namespace {

// owned keeps windows alive until they close, current answers the class getter, and zOrder serves
// Front and CloseAll.
struct Registry {
  std::vector<std::unique_ptr<Window>> owned;
  std::map<std::type_index, Window*> current;
  std::vector<Window*> zOrder;  // open windows, front first
};

Registry& registry() {
  // Built on first use, so it exists before any window is registered.
  static Registry instance;
  return instance;
}

void BringToFront(Window* window) {
  auto& order = registry().zOrder;
  order.erase(std::remove(order.begin(), order.end(), window), order.end());
  // Removing the window first keeps each window in the list only once.
  order.insert(order.begin(), window);
}

// Takes a closing window out of the registry; the caller decides when it is destroyed.
std::unique_ptr<Window> Release(Window* window) {
  auto& reg = registry();
  reg.zOrder.erase(std::remove(reg.zOrder.begin(), reg.zOrder.end(), window), reg.zOrder.end());
  // Drops every class entry that points at this window, so the next getter call builds a fresh
  // instance.
  for (auto it = reg.current.begin(); it != reg.current.end();)
    it = it->second == window ? reg.current.erase(it) : std::next(it);
  auto it = std::find_if(reg.owned.begin(), reg.owned.end(), [&](auto& w) { return w.get() == window; });
  if (it == reg.owned.end()) return nullptr;
  auto released = std::move(*it);
  reg.owned.erase(it);
  return released;
}

}  // namespace

Window::Window() = default;

Window::~Window() {
  // Controls go first: their peers live inside the window's peer.
  controls_.clear();
  peer_.reset();
}

void Window::Build() {
  EventScope scope;
  peer_ = CurrentBackend().MakeWindowPeer(*this);
  Layout();
  CreateControls();
  AddMenuHandlers();
  state_ = State::Open;
  BringToFront(this);
  Event_Open();
  // The open event may have closed or hidden the window; only one that is still open and visible
  // is shown.
  if (state_ == State::Open && visible_) peer_->Show();
  CurrentBackend().MenusChanged();
}

void Window::Show() {
  if (state_ != State::Open) return;
  visible_ = true;
  BringToFront(this);
  // Every property reached the peer when it was set: showing only raises.
  if (peer_) peer_->Show();
  CurrentBackend().MenusChanged();
}

void Window::Close() {
  // Because the state is set to Closing before the close event, a Close called during that event,
  // or called again later, returns here.
  if (state_ != State::Open) return;
  EventScope scope;
  state_ = State::Closing;
  Event_Close();
  state_ = State::Closed;
  // Timer peers are detached so that no timer fires for a closed window.
  for (auto& control : controls_)
    if (control->kind() == Control::Kind::Timer) control->DetachPeer();
  if (peer_) peer_->Close();
  // The captured shared pointer keeps the window alive until the queued closure is discarded.
  std::shared_ptr<Window> closed = Release(this);
  // A handler of this window may still be running: destroy it once none is.
  EventScope::WhenIdle([closed] {});
  CurrentBackend().MenusChanged();
}

void Window::Refresh() {
  if (peer_) peer_->Refresh();
}

void Window::Adopt(std::unique_ptr<Control> control, std::string name) {
  control->Adopt(*this, std::move(name));
  Control& ref = *control;
  controls_.push_back(std::move(control));
  // A control added before the window has a peer gets no peer here.
  if (peer_) ref.AttachPeer(CurrentBackend().MakeControlPeer(ref));
}

Control* Window::Find(const std::string& name) const {
  for (const auto& control : controls_)
    if (control->Name() == name) return control.get();
  return nullptr;
}

Control* Window::Find(const std::string& name, int index) const {
  for (const auto& control : controls_)
    if (control->Name() == name && control->Index() == index) return control.get();
  return nullptr;
}

namespace windows {

Window* Current(std::type_index type) {
  auto& current = registry().current;
  auto it = current.find(type);
  return it == current.end() ? nullptr : it->second;
}

void MakeCurrent(std::type_index type, std::unique_ptr<Window> window) {
  registry().current[type] = window.get();
  registry().owned.push_back(std::move(window));
}

std::vector<Window*> Open() { return registry().zOrder; }

Window* Front() {
  for (Window* window : registry().zOrder)
    if (window->Visible()) return window;
  return nullptr;
}

void Activated(Window& window) {
  // A closed window, or one already at the front, changes nothing and does not touch the menus.
  if (!window.IsOpen() || Front() == &window) return;
  BringToFront(&window);
  CurrentBackend().MenusChanged();
}

void CloseAll() {
  // Open returns a copy, so the list being iterated is not disturbed when each Close removes its
  // window from the z-order.
  for (Window* window : Open()) window->Close();
}

}  // namespace windows

}  // namespace platform
