#pragma once

#include <memory>
#include <optional>

#include "platform/backend.h"
#include "platform/qt/events/background_tasks.h"
#include "platform/qt/windows/menus.h"

namespace platform::qt {

class SpeechQueue;

// The platform made real: Qt widgets, ALSA sound and flite speech. Make it after
// the QApplication, and choose it with platform::SetBackend.
class QtBackend : public Backend {
 public:
  QtBackend();
  ~QtBackend() override;

  std::unique_ptr<WindowPeer> MakeWindowPeer(Window& window) override;
  std::unique_ptr<ControlPeer> MakeControlPeer(Control& control) override;
  std::shared_ptr<Picture> NewPicture(int width, int height, int depth) override;
  std::unique_ptr<ResourceAccess> ResourceFork() override;
  std::unique_ptr<RandomSource> NewRandomSource() override;

  void DoBackgroundTasks() override;
  void MsgBox(const std::string& text) override;
  void ReportUnhandledError(const std::string& report) override;
  void RequestQuit(int exitCode) override;
  void ShowURL(const std::string& url) override;
  bool Gestalt(const std::string& selector, std::int32_t& result) override;
  void Speak(const std::string& text, bool interrupt) override;
  std::string PreferencesFolderPath() override;
  std::string ApplicationSupportFolderPath() override;
  void MenusChanged() override;
  int RunEventLoop() override;

  QtMenus& Menus() { return menus_; }
  // Something is being said or waits to be said.
  bool Speaking() const;

 private:
  // Closes every window, then ends the main loop.
  void Quit(int exitCode);

  QtMenus menus_;
  BackgroundTasks backgroundTasks_;
  std::unique_ptr<SpeechQueue> speech_;
  std::optional<int> quitCode_;
};

}  // namespace platform::qt
