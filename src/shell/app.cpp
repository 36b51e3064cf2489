#include "shell/app.h"

#include "platform/errors.h"
#include "platform/system.h"
#include "shell/menu_bar.h"
#include "windows/wAbout.h"
#include "windows/wHelp.h"
#include "windows/wPreferences.h"

App& App::Get() {
  auto* app = dynamic_cast<App*>(platform::CurrentApplication());
  if (!app) platform::RaiseNilObjectException("no application object");
  return *app;
}

// The check comes first so that its message is the first thing an unsupported system
// shows; the state is set up even then, since the quit request waits for this event to end.
void App::Event_Open() {
  if (!mMacSystemRequirementMet()) platform::Quit(0);
  mSetGlobals();
  mSetFont();
}

void App::Event_EnableMenuItems() {
  MenuItemNamed(MenuBar(), "HelpPreferences").Enabled(true);
  MenuItemNamed(MenuBar(), "HelpQVRoraduDodazizuVoziHelp").Enabled(true);
  MenuItemNamed(MenuBar(), "HelpAboutQVRoraduDodazizuVozi").Enabled(true);
}

bool App::HelpAboutQVRoraduDodazizuVozi_Action() {
  wAbout::Get().Show();
  return false;
}

bool App::HelpQVRoraduDodazizuVoziHelp_Action() {
  wHelp::Get().Show();
  return false;
}

bool App::HelpPreferences_Action() {
  wPreferences::Get().Show();
  return false;
}
