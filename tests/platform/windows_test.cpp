/*
 * Checks the portable window's life, mouse routing, timers and quit against the simulator backend
 * rather than Qt. wSample logs each step into the shared events list, which SetUp clears, and each
 * test compares that list with the order it expects. Its two canvases share the name cvCard and
 * are told apart by Index, which card(i) passes to Find.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/canvas.h"
#include "platform/sim/simulator.h"
#include "platform/system.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace {

using platform::Canvas;
using platform::Timer;
using platform::Window;

// Global so that the handlers' lambdas can log without capturing anything.
std::vector<std::string> events;

class wSample : public Window {
 public:
  void Layout() override {
    Width(200);
    CloseButton(false);
    events.push_back("layout");
  }
  // Card 0 asks for its mouse-up by returning true and card 1 declines, logging down1 only.
  void CreateControls() override {
    auto& card = Add<Canvas>("cvCard");
    card.Index(0);
    card.MouseDown = [](int, int) {
      events.push_back("down");
      return true;
    };
    card.MouseUp = [](int, int) { events.push_back("up"); };
    auto& other = Add<Canvas>("cvCard");
    other.Index(1);
    other.MouseDown = [](int, int) {
      events.push_back("down1");
      return false;
    };
    other.MouseUp = [](int, int) { events.push_back("up1"); };
    auto& tick = Add<Timer>("tmrTick");
    // A 100 ms repeating timer that starts with the window, so ticks are logged from the moment it
    // opens.
    tick.Period(100);
    tick.Mode(Timer::ModeMultiple);
    tick.Action = [] { events.push_back("tick"); };
  }
  void Event_Open() override {
    // The getter must hand out the instance being made, not make a second one.
    events.push_back(&platform::WindowInstance<wSample>() == this ? "open:self" : "open:other");
  }
  void Event_Close() override {
    events.push_back(&platform::WindowInstance<wSample>() == this ? "close:self" : "close:other");
  }
  Canvas& card(int i) { return static_cast<Canvas&>(*Find("cvCard", i)); }
  Timer& tick() { return static_cast<Timer&>(*Find("tmrTick")); }
};

class WindowTest : public ::testing::Test {
 protected:
  // Each test gets a new simulator, set as the backend before any window is made.
  void SetUp() override {
    events.clear();
    platform::SetBackend(&sim);
  }
  platform::sim::Simulator sim;
};

TEST_F(WindowTest, GetterMakesOneInstanceAndHandsItOutDuringOpenAndClose) {
  wSample& w = platform::WindowInstance<wSample>();
  EXPECT_EQ(&platform::WindowInstance<wSample>(), &w);
  w.Close();
  EXPECT_EQ(events, (std::vector<std::string>{"layout", "open:self", "close:self"}));
  // After the only window closes there is no front window.
  EXPECT_EQ(platform::windows::Front(), nullptr);
}

TEST_F(WindowTest, MouseUpFollowsOnlyWhenMouseDownAsksForIt) {
  wSample& w = platform::WindowInstance<wSample>();
  events.clear();
  sim.Click(w.card(0));
  sim.Click(w.card(1));
  w.card(0).Visible(false);
  // A hidden card takes no click: Click reports false and nothing is logged.
  EXPECT_FALSE(sim.Click(w.card(0)));
  EXPECT_EQ(events, (std::vector<std::string>{"down", "up", "down1"}));
}

TEST_F(WindowTest, RepeatingTimerFiresEachPeriodAndNeverAfterClose) {
  wSample& w = platform::WindowInstance<wSample>();
  events.clear();
  sim.Advance(350);
  // With a 100 ms period, 350 ms gives ticks at 100, 200 and 300, so three.
  EXPECT_EQ(std::count(events.begin(), events.end(), "tick"), 3);
  w.Close();
  events.clear();
  sim.Advance(1000);
  EXPECT_TRUE(events.empty());
}

TEST_F(WindowTest, SingleShotTimerTurnsOffAndSettingTheModeRestartsTheCount) {
  wSample& w = platform::WindowInstance<wSample>();
  w.tick().Mode(Timer::ModeSingle);
  events.clear();
  sim.Advance(60);
  // Without the restart a tick would fall at 100 ms, within the 120 ms so far; with it the tick is
  // due at 100 ms from here, reached only by the last Advance at 160 ms.
  w.tick().Mode(Timer::ModeSingle);  // counts again from here
  sim.Advance(60);
  EXPECT_TRUE(events.empty());
  sim.Advance(100);
  EXPECT_EQ(events, std::vector<std::string>{"tick"});
  EXPECT_EQ(w.tick().Mode(), Timer::ModeOff);
}

TEST_F(WindowTest, WindowWithoutCloseBoxRefusesTheCloseRequest) {
  wSample& w = platform::WindowInstance<wSample>();
  // RequestClose reports the refusal with false.
  EXPECT_FALSE(sim.RequestClose(w));
  EXPECT_TRUE(w.IsOpen());
}

TEST_F(WindowTest, QuitClosesEveryWindowOnceTheHandlerHasEnded) {
  wSample& w = platform::WindowInstance<wSample>();
  w.card(0).MouseUp = [&](int, int) {
    platform::Quit(0);
    events.push_back(w.IsOpen() ? "still open" : "closed early");
  };
  events.clear();
  // Quit inside the handler leaves the window open until the handler returns, and only then closes
  // it.
  sim.Click(w.card(0));
  EXPECT_EQ(events, (std::vector<std::string>{"down", "still open", "close:self"}));
  EXPECT_TRUE(sim.HasQuit());
}

}  // namespace
