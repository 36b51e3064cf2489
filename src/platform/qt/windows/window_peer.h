#pragma once

#include <QPointer>
#include <optional>

#include "platform/qt/windows/frame_pacer.h"
#include "platform/qt/windows/menus.h"
#include "platform/qt/windows/window_widget.h"
#include "platform/window.h"

namespace platform::qt {

// Shows a platform window as a top-level widget and mirrors its properties: title, window
// boxes, size, placement, cursor, backdrop and menu bar.
class QtWindowPeer : public WindowPeer {
 public:
  QtWindowPeer(Window& window, QtMenus& menus);
  ~QtWindowPeer() override;

  void Sync() override;
  void Show() override;
  void Close() override;
  void Refresh() override;

  WindowWidget* TopLevel() const { return widget_; }
  QWidget* Content() const { return widget_ ? widget_->Content() : nullptr; }
  FramePacer& Pacer() { return pacer_; }

 private:
  void SyncFlags();
  void SyncSize();
  void SyncMenuBar();
  void CentreOnPrimaryScreen();

  Window& window_;
  QtMenus& menus_;
  QPointer<WindowWidget> widget_;
  FramePacer pacer_;
  std::weak_ptr<platform::MenuBar> shownMenuBar_;
  std::optional<Qt::WindowFlags> appliedFlags_;
  bool placed_ = false;
};

}  // namespace platform::qt
