/*
 * Runs the program against a simulated platform whose millisecond clock moves only through
 * Advance. Timer peers join and leave through Schedule and Unschedule. Advance fires those due,
 * earliest first, then runs idle work, and both the event loop and the background-task hook move
 * time through it. User actions check that the control can be reached, deliver events and flush
 * idle work. What the program asks for is appended to lists a test reads back, and random draws
 * use scripted values before the seeded generator.
 */
#include "platform/sim/simulator.h"

#include <algorithm>
#include <cstdlib>

#include "platform/application.h"
#include "platform/event_scope.h"
#include "platform/sim/sim_peers.h"
#include "platform/sim/sim_picture.h"

namespace platform::sim {

namespace {

// Uses the variable when it is set and non-empty, else HOME joined with the fallback, else an
// empty string; a relative value is kept as given. Example: XDG_CONFIG_HOME unset and HOME=/home/u
// gives /home/u/.config.
std::string EnvironmentFolder(const char* variable, const char* fallbackUnderHome) {
  if (const char* value = std::getenv(variable); value && *value) return value;
  const char* home = std::getenv("HOME");
  return home ? std::string(home) + "/" + fallbackUnderHome : std::string();
}

// Passes every draw to the simulator, so all Random objects share one script and one generator
// instead of each having its own stream.
class ScriptedOrSeededSource : public RandomSource {
 public:
  explicit ScriptedOrSeededSource(Simulator& sim) : sim_(sim) {}
  int InRange(int min, int max) override { return sim_.NextRandom(min, max); }

 private:
  Simulator& sim_;
};

}  // namespace

Simulator::Simulator()
    : preferencesPath_(EnvironmentFolder("XDG_CONFIG_HOME", ".config")),
      applicationSupportPath_(EnvironmentFolder("XDG_DATA_HOME", ".local/share")) {}

Simulator::~Simulator() {
  // Whatever windows a run left open go now, while their timers can still leave the clock.
  windows::CloseAll();
  // Runs the work that CloseAll deferred, including the closures that keep closed windows alive
  // until they are released.
  EventScope::RunIdleWork();
}

void Simulator::Advance(std::int64_t ms) {
  const std::int64_t until = now_ + ms;
  // Looks up the earliest due timer again on each pass, because firing one can add, remove or
  // reschedule timers. The max keeps the clock from moving back when a timer was already overdue.
  while (SimTimerPeer* timer = NextDue(until)) {
    now_ = std::max(now_, *timer->Due());
    timer->Fire();
  }
  // The clock ends exactly at the target even when no timer fired.
  now_ = std::max(now_, until);
  EventScope::RunIdleWork();
}

SimTimerPeer* Simulator::NextDue(std::int64_t until) const {
  SimTimerPeer* next = nullptr;
  for (SimTimerPeer* timer : timers_) {
    auto due = timer->Due();
    // Timers with no due time are skipped, and on a tie the first registered timer wins, because
    // only a strictly earlier time replaces the pick.
    if (due && *due <= until && (!next || *due < *next->Due())) next = timer;
  }
  return next;
}

void Simulator::Schedule(SimTimerPeer* timer) { timers_.push_back(timer); }

void Simulator::Unschedule(SimTimerPeer* timer) {
  // Erase-remove drops every entry for this timer, so a timer scheduled twice leaves in one call.
  timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

bool Simulator::Click(MouseControl& control, int x, int y) {
  // Refuses before any event is delivered, so a refused click leaves no trace.
  if (!control.Visible() || !control.Enabled() || !control.Owner().IsOpen()) return false;
  control.DeliverMouseDown(x, y);
  control.DeliverMouseUp(x, y);
  // Flushes deferred work, such as a quit request made by the handler, before the test inspects
  // the state.
  EventScope::RunIdleWork();
  return true;
}

void Simulator::Enter(MouseControl& control) { control.DeliverMouseEnter(); }
void Simulator::Exit(MouseControl& control) { control.DeliverMouseExit(); }

bool Simulator::Toggle(CheckBox& box) {
  if (!box.Visible() || !box.Enabled() || !box.Owner().IsOpen()) return false;
  box.DeliverUserToggle();
  return true;
}

bool Simulator::Choose(const std::string& menuItemName) {
  bool chosen = ChooseMenuItem(menuItemName);
  EventScope::RunIdleWork();
  return chosen;
}

bool Simulator::RequestClose(Window& window) {
  // A window that is already closed, or has no close box, is left alone; otherwise it closes as
  // Close does, raising its close event.
  if (!window.IsOpen() || !window.CloseButton()) return false;
  window.Close();
  return true;
}

std::vector<std::string> Simulator::SpokenTexts() const {
  std::vector<std::string> texts;
  for (const auto& utterance : spoken_) texts.push_back(utterance.text);
  return texts;
}

void Simulator::Folders(std::string preferences, std::string applicationSupport) {
  preferencesPath_ = std::move(preferences);
  applicationSupportPath_ = std::move(applicationSupport);
}

std::unique_ptr<WindowPeer> Simulator::MakeWindowPeer(Window&) { return std::make_unique<NullWindowPeer>(); }

std::unique_ptr<ControlPeer> Simulator::MakeControlPeer(Control& control) {
  // Only timers get a working peer, one tied to this clock; every other control gets a peer that
  // does nothing.
  if (control.kind() == Control::Kind::Timer)
    return std::make_unique<SimTimerPeer>(*this, static_cast<Timer&>(control));
  return std::make_unique<NullControlPeer>();
}

std::shared_ptr<Picture> Simulator::NewPicture(int width, int height, int) {
  return std::make_shared<SimPicture>(width, height, "new picture");
}

std::unique_ptr<ResourceAccess> Simulator::ResourceFork() {
  if (!resources_.Available()) return nullptr;
  return MakeResourceAccess(*this);
}

std::unique_ptr<RandomSource> Simulator::NewRandomSource() {
  return std::make_unique<ScriptedOrSeededSource>(*this);
}

// Example: with the script {7, 50}, InRange(1, 10) gives 7 and then 10 through clamping; after
// that, draws come from the engine.
int Simulator::NextRandom(int min, int max) {
  if (!scripted_.empty()) {
    int draw = scripted_.front();
    scripted_.pop_front();
    return std::clamp(draw, min, max);
  }
  return std::uniform_int_distribution<int>(min, max)(engine_);
}

void Simulator::DoBackgroundTasks() {
  // The probe runs before the clock moves, so it sees the state left by the previous step.
  ++hookCalls_;
  if (hookProbe_) hookProbe_();
  Advance(hookStepMs_);
}

void Simulator::RequestQuit(int exitCode) {
  quitRequests_.push_back(exitCode);
  // The request is recorded at once, but quitting waits until idle. Only the first deferred run
  // takes effect and keeps its exit code; quit_ turns later ones into no-ops.
  EventScope::WhenIdle([this, exitCode] {
    if (quit_) return;
    windows::CloseAll();
    quit_ = true;
    exitCode_ = exitCode;
  });
}

bool Simulator::Gestalt(const std::string& selector, std::int32_t& result) {
  if (selector != "sysv" || !systemVersion_) return false;
  result = *systemVersion_;
  return true;
}

int Simulator::RunEventLoop() {
  while (!quit_) Advance(10);
  return exitCode_;
}

}  // namespace platform::sim
