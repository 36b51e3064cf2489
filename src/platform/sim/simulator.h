#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/check_box.h"
#include "platform/mouse_control.h"
#include "platform/sim/sim_resources.h"

namespace platform::sim {

class SimTimerPeer;

// The platform simulated for tests: no display, a virtual clock in milliseconds, and a
// record of everything the program said, showed or asked for.
class Simulator : public Backend {
 public:
  Simulator();
  ~Simulator() override;

  // --- the virtual clock ---
  std::int64_t Now() const { return now_; }
  // Moves the clock on, firing every timer that falls due on the way, in order.
  void Advance(std::int64_t ms);
  // Advances in small steps until the condition holds or the limit passes; true if it held.
  template <class Condition>
  bool AdvanceUntil(Condition condition, std::int64_t limitMs) {
    for (std::int64_t waited = 0; !condition(); waited += 10) {
      if (waited >= limitMs) return false;
      Advance(10);
    }
    return true;
  }
  // How far one call of the background-task hook moves the clock.
  void HookStepMs(std::int64_t ms) { hookStepMs_ = ms; }
  int HookCalls() const { return hookCalls_; }
  // Called on every pass through the background-task hook, before the clock moves: what a
  // test sees there is what the screen shows between two redraws of a long loop.
  void OnBackgroundTasks(std::function<void()> probe) { hookProbe_ = std::move(probe); }

  // --- what the user does ---
  // Mouse-down, then mouse-up when the mouse-down asked for it. False when the control
  // cannot be clicked (hidden, disabled, or its window closed).
  bool Click(MouseControl& control, int x = 1, int y = 1);
  void Enter(MouseControl& control);
  void Exit(MouseControl& control);
  bool Toggle(CheckBox& box);
  bool Choose(const std::string& menuItemName);
  // The window manager's close request: refused by a window without a close box.
  bool RequestClose(Window& window);

  // --- what the program did ---
  struct Utterance {
    std::string text;
    bool interrupt;
    std::int64_t at;
  };
  const std::vector<Utterance>& Spoken() const { return spoken_; }
  std::vector<std::string> SpokenTexts() const;
  const std::vector<std::string>& MessageBoxes() const { return messageBoxes_; }
  const std::vector<std::string>& UnhandledErrorReports() const { return unhandledErrors_; }
  const std::vector<std::string>& OpenedURLs() const { return urls_; }
  struct Playing {
    int number;
    int volume;
    std::int64_t at;
  };
  const std::vector<Playing>& SoundsPlayed() const { return played_; }
  const std::vector<int>& QuitRequests() const { return quitRequests_; }
  bool HasQuit() const { return quit_; }

  // --- what the platform answers ---
  void SystemVersion(std::optional<std::int32_t> version) { systemVersion_ = version; }
  // Draws come from this list first, then from a seeded generator.
  void ScriptRandom(std::vector<int> draws) { scripted_.assign(draws.begin(), draws.end()); }
  void SeedRandom(std::uint32_t seed) { engine_.seed(seed); }
  void Folders(std::string preferences, std::string applicationSupport);
  SimResources& Resources() { return resources_; }

  // --- Backend ---
  std::unique_ptr<WindowPeer> MakeWindowPeer(Window& window) override;
  std::unique_ptr<ControlPeer> MakeControlPeer(Control& control) override;
  std::shared_ptr<Picture> NewPicture(int width, int height, int depth) override;
  std::unique_ptr<ResourceAccess> ResourceFork() override;
  std::unique_ptr<RandomSource> NewRandomSource() override;
  void DoBackgroundTasks() override;
  void MsgBox(const std::string& text) override { messageBoxes_.push_back(text); }
  void ReportUnhandledError(const std::string& report) override {
    Backend::ReportUnhandledError(report);
    unhandledErrors_.push_back(report);
  }
  void RequestQuit(int exitCode) override;
  void ShowURL(const std::string& url) override { urls_.push_back(url); }
  bool Gestalt(const std::string& selector, std::int32_t& result) override;
  void Speak(const std::string& text, bool interrupt) override { spoken_.push_back({text, interrupt, now_}); }
  std::string PreferencesFolderPath() override { return preferencesPath_; }
  std::string ApplicationSupportFolderPath() override { return applicationSupportPath_; }
  int RunEventLoop() override;

  // Used by the simulated peers and sounds.
  void Schedule(SimTimerPeer* timer);
  void Unschedule(SimTimerPeer* timer);
  void RecordPlay(int number, int volume) { played_.push_back({number, volume, now_}); }
  int NextRandom(int min, int max);

 private:
  SimTimerPeer* NextDue(std::int64_t until) const;

  std::int64_t now_ = 0;
  std::int64_t hookStepMs_ = 4;
  int hookCalls_ = 0;
  std::function<void()> hookProbe_;
  std::vector<SimTimerPeer*> timers_;
  std::vector<Utterance> spoken_;
  std::vector<std::string> messageBoxes_, urls_, unhandledErrors_;
  std::vector<Playing> played_;
  std::vector<int> quitRequests_;
  bool quit_ = false;
  int exitCode_ = 0;
  std::optional<std::int32_t> systemVersion_;
  std::deque<int> scripted_;
  std::mt19937 engine_{12345};
  std::string preferencesPath_, applicationSupportPath_;
  SimResources resources_;
};

}  // namespace platform::sim
