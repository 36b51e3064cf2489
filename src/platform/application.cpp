#include "platform/application.h"

#include "platform/backend.h"
#include "platform/event_scope.h"
#include "platform/system.h"
#include "platform/window.h"

namespace platform {

namespace {

Application* application = nullptr;

std::shared_ptr<platform::MenuBar> ActiveMenuBar(Window* front) {
  if (front && front->MenuBar()) return front->MenuBar();
  return application ? application->MenuBar() : nullptr;
}

bool HasHandler(const std::string& name, Window* front) {
  return (application && application->HasMenuHandler(name)) || (front && front->HasMenuHandler(name));
}

// An automatically enabled item is enabled when someone answers it: a menu always,
// Quit always (the platform answers it), any other item when a handler is registered.
void AutoEnable(MenuItem& item, Window* front) {
  if (item.AutoEnable())
    item.Enabled(item.Count() > 0 || item.kind() == MenuItem::Kind::Quit || HasHandler(item.Name(), front));
  for (int i = 0; i < item.Count(); ++i) AutoEnable(item.Item(i), front);
}

}  // namespace

void RegisterApplication(Application* app) { application = app; }
Application* CurrentApplication() { return application; }

void RaiseApplicationOpen() {
  EventScope scope;
  if (application) application->Event_Open();
}

void UpdateMenus() {
  EventScope scope;
  Window* front = windows::Front();
  if (auto bar = ActiveMenuBar(front)) AutoEnable(*bar, front);
  if (application) application->Event_EnableMenuItems();
  if (front) front->Event_EnableMenuItems();
}

bool ChooseMenuItem(const std::string& name) {
  EventScope scope;
  UpdateMenus();
  Window* front = windows::Front();
  auto bar = ActiveMenuBar(front);
  MenuItem* item = bar ? bar->Find(name) : nullptr;
  if (!item || !item->Enabled()) return false;
  if (item->kind() == MenuItem::Kind::Quit) {
    Quit(0);
    return true;
  }
  // A window's handler that returns false passes the command on to the application.
  if (!(front && front->RunMenuHandler(name)) && application) application->RunMenuHandler(name);
  return true;
}

int RunEventLoop() { return CurrentBackend().RunEventLoop(); }

}  // namespace platform
