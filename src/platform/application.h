#pragma once

#include <memory>
#include <string>

#include "platform/menu.h"
#include "platform/menu_handlers.h"

namespace platform {

// The application object: its open and enable-menu-items events and its menu handlers.
class Application : public MenuHandlers {
 public:
  virtual ~Application() = default;
  virtual void Event_Open() {}
  virtual void Event_EnableMenuItems() {}

  const std::shared_ptr<platform::MenuBar>& MenuBar() const { return menuBar_; }
  void MenuBar(std::shared_ptr<platform::MenuBar> bar) { menuBar_ = std::move(bar); }

 private:
  std::shared_ptr<platform::MenuBar> menuBar_;
};

// Registers the application object of the run (not owned).
void RegisterApplication(Application* app);
Application* CurrentApplication();
// Raises the application's open event.
void RaiseApplicationOpen();

// Brings every item's enabled state up to date: automatic enabling first, then the
// application's enable-menu-items event, then the front window's.
void UpdateMenus();
// Chooses the item of that name as the user would; false when it is disabled or unknown.
bool ChooseMenuItem(const std::string& name);

// Runs the event loop until the application quits; returns the exit code.
int RunEventLoop();

}  // namespace platform
