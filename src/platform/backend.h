#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/control.h"
#include "platform/picture.h"
#include "platform/resources.h"
#include "platform/window.h"

namespace platform {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual int InRange(int min, int max) = 0;
};

// What makes the platform real: the Qt desktop or the simulation that tests run on.
// main() and the tests choose one with SetBackend before anything else runs.
class Backend {
 public:
  virtual ~Backend() = default;

  virtual std::unique_ptr<WindowPeer> MakeWindowPeer(Window& window) = 0;
  // Any control, timers included, of a window that has its peer already.
  virtual std::unique_ptr<ControlPeer> MakeControlPeer(Control& control) = 0;
  virtual std::shared_ptr<Picture> NewPicture(int width, int height, int depth) = 0;
  virtual std::unique_ptr<ResourceAccess> ResourceFork() = 0;
  virtual std::unique_ptr<RandomSource> NewRandomSource() = 0;

  virtual void DoBackgroundTasks() = 0;
  virtual void MsgBox(const std::string& text) = 0;
  // The report of an error that nothing caught, just before the program ends: written to
  // stderr; a desktop platform shows it to the user as well.
  virtual void ReportUnhandledError(const std::string& report);
  // Acts on a quit request once no handler is in progress.
  virtual void RequestQuit(int exitCode) = 0;
  virtual void ShowURL(const std::string& url) = 0;
  virtual bool Gestalt(const std::string& selector, std::int32_t& result) = 0;
  virtual void Speak(const std::string& text, bool interrupt) = 0;
  virtual std::string PreferencesFolderPath() = 0;        // "" for none
  virtual std::string ApplicationSupportFolderPath() = 0;  // "" for none
  // The menus changed in a way the desktop shows (a window came to front, an item's state).
  virtual void MenusChanged() {}
  virtual int RunEventLoop() = 0;
};

void SetBackend(Backend* backend);
Backend& CurrentBackend();

}  // namespace platform
