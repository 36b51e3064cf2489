#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/control.h"
#include "platform/cursor.h"
#include "platform/color.h"
#include "platform/menu.h"
#include "platform/menu_handlers.h"
#include "platform/picture.h"

namespace platform {

class Window;

// What a backend attaches to a window to show it.
class WindowPeer {
 public:
  virtual ~WindowPeer() = default;
  virtual void Sync() = 0;  // a property of the window changed
  virtual void Show() = 0;  // visible and in front
  virtual void Close() = 0;
  virtual void Refresh() = 0;
};

// A window with its controls, events and menu handlers. Subclasses build themselves in
// the creation hooks, which run before the open event; each class has one implicit
// instance, reached through WindowInstance<W>().
class Window : public MenuHandlers {
 public:
  enum Placements { PlacementDefault = 0, PlacementParent = 1, PlacementMainScreen = 2 };

  Window();
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Creation hooks, in the order the platform calls them.
  virtual void Layout() {}
  virtual void CreateControls() {}
  virtual void AddMenuHandlers() {}
  // Window events.
  virtual void Event_Open() {}
  virtual void Event_Close() {}
  virtual void Event_EnableMenuItems() {}

  // Visible and in front.
  void Show();
  // Raises the close event, then the window goes with its controls and timers.
  void Close();
  bool IsOpen() const { return state_ == State::Open; }

  const std::string& Title() const { return title_; }
  void Title(std::string value) { title_ = std::move(value); Changed(); }
  int Width() const { return width_; }
  void Width(int value) { width_ = value; Changed(); }
  int Height() const { return height_; }
  void Height(int value) { height_ = value; Changed(); }
  int MinWidth() const { return minWidth_; }
  void MinWidth(int value) { minWidth_ = value; Changed(); }
  int MinHeight() const { return minHeight_; }
  void MinHeight(int value) { minHeight_ = value; Changed(); }
  int MaxWidth() const { return maxWidth_; }
  void MaxWidth(int value) { maxWidth_ = value; Changed(); }
  int MaxHeight() const { return maxHeight_; }
  void MaxHeight(int value) { maxHeight_ = value; Changed(); }
  int Placement() const { return placement_; }
  void Placement(int value) { placement_ = value; Changed(); }
  int Frame() const { return frame_; }
  void Frame(int value) { frame_ = value; Changed(); }
  bool CloseButton() const { return closeButton_; }
  void CloseButton(bool value) { closeButton_ = value; Changed(); }
  bool MinimizeButton() const { return minimizeButton_; }
  void MinimizeButton(bool value) { minimizeButton_ = value; Changed(); }
  bool MaximizeButton() const { return maximizeButton_; }
  void MaximizeButton(bool value) { maximizeButton_ = value; Changed(); }
  bool Resizeable() const { return resizeable_; }
  void Resizeable(bool value) { resizeable_ = value; Changed(); }
  bool Visible() const { return visible_; }
  void Visible(bool value) { visible_ = value; Changed(); }
  bool HasBackColor() const { return hasBackColor_; }
  void HasBackColor(bool value) { hasBackColor_ = value; Changed(); }
  Color BackColor() const { return backColor_; }
  void BackColor(Color value) { backColor_ = value; Changed(); }
  const std::shared_ptr<Picture>& Backdrop() const { return backdrop_; }
  void Backdrop(std::shared_ptr<Picture> picture) { backdrop_ = std::move(picture); Changed(); }
  std::optional<Cursor> MouseCursor() const { return cursor_; }
  void MouseCursor(std::optional<Cursor> value) { cursor_ = value; Changed(); }
  const std::shared_ptr<platform::MenuBar>& MenuBar() const { return menuBar_; }
  void MenuBar(std::shared_ptr<platform::MenuBar> bar) { menuBar_ = std::move(bar); Changed(); }

  // Creates a control of this window, registers it under name and attaches its peer.
  // Controls stack in creation order, later ones in front.
  template <class T, class... Args>
  T& Add(std::string name, Args&&... args) {
    auto control = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *control;
    Adopt(std::move(control), std::move(name));
    return ref;
  }
  // The control registered under name (the first, for an array), or nullptr.
  Control* Find(const std::string& name) const;
  // The member of a control array with that index, or nullptr.
  Control* Find(const std::string& name, int index) const;
  const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }

  // Redraws the whole window at once.
  void Refresh();
  WindowPeer* Peer() const { return peer_.get(); }

  // Runs the creation hooks and the open event; called once, by the getter.
  void Build();

 private:
  enum class State { Building, Open, Closing, Closed };

  void Adopt(std::unique_ptr<Control> control, std::string name);
  void Changed() {
    if (peer_) peer_->Sync();
  }

  State state_ = State::Building;
  std::string title_;
  int width_ = 300, height_ = 300;
  int minWidth_ = 64, minHeight_ = 64, maxWidth_ = 32000, maxHeight_ = 32000;
  int placement_ = PlacementDefault;
  int frame_ = 0;
  bool closeButton_ = true, minimizeButton_ = true, maximizeButton_ = true;
  bool resizeable_ = true;
  bool visible_ = true;
  bool hasBackColor_ = false;
  Color backColor_ = RGB(255, 255, 255);
  std::shared_ptr<Picture> backdrop_;
  std::optional<Cursor> cursor_;
  std::shared_ptr<platform::MenuBar> menuBar_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::unique_ptr<WindowPeer> peer_;
};

// The registry of open windows and implicit instances.
namespace windows {
// The current instance of a class: from the moment its open event runs until its close
// event has ended. nullptr when there is none.
Window* Current(std::type_index type);
void MakeCurrent(std::type_index type, std::unique_ptr<Window> window);
// Open windows, front first.
std::vector<Window*> Open();
Window* Front();
// The desktop made an open window the active one (the user clicked it, or the window
// manager chose it): it becomes the front window, which menus follow.
void Activated(Window& window);
// Closes every open window, front first, each raising its close event.
void CloseAll();
}  // namespace windows

// The getter of a window class: the one instance, made when there is none.
template <class W>
W& WindowInstance() {
  if (Window* current = windows::Current(typeid(W))) return static_cast<W&>(*current);
  auto made = std::make_unique<W>();
  W& ref = *made;
  windows::MakeCurrent(typeid(W), std::move(made));
  ref.Build();
  return ref;
}

}  // namespace platform
