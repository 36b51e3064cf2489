#include "shell/start_up.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "assets/assets.h"
#include "platform/application.h"
#include "platform/event_scope.h"
#include "platform/system.h"
#include "platform/window.h"
#include "shell/app.h"
#include "shell/globals.h"
#include "shell/menu_bar.h"
#include "windows/wSplash.h"

namespace {

std::unique_ptr<App> theApp;

// The kind of error and its text, then that the program ends.
std::string UnhandledErrorReport(const std::string& kind, const char* what) {
  return "Unhandled " + kind + ": " + what + "\nThe program must end.";
}

std::string KindOf(const std::exception& error) {
  int status = 0;
  char* readable = abi::__cxa_demangle(typeid(error).name(), nullptr, nullptr, &status);
  std::string kind = status == 0 && readable ? readable : typeid(error).name();
  std::free(readable);
  return kind;
}

// Runs one stage of the run; the report of an error escaping it is added to the reports.
// False when one did.
template <class Stage>
bool Ran(Stage stage, std::vector<std::string>& reports) {
  try {
    stage();
    return true;
  } catch (const std::exception& error) {
    reports.push_back(UnhandledErrorReport(KindOf(error), error.what()));
  } catch (...) {
    reports.push_back(UnhandledErrorReport("error", "of unknown kind"));
  }
  return false;
}

}  // namespace

void InitFileTypes() {}

void NewAppInstance() {
  theApp = std::make_unique<App>();
  theApp->MenuBar(MenuBar1::Get());
  platform::RegisterApplication(theApp.get());
}

void ApplicationAddMenuHandlers() {
  App& app = App::Get();
  app.AddMenuHandler("HelpAboutQVRoraduDodazizuVozi",
                     [&app] { return app.HelpAboutQVRoraduDodazizuVozi_Action(); });
  app.AddMenuHandler("HelpQVRoraduDodazizuVoziHelp",
                     [&app] { return app.HelpQVRoraduDodazizuVoziHelp_Action(); });
  app.AddMenuHandler("HelpPreferences", [&app] { return app.HelpPreferences_Action(); });
}

// The getter alone makes, opens and shows the window; nothing keeps hold of it.
void MakeDefaultView() { wSplash::Get(); }

// The application's open event runs to its end before the title window is made, since
// that window's open event reads the skill, the music switch and the font.
void StartUp() {
  InitFileTypes();
  NewAppInstance();
  ApplicationAddMenuHandlers();
  platform::RaiseApplicationOpen();
  MakeDefaultView();
}

void EndOfRun() {
  ReleaseAllAssets();
  MenuBar1::Release();
  mGlobals.sTheFont.clear();
  mGlobals.sSkill.clear();
}

// An error ends the run as a quit does. Windows still open at the end (after an error, or
// made after an early quit request) are closed, their close events running, so that none
// outlives the platform that shows it. The platform reports the errors once the windows
// are gone, so that nothing of the game goes on behind its report.
int RunProgram() {
  int exitCode = 0;
  std::vector<std::string> reports;
  bool ran = Ran(
      [&exitCode] {
        StartUp();
        exitCode = platform::RunEventLoop();
      },
      reports);
  if (!ran) exitCode = 1;
  Ran(
      [] {
        platform::windows::CloseAll();
        platform::EventScope::RunIdleWork();
      },
      reports);
  for (const std::string& report : reports) platform::ReportUnhandledError(report);
  EndOfRun();
  platform::RegisterApplication(nullptr);
  theApp.reset();
  return exitCode;
}
