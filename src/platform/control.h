#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/cursor.h"

namespace platform {

class Window;
class Control;

// What a backend attaches to a control to show it. The control keeps every property
// itself; the peer only mirrors them.
class ControlPeer {
 public:
  virtual ~ControlPeer() = default;
  virtual void Sync() = 0;     // a property changed: show the control as it now stands
  virtual void Refresh() = 0;  // redraw at once
};

// A control of a window: a bag of properties with a peer that shows it.
class Control {
 public:
  enum class Kind { Canvas, StaticText, CheckBox, TextField, Timer };

  virtual ~Control() = default;
  virtual Kind kind() const = 0;

  Window& Owner() const { return *owner_; }
  const std::string& Name() const { return name_; }
  // The member's index in its control array; -1 for a control that is no member.
  int Index() const { return index_; }
  void Index(int index) { index_ = index; }

  int Left() const { return left_; }
  void Left(int value) { left_ = value; Changed(); }
  int Top() const { return top_; }
  void Top(int value) { top_ = value; Changed(); }
  int Width() const { return width_; }
  void Width(int value) { width_ = value; Changed(); }
  int Height() const { return height_; }
  void Height(int value) { height_ = value; Changed(); }
  bool Visible() const { return visible_; }
  void Visible(bool value) { visible_ = value; Changed(); }
  bool Enabled() const { return enabled_; }
  void Enabled(bool value) { enabled_ = value; Changed(); }
  // No cursor of its own means the window's cursor shows over the control.
  std::optional<Cursor> MouseCursor() const { return cursor_; }
  void MouseCursor(std::optional<Cursor> value) { cursor_ = value; Changed(); }

  // Redraws the control at once.
  void Refresh();
  int RefreshCount() const { return refreshCount_; }

  ControlPeer* Peer() const { return peer_.get(); }
  void AttachPeer(std::unique_ptr<ControlPeer> peer);
  void DetachPeer() { peer_.reset(); }
  // Set by the window it belongs to while it adds the control.
  void Adopt(Window& owner, std::string name);

 protected:
  Control() = default;
  void Changed() {
    if (peer_) peer_->Sync();
  }

 private:
  Window* owner_ = nullptr;
  std::string name_;
  int index_ = -1;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  std::optional<Cursor> cursor_;
  int refreshCount_ = 0;
  std::unique_ptr<ControlPeer> peer_;
};

}  // namespace platform
